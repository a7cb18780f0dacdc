#pragma once

#include <filesystem>
#include <utility>

#include "platform/Extensions.h"

namespace velmira {

// The one extension is the gallery refresh. A desktop's gallery is its list of recent files.
class DesktopExtensions : public Extensions {
public:
    explicit DesktopExtensions(std::filesystem::path recentFiles) : recentFiles(std::move(recentFiles)) {}

    std::unique_ptr<ExtensionContext> createContext(const std::string& id, const std::string& type) override;

private:
    std::filesystem::path recentFiles;
};

}  // namespace velmira
