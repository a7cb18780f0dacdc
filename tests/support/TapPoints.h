/*
 * Gives scene coordinates for taps, which mean a control only on the right screen: privacy, done
 * and photo share one point.
 */
#pragma once

#include <array>

#include "display/Geometry.h"

// Where a player taps each control.
namespace velmira::at {

inline constexpr Point sound{1096, 56}, play{576, 540}, more{56, 592}, privacy{1096, 592}, arrow{338, 330},
    done{1096, 592}, back{56, 56}, replay{56, 592}, photo{1096, 592}, yes{466, 400}, no{686, 400},
    closeAdvert{960, 110};

inline Point level(int number) { return {136.0 + 220 * (number - 1), 380}; }
inline Point category(int number) { return {456, 74.0 + 100 * (number - 1)}; }
inline Point slot(int index) {
    // Slots fill rows of three from index 0: slot 5 is column 2, row 1, at (320, 330). Beyond 8,
    // at throws.
    return {std::array{88., 204., 320.}.at(index % 3), std::array{140., 330., 520.}.at(index / 3)};
}
inline Point dress(int index) { return {index % 2 == 0 ? 100. : 224., index < 2 ? 190. : 470.}; }

}  // namespace velmira::at
