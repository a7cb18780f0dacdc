/*
 * Plays two asset sounds through MixerAudio on SDL's dummy audio driver, to check how plays share
 * channels and how the end of a tune gets from the audio thread to the caller.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/MixerAudio.h"
#include "support/Fakes.h"

namespace velmira {
namespace {

struct MixerAudioTest : testing::Test {
    void SetUp() override { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { SDL_Quit(); }

    FakeHost log;
};

TEST_F(MixerAudioTest, EffectsOverlapUntilChannelsRunOutButNeverStarveTheMusic) {
    MixerAudio audio(VELMIRA_ASSETS "/sounds", log);
    const auto effect = audio.load("itemsfx", Audio::Kind::effect);
    const auto music = audio.load("bgMusic", Audio::Kind::music);
    // The limit of 1000 stops the loop should play never return null.
    int plays = 0;
    while (plays < 1000 && effect->play()) ++plays;
    EXPECT_GT(plays, 4);
    EXPECT_LT(plays, 1000);
    EXPECT_NE(music->play(), nullptr);
}

TEST_F(MixerAudioTest, TheEndOfTheMusicWakesTheLoopWhichMayStartItAgain) {
    MixerAudio audio(VELMIRA_ASSETS "/sounds", log);
    const auto shortTune = audio.load("roundbtnsfx", Audio::Kind::music);
    for (int round = 0; round < 2; ++round) {
        bool ended = false;
        shortTune->play()->onComplete = [&] { ended = true; };
        // The end of the tune is announced as an SDL_USEREVENT, which would wake a loop asleep in
        // SDL. Other events are dropped on the way.
        for (SDL_Event event{}; event.type != SDL_USEREVENT;) ASSERT_TRUE(SDL_WaitEventTimeout(&event, 30'000));
        EXPECT_FALSE(ended) << "reported on the audio thread";
        audio.reportEndedPlays();
        EXPECT_TRUE(ended);
    }
}

}  // namespace
}  // namespace velmira
