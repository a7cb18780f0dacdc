#pragma once

#include <string>

namespace velmira {

struct BuildSettings {
    std::string appId;
    std::string interstitialAdID;
    std::string storeHost;
    std::string developerName;
    std::string privacyUrl;
    std::string picturesFolder;
};

// The values that this build was configured with.
BuildSettings buildSettings();

}  // namespace velmira
