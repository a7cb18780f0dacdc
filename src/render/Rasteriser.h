#pragma once

#include <filesystem>
#include <list>
#include <mutex>
#include <set>
#include <string>

#include "display/DrawList.h"
#include "platform/Log.h"
#include "render/SvgFile.h"
#include "render/View.h"

namespace velmira {

// Turns pictures into pixels, for several threads at once. A file that cannot be read is logged once and left undrawn.
class Rasteriser {
public:
    Rasteriser(std::filesystem::path assets, Log& log);

    // The item at rest, with its glow, cropped to the ink.
    Raster rasterise(const DrawItem& item, const View& view);

private:
    std::list<SvgFile> open(const Picture& picture);

    std::filesystem::path assets;
    Log& log;
    std::mutex reporting;
    std::set<std::string> unreadable;
};

}  // namespace velmira
