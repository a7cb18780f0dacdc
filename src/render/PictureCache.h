#pragma once

#include <cstddef>
#include <list>
#include <vector>

#include "render/Rasteriser.h"

namespace velmira {

// Rasters made on demand, and kept until the least recently used no longer fit the budget.
// Pictures are known by their addresses, so they must stay put for as long as it is used.
class PictureCache {
public:
    static constexpr std::size_t kBudgetBytes = std::size_t{20} << 20;

    PictureCache(const std::filesystem::path& assets, Log& log) : rasteriser(assets, log) {}

    // One for each item, valid until the next call. They stay even over budget, or a huge window would rasterise
    // them anew every frame.
    std::vector<const Raster*> rasters(const DrawList& list, const View& view);
    std::size_t bytes() const;

private:
    struct Entry {
        DrawItem item;
        View view;
        Raster raster;

        bool shows(const DrawItem& other, const View& otherView) const;
    };

    Rasteriser rasteriser;
    std::list<Entry> entries;  // most recently used first, so a search ends among the few on show
};

}  // namespace velmira
