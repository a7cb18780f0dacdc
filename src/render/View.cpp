#include "render/View.h"

#include <algorithm>
#include <cmath>

namespace velmira {

View fittedView(int width, int height) {
    const double scale = std::min(static_cast<double>(width) / kSceneWidth, static_cast<double>(height) / kSceneHeight);
    // On whole pixels, so that cached pictures are laid down without blurring.
    const double left = std::round((width - kSceneWidth * scale) / 2);
    const double top = std::round((height - kSceneHeight * scale) / 2);
    return {{left, top, scale, scale}, width, height};
}

}  // namespace velmira
