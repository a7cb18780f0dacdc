/*
 * Checks that mute and background state together decide the volume, and that the end of the music
 * starts it again.
 */
#include <gtest/gtest.h>

#include "support/Player.h"

namespace velmira {
namespace {

TEST(Sound, MuteAndLifecycleDecideTheVolume) {
    // M taps the button, B sends the app to the background, F brings it back.
    const std::map<std::string, std::string> volumes{
        {"MM", "01"}, {"BFM", "010"}, {"MBFM", "0001"}, {"BMF", "000"}, {"MBMF", "0011"}};
    for (const auto& [events, expected] : volumes) {
        Player p;
        std::string heard;
        for (const char event : events) {
            if (event == 'M') p.tap(at::sound);
            if (event == 'B') p.host.onDeactivate();
            if (event == 'F') p.host.onActivate();
            heard += p.host.volume == 0 ? '0' : '1';
        }
        EXPECT_EQ(heard, expected) << events;
    }
}

TEST(Sound, TheButtonWorksOnEveryScreen) {
    Player p;
    p.tap({at::sound, at::play, at::sound});
    EXPECT_EQ(p.host.volume, 1);
    p.tap({at::level(1), at::sound});
    EXPECT_EQ(p.scene->child("btnSound").currentFrame(), 2);
}

TEST(Sound, TheMusicRestartsAtItsEndAndGivesUpWithoutAChannel) {
    Player p;
    for (const char* failing : {"", "channel"}) {
        p.host.failing = failing;
        // Copied first, because a restart replaces host.music and could destroy the handler while
        // it runs.
        const auto ended = p.host.music->onComplete;
        ended();
    }
    // The third entry is the attempt that got no channel.
    EXPECT_EQ(p.host.played, Lines(3, "bgMusic"));
    EXPECT_FALSE(p.host.music->onComplete);
}

}  // namespace
}  // namespace velmira
