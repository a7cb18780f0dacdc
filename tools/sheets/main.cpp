/*
 * Writes contact sheets, PNG grids that show a girl's figure in her possible items and her
 * wardrobe panel frame by frame. main reads the folder, the girl and the seed, and drawSheets
 * creates one Sitting per girl. A Sitting sets clips to the frames wanted, adds each state to a
 * Sheet over a ground picture and saves the sheet.
 */
#include <cstdlib>
#include <iostream>
#include <random>

#include "Sheet.h"
#include "desktop/SystemServices.h"
#include "support/Player.h"

namespace velmira {

namespace {

constexpr double kLeft = -26;
constexpr double kWidth = 260;
constexpr int kRandomOutfits = 12;

struct WornSheet {
    const char* name;
    Category category;
    SheetLayout layout;
};

// Each layout is a crop, a scale and a column count. Hair, for example, gets cells of 520 by 880
// pixels, five to a row, so its sheet is 2600 pixels wide.
constexpr std::array kWornSheets{
    WornSheet{"hair", kHair, {{kLeft, 0, kWidth, 440}, 2, 5}},
    WornSheet{"dresses", kDresses, {{kLeft, 150, kWidth, 490}, 2, 6}},
    WornSheet{"shoes", kShoes, {{34, 450, 140, 190}, 3, 5}},
    WornSheet{"necklaces", kNecklaces, {{34, 150, 140, 170}, 3, 5}},
    WornSheet{"held", kHeld, {{kLeft, 130, kWidth, 420}, 2, 5}},
    WornSheet{"headwear", kHeadwear, {{kLeft, 0, kWidth, 280}, 2, 5}},
};

// The sheets of one girl.
class Sitting {
public:
    Sitting(int girl, const std::filesystem::path& folder) : girl(girl), folder(folder) {}

    void worn(const WornSheet& wanted) {
        Sheet sheet(renderer, wanted.layout);
        const ClipPtr figure = newFigure();
        // The first cell shows the category with nothing worn. The other categories are left as
        // the new figure has them.
        for (int item = kNothingWorn; item <= wanted.category.lastItem(); ++item) {
            figure->child(wanted.category.name).gotoAndStop(item);
            sheet.add(onPaper(*figure));
        }
        save(sheet, wanted.name);
    }

    void hairUnderHeadwear() {
        // There are as many columns as there are hats, so each row is one hair under every hat;
        // the first row has no hair.
        Sheet sheet(renderer, {{kLeft, 0, kWidth, 230}, 1, kHeadwear.lastItem() - kNothingWorn});
        const ClipPtr figure = newFigure();
        for (int hair = kNothingWorn; hair <= kHair.lastItem(); ++hair) {
            figure->child(kHair.name).gotoAndStop(hair);
            for (int hat = kNothingWorn + 1; hat <= kHeadwear.lastItem(); ++hat) {
                figure->child(kHeadwear.name).gotoAndStop(hat);
                sheet.add(onPaper(*figure));
            }
        }
        save(sheet, "hair-under-headwear");
    }

    void randomOutfits(unsigned seed) {
        Sheet sheet(renderer, {{kLeft, 0, kWidth, kSceneHeight}, 1, kRandomOutfits / 2});
        const ClipPtr figure = newFigure();
        // Adding the girl's number gives each girl her own sequence from one seed, and the same
        // seed repeats it with the same standard library.
        std::mt19937 random(seed + girl);
        for (int outfit = 0; outfit < kRandomOutfits; ++outfit) {
            for (const Category& category : kCategories) {
                // Starts one past kNothingWorn, so an outfit has an item from each category.
                std::uniform_int_distribution item(kNothingWorn + 1, category.lastItem());
                figure->child(category.name).gotoAndStop(item(random));
            }
            sheet.add(onPaper(*figure));
        }
        save(sheet, "outfits");
    }

    void slots() {
        Sheet sheet(renderer, {{0, 0, 410, kSceneHeight}, 1, 5});
        Clip& panel = player.panel(girl);
        // Made visible by hand, since no taps are played here to open the panel.
        panel.visible = true;
        // Stops short of kEmptyPanelFrame, which therefore gets no cell.
        for (int frame = 1; frame < kEmptyPanelFrame; ++frame) {
            panel.gotoAndStop(frame);
            sheet.add(over(cabinet, panel));
        }
        save(sheet, "slots");
    }

private:
    ClipPtr newFigure() const { return player.stage.create(numbered("GirlDressup", girl)); }
    DrawList onPaper(const Clip& figure) const { return over(paper, figure); }
    void save(const Sheet& sheet, const std::string& name) const {
        sheet.save(folder / (numbered("girl-", girl) + '-' + name + ".png"));
    }

    static DrawList over(const Picture& ground, const Clip& clip) {
        DrawList list = drawList(clip);
        // The ground goes in at the front so that it lies beneath the clip. The list holds only
        // its address, so the picture must outlive the list, as the members paper and cabinet do.
        list.emplace(list.begin())->picture = &ground;
        return list;
    }

    int girl;
    // A reference, so the caller's path has to outlive the Sitting.
    const std::filesystem::path& folder;
    Picture paper{{VELMIRA_PAPER}, {}};
    Picture cabinet{{"wardrobe/cabinet.svg"}, {}};
    // Supplies the stage that creates the figures and the scene that owns the panel.
    Player player;
    StandardErrorLog log;
    Renderer renderer{VELMIRA_ASSETS, log};
};

void drawSheets(const std::filesystem::path& folder, int onlyGirl, unsigned seed) {
    for (int girl = 1; girl <= kGirlCount; ++girl) {
        // 0 stands for all the girls; a number that matches none draws nothing.
        if (onlyGirl != 0 && girl != onlyGirl) continue;
        Sitting sitting(girl, folder);
        for (const WornSheet& wanted : kWornSheets) sitting.worn(wanted);
        sitting.hairUnderHeadwear();
        sitting.randomOutfits(seed);
        sitting.slots();
    }
    std::cout << "The sheets are in " << folder.string() << '\n';
}

}  // namespace

}  // namespace velmira

int main(int argc, char** argv) {
    try {
        // Without arguments this draws all the girls into "sheets" with seed 0. Text that is not a
        // number makes stoi or stoul throw, which ends in the failure exit below.
        velmira::drawSheets(argc > 1 ? argv[1] : "sheets", argc > 2 ? std::stoi(argv[2]) : 0,
                            argc > 3 ? std::stoul(argv[3]) : 0);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "contact-sheets: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
