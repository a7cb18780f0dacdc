/*
 * Dresses the girls by tapping at scene positions through Player, then reads back the worn frames,
 * the glowing slot and the panel's place. Slots are numbered through the categories, while a worn
 * item is a frame in which 1 means nothing. Slides run on the clock and the pop of a slot runs on
 * frames, so the cases choose how much of either passes between taps.
 */
#include <gtest/gtest.h>

#include "support/Player.h"

namespace velmira {
namespace {

TEST(Dressing, EverySlotPutsOnItsOwnItemAndAloneGlows) {
    Player p;
    p.tap(at::play);
    for (int girl = 1; girl <= 4; ++girl) {
        p.tap(at::level(girl));
        // Counts on through the categories: nine slots in five of them and sixteen dresses make s1
        // to s61.
        int slot = 0;
        for (int category = 1; category <= 6; ++category) {
            p.open(category);
            const bool dresses = category == 2;
            for (int i = 0; i < (dresses ? 16 : 9); ++i) {
                // Dresses come four to a page, so the arrow is needed before the fifth, ninth and
                // thirteenth.
                if (dresses && i > 0 && i % 4 == 0) p.tap(at::arrow);
                p.tap(dresses ? at::dress(i % 4) : at::slot(i));
                ASSERT_EQ(p.glowing(girl), numbered("s", ++slot)) << "girl " << girl;
                ASSERT_EQ(p.worn(girl, category), i + 2);
            }
        }
        p.leaveGirl();
    }
}

TEST(Dressing, TheWornDressGlowsAndTogglesOnceByAnyRoute) {
    Player p;
    p.tap({at::play, at::level(1)});
    p.open(2);
    p.tap({at::arrow, at::dress(1)});
    p.open(4);
    p.open(2);
    p.tap({at::arrow, at::arrow, at::arrow, at::arrow, at::arrow});
    p.open(2);
    p.tap(at::arrow);
    // Second page, second dress: index 5. Category 1 takes the first nine slots, so the dress is
    // at 10 + 5 = 15.
    EXPECT_EQ(p.glowing(1), "s15");
    const int before = p.scene->clicks;
    p.tap(at::dress(1));
    // The page has been shown several times by now. A handler added at each showing would count,
    // and toggle, more than once.
    EXPECT_EQ(p.scene->clicks, before + 1);
    EXPECT_EQ(p.worn(1, 2), 1);
    EXPECT_EQ(p.glowing(1), "");
}

TEST(Dressing, TheSixthTapShowsDoneAndTheSlideComesToRest) {
    Player p;
    p.tap({at::play, at::level(4)});
    for (int category = 1; category <= 6; ++category) {
        // Checked before each tap, so the button is still hidden after the fifth.
        EXPECT_FALSE(p.shows("btnDone"));
        p.tap(at::category(category));
        EXPECT_EQ(p.panel(4).transform.x, -50);
        p.wait(100);
    }
    EXPECT_TRUE(p.shows("btnDone"));
    p.wait(901);
    EXPECT_EQ(p.panel(4).transform.x, 0);
}

TEST(Dressing, QuickTapsLandDuringTheSlideAndThePopEndsAtFullSize) {
    Player p;
    const Point slidOut{-10, 140};  // on the first slot only while the panel is to the left of its rest
    p.tap({at::play, at::level(2), at::category(5), slidOut});
    const Clip& slot = p.panel(2).child("s44");
    EXPECT_EQ(p.worn(2, 5), 2);
    // A wait of 0 passes a frame but no time, so the pop moves on while the panel stays slid out
    // under the same point.
    for (int frame = 0; frame < 3; ++frame) p.wait(0);
    p.tap(slidOut);
    EXPECT_EQ(slot.transform.scaleX, 0.95);
    for (int frame = 0; frame < 5; ++frame) p.wait(0);
    EXPECT_EQ(slot.transform.scaleX, 1);
    EXPECT_EQ(p.host.played, (Lines{"bgMusic", "roundbtnsfx", "roundbtnsfx", "itemsfx", "itemsfx"}));

    // A popping slot is discarded, then the panel is hidden in mid-slide.
    p.tap({slidOut, at::category(1), at::category(2), at::done});
    p.wait(1000);
    // Tweens of discarded or hidden clips must be dropped, not left to run on.
    EXPECT_FALSE(p.stage.tweens.running());
    EXPECT_EQ(p.scene->currentFrame(), RootScene::kLevelSelectFrame);
}

TEST(Dressing, OnlyTheOpenCategoryIsMarked) {
    Player p;
    p.tap({at::play, at::level(3), at::category(6), at::category(2)});
    const Clip& row = p.scene->child("btns").child("btns3");
    // Category 6 was open before, so its button must have gone back to frame 1.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(row.child(numbered("b", i)).currentFrame(), i == 2 ? 2 : 1);
}

}  // namespace
}  // namespace velmira
