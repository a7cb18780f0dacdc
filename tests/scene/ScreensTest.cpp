/*
 * Checks moves between screens, the exit dialog and the outgoing links by tapping as a player
 * would. The results are read from the scene's frame, children and click count, and from what the
 * fake host recorded. Several tests go through a sequence twice or return to a screen, because
 * what survives a visit matters as much as what is reset.
 */
#include <gtest/gtest.h>

#include "support/Player.h"

namespace velmira {
namespace {

TEST(Screens, TheGroupSceneLinesUpAllFourAndBackReturns) {
    Player p;
    p.tap({at::play, at::level(5)});
    const auto& children = p.scene->children();
    auto figure = children.end() - 4;
    // The pairs are in child order, not in order of x: girl 3 stands to the right of girl 2 yet
    // comes before her in the list.
    for (const auto& [girl, x] : {std::pair{1, 137}, {3, 588}, {2, 367}, {4, 808}}) {
        EXPECT_EQ((figure++)->get(), &p.figure(girl));
        EXPECT_EQ(p.figure(girl).transform.x, x);
    }
    EXPECT_EQ(p.scene->child("background").currentFrame(), 5);
    for (const char* name : {"btnDone", "btnMore", "suporthaine"}) EXPECT_FALSE(p.shows(name)) << name;

    p.tap({at::category(1), at::back, at::level(2)});
    EXPECT_EQ(p.scene->clicks, 4);
    for (int girl = 1; girl <= 4; ++girl) EXPECT_EQ(p.scene->contains(p.figure(girl)), girl == 2);
    EXPECT_EQ(p.figure(2).transform.x, 730);
    EXPECT_EQ(p.host.played, (Lines{"bgMusic", "roundbtnsfx", "roundbtnsfx", "roundbtnsfx"}));
}

TEST(Screens, OutfitsLastUntilReplay) {
    Player p;
    p.tap({at::play, at::level(3)});
    p.open(3);
    p.tap(at::slot(4));
    p.leaveGirl();
    EXPECT_FALSE(p.panel(3).visible);
    p.tap(at::level(5));
    // Slots count from 0 and frame 1 is the bare state, so slot 4, the fifth item, is frame 6.
    EXPECT_EQ(p.worn(3, 3), 6);
    p.tap(at::replay);
    EXPECT_EQ(p.scene->clicks, 1);
    EXPECT_EQ(p.worn(3, 3), 1);
    p.tap(at::level(3));
    p.open(3);
    EXPECT_EQ(p.glowing(3), "");
}

TEST(Screens, APressThatSlidesOffItsControlIsNoTap) {
    Player p;
    // Press and release hit different controls, so neither may act: the sound stays on and the
    // first screen stays up.
    p.stage.press(at::sound);
    p.stage.release(at::play);
    EXPECT_EQ(p.scene->currentFrame(), 1);
    EXPECT_EQ(p.host.volume, 1);
}

TEST(ExitDialog, PopsBlocksTheSceneAndAnswers) {
    Player p;
    EXPECT_FALSE(p.stage.keyDown(Key::other));
    // The backdrop starts clear the first time but at 0.7 the second, keeping the alpha it had
    // reached, whereas the box restarts from a scale of 0.1 each time.
    for (const double startingAlpha : {0.0, 0.7}) {
        EXPECT_TRUE(p.stage.keyDown(Key::back));
        EXPECT_EQ(p.scene->exitGame->child("bgexit").alpha, startingAlpha);
        EXPECT_EQ(p.scene->exitGame->child("chenar").transform.scaleY, 0.1);
        p.wait(500);
        // The dialog must swallow the tap on play; otherwise the scene would leave frame 1 before
        // the dialog is closed.
        p.tap({at::play, at::no});
        EXPECT_EQ(p.scene->currentFrame(), 1);
        EXPECT_FALSE(p.scene->contains(*p.scene->exitGame));
    }
    EXPECT_FALSE(p.host.hasQuit);
    p.stage.keyDown(Key::back);
    p.wait(500);
    p.tap(at::yes);
    EXPECT_TRUE(p.host.hasQuit);
}

TEST(ExitDialog, OpensOverEveryScreenAndPopsAgainWhileShown) {
    Player p;
    for (const Point onward : {at::play, at::level(1), at::category(1)}) {
        // The second press comes while the dialog is up and must restart its growth from 0.1,
        // still as the last child.
        for (int press = 0; press < 2; ++press) {
            p.stage.keyDown(Key::back);
            EXPECT_EQ(p.scene->children().back(), p.scene->exitGame);
            EXPECT_EQ(p.scene->exitGame->child("chenar").transform.scaleX, 0.1);
            p.wait(500);
        }
        p.tap({at::no, onward});
    }
    EXPECT_TRUE(p.panel(1).visible);
}

TEST(Links, OpenTheStoreAndThePrivacyPage) {
    Player p;
    p.tap({at::more, at::privacy});
    // The developer name "Zoë & Co" is query-encoded: ë becomes its two UTF-8 bytes, the blanks
    // become plus signs and the ampersand %26.
    EXPECT_EQ(p.host.opened,
              (Lines{"https://store.test/store/apps/developer?id=Zo%C3%AB+%26+Co", "http://maker.test/privacy"}));
}

}  // namespace
}  // namespace velmira
