/*
 * Finds or makes a raster for each item of a frame. Every lookup moves its entry to the front, so
 * the wanted ones never number more than the list and lie ahead of the rest, and dropping entries
 * from the back while there are more than that cannot touch them.
 */
#include "render/PictureCache.h"

#include <algorithm>

#include "render/InParallel.h"

namespace velmira {

// Transform and alpha are left out, so a picture that moves or fades keeps its raster.
bool PictureCache::Entry::shows(const DrawItem& other, const View& otherView) const {
    return item.picture == other.picture && item.layer == other.layer && item.restScale == other.restScale &&
           item.glow == other.glow && view == otherView;
}

std::vector<const Raster*> PictureCache::rasters(const DrawList& list, const View& view) {
    std::vector<const Raster*> wanted;
    std::vector<Entry*> missing;
    for (const DrawItem& item : list) {
        const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.shows(item, view); });
        if (found == entries.end()) {
            // The entry goes in before it has pixels, so a repeat of the item later in the list
            // finds it and is not rasterised twice.
            missing.push_back(&entries.emplace_front(Entry{item, view, {}}));
        } else {
            // Splicing relinks the node, so pointers already in `wanted` stay valid.
            entries.splice(entries.begin(), entries, found);
        }
        wanted.push_back(&entries.front().raster);
    }
    if (missing.empty()) return wanted;

    inParallel(missing, [this](Entry* entry) { entry->raster = rasteriser.rasterise(entry->item, entry->view); });
    while (entries.size() > list.size() && bytes() > kBudgetBytes) entries.pop_back();
    return wanted;
}

std::size_t PictureCache::bytes() const {
    std::size_t total = 0;
    // Empty rasters count too, so that they cannot pile up.
    for (const Entry& entry : entries) total += sizeof(Entry) + entry.raster.bytes();
    return total;
}

}  // namespace velmira
