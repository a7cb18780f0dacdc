/*
 * Walks the clip tree in two directions: from the rearmost clip forward to list what is drawn, and
 * from the front backward to find what a tap hits. Drawing multiplies transforms on the way down,
 * while hit testing takes the point into each clip's own coordinates.
 */
#include "display/Clip.h"

namespace velmira {

namespace {

// `item` carries what the clip inherits from its ancestors.
void collect(const Clip& clip, DrawItem item, DrawList& list) {
    // Leaves out the whole subtree, not just this clip.
    if (!clip.visible || clip.alpha <= 0) return;
    item.transform = item.transform * clip.transform;
    item.restScale *= clip.drawnScale();
    item.alpha *= clip.alpha;
    // A clip's own glow replaces the inherited one; the two do not add up.
    if (clip.filter) item.glow = clip.filter;

    const Symbol& symbol = clip.symbol();
    const auto collectContents = [&] {
        if (symbol.picture) {
            item.picture = &*symbol.picture;
            list.push_back(item);
        }
        for (const ClipPtr& child : clip.children()) collect(*child, item, list);
    };
    if (!symbol.layered) return collectContents();
    // The contents are walked once per layer, so the back groups of all pictures inside lie
    // beneath all the middle ones.
    for (const std::string_view layer : kLayers) {
        item.layer = layer;
        collectContents();
    }
}

}  // namespace

DrawList drawList(const Clip& root) {
    DrawList list;
    collect(root, {}, list);
    return list;
}

ClipPtr hitTest(Clip& root, Point point) {
    // Alpha plays no part here: a fully transparent clip still takes taps, a hidden one does not.
    if (!root.visible) return nullptr;
    const Point local = root.transform.invert(point);
    // Children lie in front of their parent's own area, and may be hit outside it.
    for (auto child = root.children().rbegin(); child != root.children().rend(); ++child) {
        if (ClipPtr hit = hitTest(**child, local)) return hit;
    }
    const auto& area = root.symbol().hitArea;
    return area && area->contains(local) ? root.shared_from_this() : nullptr;
}

}  // namespace velmira
