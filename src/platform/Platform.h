#pragma once

#include "platform/Adverts.h"
#include "platform/Audio.h"
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/Extensions.h"
#include "platform/Files.h"
#include "platform/Imaging.h"
#include "platform/Lifecycle.h"
#include "platform/Log.h"

namespace velmira {

// All that a host gives the game. The services outlive it.
struct Platform {
    Clock& clock;
    Log& log;
    Audio& audio;
    Files& files;
    Camera& camera;
    PngEncoder& encoder;
    Adverts& adverts;
    Extensions& extensions;
    Browser& browser;
    Lifecycle& lifecycle;
};

}  // namespace velmira
