#pragma once

#include <filesystem>

#include "Samples.h"

namespace velmira {

// Milliseconds from starting a program to its picture being on the X server's screen.
struct LaunchTimes {
    Samples game;
    Samples bareWindow;
};

LaunchTimes timeLaunches(const std::filesystem::path& scratch);

}  // namespace velmira
