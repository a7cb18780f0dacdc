/*
 * Moves one property of a clip from a start value to an end value, measured in frames or in
 * seconds. Starting a tween sets the first value at once; each later call of advanceFrame works
 * out the share of the length that has passed, eases it and writes the result. Finished runs, and
 * those whose clip is gone, are dropped at the end of that call.
 */
#include "display/Tweens.h"

#include <cmath>
#include <numbers>

namespace velmira {

namespace {

// One fall, then three ever smaller hops.
double bounceOut(double t) {
    // The landings fall at u = 1, 2, 2.5 and 2.75, where neighbouring arcs both give 1. The second
    // arc dips to 3/4 at u = 1.5.
    const double u = t * 2.75;
    const auto arc = [u](double middle, double height) { return (u - middle) * (u - middle) + 1 - height; };
    if (u < 1) return arc(0, 1);
    if (u < 2) return arc(1.5, 1.0 / 4);
    if (u < 2.5) return arc(2.25, 1.0 / 16);
    return arc(2.625, 1.0 / 64);
}

double eased(Ease ease, double t) {
    constexpr double kSpringPeriod = 0.3;
    switch (ease) {
        case Ease::strongInOut:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump.
            return t < 0.5 ? std::pow(2 * t, 5) / 2 : 1 - std::pow(2 - 2 * t, 5) / 2;
        case Ease::strongOut:
            return 1 - std::pow(1 - t, 5);
        case Ease::bounceOut:
            return bounceOut(t);
        case Ease::elasticOut:
            // At t = 1 this is still slightly off 1, so the caller must set the end value itself.
            return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / kSpringPeriod);
    }
    return t;
}

void set(Clip& clip, Property property, double value) {
    switch (property) {
        case Property::x:
            clip.transform.x = value;
            break;
        case Property::scale:
            clip.transform.scaleX = clip.transform.scaleY = value;
            break;
        case Property::alpha:
            clip.alpha = value;
            break;
    }
}

}  // namespace

void Tweens::start(Clip& clip, const Tween& tween) {
    // A run whose clip has died locks to null and so never matches.
    std::erase_if(
        active, [&](const Run& run) { return run.clip.lock().get() == &clip && run.tween.property == tween.property; });
    set(clip, tween.property, tween.from);
    active.push_back({clip.weak_from_this(), tween, clock.now()});
}

void Tweens::advanceFrame() {
    for (Run& run : active) {
        const Tween& tween = run.tween;
        const auto* frames = std::get_if<Frames>(&tween.length);
        ++run.frames;
        // Counted after the step, so a tween of 4 frames gives 0.25, 0.5, 0.75 and 1.
        const double t = frames ? static_cast<double>(run.frames) / frames->count
                                : (clock.now() - run.startedAt) / std::get<Seconds>(tween.length);
        const ClipPtr clip = run.clip.lock();
        run.finished = !clip || t >= 1;
        // The end value is written as given, free of easing and rounding errors.
        if (clip) set(*clip, tween.property, t >= 1 ? tween.to : std::lerp(tween.from, tween.to, eased(tween.ease, t)));
    }
    std::erase_if(active, [](const Run& run) { return run.finished; });
}

}  // namespace velmira
