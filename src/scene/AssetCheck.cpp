/*
 * Walks the placements of the library's symbols and throws at the first child or frame that is not
 * there. The checks mirror lookups made later by the scene and the wardrobe panels, so a new
 * child() or gotoAndStop() call there needs its counterpart here. checkAssets() starts from the
 * named symbols, while checkRoot() and checkGirl() go down into the larger ones.
 */
#include "scene/AssetCheck.h"

#include <stdexcept>

#include "scene/RootScene.h"

namespace velmira {

namespace {

struct Drawn {
    const Symbol& symbol;
    std::string path;

    // Goes on past a placement whose name fits but whose frames do not, since a name may be placed
    // more than once. Both ends are inclusive: (1, 3) needs a single placement that lasts from
    // frame 1 to frame 3. With lastFrame left at 0 its test is met anyway, so firstFrame alone
    // decides.
    Drawn child(const std::string& name, int firstFrame = 1, int lastFrame = 0) const {
        for (const Placement& placed : symbol.children) {
            const bool spans =
                placed.firstFrame <= firstFrame && placed.lastFrame >= firstFrame && placed.lastFrame >= lastFrame;
            if (placed.name == name && spans) return {*placed.symbol, path + "." + name};
        }
        throw std::runtime_error("missing child " + path + "." + name);
    }

    void needsFrames(int count) const {
        if (symbol.frameCount < count) throw std::runtime_error(path + " needs " + std::to_string(count) + " frames");
    }
};

void checkRoot(const Drawn& root) {
    constexpr int kFrame = RootScene::kDressUpFrame;
    // One placement has to span the three frames, because the button is wired once, at start-up,
    // and looked up again at each tap.
    root.child("btnSound", 1, kFrame).needsFrames(2);
    for (const char* name : {"btnMore", "privacy"}) root.child(name);
    for (const char* name : {"btnMore", "suporthaine", "btnDone", "btnBack", "btnPhoto", "btnReplay"})
        root.child(name, kFrame);
    // The background is sent to frame activeGirl, which goes up to kGroupLevel.
    root.child("background", kFrame).needsFrames(RootScene::kGroupLevel);
    for (int girl = 1; girl <= kGirlCount; ++girl) {
        const Drawn row = root.child("btns", kFrame).child(numbered("btns", girl));
        for (int i = 1; i <= std::ssize(kCategories); ++i) row.child(numbered("b", i)).needsFrames(2);
    }
}

void checkGirl(const Drawn& figure, const Drawn& panel) {
    panel.needsFrames(kEmptyPanelFrame);
    for (const Category& category : kCategories) {
        figure.child(category.name).needsFrames(category.lastItem());
        // The dress slots must last from frame 2 to frame 5, because each page sets the visibility
        // of all sixteen. Shoes, by contrast, need frame 6 alone.
        const int pages = category.panelFrame == kDresses.panelFrame ? kDressPageCount : 1;
        for (int n = category.firstSlot; n <= category.lastSlot; ++n) {
            panel.child(numbered("s", n), category.panelFrame, category.panelFrame + pages - 1);
        }
    }
    for (int page = 0; page < kDressPageCount; ++page) panel.child(kPageArrows.at(page), kDresses.panelFrame + page);
}

}  // namespace

void checkAssets(const SymbolLibrary& library) {
    const auto symbol = [&](const std::string& name) { return Drawn{library.at(name), name}; };
    checkRoot(symbol("RootScene"));
    symbol("Cover").child("btnPlay");
    for (int level = 1; level <= RootScene::kGroupLevel; ++level) symbol("LevelSelect").child(numbered("lvl", level));
    symbol("LeaveGame").child("bgexit");
    for (const char* name : {"yes", "no"}) symbol("LeaveGame").child("chenar").child(name);
    for (int girl = 1; girl <= kGirlCount; ++girl)
        checkGirl(symbol(numbered("GirlDressup", girl)), symbol(numbered("Chenar", girl)));
}

}  // namespace velmira
