/*
 * Feeds made-up SDL events to the real game and times the turns of its loop. tap and pressBack
 * build events for answerTo, which times one turn, while settle and rest keep the loop going until
 * it is idle or a timer fires.
 */
#include "TimedPlayer.h"

#include <thread>

namespace velmira {

namespace {

// Longer than a display frame, so that the loop is not still waiting for its next beat.
constexpr std::chrono::milliseconds kBeforeInput{20};
constexpr Seconds kAfterResize{0.5};
// A turn that only passes on an event or a timer takes far less than this.
constexpr double kLeastFrameMilliseconds = 0.1;

}  // namespace

TimedPlayer::TimedPlayer(int width, int height) {
    resize(width, height);
    rest(kAfterResize);
}

void TimedPlayer::resize(int width, int height) {
    // SDL numbers windows from 1, so this is the first window the process created.
    SDL_Window* window = SDL_GetWindowFromID(1);
    SDL_SetWindowPosition(window, 0, 0);
    SDL_SetWindowSize(window, width, height);
    // Must follow the window size, because tap uses it to turn scene points into window
    // coordinates.
    view = fittedView(width, height);
}

double TimedPlayer::tap(Point point) {
    const auto button = [&](Uint32 type, Uint8 state) {
        SDL_Event event{.type = type};
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = state;
        event.button.x = static_cast<int>(view.toCanvas.apply(point).x);
        event.button.y = static_cast<int>(view.toCanvas.apply(point).y);
        return event;
    };
    return answerTo({button(SDL_MOUSEBUTTONDOWN, SDL_PRESSED), button(SDL_MOUSEBUTTONUP, SDL_RELEASED)});
}

double TimedPlayer::pressBack() {
    SDL_Event event{.type = SDL_KEYDOWN};
    event.key.keysym.sym = SDLK_ESCAPE;
    return answerTo({event});
}

double TimedPlayer::answerTo(std::initializer_list<SDL_Event> events) {
    // Slept before the stopwatch starts, so the pause is not part of the result.
    std::this_thread::sleep_for(kBeforeInput);
    const Stopwatch watch;
    for (SDL_Event event : events) SDL_PushEvent(&event);
    game.loop.turn();
    return watch.milliseconds();
}

void TimedPlayer::settle(Samples& frames) {
    while (game.loop.wantsFrame() || game.stage.timers.nextDue()) {
        // Waiting stays outside the measurement; only the turn itself is timed.
        game.loop.awaitEvent();
        const Stopwatch watch;
        game.loop.turn();
        if (const double taken = watch.milliseconds(); taken > kLeastFrameMilliseconds) frames.add(taken);
    }
}

int TimedPlayer::rest(Seconds length) {
    int frames = 0;
    bool over = false;
    // The callback refers to a local, which is sound because the loop cannot end before it has
    // run.
    game.stage.timers.after(length, [&] { over = true; });
    while (!over) {
        game.loop.awaitEvent();
        // Asked before the turn, while the frame is still due.
        frames += game.loop.wantsFrame() ? 1 : 0;
        game.loop.turn();
    }
    return frames;
}

}  // namespace velmira
