#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velmira {

struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

// One play of a sound. Dropping the channel does not stop the play.
struct SoundChannel {
    std::function<void()> onComplete;  // called once, on the game's thread, through a copy
};

class Sound {
public:
    virtual ~Sound() = default;
    // Null when there is no device or no free channel.
    virtual std::shared_ptr<SoundChannel> play() = 0;
};

class Audio {
public:
    enum class Kind { music, effect };

    virtual ~Audio() = default;
    // Throws, naming the file, when the sound is missing.
    virtual std::unique_ptr<Sound> load(const std::string& name, Kind kind) = 0;
    virtual void setGlobalTransform(SoundTransform transform) = 0;
};

}  // namespace velmira
