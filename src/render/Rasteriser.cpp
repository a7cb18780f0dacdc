/*
 * Opens an item's files, works out which area to draw and at what scale, and paints them into a
 * cropped raster. A picture with a fit box is painted twice, first to measure its ink and then at
 * its fitted size, while others are painted once over their view boxes. Each call parses its own
 * SvgFiles, so the mutex has only the log and the set of reported names to guard.
 */
#include "render/Rasteriser.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "render/Glow.h"

namespace velmira {

namespace {

using Files = std::list<SvgFile>;

Raster paint(const Files& files, std::string_view layer, const Transform& toPixels, const Rect& area) {
    Raster raster(transformed(area, toPixels));
    if (raster.empty()) return {};
    const CairoContext context = raster.context();
    // With this order a point is scaled first and then shifted.
    cairo_translate(context.get(), toPixels.x, toPixels.y);
    cairo_scale(context.get(), toPixels.scaleX, toPixels.scaleY);
    // Several files are interleaved layer by layer, so an upper layer of the first file still
    // covers a lower layer of the second.
    if (layer.empty() && files.size() > 1) {
        for (const std::string_view each : kLayers) {
            for (const SvgFile& file : files) file.draw(context.get(), each);
        }
    } else {
        for (const SvgFile& file : files) file.draw(context.get(), layer);
    }
    raster.cropToInk();
    return raster;
}

Rect viewBoxes(const Files& files, std::string_view layer) {
    Rect area;
    for (const SvgFile& file : files) {
        if (file.drawsOn(layer)) area = unite(area, file.viewBox());
    }
    return area;
}

// Ink {10, 20, 50, 100} in box {0, 0, 100, 100} has scale min(2, 1) = 1 and left 25, so x shifts
// by 25 - 10 = 15. The ink must not be empty, since its size is a divisor.
Transform fitting(const Rect& ink, const Rect& box, bool hangs) {
    const double scale = std::min(box.width / ink.width, box.height / ink.height);
    const double left = box.x + (box.width - ink.width * scale) / 2;
    const double top = box.y + (hangs ? 0 : (box.height - ink.height * scale) / 2);
    return {left - ink.x * scale, top - ink.y * scale, scale, scale};
}

// All layers are measured even when one is wanted, so that each layer gets the same fit.
Raster paintFitted(const Files& files, const DrawItem& item, const Rect& box, const Transform& toPixels) {
    // Measured from pixels, because the outlines' own bounds include whatever is clipped away.
    const Raster ink = paint(files, {}, {}, viewBoxes(files, {}));
    if (ink.empty()) return {};
    return paint(files, item.layer, toPixels * fitting(ink.area(), box, item.picture->hangs), ink.area());
}

// A picture wider than the scene is a backdrop. It never moves, so only what the canvas shows of it is worth drawing.
Rect worthDrawing(const Rect& area, const DrawItem& item, const View& view) {
    if (area.width <= kSceneWidth) return area;
    const Transform placed = view.toCanvas * item.transform;
    // The canvas corners are taken back to picture coordinates: at scale 2 and offset -100, a
    // canvas 800 wide shows 50 to 450.
    const Point first = placed.invert({0, 0});
    const Point last = placed.invert({static_cast<double>(view.width), static_cast<double>(view.height)});
    return intersect(area, {first.x, first.y, last.x - first.x, last.y - first.y});
}

}  // namespace

Rasteriser::Rasteriser(std::filesystem::path assets, Log& log) : assets(std::move(assets)), log(log) {}

Raster Rasteriser::rasterise(const DrawItem& item, const View& view) {
    const Files files = open(*item.picture);
    const double scale = item.restScale * view.scale();
    const Transform toPixels{0, 0, scale, scale};
    const auto& box = item.picture->fit;
    Raster ink = box ? paintFitted(files, item, *box, toPixels)
                     : paint(files, item.layer, toPixels, worthDrawing(viewBoxes(files, item.layer), item, view));
    return item.glow ? withGlow(ink, *item.glow, view.scale()) : std::move(ink);
}

Files Rasteriser::open(const Picture& picture) {
    Files files;
    for (const std::string& name : picture.files) {
        try {
            files.emplace_back(assets / name);
        } catch (const std::runtime_error& error) {
            // Several threads can fail at once, and `insert` reports true only for a name's first
            // failure.
            const std::scoped_lock lock(reporting);
            if (unreadable.insert(name).second) log.write("Cannot draw " + name + ": " + error.what());
        }
    }
    return files;
}

}  // namespace velmira
