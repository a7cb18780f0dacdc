#pragma once

#include <SDL.h>

#include "desktop/LocalAdverts.h"
#include "desktop/MixerAudio.h"
#include "desktop/Window.h"
#include "display/Stage.h"
#include "platform/Lifecycle.h"
#include "render/SlicedPngEncoder.h"

namespace velmira {

// Hands input and time to the game, and sleeps while nothing moves.
class EventLoop : public Lifecycle {
public:
    EventLoop(const Clock& clock, Stage& stage, Window& window, MixerAudio& audio, SlicedPngEncoder& encoder,
              LocalAdverts& adverts);

    void run();
    void quit() override { running = false; }

    // Handles whatever is due, a display frame included, without waiting.
    void turn();
    bool wantsFrame() const;
    // Sleeps until there is something for the next turn.
    void awaitEvent() const;

private:
    void runFrame();
    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWindow(const SDL_WindowEvent& event);

    const Clock& clock;
    Stage& stage;
    Window& window;
    MixerAudio& audio;
    SlicedPngEncoder& encoder;
    LocalAdverts& adverts;

    Seconds nextFrame{};
    bool running = true;
    bool focused = true;
    bool minimised = false;
    bool advertTookKey = false;
};

}  // namespace velmira
