/*
 * Measures how long a program takes to light up the centre of the X screen. Each launch waits for
 * a dark centre, forks the program, polls until the pixel is lit and then ends the program. The
 * bare window is timed alternately with the game, so a drift in the machine's load falls on both.
 */
#include "Launch.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "desktop/Owned.h"
#include "display/Geometry.h"

namespace velmira {

namespace {

constexpr int kLaunches = 21;
constexpr double kPatienceMilliseconds = 20'000;

// XDestroyImage is a macro, so it cannot be a template argument itself.
void destroyImage(XImage* image) { XDestroyImage(image); }

bool centreIsLit(Display* display) {
    const Owned<XImage, destroyImage> pixel{XGetImage(display, DefaultRootWindow(display), DisplayWidth(display, 0) / 2,
                                                      DisplayHeight(display, 0) / 2, 1, 1, AllPlanes, ZPixmap)};
    // Any value but 0 counts as lit, so the bare screen has to be black at its centre.
    return XGetPixel(pixel.get(), 0, 0) != 0;
}

void awaitCentre(Display* display, bool lit) {
    for (const Stopwatch waited; centreIsLit(display) != lit;) {
        if (waited.milliseconds() > kPatienceMilliseconds) throw std::runtime_error("the screen did not change");
        // The polling interval limits the precision to about half a millisecond.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

double timeLaunch(Display* display, const char* program, const char* argument) {
    // The previous program's window must be gone first, or its pixel would pass for the new one.
    awaitCentre(display, false);
    const Stopwatch watch;
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a program");
    if (child == 0) {
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        // For the game the argument is null and itself ends the list.
        execl(program, program, argument, nullptr);
        // Reached only if execl fails; _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(1);
    }
    awaitCentre(display, true);
    const double taken = watch.milliseconds();
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return taken;
}

}  // namespace

LaunchTimes timeLaunches(const std::filesystem::path& scratch) {
    const Owned<Display, XCloseDisplay> display{XOpenDisplay(nullptr)};
    if (!display) throw std::runtime_error("no display");
    const auto file = scratch / "picture.bmp";
    const Owned<SDL_Surface, SDL_FreeSurface> picture{
        SDL_CreateRGBSurfaceWithFormat(0, kSceneWidth, kSceneHeight, 0, SDL_PIXELFORMAT_BGR24)};
    SDL_FillRect(picture.get(), nullptr, 0xFFC0E0);
    SDL_SaveBMP(picture.get(), file.c_str());

    LaunchTimes times;
    for (int launch = 0; launch < kLaunches; ++launch) {
        times.bareWindow.add(timeLaunch(display.get(), VELMIRA_BARE_WINDOW, file.c_str()));
        times.game.add(timeLaunch(display.get(), VELMIRA_PROGRAM, nullptr));
    }
    return times;
}

}  // namespace velmira
