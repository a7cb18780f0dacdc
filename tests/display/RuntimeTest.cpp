/*
 * Exercises clips, tweens and timers without a window, on a clock that moves when a case sets it.
 * The fixture's clip has three frames and two named children whose spans overlap on frame 2.
 * Moving between frames creates and discards those children, and the cases check what becomes of
 * their state, handlers and tweens.
 */
#include <gtest/gtest.h>

#include "display/Timers.h"
#include "display/Tweens.h"
#include "support/Fakes.h"

namespace velmira {
namespace {

using namespace std::chrono_literals;

struct ScriptedClip : Clip {
    using Clip::Clip;
    using Clip::setFrameScript;
};

struct Runtime : testing::Test {
    std::shared_ptr<Symbol> button = std::make_shared<Symbol>(Symbol{1, false, Rect{0, 0, 10, 10}, {}, {}});
    // The child \"late\" spans frames 2 to 3 and \"early\" 1 to 2. On frame 2 both are present,
    // with \"early\" on top because it is listed later.
    Symbol pages{3, false, {}, {}, {{"late", 2, 3, {}, 1, button}, {"early", 1, 2, {}, 1, button}}};
    std::shared_ptr<ScriptedClip> clip = std::make_shared<ScriptedClip>(pages);
    FakeClock clock;
};

TEST_F(Runtime, AChildLastsForItsSpanAndComesBackFresh) {
    clip->child("early").visible = false;
    clip->gotoAndStop(2);
    // Frame 2 is still inside its span, so it is the same clip with its state kept.
    EXPECT_FALSE(clip->child("early").visible);
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->find("early"), nullptr);
    clip->gotoAndStop(1);
    EXPECT_TRUE(clip->child("early").visible);
}

TEST_F(Runtime, ScriptsRunOncePerEntry) {
    std::string runs;
    clip->setFrameScript(1, [&] { runs += '1'; });
    clip->setFrameScript(2, [&] { runs += '2'; });
    clip->runFirstScripts();
    clip->runFirstScripts();
    // The first script has already run, so going to 1 adds nothing. Then 2 adds '2', 2 again
    // nothing, and 1 adds '1'.
    for (const int frame : {1, 2, 2, 1}) clip->gotoAndStop(frame);
    EXPECT_EQ(runs, "121");
}

TEST_F(Runtime, PlacedChildrenKeepTheirDepthBelowAddedOnes) {
    const auto added = std::make_shared<Clip>(*button);
    clip->addChild(added);
    clip->gotoAndStop(2);
    EXPECT_EQ(hitTest(*clip, {5, 5}), added);
    added->visible = false;
    EXPECT_EQ(hitTest(*clip, {5, 5})->name(), "early");
}

TEST_F(Runtime, NamedHandlersRegisterOnceAndMayDiscardTheirClip) {
    int runs = 0;
    const auto leave = [&](const TapEvent& tap) {
        // Frame 3 ends the span of the clip that is being tapped, so dispatchTap must keep it
        // alive until its handlers are done.
        clip->gotoAndStop(3);
        tap.currentTarget.visible = false;
        ++runs;
    };
    const auto early = clip->child("early").weak_from_this();
    // The second \"leave\" is dropped as a duplicate, while handlers with an empty id are all
    // kept: three runs.
    for (const char* id : {"leave", "leave", "", ""}) clip->child("early").addTapHandler({leave, id});
    clip->child("early").dispatchTap();
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(early.expired());
}

TEST_F(Runtime, TheNewestTweenDecidesAndNoneOutlivesItsClip) {
    Tweens tweens(clock);
    tweens.start(*clip, {Property::x, Ease::elasticOut, -50, 99, Seconds(5)});
    tweens.start(*clip, {Property::x, Ease::strongInOut, -50, 0, Frames{2}});
    tweens.start(clip->child("early"), {Property::scale, Ease::bounceOut, 0.1, 1, Seconds(5)});
    clip->gotoAndStop(3);
    tweens.advanceFrame();
    // Halfway from -50 to 0 after one of two frames. The clock stands still, so a surviving
    // five-second tween would still be running at the end.
    EXPECT_EQ(clip->transform.x, -25);
    tweens.advanceFrame();
    EXPECT_EQ(clip->transform.x, 0);
    EXPECT_FALSE(tweens.running());
}

TEST_F(Runtime, TimersFireInOrderAndWhatTheyScheduleWaitsATurn) {
    Timers timers(clock);
    std::string runs;
    timers.after(20ms, [&] { runs += 'b'; });
    timers.after(10ms, [&] {
        runs += 'a';
        timers.after(0ms, [&] { runs += 'c'; });
    });
    // Both timers are due by now and run by due time, not in the order they were added.
    clock.elapsed = 20ms;
    timers.runDue();
    EXPECT_EQ(runs, "ab");
    timers.runDue();
    EXPECT_EQ(runs, "abc");
}

}  // namespace
}  // namespace velmira
