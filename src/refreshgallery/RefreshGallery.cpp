/*
 * Keeps one shared object that passes gallery refreshes to a native extension. A Link supplies the
 * extension service and must be alive when the object is first asked for; its end takes the object
 * away too.
 */
#include "refreshgallery/RefreshGallery.h"

#include <stdexcept>

namespace velmira {

std::unique_ptr<RefreshGallery> RefreshGallery::_instance;
Extensions* RefreshGallery::service = nullptr;

RefreshGallery::Link::Link(Extensions& extensions) { service = &extensions; }

RefreshGallery::Link::~Link() {
    // The context is released before the link to the service that made it is dropped.
    _instance.reset();
    service = nullptr;
}

RefreshGallery& RefreshGallery::instance() {
    if (!_instance) {
        // If the constructor throws, nothing is stored and the next call tries again.
        _instance = std::make_unique<RefreshGallery>(SingletonEnforcer{});
        _instance->init();
    }
    return *_instance;
}

RefreshGallery::RefreshGallery(SingletonEnforcer) {
    if (service) extContext = service->createContext("com.zarn.ane.refreshgallery", "");
    if (!extContext) throw std::runtime_error("Refresh Gallery native extension is not supported on this platform.");
    extContext->onStatus = onStatus;
}

void RefreshGallery::init() { extContext->call("init", {}); }

void RefreshGallery::refresh(const std::string& filePath) { extContext->call("refresh", {filePath}); }

void RefreshGallery::dispose() { extContext.reset(); }

}  // namespace velmira
