#include "display/Timers.h"

#include <utility>

namespace velmira {

void Timers::after(Seconds delay, std::function<void()> action) {
    pending.emplace(clock.now() + delay, std::move(action));
}

void Timers::runDue() {
    // Taken out first, so that what an action schedules waits for a later turn.
    const auto end = pending.upper_bound(clock.now());
    decltype(pending) due;
    while (pending.begin() != end) due.insert(pending.extract(pending.begin()));
    for (const auto& [time, action] : due) action();
}

std::optional<Seconds> Timers::nextDue() const {
    if (pending.empty()) return std::nullopt;
    return pending.begin()->first;
}

}  // namespace velmira
