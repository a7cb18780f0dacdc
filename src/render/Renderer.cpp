/*
 * Paints a draw list into caller-supplied pixels. The ground colour covers everything first, then
 * the cache supplies a raster for each item, and these are painted in list order so that later
 * items cover earlier ones. Screen frames and photos take the same path and share one cache,
 * differing in ground, view and target.
 */
#include "render/Renderer.h"

#include <cmath>

namespace velmira {

namespace {

struct Color {
    double red, green, blue;
};

constexpr Color kBeyondTheArt{0x2B / 255.0, 0x16 / 255.0, 0x45 / 255.0};
constexpr Color kPhotoPaper{1, 1, 1};

bool nearlyOne(double value) { return std::abs(value - 1) < 1e-6; }

// The raster holds restScale * rasterScale pixels to a picture unit, and the canvas wants
// placed.scaleX: with restScale 1, a raster made at 2 and a canvas at 3, the stretch is 1.5.
void paintItem(cairo_t* target, const Raster& raster, const DrawItem& item, const Transform& view, double rasterScale) {
    const Transform placed = view * item.transform;
    const double pixelsPerUnit = item.restScale * rasterScale;
    // A matrix that cannot be inverted would spoil the context for every later item.
    if (pixelsPerUnit <= 0 || std::abs(placed.scaleX * placed.scaleY) < 1e-8) return;
    const double stretchX = placed.scaleX / pixelsPerUnit;
    const double stretchY = placed.scaleY / pixelsPerUnit;

    cairo_save(target);
    if (nearlyOne(stretchX) && nearlyOne(stretchY)) {
        // On whole pixels the raster is copied, not resampled: sharp and fast.
        cairo_translate(target, std::round(placed.x), std::round(placed.y));
    } else {
        cairo_translate(target, placed.x, placed.y);
        cairo_scale(target, stretchX, stretchY);
    }
    raster.paintOn(target, item.alpha);
    cairo_restore(target);
}

void paintFrame(PictureCache& cache, const DrawList& list, const Canvas& canvas, const View& sharpFor,
                const Color& ground) {
    const View& view = canvas.view;
    // Cairo draws straight into the canvas's memory, which must stay alive until this returns.
    const CairoSurface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.pixels),
                                                                   CAIRO_FORMAT_ARGB32, view.width, view.height,
                                                                   canvas.strideBytes));
    const CairoContext context(cairo_create(surface.get()));
    cairo_set_source_rgb(context.get(), ground.red, ground.green, ground.blue);
    cairo_paint(context.get());
    // These pointers last until the next call to the cache, so they are used up within the frame.
    const auto rasters = cache.rasters(list, sharpFor);
    for (std::size_t i = 0; i < list.size(); ++i)
        paintItem(context.get(), *rasters[i], list[i], view.toCanvas, sharpFor.scale());
    cairo_surface_flush(surface.get());
}

}  // namespace

// The cache is searched by `sharpFor`, so a change of the canvas's view alone does not make cached
// rasters useless.
void Renderer::draw(const DrawList& list, const Canvas& canvas, const View& sharpFor) {
    paintFrame(cache, list, canvas, sharpFor, kBeyondTheArt);
}

Bitmap Renderer::capture(const DrawList& list, int width, int height) {
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    const Canvas canvas{bitmap.pixels.data(), width * static_cast<int>(sizeof(std::uint32_t)), {{}, width, height}};
    paintFrame(cache, list, canvas, canvas.view, kPhotoPaper);
    return bitmap;
}

}  // namespace velmira
