#include "desktop/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "render/View.h"

namespace velmira {

namespace {

// Some desktops never tell the size of their frames and panels. This much is left for them on either side.
constexpr int kUntoldSide = 16;
constexpr int kUntoldTop = 64;

struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

std::optional<Frame> frameOf(SDL_Window* window) {
    SDL_PumpEvents();  // the window manager's word on it comes as an event
    Frame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) < 0) return std::nullopt;
    return frame.top + frame.left + frame.bottom + frame.right > 0 ? std::optional(frame) : std::nullopt;
}

std::optional<SDL_Rect> usableArea(int display) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(display, &area) < 0 || SDL_RectEmpty(&area)) return std::nullopt;
    return area;
}

SDL_Rect inside(const SDL_Rect& area, const Frame& frame) {
    return {area.x + frame.left, area.y + frame.top, std::max(1, area.w - frame.left - frame.right),
            std::max(1, area.h - frame.top - frame.bottom)};
}

// The scene in the middle of the room, shrunk if it must be.
SDL_Rect sceneIn(const SDL_Rect& room) {
    const double scale = std::min(1.0, fittedView(room.w, room.h).scale());
    const auto width = static_cast<int>(std::lround(kSceneWidth * scale));
    const auto height = static_cast<int>(std::lround(kSceneHeight * scale));
    return {room.x + (room.w - width) / 2, room.y + (room.h - height) / 2, width, height};
}

bool holds(const SDL_Rect& room, SDL_Window* window) {
    SDL_Rect place{};
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.w, &place.h);
    SDL_UnionRect(&room, &place, &place);
    return SDL_RectEquals(&room, &place);
}

}  // namespace

Owned<SDL_Window, SDL_DestroyWindow> openWindowOnScreen(const char* title) {
    // A frame can be measured only once its window is up, so the first size is a guess.
    const auto screen = usableArea(0);
    const bool cramped = screen && (screen->w < kSceneWidth || screen->h < kSceneHeight);
    const SDL_Rect guess = cramped ? sceneIn(inside(*screen, {kUntoldTop, kUntoldSide, kUntoldTop, kUntoldSide}))
                                   : SDL_Rect{0, 0, kSceneWidth, kSceneHeight};
    Owned<SDL_Window, SDL_DestroyWindow> window{SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                                 guess.w, guess.h, SDL_WINDOW_RESIZABLE)};
    if (!window) return window;

    const auto frame = frameOf(window.get());
    const auto area = usableArea(SDL_GetWindowDisplayIndex(window.get()));
    if (!frame || !area) return window;
    if (const SDL_Rect room = inside(*area, *frame); cramped || !holds(room, window.get())) {
        const SDL_Rect place = sceneIn(room);
        SDL_SetWindowSize(window.get(), place.w, place.h);
        SDL_SetWindowPosition(window.get(), place.x, place.y);
    }
    return window;
}

}  // namespace velmira
