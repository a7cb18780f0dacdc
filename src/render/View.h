#pragma once

#include "display/Geometry.h"

namespace velmira {

// How the scene lies on a canvas.
struct View {
    Transform toCanvas;
    int width = kSceneWidth;
    int height = kSceneHeight;

    double scale() const { return toCanvas.scaleX; }
    bool operator==(const View&) const = default;
};

// The whole scene, scaled uniformly and centred.
View fittedView(int width, int height);

}  // namespace velmira
