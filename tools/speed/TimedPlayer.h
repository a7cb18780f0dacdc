#pragma once

#include "Samples.h"
#include "desktop/DesktopGame.h"

namespace velmira {

// Plays the real game in its real window through SDL's event queue, with a stopwatch in hand.
class TimedPlayer {
public:
    TimedPlayer(int width, int height);

    void resize(int width, int height);
    // Both return the milliseconds until the answering frame has been handed to the display.
    double tap(Point point);
    double pressBack();
    // Runs until nothing moves and no timer is pending, and adds the cost of each frame to `frames`.
    void settle(Samples& frames);
    // Does nothing for a while, and returns how many frames the game drew meanwhile.
    int rest(Seconds length);

private:
    struct QuietLog : Log {
        void write(const std::string&) override {}
    };

    double answerTo(std::initializer_list<SDL_Event> events);

    QuietLog log;
    DesktopGame game{VELMIRA_ASSETS, log};
    View view;
};

}  // namespace velmira
