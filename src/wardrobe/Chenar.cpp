#include "wardrobe/Chenar.h"

namespace velmira {

namespace {

constexpr double kUpperRowY = 19;
constexpr double kLowerRowY = 302;
constexpr const char* kArrowHandler = "nextFrameRochii";

}  // namespace

Chenar::Chenar(const SymbolLibrary& library, DressingRoom& room, int fata, FirstPageXs firstPageXs)
    : Clip(library.at(numbered("Chenar", fata))), room(room), fata(fata), firstPageXs(firstPageXs) {
    for (const Category& category : {kHair, kShoes, kNecklaces, kHeld, kHeadwear}) {
        setFrameScript(category.panelFrame, [this, category] { enterCategory(category); });
    }
    for (int page = 0; page < kDressPageCount; ++page) {
        setFrameScript(kDresses.panelFrame + page, [this, page] { enterRochiiPage(page); });
    }
}

void Chenar::enterCategory(const Category& category) {
    for (int n = category.firstSlot; n <= category.lastSlot; ++n) wireSlot(n, category.itemOf(n), category.name);
}

void Chenar::enterRochiiPage(int page) {
    const int first = kDresses.firstSlot + page * kDressesPerPage;
    const int end = first + kDressesPerPage;
    // The dress slots last while the pages turn, so a page seen before is wired already.
    if (slot(first).tapHandlerCount() == 0) {
        for (int n = first; n < end; ++n) wireSlot(n, kDresses.itemOf(n), kDresses.name);
    }
    for (int n = kDresses.firstSlot; n <= kDresses.lastSlot; ++n) slot(n).visible = n >= first && n < end;
    if (page == 0) layOutFirstPage();
    child(kPageArrows.at(page))
        .addTapHandler(
            {[this, page](const TapEvent& tap) { nextFrameRochii(page, tap.currentTarget); }, kArrowHandler});
}

void Chenar::layOutFirstPage() {
    for (int i = 0; i < kDressesPerPage; ++i) {
        Transform& place = slot(kDresses.firstSlot + i).transform;
        place.x = firstPageXs.at(i);
        place.y = i < 2 ? kUpperRowY : kLowerRowY;
    }
}

void Chenar::nextFrameRochii(int page, Clip& arrow) {
    arrow.removeTapHandler(kArrowHandler);
    if (page + 1 < kDressPageCount) {
        nextFrame();
    } else {
        gotoAndStop(kDresses.panelFrame);
    }
}

void Chenar::wireSlot(int n, int item, const std::string& category) {
    slot(n).addTapHandler(room.dressUpFn2(item, fata, category));
    if (room.girlDressupArray.at(fata - 1)->child(category).currentFrame() == item) slot(n).filter = room.glow;
}

Clip& Chenar::slot(int n) const { return child(numbered("s", n)); }

}  // namespace velmira
