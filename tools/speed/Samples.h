/*
 * Times intervals on a steady clock and keeps measurements sorted as they arrive, so a percentile
 * is a single lookup.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace velmira {

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Time::now() - start).count(); }

private:
    using Time = std::chrono::steady_clock;
    Time::time_point start = Time::now();
};

// Measurements of one kind.
class Samples {
public:
    void add(double value) { sorted.insert(std::ranges::upper_bound(sorted, value), value); }
    double percentile(double percent) const {
        // Takes the nearest rank: with 21 values the median is ceil(10.5) = 11, index 10. With no
        // values the index wraps round and at throws.
        return sorted.at(static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size()))) - 1);
    }
    double median() const { return percentile(50); }
    double worst() const { return percentile(100); }

private:
    std::vector<double> sorted;
};

}  // namespace velmira
