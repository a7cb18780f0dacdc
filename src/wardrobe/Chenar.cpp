/*
 * Wires a wardrobe panel as it moves through its frames. Entering a category's frame gives its
 * slots their tap handlers and restores the glow of the item being worn. Dresses take four frames
 * that share sixteen slots, so a page also shows its own four, hides the rest and arms the arrow
 * that leads to the next page.
 */
#include "wardrobe/Chenar.h"

namespace velmira {

namespace {

constexpr double kUpperRowY = 19;
constexpr double kLowerRowY = 302;
constexpr const char* kArrowHandler = "turnPage";

}  // namespace

Chenar::Chenar(const SymbolLibrary& library, DressingRoom& room, int fata, FirstPageXs firstPageXs)
    : Clip(library.at(numbered("Chenar", fata))), room(room), fata(fata), firstPageXs(firstPageXs) {
    // The position in this list is the frame number less one, so the order must match the
    // panelFrame values: the shoes' script is sixth, for frame 6.
    constexpr std::array kScripts{&Chenar::enterCategoryE1,  &Chenar::enterRochiiPage1, &Chenar::enterRochiiPage2,
                                  &Chenar::enterRochiiPage3, &Chenar::enterRochiiPage4, &Chenar::enterCategoryE3,
                                  &Chenar::enterCategoryE4,  &Chenar::enterCategoryE5,  &Chenar::enterCategoryE6};
    for (int frame = 1; const auto script : kScripts) setFrameScript(frame++, std::bind_front(script, this));
}

void Chenar::enterCategory(const Category& category) {
    for (int n = category.firstSlot; n <= category.lastSlot; ++n) wireSlot(n, category.itemOf(n), category.name);
}

void Chenar::enterRochiiPage(int page, ArrowHandler turnPage) {
    // Pages count from 0: page 2 covers slots 10 + 2 * 4 = 18 up to 21, with end at 22.
    const int first = kDresses.firstSlot + page * kDressesPerPage;
    const int end = first + kDressesPerPage;
    // The dress slots last while the pages turn, so a page seen before is wired already.
    if (slot(first).tapHandlerCount() == 0) {
        for (int n = first; n < end; ++n) wireSlot(n, kDresses.itemOf(n), kDresses.name);
    }
    // Goes through all sixteen, because the slots of the page just left are still there.
    for (int n = kDresses.firstSlot; n <= kDresses.lastSlot; ++n) slot(n).visible = n >= first && n < end;
    if (page == 0) layOutFirstPage();
    child(kPageArrows.at(page)).addTapHandler({std::bind_front(turnPage, this), kArrowHandler});
}

void Chenar::layOutFirstPage() {
    for (int i = 0; i < kDressesPerPage; ++i) {
        Transform& place = slot(kDresses.firstSlot + i).transform;
        place.x = firstPageXs.at(i);
        // The first two slots, 10 and 11, form the upper row; 12 and 13 the lower one.
        place.y = i < 2 ? kUpperRowY : kLowerRowY;
    }
}

void Chenar::turnTo(int page, Clip& arrow) {
    // Taken off before leaving, since the page's script adds it again on each visit and a second
    // copy would turn the page twice.
    arrow.removeTapHandler(kArrowHandler);
    gotoAndStop(kDresses.panelFrame + page);
}

void Chenar::wireSlot(int n, int item, const std::string& category) {
    slot(n).addTapHandler(room.dressUpFn2(item, fata, category));
    // The figure tells what is worn, so the glow is right even when the slot was not there at the
    // time of the tap.
    if (room.girlDressupArray.at(fata - 1)->child(category).currentFrame() == item) slot(n).filter = room.glow;
}

Clip& Chenar::slot(int n) const { return child(numbered("s", n)); }

}  // namespace velmira
