#include "desktop/Window.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "desktop/WindowPlacement.h"

namespace velmira {

namespace {

// Rasterising is too slow to keep up with a dragged edge, so it waits for the size to hold this long.
constexpr std::chrono::milliseconds kResizeSettling{150};

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

Window::Video::Video() {
    // Left to itself SDL falls back on an invisible driver when there is no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) < 0) fail("Cannot open a display");
    // X11 takes plain pixels as they are; going through OpenGL only costs start-up time and memory.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput();
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(Renderer& renderer, const Clock& clock)
    : renderer(renderer), clock(clock), window(openWindowOnScreen("Velmira")) {
    if (!window) fail("Cannot open a window");
    sharpFor = view();
}

Point Window::fractionToScene(Point fraction) const {
    const View now = view();
    return now.toCanvas.invert({fraction.x * now.width, fraction.y * now.height});
}

void Window::resized() {
    damaged = true;
    settlesAt = clock.now() + kResizeSettling;
}

bool Window::shows(const DrawList& list) const { return !damaged && !sharpeningIsDue() && list == shown; }

void Window::show(DrawList list) {
    if (shows(list)) return;
    shown = std::move(list);
    damaged = false;
    if (sharpeningIsDue()) {
        settlesAt.reset();
        sharpFor = view();
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (!surface) fail("Cannot draw in the window");
    if (surface->format->format == SDL_PIXELFORMAT_XRGB8888 || surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        paint(*surface);
    } else {
        const Owned<SDL_Surface, SDL_FreeSurface> staging{
            SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 0, SDL_PIXELFORMAT_XRGB8888)};
        if (!staging) fail("Cannot draw in the window");
        paint(*staging);
        SDL_BlitSurface(staging.get(), nullptr, surface, nullptr);
    }
    SDL_UpdateWindowSurface(window.get());
}

View Window::view() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return fittedView(width, height);
}

void Window::paint(SDL_Surface& surface) {
    const Canvas canvas{static_cast<std::uint32_t*>(surface.pixels), surface.pitch, fittedView(surface.w, surface.h)};
    renderer.draw(shown, canvas, sharpFor);
}

}  // namespace velmira
