#pragma once

#include <SDL.h>

#include <optional>

#include "desktop/Owned.h"
#include "platform/Clock.h"
#include "render/Renderer.h"

namespace velmira {

// Shows the scene, scaled uniformly and centred. SDL is up for as long as the window is.
class Window {
public:
    // Throws when there is no display.
    Window(Renderer& renderer, const Clock& clock);

    Point toScene(Point inWindow) const { return view().toCanvas.invert(inWindow); }
    // For a point given from 0 to 1 across and down the window, as a finger's is.
    Point fractionToScene(Point fraction) const;

    void resized();
    void exposed() { damaged = true; }
    // When the pictures that a resize left stretched are due to be drawn sharp.
    std::optional<Seconds> sharpenAt() const { return settlesAt; }

    bool shows(const DrawList& list) const;
    // Draws nothing when the list is on show already.
    void show(DrawList list);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    View view() const;
    bool sharpeningIsDue() const { return settlesAt && clock.now() >= *settlesAt; }
    void paint(SDL_Surface& surface);

    Renderer& renderer;
    const Clock& clock;
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    DrawList shown;
    bool damaged = true;
    View sharpFor;
    std::optional<Seconds> settlesAt;
};

}  // namespace velmira
