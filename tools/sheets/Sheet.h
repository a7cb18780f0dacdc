#pragma once

#include <filesystem>

#include "display/DrawList.h"
#include "render/Renderer.h"

namespace velmira {

struct SheetLayout {
    Rect crop;  // the part of each drawing that its cell shows
    double scale = 1;
    int columns = 1;
};

// A grid of drawings, filled in reading order.
class Sheet {
public:
    Sheet(Renderer& renderer, const SheetLayout& layout);

    void add(const DrawList& drawing);
    void save(const std::filesystem::path& file) const;

private:
    Renderer& renderer;
    SheetLayout layout;
    int cellWidth;
    int cellHeight;
    int cells = 0;
    Bitmap bitmap;
};

}  // namespace velmira
