/*
 * Plays an advert service with a card on the stage: a load sets a flag, showing spends it and adds
 * the card, and closing takes the card off. Each step is reported to the listeners of its kind.
 */
#include "desktop/LocalAdverts.h"

#include <utility>

namespace velmira {

LocalAdverts::LocalAdverts(Stage& stage) : stage(stage), card(stage.create("AdvertCard")) {
    card->child("close").addTapHandler({[this](const TapEvent&) { close(); }});
}

void LocalAdverts::loadInterstitial(const AdRequest&) {
    // Without a root no load completes, so showInterstitial returns before it could use the null
    // pointer.
    if (!root) return;
    stage.timers.after(Seconds::zero(), [this] {
        loaded = true;
        report(AdEvent::Kind::loaded);
    });
}

void LocalAdverts::showInterstitial() {
    // One load pays for one showing.
    if (!std::exchange(loaded, false)) return;
    root->addChild(card);
    report(AdEvent::Kind::opened);
}

void LocalAdverts::listen(AdEvent::Kind kind, std::function<void(const AdEvent&)> handler) {
    listeners.emplace(kind, std::move(handler));
}

bool LocalAdverts::takeKey(Key key) {
    if (!showing()) return false;
    if (key == Key::back) close();
    return true;
}

void LocalAdverts::close() {
    root->removeChild(*card);
    report(AdEvent::Kind::closed);
}

void LocalAdverts::report(AdEvent::Kind kind) const {
    for (const auto& [wanted, listener] : listeners) {
        if (wanted == kind) listener({.kind = kind, .type = std::string(kInterstitialAd)});
    }
}

}  // namespace velmira
