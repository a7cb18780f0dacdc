#pragma once

#include "display/DrawList.h"
#include "render/Raster.h"

namespace velmira {

// The ink over its halo, on a raster grown to hold all of it. `scale` is the pixels to a unit of blur.
Raster withGlow(const Raster& ink, const Glow& glow, double scale);

}  // namespace velmira
