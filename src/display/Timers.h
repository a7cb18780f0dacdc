#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/Clock.h"

namespace velmira {

class Timers {
public:
    explicit Timers(const Clock& clock) : clock(clock) {}

    // One-shot. A delay of zero means the next turn of the loop.
    void after(Seconds delay, std::function<void()> action);
    void runDue();
    std::optional<Seconds> nextDue() const;  // on the clock's scale

private:
    const Clock& clock;
    std::multimap<Seconds, std::function<void()>> pending;
};

}  // namespace velmira
