#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "display/Geometry.h"

namespace velmira {

struct CairoRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using CairoContext = std::unique_ptr<cairo_t, CairoRelease>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoRelease>;

// Premultiplied 0xAARRGGBB pixels that know where they lie relative to their picture's origin.
class Raster {
public:
    Raster() = default;
    // Transparent, on the whole pixels that cover `area`.
    explicit Raster(const Rect& area);

    bool empty() const { return !surface; }
    int width() const { return columns; }
    int height() const { return rows; }
    Rect area() const;
    std::size_t bytes() const;
    std::span<std::uint32_t> row(int y) const;

    // For drawing on it, with the picture's origin at (0, 0).
    CairoContext context() const;
    void paintOn(cairo_t* target, double alpha = 1) const;
    void cropToInk();

private:
    CairoSurface surface;
    int left = 0;
    int top = 0;
    int columns = 0;
    int rows = 0;
};

// The smallest rectangle around both. An empty one counts for nothing.
Rect unite(const Rect& a, const Rect& b);
Rect intersect(const Rect& a, const Rect& b);
Rect transformed(const Rect& rect, const Transform& transform);

}  // namespace velmira
