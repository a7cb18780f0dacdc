#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "display/Clip.h"
#include "platform/Clock.h"

namespace velmira {

enum class Property { x, scale, alpha };
enum class Ease { strongInOut, strongOut, bounceOut, elasticOut };

struct Frames {
    int count = 0;
};

struct Tween {
    Property property = Property::x;
    Ease ease = Ease::strongOut;
    double from = 0;
    double to = 0;
    std::variant<Frames, Seconds> length;
};

class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock(clock) {}

    // Takes over from any tween of the same property. A tween does not keep its clip alive.
    void start(Clip& clip, const Tween& tween);
    void advanceFrame();
    bool running() const { return !active.empty(); }

private:
    struct Run {
        std::weak_ptr<Clip> clip;
        Tween tween;
        Seconds startedAt{};
        int frames = 0;
        bool finished = false;
    };

    const Clock& clock;
    std::vector<Run> active;
};

}  // namespace velmira
