#pragma once

#include <cstddef>
#include <cstdint>
#include <list>

#include "render/Rasteriser.h"

namespace velmira {

// Rasters made on demand, and kept until the least recently used no longer fit the budget.
class PictureCache {
public:
    static constexpr std::size_t kDefaultBudgetBytes = std::size_t{48} << 20;

    PictureCache(const std::filesystem::path& assets, Log& log, std::size_t budgetBytes = kDefaultBudgetBytes);

    // The item at rest, glow included, in a view of the given scale. Valid until the frame ends.
    const Raster& raster(const DrawItem& item, double viewScale);
    // What this frame used stays even over budget, or a huge window would rasterise it anew every frame.
    void endFrame();
    std::size_t bytes() const { return heldBytes; }

private:
    struct Entry {
        Picture picture;
        std::string layer;
        double restScale = 1;
        double viewScale = 1;
        std::optional<Glow> glow;
        Raster raster;
        std::uint64_t lastFrame = 0;

        bool shows(const DrawItem& item, double scale) const;
        // Empty rasters count too, so that they cannot pile up.
        std::size_t bytes() const { return sizeof(Entry) + raster.bytes(); }
    };

    Raster make(const DrawItem& item, double viewScale);

    Rasteriser rasteriser;
    std::size_t budgetBytes;
    std::size_t heldBytes = 0;
    std::uint64_t frame = 0;
    std::list<Entry> entries;  // most recently used first, so a search ends among the few on show
};

}  // namespace velmira
