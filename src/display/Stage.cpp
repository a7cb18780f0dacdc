/*
 * Turns presses and releases into taps on the clip tree, remembering for each finger the clip it
 * went down on.
 */
#include "display/Stage.h"

#include <utility>

namespace velmira {

// The root clip keeps a reference to blank, so blank must be declared before top.
Stage::Stage(const SymbolLibrary& library, const Clock& clock)
    : library(library), timers(clock), tweens(clock), top(std::make_shared<Clip>(blank)) {}

ClipPtr Stage::create(const std::string& symbolName) const { return std::make_shared<Clip>(library.at(symbolName)); }

void Stage::show(ClipPtr scene) {
    top->addChild(std::move(scene));
    top->runFirstScripts();
}

// Pressing on nothing stores an empty pointer, which makes the later release do nothing.
void Stage::press(Point point, std::optional<Finger> finger) { pressed[finger] = hitTest(*top, point); }

void Stage::release(Point point, std::optional<Finger> finger) {
    // Taking the entry out spends the press, whether or not a tap follows.
    const auto held = pressed.extract(finger);
    const ClipPtr target = held ? held.mapped().lock() : nullptr;
    if (target && target == hitTest(*top, point)) target->dispatchTap();
}

bool Stage::keyDown(Key key) {
    KeyEvent event{key};
    onKeyDown(event);
    return event.defaultPrevented;
}

}  // namespace velmira
