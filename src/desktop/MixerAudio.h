#pragma once

#include <array>
#include <filesystem>

#include "platform/Audio.h"
#include "platform/Log.h"

namespace velmira {

// Music streams on a channel of its own, so effects cannot starve it. With no device every play is null.
class MixerAudio : public Audio {
public:
    MixerAudio(std::filesystem::path folder, Log& log);
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    std::unique_ptr<Sound> load(const std::string& name, Kind kind) override;
    // Only the volume counts: the game never pans.
    void setGlobalTransform(SoundTransform transform) override;

    // Completes the plays that have ended. An end wakes the event loop, which is to call this.
    void reportEndedPlays();

private:
    class Music;
    class Effect;
    enum class Device { untried, open, absent };
    static constexpr int kEffectChannels = 16;

    bool openDevice();
    void applyVolume() const;
    void logUnreadable(const std::filesystem::path& file) const;

    std::filesystem::path folder;
    Log& log;
    Device device = Device::untried;
    double volume = 1;
    std::shared_ptr<SoundChannel> musicPlay;
    std::array<std::shared_ptr<SoundChannel>, kEffectChannels> effectPlays;
};

}  // namespace velmira
