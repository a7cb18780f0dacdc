#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/DrawList.h"

namespace velmira {

struct Symbol;

// A child as drawn on a span of its parent's frames.
struct Placement {
    std::string name;
    int firstFrame = 1;
    int lastFrame = 1;
    Transform transform;
    double alpha = 1;
    std::shared_ptr<const Symbol> symbol;
};

// The drawn definition from which clips are made.
struct Symbol {
    int frameCount = 1;
    bool layered = false;         // draws all that it holds layer by layer
    std::optional<Rect> hitArea;  // where it takes taps, and keeps them from what lies beneath
    std::optional<Picture> picture;
    std::vector<Placement> children;  // rearmost first
};

}  // namespace velmira
