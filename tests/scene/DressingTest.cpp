#include <gtest/gtest.h>

#include "support/Player.h"

namespace velmira {
namespace {

TEST(Dressing, EverySlotPutsOnItsOwnItemAndAloneGlows) {
    Player p;
    p.tap(at::play);
    for (int girl = 1; girl <= 4; ++girl) {
        p.tap(at::level(girl));
        int slot = 0;
        for (int category = 1; category <= 6; ++category) {
            p.open(category);
            const bool dresses = category == 2;
            for (int i = 0; i < (dresses ? 16 : 9); ++i) {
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
    EXPECT_EQ(p.glowing(1), "s15");
    const int before = p.scene->clicks;
    p.tap(at::dress(1));
    EXPECT_EQ(p.scene->clicks, before + 1);
    EXPECT_EQ(p.worn(1, 2), 1);
    EXPECT_EQ(p.glowing(1), "");
}

TEST(Dressing, TheSixthTapShowsDoneAndTheSlideComesToRest) {
    Player p;
    p.tap({at::play, at::level(4)});
    for (int category = 1; category <= 6; ++category) {
        EXPECT_FALSE(p.shows("btnDone"));
        p.tap(at::category(category));
        EXPECT_EQ(p.panel(4).transform.x, -50);
        p.wait(100);
    }
    EXPECT_TRUE(p.shows("btnDone"));
    p.wait(901);
    EXPECT_EQ(p.panel(4).transform.x, 0);
}

}  // namespace
}  // namespace velmira
