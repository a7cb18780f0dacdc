#include "render/Rasteriser.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace velmira {

namespace {

using Files = std::vector<const SvgFile*>;

Raster paint(const Files& files, std::string_view layer, const Transform& toPixels, const Rect& area) {
    const Raster raster(transformed(area, toPixels));
    if (raster.empty()) return {};
    const CairoContext context = raster.context();
    cairo_translate(context.get(), toPixels.x, toPixels.y);
    cairo_scale(context.get(), toPixels.scaleX, toPixels.scaleY);
    if (layer.empty() && files.size() > 1) {
        for (const std::string_view each : kLayers) {
            for (const SvgFile* file : files) file->draw(context.get(), each);
        }
    } else {
        for (const SvgFile* file : files) file->draw(context.get(), layer);
    }
    return raster.croppedToInk();
}

Rect viewBoxes(const Files& files, std::string_view layer) {
    Rect area;
    for (const SvgFile* file : files) {
        if (file->drawsOn(layer)) area = unite(area, file->viewBox());
    }
    return area;
}

Transform fitting(const Rect& ink, const Rect& box, bool hangs) {
    const double scale = std::min(box.width / ink.width, box.height / ink.height);
    const double left = box.x + (box.width - ink.width * scale) / 2;
    const double top = box.y + (hangs ? 0 : (box.height - ink.height * scale) / 2);
    return {left - ink.x * scale, top - ink.y * scale, scale, scale};
}

}  // namespace

Rasteriser::Rasteriser(std::filesystem::path assets, Log& log) : assets(std::move(assets)), log(log) {}

Raster Rasteriser::rasterise(const Picture& picture, std::string_view layer, double scale) {
    Files files;
    for (const std::string& name : picture.files) {
        if (const SvgFile* file = open(name)) files.push_back(file);
    }
    const Transform toPixels{0, 0, scale, scale};
    if (!picture.fit) return paint(files, layer, toPixels, viewBoxes(files, layer));

    // Measured from pixels, because the outlines' own bounds include whatever is clipped away.
    const Raster ink = paint(files, {}, {}, viewBoxes(files, {}));
    if (ink.empty()) return {};
    return paint(files, layer, toPixels * fitting(ink.area(), *picture.fit, picture.hangs), ink.area());
}

const SvgFile* Rasteriser::open(const std::string& name) {
    if (unreadable.contains(name)) return nullptr;
    try {
        return &parsed.try_emplace(name, assets / name).first->second;
    } catch (const std::runtime_error& error) {
        unreadable.insert(name);
        log.write("Cannot draw " + name + ": " + error.what());
        return nullptr;
    }
}

}  // namespace velmira
