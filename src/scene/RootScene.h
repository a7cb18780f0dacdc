/*
 * Ties the screens of the game together in one clip whose frame scripts set up each screen as its
 * frame is entered. The scene is also the DressingRoom of the wardrobe panels, which ask it for
 * tap handlers and read its figures and glow. Taps move it between the level select and the
 * dress-up frame, with activeGirl and chenarA carrying the choice across. Many handlers capture
 * this, so the scene has to stay in place for as long as they can be called.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "display/Stage.h"
#include "platform/Platform.h"
#include "refreshgallery/RefreshGallery.h"
#include "scene/BuildSettings.h"
#include "wardrobe/DressingRoom.h"

namespace velmira {

// The game: the cover, the level select and the dress-up scene are its three frames.
class RootScene : public Clip, public DressingRoom {
public:
    static constexpr int kLevelSelectFrame = 2;
    static constexpr int kDressUpFrame = 3;
    // Follows the girls' own levels 1 to 4, so it is no valid girl number: activeGirl must be
    // compared with it before it is used as an index.
    static constexpr int kGroupLevel = 5;

    RootScene(Stage& stage, const Platform& platform, BuildSettings settings);

    int clicks = 0;      // paces the Done button and the adverts
    // Stays 0 until a level is tapped, then runs from 1 to kGroupLevel. It also serves as the
    // frame number of the background.
    int activeGirl = 0;  // the level chosen last
    ClipPtr exitGame;
    ClipPtr loading;

private:
    // RootScene.cpp
    void startUp();
    void createGirls();
    static void bringToRear(Clip& clip, std::size_t count);
    TapHandler method(void (RootScene::*handler)(const TapEvent&), std::string id);

    // Screens.cpp
    void PlayGame(const TapEvent&);
    void enterLevelSelect();
    TapHandler GoToLevel(int levelFrame, int girl);
    void enterDressUp();
    void placeFigures();
    void removeFigures();
    void functionDone(const TapEvent&);
    void ResetFunction(const TapEvent&);

    // Dressing.cpp
    Clip& categoryRow(int girl) const;
    TapHandler DressUpFn(int i);
    // Makes the handler for one wardrobe slot: i is the frame to show in the clip named element,
    // on the figure of girl fata, counted from 1. The panels call it through DressingRoom.
    TapHandler dressUpFn2(int i, int fata, const std::string& element) override;
    void countDressingTap();
    void ResetAllBtns(int fata, const std::string& element);
    void scaleIcon(Clip& iconObj);

    // Photo.cpp
    void addSavePhoto(Clip& button, std::vector<std::weak_ptr<Clip>> controls);
    void SavePhoto(const TapEvent& tap);
    void writePhoto(Bitmap capture, const std::filesystem::path& fileStorage, const std::weak_ptr<Clip>& btn);

    // Sound.cpp
    void startSound();
    void playsound();
    void onComplete();
    void setVol(double volume);
    void muteSounds(const TapEvent&);
    void appActivated();
    void appDeactivated();

    // Adverts.cpp
    void startAdverts();
    void showAdIfDue();
    void showInterstitialAd();
    void removeLoadingAfter(std::chrono::milliseconds delay);
    void onAdClosed(const AdEvent& event);
    void onAdFailed(const AdEvent& event);
    void onAdLeftApp(const AdEvent& event);
    void onAdLoaded(const AdEvent& event);
    void onAdOpened(const AdEvent& event);

    // ExitAndLinks.cpp
    void createExitDialog();
    void ExitAppFunction(KeyEvent& event);
    void ExitApp(const TapEvent&);
    void NoExitApp(const TapEvent&);
    void openMoreGamesPage(const TapEvent&);
    void openPrivacyPage(const TapEvent&);

    Stage& stage;
    Platform platform;
    BuildSettings settings;
    RefreshGallery::Link galleryLink;

    // Set once permission is granted and kept for the life of the scene, so later photos skip the
    // request.
    bool hasWritePermissions = false;
    std::unique_ptr<Sound> bgs, itemSfx, roundBtnSfx, cameraSfx;
    // The channel of the music now playing; null if play() gave none.
    std::shared_ptr<SoundChannel> soundch;
    SoundTransform sTransform;
    // The player's own choice. Switching away from the app silences the sound without touching it,
    // so it can be honoured on return.
    bool mute = false;
    AdRequest adRequest;
    ClipPtr chenarA;  // the active girl's panel; none in the group scene
    // Held here because the cover and the level select are taken off the scene between uses; the
    // level select comes back with its handlers still on it.
    ClipPtr cover;
    ClipPtr levelselect;
};

}  // namespace velmira
