#include "render/PictureCache.h"

#include <algorithm>

#include "render/Glow.h"

namespace velmira {

PictureCache::PictureCache(const std::filesystem::path& assets, Log& log, std::size_t budgetBytes)
    : rasteriser(assets, log), budgetBytes(budgetBytes) {}

bool PictureCache::Entry::shows(const DrawItem& item, double scale) const {
    return viewScale == scale && restScale == item.restScale && layer == item.layer && glow == item.glow &&
           picture.files == item.picture->files && picture.fit == item.picture->fit &&
           picture.hangs == item.picture->hangs;
}

const Raster& PictureCache::raster(const DrawItem& item, double viewScale) {
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.shows(item, viewScale); });
    if (found != entries.end()) {
        entries.splice(entries.begin(), entries, found);
    } else {
        entries.push_front(
            {*item.picture, std::string(item.layer), item.restScale, viewScale, item.glow, make(item, viewScale)});
        heldBytes += entries.front().bytes();
    }
    entries.front().lastFrame = frame;
    return entries.front().raster;
}

Raster PictureCache::make(const DrawItem& item, double viewScale) {
    if (!item.glow) return rasteriser.rasterise(*item.picture, item.layer, item.restScale * viewScale);
    DrawItem plain = item;
    plain.glow.reset();
    return withGlow(raster(plain, viewScale), *item.glow, viewScale);
}

void PictureCache::endFrame() {
    while (heldBytes > budgetBytes && entries.back().lastFrame != frame) {
        heldBytes -= entries.back().bytes();
        entries.pop_back();
    }
    rasteriser.closeFiles();
    ++frame;
}

}  // namespace velmira
