/*
 * Runs the interstitial adverts of the root scene. One is requested at the start and another each
 * time one closes; once enough clicks have gathered, a loaded one is shown after a short spell of
 * the loading overlay. Timers and listeners hold a bare `this`, so the scene must still exist
 * whenever they fire.
 */
#include "scene/Attempt.h"
#include "scene/RootScene.h"

namespace velmira {

namespace {

constexpr int kClicksBeforeAdvert = 5;
constexpr std::chrono::milliseconds kOverlayBeforeShow{600};
constexpr std::chrono::milliseconds kOverlayAfterShow{500};
constexpr std::chrono::milliseconds kOverlayLinger{300};

}  // namespace

void RootScene::startAdverts() {
    Adverts& adverts = platform.adverts;
    adverts.initialise(stage.root(), settings.appId);
    adverts.initialiseInterstitial(settings.interstitialAdID);
    adverts.loadInterstitial(adRequest);
    adverts.listen(AdEvent::Kind::closed, std::bind_front(&RootScene::onAdClosed, this));
    adverts.listen(AdEvent::Kind::failed, std::bind_front(&RootScene::onAdFailed, this));
    adverts.listen(AdEvent::Kind::leftApp, std::bind_front(&RootScene::onAdLeftApp, this));
    adverts.listen(AdEvent::Kind::loaded, std::bind_front(&RootScene::onAdLoaded, this));
    adverts.listen(AdEvent::Kind::opened, std::bind_front(&RootScene::onAdOpened, this));
}

void RootScene::showAdIfDue() {
    // The test is strict, so a count of five is not yet due and six is.
    if (clicks > kClicksBeforeAdvert) attempt([this] { showInterstitialAd(); });
}

void RootScene::showInterstitialAd() {
    // Reset before the check, so the count starts again from zero even when no advert is ready.
    clicks = 0;
    platform.log.write("Loading interstitial...");
    if (platform.adverts.isInterstitialLoaded()) {
        addChild(loading);
        // The overlay stands for 600 ms before the advert is called up, and its removal is due 500
        // ms after that, 1100 ms in all.
        stage.timers.after(kOverlayBeforeShow, [this] {
            attempt([this] { platform.adverts.showInterstitial(); });
            removeLoadingAfter(kOverlayAfterShow);
        });
    } else if (contains(*loading)) {
        removeLoadingAfter(kOverlayLinger);
    }
    platform.log.write("Waiting for interstitial to auto-show.");
}

void RootScene::removeLoadingAfter(std::chrono::milliseconds delay) {
    stage.timers.after(delay, [this] { removeChild(*loading); });
}

void RootScene::onAdClosed(const AdEvent& event) {
    platform.log.write("onAdClosed > " + event.type);
    if (contains(*loading)) removeLoadingAfter(kOverlayLinger);
    // Requests the next advert now, so that it has time to load while clicks gather again.
    attempt([this] { platform.adverts.loadInterstitial(adRequest); });
}

void RootScene::onAdFailed(const AdEvent& event) {
    platform.log.write("onAdFailed > " + event.type);
    platform.log.write("onAdFailed > " + std::to_string(event.errorCode));
}

void RootScene::onAdLeftApp(const AdEvent& event) { platform.log.write("onAdLeftApp > " + event.type); }

void RootScene::onAdLoaded(const AdEvent& event) {
    platform.log.write("onAdLoaded > " + event.type);
    // The lambda holds `event` by reference, so it must run before this handler returns.
    attempt([&] {
        if (event.type == kInterstitialAd && platform.adverts.isInterstitialLoaded())
            platform.log.write("Interstitial has loaded");
    });
}

void RootScene::onAdOpened(const AdEvent& event) { platform.log.write("onAdOpened > " + event.type); }

}  // namespace velmira
