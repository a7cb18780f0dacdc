/*
 * Runs the real RootScene on a Stage with the fake clock and host, and gives tests a player's view
 * of it. Taps go in through the stage as a press and a release, time passes only through wait, and
 * the remaining helpers read the scene's state.
 */
#pragma once

#include <algorithm>

#include "scene/RootScene.h"
#include "support/Fakes.h"
#include "support/TapPoints.h"

namespace velmira {

// The game on its real assets and a fake host, played by taps at scene points.
struct Player {
    explicit Player(const std::string& failing = "",
                    BuildSettings settings = {"app", "unit", "store.test", "Zoë & Co", "http://maker.test/privacy",
                                              "Pictures/Velmira"}) {
        // Set before the scene exists, so that calls made while it is being built can fail too.
        host.failing = failing;
        scene = std::make_shared<RootScene>(
            stage, Platform{clock, host, host, host, host, host, host, host, host, host}, std::move(settings));
        stage.show(scene);
    }

    void tap(Point point) {
        stage.press(point);
        stage.release(point);
    }

    void tap(std::initializer_list<Point> points) {
        for (const Point point : points) tap(point);
    }

    void wait(int milliseconds) {
        // The clock moves first, because timers are judged against it. However long the wait, the
        // tweens advance by a single frame call.
        clock.elapsed += std::chrono::milliseconds(milliseconds);
        stage.timers.runDue();
        stage.tweens.advanceFrame();
    }

    void open(int category) {
        tap(at::category(category));
        wait(1000);
    }

    // Done has to be earned with taps.
    void leaveGirl() {
        // Eight tries at most, so a Done button that never appears cannot hang a test.
        for (int i = 0; i < 8 && !shows("btnDone"); ++i) open(1);
        tap(at::done);
    }

    // A missing clip counts as not shown; hidden ancestors are not considered.
    bool shows(const char* name) const { return scene->find(name) && scene->child(name).visible; }
    Clip& figure(int girl) const { return *scene->girlDressupArray.at(girl - 1); }
    Clip& panel(int girl) const { return *scene->chenar.at(girl - 1); }
    int worn(int girl, int category) const { return figure(girl).child(numbered("e", category)).currentFrame(); }
    bool overlayShown() const { return scene->contains(*scene->loading); }

    // The names of a panel's glowing slots, run together.
    std::string glowing(int girl) const {
        std::string names;
        for (const ClipPtr& slot : panel(girl).children()) {
            if (slot->filter) names += slot->name();
        }
        return names;
    }

    // Members die in reverse order, so the scene goes before the stage, host and clock it refers
    // to.
    FakeClock clock;
    FakeHost host;
    SymbolLibrary library{VELMIRA_ASSETS};
    Stage stage{library, clock};
    std::shared_ptr<RootScene> scene;
};

using Lines = std::vector<std::string>;

}  // namespace velmira
