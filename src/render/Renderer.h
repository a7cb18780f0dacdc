#pragma once

#include <cstdint>
#include <filesystem>

#include "display/DrawList.h"
#include "platform/Imaging.h"
#include "platform/Log.h"
#include "render/PictureCache.h"

namespace velmira {

// Pixels owned by someone else, as 0xAARRGGBB.
struct Canvas {
    std::uint32_t* pixels = nullptr;
    int strideBytes = 0;
    View view;
};

class Renderer {
public:
    Renderer(const std::filesystem::path& assets, Log& log) : cache(assets, log) {}

    // Repaints the whole canvas. Pictures are rasterised for the view `sharpFor`, and stretched when that is not the
    // canvas's own, as while a window is being resized.
    void draw(const DrawList& list, const Canvas& canvas, const View& sharpFor);
    // Unscaled, over opaque white.
    Bitmap capture(const DrawList& list, int width, int height);

private:
    PictureCache cache;
};

}  // namespace velmira
