#pragma once

#include <map>

#include "display/Stage.h"
#include "platform/Adverts.h"

namespace velmira {

// An advert service with no network: its only advert is the game's own card.
class LocalAdverts : public Adverts {
public:
    explicit LocalAdverts(Stage& stage);

    void initialise(Clip& displayRoot, const std::string&) override { root = &displayRoot; }
    void initialiseInterstitial(const std::string&) override {}
    void loadInterstitial(const AdRequest& request) override;
    bool isInterstitialLoaded() override { return loaded; }
    void showInterstitial() override;
    void listen(AdEvent::Kind kind, std::function<void(const AdEvent&)> handler) override;

    // True while the card is up: the key is then not for the game.
    bool takeKey(Key key);

private:
    bool showing() const { return card->parent() != nullptr; }
    void close();
    void report(AdEvent::Kind kind) const;

    Stage& stage;
    Clip* root = nullptr;
    ClipPtr card;
    bool loaded = false;
    std::multimap<AdEvent::Kind, std::function<void(const AdEvent&)>> listeners;
};

}  // namespace velmira
