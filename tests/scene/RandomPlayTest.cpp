/*
 * Plays a long random run of taps, keys, waits, host replies and failures on one Player, and
 * checks the scene's rules after each event. act draws one event, then checkHandlers walks the
 * clip tree and checkGirl compares each figure with its panel. The generator is the sole source of
 * chance, so the same seed and event count repeat a run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "support/Player.h"

namespace velmira {
namespace {

unsigned long setting(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoul(value) : fallback;
}

void act(Player& p, std::mt19937& random) {
    constexpr std::array kFailures{"",          "",        "",     "permission", "encode", "write",
                                   "extension", "refresh", "load", "isLoaded",   "show",   "channel"};
    const std::array controls{at::play, at::done, at::back, at::replay, at::arrow, at::no, at::level(5)};
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    switch (below(20)) {
        case 0:
            p.stage.keyDown(below(8) == 0 ? Key::back : Key::other);
            break;
        case 1:
            below(2) == 0 ? p.host.onActivate() : p.host.onDeactivate();
            break;
        case 2:
            // The chosen failure stays in force over later events until another draw replaces it.
            p.host.failing = kFailures.at(below(kFailures.size()));
            break;
        case 3:
            p.host.adLoaded = below(2) == 0;
            p.host.report({static_cast<AdEvent::Kind>(below(5)), "interstitial"});
            break;
        case 4:
            if (!p.host.questions.empty()) p.host.answer(below(4) == 0);
            break;
        case 5:
            if (!p.host.jobs.empty()) p.host.finishEncoding();
            break;
        case 6:
        case 7:
            p.wait(below(2) == 0 ? 16 : below(5000));
            break;
        case 8:
        case 9:
        case 10:
            p.tap(controls.at(below(controls.size())));
            break;
        default:
            // Nine of the twenty draws land here. The points run from -120 to 1279 across and -100
            // to 759 down, and the braces fix the order in which the two numbers are drawn.
            p.tap(Point{below(1400) - 120.0, below(860) - 100.0});
    }
}

void checkHandlers(const Clip& clip, bool shown) {
    // A clip counts as shown only if its ancestors are visible too, so the flag is narrowed on the
    // way down.
    shown = shown && clip.visible;
    ASSERT_LE(clip.tapHandlerCount(), 1U) << clip.name();
    // No clip may have two tap handlers, even when hidden; a shown, named clip with a hit area
    // needs exactly one, with bgexit exempt.
    const bool control = clip.symbol().hitArea && !clip.name().empty() && clip.name() != "bgexit";
    ASSERT_TRUE(!control || !shown || clip.tapHandlerCount() == 1) << clip.name();
    for (const ClipPtr& child : clip.children()) checkHandlers(*child, shown);
}

void checkGirl(const Player& p, int girl) {
    // Outside frame 3 the level is 0, which matches no girl, so no figure may be in the scene
    // then.
    const int level = p.scene->currentFrame() == 3 ? p.scene->activeGirl : 0;
    ASSERT_EQ(p.scene->contains(p.figure(girl)), level == girl || level == 5);
    if (!p.panel(girl).visible) return;
    ASSERT_EQ(level, girl);
    for (const Category& category : kCategories) {
        const int worn = p.figure(girl).child(category.name).currentFrame();
        for (int n = category.firstSlot; n <= category.lastSlot; ++n) {
            const Clip* slot = p.panel(girl).find(numbered("s", n));
            if (!slot) break;
            // A visible slot has a filter exactly when its item is the one the figure wears.
            ASSERT_TRUE(!slot->visible || slot->filter.has_value() == (worn == category.itemOf(n))) << "slot " << n;
        }
    }
}

TEST(RandomPlay, NothingBreaksTheRules) {
    const auto seed = setting("VELMIRA_SEED", 1);
    SCOPED_TRACE("VELMIRA_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    Player p;
    // An ASSERT in a helper leaves only that helper, so HasFailure is what ends the run.
    for (auto left = setting("VELMIRA_EVENTS", 10'000); left > 0 && !HasFailure(); --left) {
        act(p, random);
        checkHandlers(*p.scene, true);
        for (int girl = 1; girl <= 4; ++girl) checkGirl(p, girl);
        const bool group = p.scene->currentFrame() == 3 && p.scene->activeGirl == 5;
        // In the group scene the photo button may be missing only while a question or a job is
        // pending.
        EXPECT_TRUE(!group || p.shows("btnPhoto") || !p.host.questions.empty() || !p.host.jobs.empty());
        // A shown overlay needs a pending timer, or no timed step would remain to remove it.
        EXPECT_TRUE(!p.overlayShown() || p.stage.timers.nextDue());
    }
}

}  // namespace
}  // namespace velmira
