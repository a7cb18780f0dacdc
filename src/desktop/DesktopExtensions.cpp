/*
 * Answers one extension id with a context and any other id with null. A context's refresh call
 * passes its first argument, the photo's path, on to addRecentPhoto. Each context holds its own
 * copy of the list's path, so it may outlive the object that made it.
 */
#include "desktop/DesktopExtensions.h"

#include <stdexcept>

#include "desktop/RecentFiles.h"

namespace velmira {

namespace {

class GalleryContext : public ExtensionContext {
public:
    explicit GalleryContext(std::filesystem::path recentFiles) : recentFiles(std::move(recentFiles)) {}

    void call(const std::string& function, const std::vector<std::string>& arguments) override {
        if (function == "init") return;  // nothing to ready: the list is read afresh for each photo
        if (function != "refresh") throw std::invalid_argument("The gallery extension has no function " + function);
        // With no argument, at throws std::out_of_range before the list is touched.
        addRecentPhoto(recentFiles, arguments.at(0));
    }

private:
    std::filesystem::path recentFiles;
};

}  // namespace

std::unique_ptr<ExtensionContext> DesktopExtensions::createContext(const std::string& id, const std::string&) {
    if (id != "com.zarn.ane.refreshgallery") return nullptr;
    return std::make_unique<GalleryContext>(recentFiles);
}

}  // namespace velmira
