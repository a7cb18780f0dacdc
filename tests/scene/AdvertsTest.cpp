/*
 * Plays through the interstitial advert: taps make it due, an overlay goes up, and timers show the
 * advert and lift the overlay again. The fake host decides whether an advert is loaded and which
 * call fails, and counts loads and shows. Waits add up from the tap that made the advert due.
 */
#include <gtest/gtest.h>

#include "support/Player.h"

namespace velmira {
namespace {

using Kind = AdEvent::Kind;

void tapUntilAdvertIsDue(Player& p) {
    // Five counted taps. The next one finds the count at 5, asks for the advert and sets the count
    // back to 0.
    p.tap({at::play, at::level(5), at::back, at::level(5), at::back});
    EXPECT_EQ(p.scene->clicks, 5);
    p.tap(at::level(5));
    EXPECT_EQ(p.scene->clicks, 0);
}

TEST(Adverts, TheOverlayCoversTheShowEvenOneThatFails) {
    for (const std::string failing : {"", "show"}) {
        Player p(failing);
        p.host.adLoaded = true;
        tapUntilAdvertIsDue(p);
        EXPECT_EQ(p.host.lines, (Lines{"Loading interstitial...", "Waiting for interstitial to auto-show."}));
        // The overlay takes this tap, so the scene stays on frame 3.
        p.tap(at::back);
        EXPECT_EQ(p.scene->currentFrame(), 3);
        // The show falls due at 600 and the overlay lifts at about 1100, even when the show itself
        // fails.
        p.wait(599);
        EXPECT_EQ(p.host.adShows, 0);
        p.wait(1);
        EXPECT_EQ(p.host.adShows, failing.empty() ? 1 : 0);
        p.wait(499);
        EXPECT_TRUE(p.overlayShown());
        p.wait(2);
        EXPECT_FALSE(p.overlayShown());
    }
}

TEST(Adverts, AnEarlyCloseLiftsTheOverlaySoonerAndLoadsTheNext) {
    Player p;
    p.host.adLoaded = true;
    tapUntilAdvertIsDue(p);
    p.wait(600);
    p.host.report({Kind::closed, "interstitial"});
    // Closed at 600, the overlay goes about 300 later, near 900 instead of 1100.
    p.wait(299);
    EXPECT_TRUE(p.overlayShown());
    p.wait(2);
    EXPECT_FALSE(p.overlayShown());
    EXPECT_EQ(p.host.adLoads, 2);
}

TEST(Adverts, ASecondRequestUnderTheOverlayKeepsItsOwnTimers) {
    for (const bool stillLoaded : {true, false}) {
        Player p;
        p.host.adLoaded = true;
        tapUntilAdvertIsDue(p);
        p.wait(100);
        p.host.adLoaded = stillLoaded;
        // Makes the next tap due for an advert, 100 after the first request.
        p.scene->clicks = 5;
        p.scene->child("btnBack").dispatchTap();  // past the overlay, which would take a real tap
        p.wait(301);
        // With no advert loaded, the second request has lifted the overlay some 300 after it was
        // made.
        EXPECT_EQ(p.overlayShown(), stillLoaded);
        // These waits end at 601, 701 and 1102. The first request shows at 600 whatever the second
        // found, the second at 700 if it was loaded, and the overlay is gone after 1100.
        for (const int step : {200, 100, 401}) p.wait(step);
        EXPECT_EQ(p.host.adShows, stillLoaded ? 2 : 1);
        EXPECT_FALSE(p.overlayShown());
    }
}

TEST(Adverts, TheGamePlaysOnWithoutThem) {
    // The first host fails nothing but has no advert loaded. The others throw at one step.
    for (const char* failing : {"", "initialise", "load", "isLoaded"}) {
        Player p(failing);
        tapUntilAdvertIsDue(p);
        EXPECT_FALSE(p.overlayShown());
        // A timer left behind could still raise or lift something later.
        EXPECT_FALSE(p.stage.timers.nextDue());
    }
}

TEST(Adverts, EventsAreLogged) {
    Player p;
    p.host.adLoaded = true;
    for (const AdEvent& event : {AdEvent{Kind::loaded, std::string(kBannerAd)},
                                 {Kind::loaded, "interstitial"},
                                 {Kind::failed, "x", 3},
                                 {Kind::opened, "x"},
                                 {Kind::leftApp, "x"},
                                 {Kind::closed, "x"}})
        p.host.report(event);
    // A loaded interstitial logs an extra line and a failure logs its code on a line of its own.
    // The close also starts the second load.
    EXPECT_EQ(p.host.lines,
              (Lines{"onAdLoaded > banner", "onAdLoaded > interstitial", "Interstitial has loaded", "onAdFailed > x",
                     "onAdFailed > 3", "onAdOpened > x", "onAdLeftApp > x", "onAdClosed > x"}));
    EXPECT_EQ(p.host.adLoads, 2);
}

}  // namespace
}  // namespace velmira
