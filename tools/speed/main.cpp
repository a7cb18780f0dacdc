/*
 * Drives the game through scripted taps, photos and resizes and prints what each costs in time,
 * memory or processor load, some of it against a target. The first word on the command line picks
 * the measurement. A play run sends one player through a Tour, which sorts the timings into sample
 * sets by kind, and prints them all at the end. The order of steps in that run matters, since the
 * peak memory figure covers the whole life of the process and can only rise.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>

#include "Launch.h"
#include "TimedPlayer.h"
#include "support/TapPoints.h"
#include "wardrobe/Categories.h"

namespace velmira {

namespace {

// Milliseconds in one frame at 60 a second, about 16.7, so a target of 2 * kFrame is 33.3 ms.
constexpr double kFrame = 1000.0 / 60;
constexpr Seconds kRest{10};

// The unrounded figure must exceed the limit to count as missed, so a limit of 0 still accepts 0.
// A miss is only printed and leaves the exit status alone.
void report(const char* what, double figure, const char* unit, double limit) {
    std::printf("  %-46s %7.1f %-6s target %5.1f%s\n", what, figure, unit, limit, figure > limit ? "  MISSED" : "");
}

void report(const char* what, double figure, const char* unit) {
    std::printf("  %-46s %7.1f %s\n", what, figure, unit);
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in units of 1024 bytes, so 100000 becomes 102.4 MB.
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

double residentMegabytes() {
    long pages = 0;
    // The second read overwrites the total size with the resident size, counted in pages.
    std::ifstream("/proc/self/statm") >> pages >> pages;  // the second figure
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / 1e6;
}

// Every item of every girl, from the level select and back to it.
struct Tour {
    // What lands in untimed is never reported; it gives settle somewhere to put frames that belong
    // to no figure.
    Samples taps, screens, motion, untimed;

    void dressEveryone(TimedPlayer& player) {
        for (int girl = 1; girl <= kGirlCount; ++girl) {
            screens.add(player.tap(at::level(girl)));
            for (int number = 1; number <= std::ssize(kCategories); ++number) tryOnAll(player, number);
            screens.add(player.tap(at::done));
            player.settle(untimed);
            screens.add(player.tap(at::closeAdvert));
            player.settle(untimed);
        }
    }

    void tryOnAll(TimedPlayer& player, int number) {
        const auto tap = [&](Point point) {
            taps.add(player.tap(point));
            player.settle(motion);
        };
        const Category& category = kCategories.at(number - 1);
        // Categories that share the dresses' panel frame are shown in pages; the others have a
        // slot on screen for each item.
        const bool paged = category.panelFrame == kDresses.panelFrame;
        tap(at::category(number));
        for (int i = 0; i <= category.lastSlot - category.firstSlot; ++i) {
            // Turns the page just before its first item. With 4 to a page, item 4 would tap the
            // arrow and then dress 0. The check on i keeps the first page from being skipped.
            if (paged && i > 0 && i % kDressesPerPage == 0) tap(at::arrow);
            tap(paged ? at::dress(i % kDressesPerPage) : at::slot(i));
        }
    }
};

void measureLaunch(const std::filesystem::path& scratch) {
    const LaunchTimes times = timeLaunches(scratch);
    std::printf("launch, 1152x648\n");
    report("bare window, median", times.bareWindow.median(), "ms");
    report("cover on screen, median", times.game.median(), "ms", 4 * times.bareWindow.median());
}

void measurePlay(int width, int height) {
    TimedPlayer player(width, height);
    Tour tour;
    tour.screens.add(player.tap(at::play));
    tour.dressEveryone(player);
    const double firstPeak = peakMegabytes();

    tour.screens.add(player.tap(at::level(5)));
    Samples encoding;
    // Runs until settle returns, so the photo time covers the tap and all the frames after it.
    const Stopwatch photo;
    player.tap(at::photo);
    player.settle(encoding);
    const double photoTime = photo.milliseconds();
    tour.taps.add(player.pressBack());
    player.settle(tour.motion);
    player.tap(at::no);

    // std::clock counts processor time, not elapsed time, so 0.1 s used over the 10 s rest is
    // reported as 1%.
    const std::clock_t before = std::clock();
    const int framesAtRest = player.rest(kRest);
    const double busy = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;

    player.tap(at::back);
    const double photoPeak = peakMegabytes();
    // A throwaway Tour, as only the memory matters here: a peak above the photo's means the second
    // round needed more than anything before it.
    Tour().dressEveryone(player);

    std::printf("play, %dx%d\n", width, height);
    report("tap to first frame, 95%", tour.taps.percentile(95), "ms", 2 * kFrame);
    report("tap to first frame, worst", tour.taps.worst(), "ms");
    report("change of screen, worst", tour.screens.worst(), "ms", 9 * kFrame);
    report("frame of a slide, pop or bounce, median", tour.motion.median(), "ms");
    report("frame of a slide, pop or bounce, 99%", tour.motion.percentile(99), "ms");
    report("frame of a slide, pop or bounce, worst", tour.motion.worst(), "ms", kFrame / 2);
    report("photo tap to file", photoTime, "ms", 24 * kFrame);
    report("frame after the capture, worst", encoding.worst(), "ms", 1000.0 / 48);
    report("drawn at rest", framesAtRest, "frames", 0);
    report("load at rest, with music", 100 * busy / kRest.count(), "%", 2);
    report("peak memory after every item", firstPeak, "MB", 100);
    report("... and a photo", photoPeak, "MB");
    report("... and every item again", peakMegabytes(), "MB");
}

void measureResizes() {
    constexpr int kResizesPerStorm = 100;
    TimedPlayer player(kSceneWidth, kSceneHeight);
    std::printf("storms of %d resizes, up to 3840x2160\n", kResizesPerStorm);
    report("memory before", residentMegabytes(), "MB");
    // Left at its default seed, so repeated runs of one build get the same sizes.
    std::mt19937 random;
    for (const char* when : {"after one", "after two", "after three"}) {
        for (int i = 0; i < kResizesPerStorm; ++i) {
            player.resize(std::uniform_int_distribution(1, 3840)(random),
                          std::uniform_int_distribution(1, 2160)(random));
            // Now and then a size holds long enough to be drawn sharp.
            player.rest(Seconds(i % 10 == 0 ? 0.5 : 0.02));
        }
        // Back to the starting size before reading, so that the figures compare with the one taken
        // before the storms.
        player.resize(kSceneWidth, kSceneHeight);
        player.rest(Seconds(1));
        report(when, residentMegabytes(), "MB");
    }
}

}  // namespace

}  // namespace velmira

// One measurement to a run, so that each starts with nothing cached.
int main(int argc, char** argv) {
    // A missing argument makes at() throw and a size that isn't a number makes stoi throw; both
    // end below as a message and a failing status.
    try {
        const std::vector<std::string> words(argv + 1, argv + argc);
        if (words.at(0) == "launch") velmira::measureLaunch(words.at(1));
        if (words.at(0) == "play") velmira::measurePlay(std::stoi(words.at(1)), std::stoi(words.at(2)));
        if (words.at(0) == "resizes") velmira::measureResizes();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "benchmark: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
