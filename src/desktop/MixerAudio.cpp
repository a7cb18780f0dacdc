/*
 * Plays music and effects through SDL_mixer. load hands out sounds that know only their file; the
 * first play opens the device and reads the file. A play that starts is kept in a slot until its
 * end is reported. The mixer's callbacks merely wake the event loop, and reportEndedPlays then
 * compares the slots with what the mixer is still playing and runs the completion handlers on its
 * caller's thread.
 */
#include "desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "desktop/Owned.h"

namespace velmira {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second, 1024 of them last about 23 ms.
constexpr int kBufferSamples = 1024;

// Runs on the audio thread, so it touches nothing of the game.
void wakeEventLoop() {
    // The event carries nothing: its arrival is enough to end the loop's wait.
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

void complete(std::shared_ptr<SoundChannel>& play) {
    // The slot is emptied before the handler runs, so a handler that starts another play finds it
    // free, and the new play is not wiped afterwards.
    const auto ended = std::exchange(play, nullptr);
    if (const auto onComplete = ended->onComplete) onComplete();
}

}  // namespace

class MixerAudio::Music : public Sound {
public:
    Music(MixerAudio& audio, std::filesystem::path file) : audio(audio), file(std::move(file)) {}

    std::shared_ptr<SoundChannel> play() override {
        if (!audio.openDevice()) return nullptr;
        // The flag is set even when loading fails, so an unreadable file is logged once and later
        // plays just return null.
        if (!std::exchange(opened, true)) {
            stream.reset(Mix_LoadMUS(file.c_str()));
            if (!stream) audio.logUnreadable(file);
        }
        if (!stream || Mix_PlayMusic(stream.get(), 0) < 0) return nullptr;
        return audio.musicPlay = std::make_shared<SoundChannel>();
    }

private:
    MixerAudio& audio;
    std::filesystem::path file;
    bool opened = false;
    Owned<Mix_Music, Mix_FreeMusic> stream;
};

class MixerAudio::Effect : public Sound {
public:
    Effect(MixerAudio& audio, std::filesystem::path file) : audio(audio), file(std::move(file)) {}

    std::shared_ptr<SoundChannel> play() override {
        if (!audio.openDevice()) return nullptr;
        if (!std::exchange(decoded, true)) {
            samples.reset(Mix_LoadWAV(file.c_str()));
            if (!samples) audio.logUnreadable(file);
        }
        // A channel is free only once its last play has been reported.
        auto& plays = audio.effectPlays;
        // The slot's index is also the mixer's channel. With all 16 slots taken, find returns the
        // end, channel is 16 and the play is refused.
        const auto channel = static_cast<int>(std::find(plays.begin(), plays.end(), nullptr) - plays.begin());
        if (!samples || channel == kEffectChannels || Mix_PlayChannel(channel, samples.get(), 0) < 0) return nullptr;
        return plays.at(channel) = std::make_shared<SoundChannel>();
    }

private:
    MixerAudio& audio;
    std::filesystem::path file;
    bool decoded = false;
    Owned<Mix_Chunk, Mix_FreeChunk> samples;
};

MixerAudio::MixerAudio(std::filesystem::path folder, Log& log) : folder(std::move(folder)), log(log) {}

// The sounds must be gone by now, since they refer to this object and free their data through the
// mixer.
MixerAudio::~MixerAudio() {
    if (device != Device::open) return;
    Mix_CloseAudio();
    Mix_Quit();
}

std::unique_ptr<Sound> MixerAudio::load(const std::string& name, Kind kind) {
    const auto file = folder / (name + ".ogg");
    // A missing file stops the load, while one that cannot be decoded only costs its sound.
    if (!is_regular_file(file)) throw std::runtime_error("Missing sound " + file.string());
    if (kind == Kind::music) return std::make_unique<Music>(*this, file);
    return std::make_unique<Effect>(*this, file);
}

void MixerAudio::setGlobalTransform(SoundTransform transform) {
    // Kept even while the device is closed, for openDevice to apply.
    volume = transform.volume;
    if (device == Device::open) applyVolume();
}

void MixerAudio::reportEndedPlays() {
    if (musicPlay && !Mix_PlayingMusic()) complete(musicPlay);
    for (int channel = 0; channel < kEffectChannels; ++channel) {
        if (effectPlays.at(channel) && !Mix_Playing(channel)) complete(effectPlays.at(channel));
    }
}

// Left until the first play, so that a fault at launch is not buried in the sound drivers' chatter.
bool MixerAudio::openDevice() {
    // The device is tried once: after a failure each later play returns null without a new
    // attempt.
    if (device != Device::untried) return device == Device::open;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) < 0) {
        device = Device::absent;
        log.write(std::string("Playing without sound: ") + Mix_GetError());
        return false;
    }
    device = Device::open;
    Mix_AllocateChannels(kEffectChannels);
    Mix_HookMusicFinished(wakeEventLoop);
    Mix_ChannelFinished([](int) { wakeEventLoop(); });
    applyVolume();
    return true;
}

void MixerAudio::applyVolume() const {
    // The mixer's full volume is 128, so 0.5 gives 64; the cast rounds down.
    const auto level = static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
    Mix_MasterVolume(level);
    Mix_VolumeMusic(level);  // the master volume leaves music out
}

void MixerAudio::logUnreadable(const std::filesystem::path& file) const {
    log.write("Unreadable sound " + file.string() + ": " + Mix_GetError());
}

}  // namespace velmira
