#pragma once

#include <algorithm>
#include <array>

#include "scene/RootScene.h"
#include "support/Fakes.h"

namespace velmira {

namespace at {

inline constexpr Point sound{1096, 56}, play{576, 540}, more{56, 592}, privacy{1096, 592}, arrow{338, 330},
    done{1096, 592}, back{56, 56}, replay{56, 592}, photo{1096, 592}, yes{466, 400}, no{686, 400};

inline Point level(int number) { return {136.0 + 220 * (number - 1), 380}; }
inline Point category(int number) { return {456, 74.0 + 100 * (number - 1)}; }
inline Point slot(int index) {
    return {std::array{88., 204., 320.}.at(index % 3), std::array{140., 330., 520.}.at(index / 3)};
}
inline Point dress(int index) { return {index % 2 == 0 ? 100. : 224., index < 2 ? 190. : 470.}; }

}  // namespace at

// The game on its real assets and a fake host, played by taps at scene points.
struct Player {
    explicit Player(const std::string& failing = "",
                    BuildSettings settings = {"app", "unit", "store.test", "Zoë & Co", "http://maker.test/privacy",
                                              "Pictures/Velmira"}) {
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
        for (int i = 0; i < 8 && !shows("btnDone"); ++i) open(1);
        tap(at::done);
    }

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

    FakeClock clock;
    FakeHost host;
    SymbolLibrary library{VELMIRA_ASSETS};
    Stage stage{library, clock};
    std::shared_ptr<RootScene> scene;
};

using Lines = std::vector<std::string>;

}  // namespace velmira
