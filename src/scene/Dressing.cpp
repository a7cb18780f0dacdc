/*
 * Handles the taps of a dressing session. A tap on a category button turns the active girl's panel
 * to that category, and a tap on an item there changes the matching clip on her figure. The frame
 * of that clip is the record of what she wears; the glow on a slot merely follows it. Both kinds
 * of tap feed the click count that brings up the Done button.
 */
#include "scene/RootScene.h"

namespace velmira {

namespace {

constexpr int kClicksBeforeDone = 7;
constexpr int kNormalLook = 1;
constexpr int kSelectedLook = 2;
constexpr Tween kSlideIn{Property::x, Ease::elasticOut, -50, 0, Seconds(1)};
constexpr Tween kPop{Property::scale, Ease::strongInOut, 0.95, 1, Frames{5}};

}  // namespace

Clip& RootScene::categoryRow(int girl) const { return child("btns").child(numbered("btns", girl)); }

// Button i opens entry i - 1 of kCategories, so button 3 turns the panel to frame 6, the shoes. It
// needs chenarA, which is null in the group scene, where the category rows are hidden.
TapHandler RootScene::DressUpFn(int i) {
    return {[this, i](const TapEvent&) {
        roundBtnSfx->play();
        countDressingTap();
        for (int girl = 1; girl <= kGirlCount; ++girl) {
            for (int button = 1; button <= std::ssize(kCategories); ++button) {
                categoryRow(girl).child(numbered("b", button)).gotoAndStop(button == i ? kSelectedLook : kNormalLook);
            }
        }
        chenarA->visible = true;
        stage.tweens.start(*chenarA, kSlideIn);
        chenarA->gotoAndStop(kCategories.at(i - 1).panelFrame);
    }};
}

// Here i is a frame of the figure's category clip, not a slot number. Tapping the item already
// worn takes it off. The category's glows are cleared first, so taking off leaves none and putting
// on leaves just the new one. The element is captured by value because the handler outlives this
// call.
TapHandler RootScene::dressUpFn2(int i, int fata, const std::string& element) {
    return {[this, i, fata, element](const TapEvent& tap) {
        countDressingTap();
        ResetAllBtns(fata, element);
        scaleIcon(tap.currentTarget);
        Clip& worn = girlDressupArray.at(fata - 1)->child(element);
        if (worn.currentFrame() == i) {
            worn.gotoAndStop(kNothingWorn);
        } else {
            worn.gotoAndStop(i);
            tap.currentTarget.filter = glow;
        }
    }};
}

void RootScene::countDressingTap() {
    // The count includes clicks made before this scene: a tap that raises it to 7 changes nothing,
    // one that raises it to 8 shows the button.
    if (++clicks > kClicksBeforeDone) child("btnDone").visible = true;
}

void RootScene::ResetAllBtns(int fata, const std::string& element) {
    for (const Category& category : kCategories) {
        if (element != category.name) continue;
        // Slots of the other categories keep their glow, as what is worn there has not changed.
        for (int n = category.firstSlot; n <= category.lastSlot; ++n)
            chenar.at(fata - 1)->child(numbered("s", n)).filter.reset();
    }
}

void RootScene::scaleIcon(Clip& iconObj) {
    itemSfx->play();
    stage.tweens.start(iconObj, kPop);
}

}  // namespace velmira
