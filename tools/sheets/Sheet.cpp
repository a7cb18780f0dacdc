/*
 * Draws clips side by side into one growing bitmap and saves it as a PNG.
 */
#include "Sheet.h"

#include "desktop/ReplaceFile.h"
#include "render/PngWriter.h"

namespace velmira {

Sheet::Sheet(Renderer& renderer, const SheetLayout& layout)
    : renderer(renderer),
      layout(layout),
      cellWidth(static_cast<int>(layout.crop.width * layout.scale)),
      cellHeight(static_cast<int>(layout.crop.height * layout.scale)),
      bitmap{cellWidth * layout.columns, 0, {}} {}

void Sheet::add(const DrawList& drawing) {
    const int column = cells++ % layout.columns;
    if (column == 0) {
        bitmap.height += cellHeight;
        // Earlier rows keep their place because the width never changes. The cell pointer is taken
        // after this, as resizing may move the pixels.
        bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height, 0xFFFFFFFF);
    }
    // Brings the crop's top left corner to the cell's origin: a crop at x = -26 with scale 2
    // shifts by +52.
    const Transform toCell{-layout.crop.x * layout.scale, -layout.crop.y * layout.scale, layout.scale, layout.scale};
    const Canvas cell{&bitmap.pixels.at((bitmap.height - cellHeight) * bitmap.width + column * cellWidth),
                      bitmap.width * static_cast<int>(sizeof(std::uint32_t)),
                      {toCell, cellWidth, cellHeight}};
    renderer.draw(drawing, cell, cell.view);
}

void Sheet::save(const std::filesystem::path& file) const {
    PngWriter writer(bitmap);
    while (!writer.finished()) writer.writeRow();
    replaceFile(file, std::as_bytes(std::span(writer.bytes())), 0666);
}

}  // namespace velmira
