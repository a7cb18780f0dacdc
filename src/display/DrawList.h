#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/Geometry.h"

namespace velmira {

// The top-level groups of a figure's SVG files, rearmost first. They let one hairstyle lie both behind the body and
// before the face.
inline constexpr std::array<std::string_view, 3> kLayers{"back", "middle", "front"};

// SVG files drawn as one, layer by layer; a file without layers is drawn whole with the first.
// A file's user coordinates are those of the clip that shows it.
struct Picture {
    std::vector<std::string> files;  // relative to the assets folder
    std::optional<Rect> fit;         // the ink is scaled uniformly to fill this box, and centred in it
    bool hangs = false;              // fitted to the top of the box, not its middle
};

struct Glow {
    enum class Quality { low = 1, medium, high };  // the number of blur passes

    std::uint32_t color = 0;
    double alpha = 1;
    double blurX = 0;
    double blurY = 0;
    Quality quality = Quality::low;

    bool operator==(const Glow&) const = default;
};

struct DrawItem {
    const Picture* picture = nullptr;  // owned by the symbol library
    std::string_view layer;            // one of kLayers, or empty for all
    Transform transform;               // picture to scene
    double restScale = 1;              // the scale when no tween runs: the one worth rasterising at
    double alpha = 1;
    std::optional<Glow> glow;

    bool operator==(const DrawItem&) const = default;
};

// What is on show, rearmost first. Equal lists draw equal pixels.
using DrawList = std::vector<DrawItem>;

}  // namespace velmira
