#include "desktop/DesktopGame.h"

#include <malloc.h>

#include "desktop/RecentFiles.h"
#include "scene/RootScene.h"

namespace velmira {

namespace {

// Left to itself the allocator learns to keep blocks as large as a raster, and a resized window leaves them behind.
void returnLargeBlocksToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

}  // namespace

DesktopGame::DesktopGame(const std::filesystem::path& assets, Log& log)
    : library(assets), renderer(assets, log), audio(assets / "sounds", log), extensions(recentFilesList()) {
    returnLargeBlocksToTheSystem();
    const Platform platform{clock, log, audio, files, camera, encoder, adverts, extensions, browser, loop};
    stage.show(std::make_shared<RootScene>(stage, platform, buildSettings()));
}

}  // namespace velmira
