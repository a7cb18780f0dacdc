#pragma once

#include <array>
#include <string>

#include "display/Clip.h"
#include "wardrobe/Categories.h"

namespace velmira {

// All that a wardrobe panel sees of the scene. Girl n is at index n - 1.
class DressingRoom {
public:
    virtual ~DressingRoom() = default;
    virtual TapHandler dressUpFn2(int i, int fata, const std::string& element) = 0;

    std::array<ClipPtr, kGirlCount> chenar;
    std::array<ClipPtr, kGirlCount> girlDressupArray;
    Glow glow;
};

}  // namespace velmira
