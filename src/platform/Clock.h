/*
 * Gives a monotonic time for measuring spans, and the milliseconds since the epoch.
 */
#pragma once

#include <chrono>

namespace velmira {

using Seconds = std::chrono::duration<double>;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Seconds now() const = 0;  // monotonic
    virtual std::chrono::milliseconds sinceEpoch() const = 0;
};

}  // namespace velmira
