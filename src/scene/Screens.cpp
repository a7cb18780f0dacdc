/*
 * Moves the player from the cover to the level select, on to a dress-up or group scene, and back.
 * Tap handlers record the choice and change the frame, and the script of the new frame then sets
 * up the screen from activeGirl. The four figures are the same clips in each scene, so what a girl
 * puts on in her own level is still on her in the group, until ResetFunction() undresses them.
 */
#include "scene/RootScene.h"

namespace velmira {

namespace {

struct Stand {
    int girl;
    double x;
};

constexpr double kSoloX = 730;
// Listed in the order they are added, later ones lying in front. From left to right the girls
// stand 1, 2, 3, 4, but girl 3 is added before girl 2 and so lies behind her.
constexpr std::array<Stand, kGirlCount> kGroupRearToFront{{{1, 137}, {3, 588}, {2, 367}, {4, 808}}};

}  // namespace

void RootScene::PlayGame(const TapEvent&) {
    ++clicks;
    removeChild(*cover);
    gotoAndStop(kLevelSelectFrame);
}

void RootScene::enterLevelSelect() {
    addChild(levelselect);
    // The level select outlives the visits to this frame, so a second wiring would make a tap run
    // twice. The buttons are wired together, which lets the first answer for the rest.
    if (levelselect->child("lvl1").tapHandlerCount() > 0) return;
    for (int level = 1; level <= kGroupLevel; ++level) {
        levelselect->child(numbered("lvl", level)).addTapHandler(GoToLevel(kDressUpFrame, level));
    }
}

TapHandler RootScene::GoToLevel(int levelFrame, int girl) {
    return {[this, levelFrame, girl](const TapEvent&) {
        roundBtnSfx->play();
        // Must be set before the frame changes, because enterDressUp() reads it.
        activeGirl = girl;
        removeChild(*levelselect);
        gotoAndStop(levelFrame);
        // Counted before the advert check, so that this tap is included.
        ++clicks;
        showAdIfDue();
    }};
}

void RootScene::enterDressUp() {
    const bool group = activeGirl == kGroupLevel;
    // The group level is 5, and index 4 would be past the end of the four panels.
    chenarA = group ? nullptr : chenar.at(activeGirl - 1);

    child("btnReplay").addTapHandler(method(&RootScene::ResetFunction, "ResetFunction"));
    const auto control = [this](const char* name) { return child(name).weak_from_this(); };
    addSavePhoto(child("btnPhoto"),
                 {control("btnBack"), control("btnSound"), control("btnReplay"), control("btnMore")});
    for (const char* name : {"btnDone", "btnBack"})
        child(name).addTapHandler(method(&RootScene::functionDone, "functionDone"));

    // The Done button starts hidden and is brought up by countDressingTap() after enough clicks.
    // In the group scene the Back button, with the same handler, is there from the start.
    for (const char* name : {"btnMore", "btnDone"}) child(name).visible = false;
    for (const char* name : {"btnPhoto", "btnReplay", "btnBack"}) child(name).visible = group;
    child("suporthaine").visible = !group;
    child("background").gotoAndStop(activeGirl);

    for (int girl = 1; girl <= kGirlCount; ++girl) {
        Clip& row = categoryRow(girl);
        // In the group scene no girl matches level 5, so no row shows and no panel can be opened.
        row.visible = girl == activeGirl;
        for (int i = 1; i <= std::ssize(kCategories); ++i) row.child(numbered("b", i)).addTapHandler(DressUpFn(i));
    }
    placeFigures();
}

void RootScene::placeFigures() {
    const auto place = [this](Stand stand) {
        const ClipPtr& figure = girlDressupArray.at(stand.girl - 1);
        addChild(figure);
        figure->transform.x = stand.x;
    };
    if (activeGirl != kGroupLevel) return place({activeGirl, kSoloX});
    for (const Stand stand : kGroupRearToFront) place(stand);
}

void RootScene::removeFigures() {
    // In a girl's own level the other three figures are not on the scene, so this relies on
    // removeChild() accepting a clip that is not a child.
    for (const ClipPtr& figure : girlDressupArray) removeChild(*figure);
}

void RootScene::functionDone(const TapEvent&) {
    roundBtnSfx->play();
    ++clicks;
    removeFigures();
    // The panel remains a child of the scene across frames, so it has to be hidden by hand. The
    // group scene has none.
    if (chenarA) chenarA->visible = false;
    // The level select goes up first, so that the overlay lands above it.
    gotoAndStop(kLevelSelectFrame);
    showAdIfDue();
}

void RootScene::ResetFunction(const TapEvent&) {
    for (const Category& category : kCategories) {
        for (const ClipPtr& figure : girlDressupArray) figure->child(category.name).gotoAndStop(kNothingWorn);
    }
    // From the empty frame, opening a category is a real change of frame: its script runs and
    // wires the slots against the figures, which by now wear nothing.
    for (const ClipPtr& panel : chenar) panel->gotoAndStop(kEmptyPanelFrame);
    gotoAndStop(kLevelSelectFrame);
    removeFigures();
}

}  // namespace velmira
