#include <cstdlib>
#include <exception>

#include "desktop/DesktopGame.h"

namespace velmira {

namespace {

// An installed game carries its assets, wherever it is moved; one in a build tree reads the sources'.
std::filesystem::path findAssets() {
    const Owned<char, SDL_free> programFolder{SDL_GetBasePath()};
    if (!programFolder) return VELMIRA_ASSETS;
    const auto installed = (std::filesystem::path(programFolder.get()) / VELMIRA_INSTALLED_ASSETS).lexically_normal();
    return is_directory(installed) ? installed : VELMIRA_ASSETS;
}

}  // namespace

}  // namespace velmira

int main() {
    velmira::StandardErrorLog log;
    try {
        velmira::DesktopGame game(velmira::findAssets(), log);
        game.loop.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log.write(std::string("velmira: ") + error.what());
        return EXIT_FAILURE;
    }
}
