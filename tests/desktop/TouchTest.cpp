/*
 * Feeds hand-made SDL events to a whole DesktopGame on dummy video and audio drivers and reads the
 * outcome from the scene's frames. Points are given in scene coordinates and go through the view
 * to the canvas, so resize must keep that view in step with the window. An event is pushed and
 * handled by one turn of the loop before the next is sent.
 */
#include <gtest/gtest.h>

#include "desktop/DesktopGame.h"
#include "support/Fakes.h"
#include "support/TapPoints.h"

namespace velmira {
namespace {

// The game in an unseen window, given the events that SDL makes of a touch screen.
struct TouchTest : testing::Test {
    static constexpr Finger kFirst{1, 0}, kSecond{1, 1}, kOnAnotherScreen{2, 0};
    static constexpr Point kBackdrop{576, 20};

    FakeHost log;
    std::optional<DesktopGame> game;
    View view;

    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        game.emplace(VELMIRA_ASSETS, log);
        resize(kSceneWidth, kSceneHeight);
    }
    void resize(int width, int height) {
        SDL_SetWindowSize(SDL_GetWindowFromID(1), width, height);
        view = fittedView(width, height);
    }
    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        game->loop.turn();
    }
    void button(Uint8 state, Uint32 mouse, Point point) {
        SDL_Event event{.type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP};
        event.button.which = mouse;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = state;
        event.button.x = static_cast<int>(view.toCanvas.apply(point).x);
        event.button.y = static_cast<int>(view.toCanvas.apply(point).y);
        send(event);
    }
    void touch(Uint8 state, Finger finger, Point point) {
        // SDL also reports the first finger as a mouse, marked SDL_TOUCH_MOUSEID, ahead of the
        // finger event itself. The game thus gets two events for one touch.
        if (finger == kFirst) button(state, SDL_TOUCH_MOUSEID, point);
        SDL_Event event{.type = state == SDL_PRESSED ? SDL_FINGERDOWN : SDL_FINGERUP};
        event.tfinger.touchId = finger.screen;
        event.tfinger.fingerId = finger.id;
        // SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse's
        // whole pixels.
        event.tfinger.x = static_cast<float>(view.toCanvas.apply(point).x / view.width);
        event.tfinger.y = static_cast<float>(view.toCanvas.apply(point).y / view.height);
        send(event);
    }
    void tap(Finger finger, Point point) {
        touch(SDL_PRESSED, finger, point);
        touch(SDL_RELEASED, finger, point);
    }
    Clip& scene() const { return *game->stage.root().children().front(); }
    bool muted() const { return scene().child("btnSound").currentFrame() == 2; }
};

TEST_F(TouchTest, OneTouchIsOneTapInAWindowOfAnyShape) {
    // The scene's own shape, then one much taller and one much wider, where the scene does not
    // fill the window.
    for (const auto& [width, height] : {std::pair{1152, 648}, {300, 900}, {1500, 200}}) {
        resize(width, height);
        tap(kFirst, at::sound);
        // Were the mouse copy counted as well as the finger, the sound would toggle twice and end
        // up unmuted.
        EXPECT_TRUE(muted()) << width;
        tap(kSecond, at::sound);
        EXPECT_FALSE(muted()) << width;
    }
}

TEST_F(TouchTest, ARestingFingerBlocksNeitherAnotherFingerNorTheMouse) {
    touch(SDL_PRESSED, kFirst, kBackdrop);
    tap(kSecond, at::play);
    EXPECT_EQ(scene().currentFrame(), 2);
    // Mouse 0 is a real mouse. The resting finger is lifted between its press and its release, and
    // neither that finger event nor its mouse copy may end the mouse's press.
    button(SDL_PRESSED, 0, at::level(1));
    touch(SDL_RELEASED, kFirst, kBackdrop);
    button(SDL_RELEASED, 0, at::level(1));
    EXPECT_EQ(scene().currentFrame(), 3);
}

TEST_F(TouchTest, APressIsEndedOnlyByItsOwnFinger) {
    touch(SDL_PRESSED, kFirst, at::sound);
    // One shares the screen with the first finger, the other shares its finger number, so a press
    // must be matched on both.
    for (const Finger other : {kSecond, kOnAnotherScreen}) {
        touch(SDL_PRESSED, other, kBackdrop);
        // Lifted over the sound button, where it would mute if it were taken for the end of the
        // first finger's press.
        touch(SDL_RELEASED, other, at::sound);
        EXPECT_FALSE(muted());
    }
    touch(SDL_RELEASED, kFirst, at::sound);
    EXPECT_TRUE(muted());
}

TEST_F(TouchTest, GainingTheFocusRedrawsSoThatAWaylandFrameLetsTouchesThrough) {
    // Turns the loop until no frame is wanted and no sharpening is pending, so that no leftover
    // drawing can be mistaken for the effect of the focus event.
    const auto settle = [&] {
        for (game->loop.turn(); game->loop.wantsFrame() || game->window.sharpenAt(); game->loop.turn()) SDL_Delay(1);
    };
    settle();
    auto& firstPixel = *static_cast<Uint32*>(SDL_GetWindowSurface(SDL_GetWindowFromID(1))->pixels);
    // Keeps the drawn colour and blanks the pixel in the window's surface, so that just a new
    // drawing can bring it back.
    const Uint32 drawn = std::exchange(firstPixel, 0);
    SDL_Event focus{.type = SDL_WINDOWEVENT};
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    send(focus);
    settle();
    EXPECT_EQ(firstPixel, drawn);
}

}  // namespace
}  // namespace velmira
