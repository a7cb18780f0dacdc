#pragma once

#include <filesystem>

#include "desktop/DesktopExtensions.h"
#include "desktop/DesktopFiles.h"
#include "desktop/EventLoop.h"
#include "desktop/SystemServices.h"
#include "render/StageCamera.h"

namespace velmira {

// The game with every service of the desktop, standing on its cover until the loop is run.
struct DesktopGame {
    // Throws, naming the culprit, when there is no display or an asset is missing.
    DesktopGame(const std::filesystem::path& assets, Log& log);

    const SymbolLibrary library;
    SystemClock clock;
    SystemBrowser browser;
    Renderer renderer;
    SlicedPngEncoder encoder{clock};
    Window window{renderer, clock};
    // The scene goes with the stage, and gives its sounds and its gallery context back to these two as it does.
    MixerAudio audio;
    DesktopExtensions extensions;
    Stage stage{library, clock};
    DesktopFiles files{stage.timers};
    StageCamera camera{stage, renderer};
    LocalAdverts adverts{stage};
    EventLoop loop{clock, stage, window, audio, encoder, adverts};
};

}  // namespace velmira
