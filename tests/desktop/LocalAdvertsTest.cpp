/*
 * Tests the desktop adverts on a real stage with a clock under the test's control. The fixture
 * starts the adverts and records their events in order, so a test can compare the whole sequence
 * as well as what is on the stage. Loading finishes when the timers run, which loadAndShow() does
 * between its two calls.
 */
#include <gtest/gtest.h>

#include "desktop/LocalAdverts.h"
#include "support/Fakes.h"
#include "support/TapPoints.h"

namespace velmira {
namespace {

using enum AdEvent::Kind;
using Events = std::vector<AdEvent::Kind>;

struct LocalAdvertsTest : testing::Test {
    // The order of the fields matters: the stage is built from the library and the clock, and the
    // adverts from the stage.
    SymbolLibrary library{VELMIRA_ASSETS};
    FakeClock clock;
    Stage stage{library, clock};
    LocalAdverts adverts{stage};
    Events events;

    LocalAdvertsTest() {
        adverts.initialise(stage.root(), "app");
        adverts.initialiseInterstitial("unit");
        // Listens to all five kinds, so an unexpected event spoils the comparisons below.
        for (const auto kind : {closed, failed, leftApp, loaded, opened}) {
            adverts.listen(kind, [this](const AdEvent& event) {
                EXPECT_EQ(event.type, kInterstitialAd);
                events.push_back(event.kind);
            });
        }
    }
    void loadAndShow() {
        adverts.loadInterstitial({});
        stage.timers.runDue();
        adverts.showInterstitial();
    }
    void tap(Point point) {
        stage.press(point);
        stage.release(point);
    }
    // Nothing else is put on this stage, so whatever is drawn must be the card.
    bool cardIsUp() const { return !drawList(stage.root()).empty(); }
};

TEST_F(LocalAdvertsTest, LoadsOnALaterTurnAndAShowUsesTheAdvertUp) {
    adverts.loadInterstitial({});
    // Too early, as the timers have not run: this call must show nothing, and must not be
    // remembered and open the card once loading is done.
    adverts.showInterstitial();
    EXPECT_FALSE(adverts.isInterstitialLoaded());
    EXPECT_FALSE(cardIsUp());
    EXPECT_EQ(events, Events{});

    stage.timers.runDue();
    EXPECT_TRUE(adverts.isInterstitialLoaded());
    adverts.showInterstitial();
    // Showing uses the advert up, so another has to be loaded before the next show.
    EXPECT_FALSE(adverts.isInterstitialLoaded());
    EXPECT_TRUE(cardIsUp());
    EXPECT_EQ(events, (Events{loaded, opened}));
}

TEST_F(LocalAdvertsTest, OnlyTheCloseButtonClosesTheCardEachTimeItShows) {
    // The second round finds faults left by the first, such as a close button that works once.
    for (int showing = 0; showing < 2; ++showing) {
        events.clear();
        loadAndShow();
        for (const Point point : {Point{576, 324}, Point{1096, 56}, Point{-100, 700}}) {
            // Even the point with a negative x must hit something, or a tap there would pass the
            // card by.
            EXPECT_NE(hitTest(stage.root(), point), nullptr) << "a tap would reach the game";
            tap(point);
        }
        EXPECT_TRUE(cardIsUp());
        tap(at::closeAdvert);
        EXPECT_FALSE(cardIsUp());
        EXPECT_EQ(events, (Events{loaded, opened, closed}));
    }
}

TEST_F(LocalAdvertsTest, TakesEveryKeyUntilTheBackKeyClosesTheCard) {
    // With no card up the key is refused, which leaves it to the game.
    EXPECT_FALSE(adverts.takeKey(Key::back));
    loadAndShow();
    EXPECT_TRUE(adverts.takeKey(Key::other));
    EXPECT_TRUE(cardIsUp());
    EXPECT_TRUE(adverts.takeKey(Key::back));
    EXPECT_FALSE(cardIsUp());
    // The card is gone, so a second back key is refused again and adds no second closed event.
    EXPECT_FALSE(adverts.takeKey(Key::back));
    EXPECT_EQ(events, (Events{loaded, opened, closed}));
}

}  // namespace
}  // namespace velmira
