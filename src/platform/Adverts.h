/*
 * Describes the advert service a host supplies: the game starts it, loads and shows interstitials,
 * and hears of events through handlers registered by kind.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmira {

// Named only by reference here, so the display headers are not needed.
class Clip;

inline constexpr std::string_view kBannerAd = "banner";
inline constexpr std::string_view kInterstitialAd = "interstitial";

// Carries no options.
struct AdRequest {};

struct AdEvent {
    enum class Kind { closed, failed, leftApp, loaded, opened };

    Kind kind = Kind::closed;
    std::string type;
    int errorCode = 0;
};

// Any call may throw.
class Adverts {
public:
    // Lets a host's implementation be destroyed through this interface.
    virtual ~Adverts() = default;
    virtual void initialise(Clip& displayRoot, const std::string& appId) = 0;
    virtual void initialiseInterstitial(const std::string& adUnitId) = 0;
    virtual void loadInterstitial(const AdRequest& request) = 0;
    virtual bool isInterstitialLoaded() = 0;
    virtual void showInterstitial() = 0;
    virtual void listen(AdEvent::Kind kind, std::function<void(const AdEvent&)> handler) = 0;
};

}  // namespace velmira
