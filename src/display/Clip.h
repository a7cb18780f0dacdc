#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/Symbol.h"

namespace velmira {

class Clip;

// Parents share their children with whoever must keep one past its span, such as a running handler.
using ClipPtr = std::shared_ptr<Clip>;

struct TapEvent {
    Clip& currentTarget;
};

struct TapHandler {
    std::function<void(const TapEvent&)> run;
    std::string id = {};  // handlers with one ID register once; without an ID each is distinct
};

// A node of the display tree, with numbered frames. Always made by std::make_shared.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    explicit Clip(const Symbol& symbol);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    virtual ~Clip();

    Transform transform;
    double alpha = 1;
    bool visible = true;
    std::optional<Glow> filter;
    std::vector<std::weak_ptr<Clip>> btnsToHide;  // on a photo button: the controls left out of its photos

    const Symbol& symbol() const { return definition; }
    std::string_view name() const;
    double drawnScale() const;

    int currentFrame() const { return frame; }
    void gotoAndStop(int target);
    // Runs the frame-1 scripts that clips of this tree still owe, parents first.
    void runFirstScripts();

    Clip* parent() const { return holder; }
    const std::vector<ClipPtr>& children() const { return held; }
    Clip* find(std::string_view childName) const;
    Clip& child(std::string_view childName) const;  // throws when it is missing
    bool contains(const Clip& clip) const { return clip.holder == this; }
    void addChild(ClipPtr clip);
    void removeChild(Clip& clip);
    void setChildIndex(Clip& clip, std::size_t index);

    void addTapHandler(TapHandler handler);
    void removeTapHandler(std::string_view id);
    std::size_t tapHandlerCount() const { return handlers.size(); }
    void dispatchTap();

protected:
    void setFrameScript(int scriptFrame, std::function<void()> script);

private:
    void placeChildren(int previousFrame);
    void runFrameScript();

    const Symbol& definition;
    const Placement* placement = nullptr;  // null for a clip made by code
    Clip* holder = nullptr;
    int frame = 1;
    bool owesFirstScript = true;
    std::vector<ClipPtr> held;
    std::vector<TapHandler> handlers;
    std::map<int, std::function<void()>> scripts;
};

// What a tree shows.
DrawList drawList(const Clip& root);
// The topmost visible clip whose hit area holds the point, or null.
ClipPtr hitTest(Clip& root, Point point);

}  // namespace velmira
