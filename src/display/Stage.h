#pragma once

#include <functional>
#include <memory>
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

    // A press and a release on the same control make a tap.
    void press(Point point);
    void release(Point point);
    // True when the key's default action was cancelled.
    bool keyDown(Key key);

private:
    Symbol blank;
    ClipPtr top;
    std::weak_ptr<Clip> pressed;
};

}  // namespace velmira
