#pragma once

#include <memory>
#include <string>

#include "platform/Extensions.h"

namespace velmira {

// Hands saved photos to the device's media gallery.
class RefreshGallery {
    struct SingletonEnforcer {
        explicit SingletonEnforcer() = default;
    };

public:
    // Ties the bridge to a host's extension service. The instance goes with the link, so it never outlives that
    // service.
    class Link {
    public:
        explicit Link(Extensions& extensions);
        Link(const Link&) = delete;
        Link& operator=(const Link&) = delete;
        ~Link();
    };

    // Created on first use. Throws while the extension is missing.
    static RefreshGallery& instance();

    explicit RefreshGallery(SingletonEnforcer);

    void refresh(const std::string& filePath);
    // Neither this nor `refresh` may be called afterwards.
    void dispose();

private:
    void init();
    static void onStatus(const StatusEvent&) {}

    static std::unique_ptr<RefreshGallery> _instance;
    static Extensions* service;

    std::unique_ptr<ExtensionContext> extContext;
};

}  // namespace velmira
