/*
 * Runs the exit dialog and opens the web pages. The dialog is built once and kept in exitGame; the
 * back key puts it on the scene, "no" takes it off again and "yes" quits. The links are opened
 * through the platform's browser with addresses from the build settings.
 */
#include <string_view>

#include "scene/RootScene.h"

namespace velmira {

namespace {

constexpr Seconds kDialogOpening{0.5};
constexpr const char* kNewWindow = "_blank";

// Encodes byte by byte, so a character of several UTF-8 bytes becomes several escapes. A space
// turns into a plus sign, and "&", byte 38, into %26 (38 / 16 = 2, 38 % 16 = 6), which keeps it
// from ending the query value.
std::string queryValue(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string value;
    for (const char letter : text) {
        // Where char is signed, bytes above 127 would be negative and give negative indexes into
        // kHex.
        const auto byte = static_cast<unsigned char>(letter);
        if (letter == ' ') {
            value += '+';
        } else if (kPlain.find(letter) != std::string_view::npos) {
            value += letter;
        } else {
            value += {'%', kHex[byte / 16], kHex[byte % 16]};
        }
    }
    return value;
}

}  // namespace

void RootScene::createExitDialog() {
    exitGame = stage.create("LeaveGame");
    stage.onKeyDown = [this](KeyEvent& event) { ExitAppFunction(event); };
    const Clip& box = exitGame->child("chenar");
    box.child("yes").addTapHandler(method(&RootScene::ExitApp, "ExitApp"));
    box.child("no").addTapHandler(method(&RootScene::NoExitApp, "NoExitApp"));
}

void RootScene::ExitAppFunction(KeyEvent& event) {
    if (event.key != Key::back) return;
    // Marks the key as handled, so that the back key opens the dialog in place of its default
    // action.
    event.defaultPrevented = true;
    addChild(exitGame);
    Clip& backdrop = exitGame->child("bgexit");
    stage.tweens.start(backdrop, {Property::alpha, Ease::strongOut, backdrop.alpha, 0.7, kDialogOpening});
    stage.tweens.start(exitGame->child("chenar"), {Property::scale, Ease::bounceOut, 0.1, 1, kDialogOpening});
}

void RootScene::ExitApp(const TapEvent&) { platform.lifecycle.quit(); }

// The clip lives on in exitGame with its handlers, ready for the next back key.
void RootScene::NoExitApp(const TapEvent&) { removeChild(*exitGame); }

void RootScene::openMoreGamesPage(const TapEvent&) {
    platform.browser.open(
        "https://" + settings.storeHost + "/store/apps/developer?id=" + queryValue(settings.developerName), kNewWindow);
}

void RootScene::openPrivacyPage(const TapEvent&) { platform.browser.open(settings.privacyUrl, kNewWindow); }

}  // namespace velmira
