/*
 * Builds a halo from the alpha of a raster and lays the raster back over it. The alpha goes into a
 * float plane enlarged by margins, each pass of box blur runs over that plane in both directions,
 * and the strengthened result is written to the new raster before the ink is painted on top.
 */
#include "render/Glow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmira {

namespace {

// Doubling the blurred coverage makes the halo solid where it meets the ink.
constexpr double kStrength = 2;

// Box-blurs each row and turns rows into columns, so that two calls blur both ways.
std::vector<float> blurAndTranspose(const std::vector<float>& source, int width, int height, int radius) {
    std::vector<float> result(source.size());
    for (int y = 0; y < height; ++y) {
        // A running sum makes the cost independent of the radius. Pixels beyond the row count as
        // zero: with radius 1, x = 0 gives (s[0] + s[1]) / 3.
        double sum = 0;
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += source[y * width + x + radius];
            if (x > radius) sum -= source[y * width + x - radius - 1];
            if (x >= 0) result[x * height + y] = static_cast<float>(sum / (2 * radius + 1));
        }
    }
    return result;
}

std::uint32_t premultiplied(std::uint32_t color, double alpha) {
    const auto channel = [&](int shift) {
        return static_cast<std::uint32_t>(std::lround(((color | 0xFF000000) >> shift & 0xFF) * alpha)) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

Raster withGlow(const Raster& ink, const Glow& glow, double scale) {
    if (ink.empty()) return {};
    const int passes = static_cast<int>(glow.quality);
    const int radiusX = static_cast<int>(std::lround(glow.blurX * scale / 2));
    const int radiusY = static_cast<int>(std::lround(glow.blurY * scale / 2));
    // Each pass spreads coverage by one radius, so blurX 10 at scale 1.5 gives radius 8, and three
    // passes need a margin of 24.
    const int marginX = radiusX * passes;
    const int marginY = radiusY * passes;
    const Rect inner = ink.area();
    Raster result({inner.x - marginX, inner.y - marginY, inner.width + 2 * marginX, inner.height + 2 * marginY});
    if (result.empty()) return {};
    const int width = result.width();
    const int height = result.height();

    std::vector<float> coverage(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < ink.height(); ++y) {
        std::ranges::transform(ink.row(y), coverage.begin() + (y + marginY) * width + marginX,
                               [](std::uint32_t pixel) { return static_cast<float>(pixel >> 24) / 255; });
    }
    for (int pass = 0; pass < passes; ++pass) {
        // The inner call returns the plane transposed, so the outer one takes height and width
        // swapped and restores the row order.
        coverage = blurAndTranspose(blurAndTranspose(coverage, width, height, radiusX), height, width, radiusY);
    }
    auto covered = coverage.begin();
    for (int y = 0; y < height; ++y) {
        for (std::uint32_t& pixel : result.row(y)) {
            pixel = premultiplied(glow.color, std::clamp(*covered++ * kStrength, 0.0, 1.0) * glow.alpha);
        }
    }
    ink.paintOn(result.context().get());
    return result;
}

}  // namespace velmira
