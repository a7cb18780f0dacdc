#include "desktop/EventLoop.h"

#include <algorithm>

namespace velmira {

namespace {

constexpr Seconds kFramePeriod{1.0 / 60};
constexpr Seconds kNever = Seconds::max();

}  // namespace

EventLoop::EventLoop(const Clock& clock, Stage& stage, Window& window, MixerAudio& audio, SlicedPngEncoder& encoder,
                     LocalAdverts& adverts)
    : clock(clock), stage(stage), window(window), audio(audio), encoder(encoder), adverts(adverts) {}

void EventLoop::run() {
    while (running) {
        turn();
        if (running) awaitEvent();
    }
}

void EventLoop::turn() {
    for (SDL_Event event; running && SDL_PollEvent(&event);) handle(event);
    if (!running) return;
    audio.reportEndedPlays();
    stage.timers.runDue();
    if (clock.now() >= nextFrame && wantsFrame()) runFrame();
}

bool EventLoop::wantsFrame() const {
    return stage.tweens.running() || encoder.busy() || !window.shows(drawList(stage.root()));
}

void EventLoop::runFrame() {
    // Frames keep their beat, but those missed in a rest or a stall are not made up.
    const Seconds now = clock.now();
    nextFrame = (now - nextFrame < kFramePeriod ? nextFrame : now) + kFramePeriod;
    stage.tweens.advanceFrame();
    encoder.advanceFrame();
    window.show(drawList(stage.root()));
}

void EventLoop::awaitEvent() const {
    const Seconds deadline = std::min(stage.timers.nextDue().value_or(kNever),
                                      wantsFrame() ? nextFrame : window.sharpenAt().value_or(kNever));
    if (deadline == kNever) {
        SDL_WaitEvent(nullptr);
    } else if (const Seconds left = deadline - clock.now(); left > Seconds::zero()) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
    }
}

void EventLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return quit();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return handleButton(event.button);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            return handleFinger(event.tfinger);
        case SDL_KEYDOWN:
            return handleKey(event.key);
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
        default:
            return;
    }
}

void EventLoop::handleButton(const SDL_MouseButtonEvent& event) {
    // SDL reports the first finger as the left button too, and one touch must be one tap.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    const Point point = window.toScene({static_cast<double>(event.x), static_cast<double>(event.y)});
    if (event.state == SDL_PRESSED) {
        stage.press(point);
    } else {
        stage.release(point);
    }
}

void EventLoop::handleFinger(const SDL_TouchFingerEvent& event) {
    const Point point = window.fractionToScene({event.x, event.y});
    const Finger finger{event.touchId, event.fingerId};
    if (event.type == SDL_FINGERDOWN) {
        stage.press(point, finger);
    } else {
        stage.release(point, finger);
    }
}

void EventLoop::handleKey(const SDL_KeyboardEvent& event) {
    // A key that closed an advert must not go on to open the exit dialog by being held.
    if (event.repeat && advertTookKey) return;
    const Key key = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK ? Key::back : Key::other;
    advertTookKey = adverts.takeKey(key);
    if (!advertTookKey) stage.keyDown(key);
}

void EventLoop::handleWindow(const SDL_WindowEvent& event) {
    const bool wasActive = focused && !minimised;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return window.resized();
        case SDL_WINDOWEVENT_EXPOSED:
            return window.exposed();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            // On Wayland the frame changes with the focus, but only at our next drawing. Until the first such change
            // it is unseen, and lies over the whole window, taking every tap.
            window.exposed();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised = event.event == SDL_WINDOWEVENT_MINIMIZED;
            break;
        default:
            return;
    }
    const bool active = focused && !minimised;
    if (active && !wasActive) onActivate();
    if (wasActive && !active) onDeactivate();
}

}  // namespace velmira
