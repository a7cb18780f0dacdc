#pragma once

#include <functional>

namespace velmira {

// The game sets the two handlers and the host calls them.
class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    virtual void quit() = 0;

    std::function<void()> onActivate = [] {};
    std::function<void()> onDeactivate = [] {};
};

}  // namespace velmira
