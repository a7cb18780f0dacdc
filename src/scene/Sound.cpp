/*
 * Loads the sounds, keeps the music going and sets the volume for the whole game. The music loops
 * by being played again whenever its channel completes. Both the mute button and the app's
 * switches to and from the background act on the global volume, with the mute flag deciding
 * whether sound returns.
 */
#include "scene/RootScene.h"

namespace velmira {

namespace {

constexpr int kSoundOnLook = 1;
constexpr int kMutedLook = 2;

}  // namespace

void RootScene::startSound() {
    bgs = platform.audio.load("bgMusic", Audio::Kind::music);
    itemSfx = platform.audio.load("itemsfx", Audio::Kind::effect);
    roundBtnSfx = platform.audio.load("roundbtnsfx", Audio::Kind::effect);
    cameraSfx = platform.audio.load("camerasfx", Audio::Kind::effect);
    platform.lifecycle.onActivate = [this] { appActivated(); };
    platform.lifecycle.onDeactivate = [this] { appDeactivated(); };
    child("btnSound").addTapHandler(method(&RootScene::muteSounds, "muteSounds"));
    playsound();
}

void RootScene::playsound() {
    soundch = bgs->play();
    // Without a channel there is no completion to wait for, so the music is not started again.
    if (soundch) soundch->onComplete = [this] { onComplete(); };
}

void RootScene::onComplete() {
    // soundch is still the finished channel here; playsound() replaces it.
    soundch->onComplete = nullptr;
    playsound();
}

void RootScene::setVol(double volume) { platform.audio.setGlobalTransform({.volume = volume}); }

void RootScene::muteSounds(const TapEvent&) {
    mute = !mute;
    setVol(mute ? 0 : 1);
    child("btnSound").gotoAndStop(mute ? kMutedLook : kSoundOnLook);
}

void RootScene::appActivated() {
    // A muted game stays silent on return: leaving sets the volume to 0, and nothing raises it
    // here.
    if (mute) return;
    sTransform.volume = 1;
    platform.audio.setGlobalTransform(sTransform);
}

void RootScene::appDeactivated() {
    sTransform.volume = 0;
    platform.audio.setGlobalTransform(sTransform);
}

}  // namespace velmira
