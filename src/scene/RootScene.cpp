/*
 * Builds the scene and what lasts for the whole game. The constructor only attaches the scripts of
 * the three frames; the work begins when frame 1 runs startUp(). That makes the sounds, the
 * dialog, the cover and level select, the figures and their panels, which later screens show, hide
 * or move without building them again.
 */
#include "scene/RootScene.h"

#include <utility>

#include "scene/AssetCheck.h"
#include "scene/Attempt.h"
#include "wardrobe/Chenar.h"

namespace velmira {

RootScene::RootScene(Stage& stage, const Platform& platform, BuildSettings settings)
    : Clip(stage.library.at("RootScene")),
      stage(stage),
      platform(platform),
      settings(std::move(settings)),
      galleryLink(platform.extensions) {
    setFrameScript(1, [this] { startUp(); });
    setFrameScript(kLevelSelectFrame, [this] { enterLevelSelect(); });
    setFrameScript(kDressUpFrame, [this] { enterDressUp(); });
}

void RootScene::startUp() {
    // Comes first, so that a missing asset throws before a sound plays or a clip is added.
    checkAssets(stage.library);
    startSound();
    createExitDialog();
    loading = stage.create("Loading");
    attempt([this] { startAdverts(); });  // the game plays on without adverts

    cover = stage.create("Cover");
    levelselect = stage.create("LevelSelect");
    cover->transform = levelselect->transform = {.x = -107, .y = -73};
    addChild(cover);
    // The place is counted from the top, so this has to come before createGirls() adds four panels
    // there.
    bringToRear(*cover, 4);  // below the sound, More and privacy buttons

    // Set before the panels exist, since they copy it onto the slots of worn items.
    glow = {.color = 0xFFFFFF, .alpha = 1, .blurX = 10, .blurY = 10, .quality = Glow::Quality::medium};
    createGirls();

    cover->child("btnPlay").addTapHandler(method(&RootScene::PlayGame, "PlayGame"));
    child("btnMore").addTapHandler(method(&RootScene::openMoreGamesPage, "openMoreGamesPage"));
    child("privacy").addTapHandler(method(&RootScene::openPrivacyPage, "openPrivacyPage"));
}

void RootScene::createGirls() {
    // The figures come before the panels, whose frame scripts look up their girl in
    // girlDressupArray.
    for (int girl = 1; girl <= kGirlCount; ++girl)
        girlDressupArray.at(girl - 1) = stage.create(numbered("GirlDressup", girl));
    chenar = {std::make_shared<Chenar1>(stage.library, *this), std::make_shared<Chenar2>(stage.library, *this),
              std::make_shared<Chenar3>(stage.library, *this), std::make_shared<Chenar4>(stage.library, *this)};
    for (const ClipPtr& panel : chenar) {
        addChild(panel);
        panel->visible = false;
        panel->transform.y = 38;
    }
}

// Leaves count - 1 siblings above the clip: with 7 children and a count of 4 it goes to index 3,
// below three others. The count must lie between 1 and the number of children, because the
// subtraction is unsigned. The clip needs a parent.
void RootScene::bringToRear(Clip& clip, std::size_t count) {
    clip.parent()->setChildIndex(clip, clip.parent()->children().size() - count);
    clip.visible = true;
}

// The bound handler holds a bare pointer to the scene, which must still exist when the tap comes.
TapHandler RootScene::method(void (RootScene::*handler)(const TapEvent&), std::string id) {
    return {std::bind_front(handler, this), std::move(id)};
}

}  // namespace velmira
