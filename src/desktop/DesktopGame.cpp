#include "desktop/DesktopGame.h"

#include "desktop/RecentFiles.h"
#include "scene/RootScene.h"

namespace velmira {

DesktopGame::DesktopGame(const std::filesystem::path& assets, Log& log)
    : library(assets), renderer(assets, log), audio(assets / "sounds", log), extensions(recentFilesList()) {
    const Platform platform{clock, log, audio, files, camera, encoder, adverts, extensions, browser, loop};
    stage.show(std::make_shared<RootScene>(stage, platform, buildSettings()));
}

}  // namespace velmira
