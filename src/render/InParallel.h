#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace velmira {

// Runs `work` on every job, on a few cores, and returns when all are done.
template <typename Job, typename Work>
void inParallel(std::vector<Job>& jobs, const Work& work) {
    constexpr std::size_t kMostThreads = 4;
    const auto threads = std::min<std::size_t>({jobs.size(), std::thread::hardware_concurrency(), kMostThreads});
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) work(jobs[index]);
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < threads) others.push_back(std::async(std::launch::async, drain));
    drain();
    for (auto& other : others) other.get();
}

}  // namespace velmira
