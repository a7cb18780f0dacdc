#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmira {

struct StatusEvent {
    std::string code;
};

// Destroying a context releases its native side.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;
    virtual void call(const std::string& function, const std::vector<std::string>& arguments) = 0;

    std::function<void(const StatusEvent&)> onStatus;
};

class Extensions {
public:
    virtual ~Extensions() = default;
    // Null when no extension has this ID.
    virtual std::unique_ptr<ExtensionContext> createContext(const std::string& id, const std::string& type) = 0;
};

}  // namespace velmira
