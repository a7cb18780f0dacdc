#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "display/Clip.h"
#include "display/SymbolLibrary.h"
#include "display/Timers.h"
#include "display/Tweens.h"

namespace velmira {

enum class Key { back, other };

struct KeyEvent {
    Key key = Key::other;
    bool defaultPrevented = false;
};

// Tells apart the touches that are down at one time.
struct Finger {
    std::int64_t screen = 0;
    std::int64_t id = 0;

    auto operator<=>(const Finger&) const = default;  // NOLINT(modernize-use-nullptr): the 0 is the compiler's own
};

// The top of the display tree, and the door through which a host hands in input and time.
class Stage {
public:
    Stage(const SymbolLibrary& library, const Clock& clock);

    const SymbolLibrary& library;
    Timers timers;
    Tweens tweens;
    std::function<void(KeyEvent&)> onKeyDown = [](KeyEvent&) {};

    Clip& root() const { return *top; }
    ClipPtr create(const std::string& symbolName) const;
    // Adds a scene to the root and runs its first scripts.
    void show(ClipPtr scene);

    // A press and a release on the same control make a tap. Each finger counts by itself; no finger means the mouse.
    void press(Point point, std::optional<Finger> finger = {});
    void release(Point point, std::optional<Finger> finger = {});
    // True when the key's default action was cancelled.
    bool keyDown(Key key);

private:
    Symbol blank;
    ClipPtr top;
    std::map<std::optional<Finger>, std::weak_ptr<Clip>> pressed;
};

}  // namespace velmira
