#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "display/DrawList.h"
#include "platform/Imaging.h"
#include "platform/Log.h"

namespace velmira {

// Pixels owned by someone else, as 0xAARRGGBB.
struct Canvas {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int strideBytes = 0;
};

class PictureCache;

class Renderer {
public:
    Renderer(const std::filesystem::path& assets, Log& log);
    ~Renderer();

    // Repaints the whole canvas. `view` maps the scene onto it. Pictures are rasterised for `rasterScale`
    // and stretched when that differs from the view's scale, as it does while a window is being resized.
    void draw(const DrawList& list, const Canvas& canvas, const Transform& view, double rasterScale);
    // Unscaled, over opaque white.
    Bitmap capture(const DrawList& list, int width, int height);

private:
    std::unique_ptr<PictureCache> cache;
};

}  // namespace velmira
