#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "render/Raster.h"

namespace velmira {

// A parsed picture file, drawn in its own user coordinates.
class SvgFile {
public:
    // Throws std::runtime_error when the file cannot be read or has no size.
    explicit SvgFile(const std::filesystem::path& path);
    ~SvgFile();

    const Rect& viewBox() const { return box; }
    // A file without layers counts as lying wholly in the first. An empty name means all layers.
    bool drawsOn(std::string_view layer) const;
    void draw(cairo_t* target, std::string_view layer) const;

private:
    struct Document;

    bool hasGroup(std::string_view id) const;

    std::unique_ptr<Document> document;
    Rect box;
    bool layered = false;
};

}  // namespace velmira
