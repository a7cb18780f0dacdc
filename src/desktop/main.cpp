#include <cstdlib>
#include <exception>

#include "desktop/DesktopExtensions.h"
#include "desktop/DesktopFiles.h"
#include "desktop/EventLoop.h"
#include "desktop/RecentFiles.h"
#include "desktop/SystemServices.h"
#include "scene/RootScene.h"

namespace velmira {

namespace {

class StageCamera : public Camera {
public:
    StageCamera(const Stage& stage, Renderer& renderer) : stage(stage), renderer(renderer) {}

    Bitmap capture(int width, int height) override { return renderer.capture(drawList(stage.root()), width, height); }

private:
    const Stage& stage;
    Renderer& renderer;
};

// An installed game carries its assets, wherever it is moved; one in a build tree reads the sources'.
std::filesystem::path findAssets() {
    const Owned<char, SDL_free> programFolder{SDL_GetBasePath()};
    if (!programFolder) return VELMIRA_ASSETS;
    const auto installed = (std::filesystem::path(programFolder.get()) / VELMIRA_INSTALLED_ASSETS).lexically_normal();
    return is_directory(installed) ? installed : VELMIRA_ASSETS;
}

void play(Log& log) {
    const auto assets = findAssets();
    const SymbolLibrary library(assets);
    SystemClock clock;
    SystemBrowser browser;
    Renderer renderer(assets, log);
    SlicedPngEncoder encoder(clock);
    Window window(renderer, clock);
    // The scene goes with the stage, and gives its sounds and its gallery context back to these two as it does.
    MixerAudio audio(assets / "sounds", log);
    DesktopExtensions extensions(recentFilesList());
    Stage stage(library, clock);
    DesktopFiles files(stage.timers);
    StageCamera camera(stage, renderer);
    LocalAdverts adverts(stage);
    EventLoop loop(clock, stage, window, audio, encoder, adverts);

    const Platform platform{clock, log, audio, files, camera, encoder, adverts, extensions, browser, loop};
    stage.show(std::make_shared<RootScene>(stage, platform, buildSettings()));
    loop.run();
}

}  // namespace

}  // namespace velmira

int main() {
    velmira::StandardErrorLog log;
    try {
        velmira::play(log);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log.write(std::string("velmira: ") + error.what());
        return EXIT_FAILURE;
    }
}
