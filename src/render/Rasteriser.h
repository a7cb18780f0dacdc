#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "display/DrawList.h"
#include "platform/Log.h"
#include "render/SvgFile.h"

namespace velmira {

// Turns pictures into pixels. A file that cannot be read is logged once and left undrawn.
class Rasteriser {
public:
    Rasteriser(std::filesystem::path assets, Log& log);

    // Cropped to the ink.
    Raster rasterise(const Picture& picture, std::string_view layer, double scale);
    // Parsed files are large, and worth keeping only while one frame draws their layers in turn.
    void closeFiles() { parsed.clear(); }

private:
    const SvgFile* open(const std::string& name);

    std::filesystem::path assets;
    Log& log;
    std::map<std::string, SvgFile> parsed;
    std::set<std::string> unreadable;
};

}  // namespace velmira
