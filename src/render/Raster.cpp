/*
 * Wraps a Cairo image surface together with its whole-pixel offset from the picture's origin. Both
 * drawing onto a raster and painting it elsewhere apply that offset, so callers work in picture
 * coordinates. An empty raster has no surface, and row() and context() must not be called on one.
 */
#include "render/Raster.h"

#include <algorithm>
#include <cmath>

namespace velmira {

// Edges are rounded outwards separately: x 10.4 with width 20.2 spans 10 to 31, which makes 21
// columns.
Raster::Raster(const Rect& area) {
    if (area.width <= 0 || area.height <= 0) return;
    left = static_cast<int>(std::floor(area.x));
    top = static_cast<int>(std::floor(area.y));
    surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                             static_cast<int>(std::ceil(area.x + area.width)) - left,
                                             static_cast<int>(std::ceil(area.y + area.height)) - top));
    // Cairo reports failure through a surface in an error state, not a null pointer. Dropping it
    // leaves the raster empty, with zero columns and rows.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        surface.reset();
        return;
    }
    columns = cairo_image_surface_get_width(surface.get());
    rows = cairo_image_surface_get_height(surface.get());
}

Rect Raster::area() const {
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(columns),
            static_cast<double>(rows)};
}

std::size_t Raster::bytes() const { return sizeof(std::uint32_t) * columns * rows; }

std::span<std::uint32_t> Raster::row(int y) const {
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
    unsigned char* start = cairo_image_surface_get_data(surface.get()) + y * stride;
    return {reinterpret_cast<std::uint32_t*>(start), static_cast<std::size_t>(columns)};
}

CairoContext Raster::context() const {
    cairo_surface_mark_dirty(surface.get());  // its rows may have been written directly
    CairoContext context(cairo_create(surface.get()));
    cairo_translate(context.get(), -left, -top);
    return context;
}

void Raster::paintOn(cairo_t* target, double alpha) const {
    if (empty()) return;
    cairo_set_source_surface(target, surface.get(), left, top);
    // The default filter is many times slower when shrinking, and only pictures in motion are stretched.
    cairo_pattern_set_filter(cairo_get_source(target), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(target, alpha);
}

void Raster::cropToInk() {
    if (empty()) return;
    // Cairo must finish its drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());
    const auto inked = [](std::uint32_t pixel) { return pixel != 0; };
    Rect ink;
    for (int y = 0; y < rows; ++y) {
        const auto pixels = row(y);
        const auto first = std::find_if(pixels.begin(), pixels.end(), inked);
        if (first == pixels.end()) continue;
        // base() points one past the last inked pixel: ink in columns 3 to 7 gives first 3, last 8
        // and width 5.
        const auto last = std::find_if(pixels.rbegin(), pixels.rend(), inked).base();
        ink = unite(ink, {static_cast<double>(left + (first - pixels.begin())), static_cast<double>(top + y),
                          static_cast<double>(last - first), 1});
    }
    if (ink == area()) return;
    // With no ink at all the rectangle has no width, and the raster becomes empty.
    Raster cropped(ink);
    if (!cropped.empty()) paintOn(cropped.context().get());
    *this = std::move(cropped);
}

// Skipping an empty side lets a loop start from a default Rect and add to it.
Rect unite(const Rect& a, const Rect& b) {
    if (a.width <= 0) return b;
    if (b.width <= 0) return a;
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// Rectangles that lie apart give a negative size, which Raster takes as empty: spans 0 to 10 and
// 15 to 20 give x 15 and width -5.
Rect intersect(const Rect& a, const Rect& b) {
    const double x = std::max(a.x, b.x);
    const double y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

Rect transformed(const Rect& rect, const Transform& transform) {
    const Point corner = transform.apply({rect.x, rect.y});
    return {corner.x, corner.y, rect.width * transform.scaleX, rect.height * transform.scaleY};
}

}  // namespace velmira
