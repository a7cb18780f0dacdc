/*
 * Keeps a clip's children in step with its frame and carries taps to its handlers. A symbol's
 * placements say which children live on which frames; changing frame drops placed children whose
 * span is over, makes new clips for spans that begin, and then runs the script of the new frame.
 * Children belong to their parent through shared pointers, while the way back up is a plain
 * pointer that must be cleared whenever the two part. Scripts and handlers may change the tree as
 * they run, so loops that call them walk over copies.
 */
#include "display/Clip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace velmira {

namespace {

bool livesOn(const Placement& placement, int frame) {
    return frame >= placement.firstFrame && frame <= placement.lastFrame;
}

}  // namespace

// Spans start at frame 1 or later, so a previous frame of 0 lies in none and the children of frame
// 1 are all made.
Clip::Clip(const Symbol& symbol) : definition(symbol) { placeChildren(0); }

Clip::~Clip() {
    // A child may outlive this clip in someone else's hands, and its plain pointer would then
    // dangle.
    for (const ClipPtr& clip : held) clip->holder = nullptr;
}

std::string_view Clip::name() const { return placement ? std::string_view(placement->name) : std::string_view(); }

double Clip::drawnScale() const { return placement ? placement->transform.scaleX : 1; }

void Clip::gotoAndStop(int target) {
    if (target < 1 || target > definition.frameCount) throw std::out_of_range("no frame " + std::to_string(target));
    // Going to the current frame neither remakes children nor runs the script again.
    if (target == frame) return;
    // The exchange stores the new frame before placeChildren reads it, and hands over the old one.
    // From frame 2 to 5, a child on 1-3 goes, one on 4-6 is made, and one on 2-5 stays as it is.
    placeChildren(std::exchange(frame, target));
    runFrameScript();
}

void Clip::runFirstScripts() {
    if (owesFirstScript) runFrameScript();
    for (const ClipPtr& clip : std::vector(held)) clip->runFirstScripts();
}

void Clip::setFrameScript(int scriptFrame, std::function<void()> script) { scripts[scriptFrame] = std::move(script); }

void Clip::runFrameScript() {
    // Cleared before the script runs, so a script that leads back to runFirstScripts does not
    // start itself again.
    owesFirstScript = false;
    if (const auto script = scripts.find(frame); script != scripts.end()) script->second();
}

void Clip::placeChildren(int previousFrame) {
    for (const ClipPtr& clip : std::vector(held)) {
        // Clips made by code have no placement and stay through frame changes.
        if (clip->placement && !livesOn(*clip->placement, frame)) removeChild(*clip);
    }
    for (const Placement& drawn : definition.children) {
        // A child whose span also held the previous frame is not made again, even if code has
        // removed it since.
        if (!livesOn(drawn, frame) || livesOn(drawn, previousFrame)) continue;
        auto clip = std::make_shared<Clip>(*drawn.symbol);
        // Points into the symbol's own list, so the symbol must outlive the clip.
        clip->placement = &drawn;
        clip->holder = this;
        clip->transform = drawn.transform;
        clip->alpha = drawn.alpha;
        // Directly above the placed child drawn before it, and so below whatever code has added on top.
        const auto below = std::find_if(held.rbegin(), held.rend(), [&](const ClipPtr& other) {
            // Placements of one symbol lie in one vector, so their addresses compare in drawing
            // order.
            return other->placement && other->placement < &drawn;
        });
        // The base of a reverse iterator is the place just above the clip found, or the very
        // bottom when none was found. With A, C and a code-made X held, B lands between A and C.
        held.insert(below.base(), std::move(clip));
    }
}

Clip* Clip::find(std::string_view childName) const {
    const auto found =
        std::find_if(held.begin(), held.end(), [&](const ClipPtr& clip) { return clip->name() == childName; });
    return found == held.end() ? nullptr : found->get();
}

Clip& Clip::child(std::string_view childName) const {
    if (Clip* found = find(childName)) return *found;
    throw std::runtime_error("missing child " + std::string(childName));
}

void Clip::addChild(ClipPtr clip) {
    // Adding a clip to the parent it already has moves it to the top.
    if (clip->holder) clip->holder->removeChild(*clip);
    clip->holder = this;
    held.push_back(std::move(clip));
}

void Clip::removeChild(Clip& clip) {
    if (!contains(clip)) return;
    clip.holder = nullptr;
    // If this parent held the last reference, the clip is destroyed here and the caller's
    // reference is dead.
    std::erase(held, clip.shared_from_this());
}

void Clip::setChildIndex(Clip& clip, std::size_t index) {
    if (!contains(clip) || index >= held.size()) throw std::out_of_range("no such child index");
    ClipPtr moved = clip.shared_from_this();
    std::erase(held, moved);
    // The index counts after the removal: in A, B, C, moving A to 2 gives B, C, A.
    held.insert(held.begin() + static_cast<std::ptrdiff_t>(index), std::move(moved));
}

void Clip::addTapHandler(TapHandler handler) {
    const auto sameId = [&](const TapHandler& other) { return other.id == handler.id; };
    // When an ID is already registered, the older handler stays and the new one is dropped.
    if (handler.id.empty() || std::none_of(handlers.begin(), handlers.end(), sameId))
        handlers.push_back(std::move(handler));
}

void Clip::removeTapHandler(std::string_view id) {
    std::erase_if(handlers, [&](const TapHandler& handler) { return handler.id == id; });
}

void Clip::dispatchTap() {
    // A handler may discard this clip or unregister itself, so both are held until the tap is over.
    const ClipPtr self = shared_from_this();
    // A handler added during the tap waits for the next one; one removed during it still runs.
    for (const TapHandler& handler : std::vector(handlers)) handler.run(TapEvent{*self});
}

}  // namespace velmira
