/*
 * Draws the real pictures to find faults in the artwork and in its tables. Figures are captured
 * item by item, and a hash of each capture goes into a set, so that an item which alters nothing
 * or repeats another shows up as a failed insert. Other cases compare the slots with the items
 * they stand for and open the SVG files directly.
 */
#include <gtest/gtest.h>

#include "render/Renderer.h"
#include "support/Player.h"

namespace velmira {
namespace {

constexpr int kCentreLine = 104;
constexpr int kReach = 125;
constexpr int kWidth = 2 * kReach;

struct PicturesTest : testing::Test {
    Player p;
    Renderer renderer{VELMIRA_ASSETS, p.host};

    // Fails on a single logged line, since the renderer logs a picture it cannot read and carries
    // on without it.
    void TearDown() override { EXPECT_EQ(p.host.lines, Lines{}); }

    // Within her bounds.
    Bitmap portrait(Clip& clip) {
        // Moves the figure by 125 - 104 = 21, which brings its centre line to the middle of the
        // 250-pixel capture.
        clip.transform.x = kReach - kCentreLine;
        return renderer.capture(drawList(clip), kWidth, kSceneHeight);
    }
};

// A picture is cut off at her bounds, so ink on their very edge is ink that left them.
bool touchesEdge(const Bitmap& bitmap) {
    // Captures have an opaque white ground, so any other value is ink.
    const auto inked = [&](int x, int y) { return bitmap.pixels[y * bitmap.width + x] != 0xFFFFFFFF; };
    bool touches = false;
    for (int x = 0; x < bitmap.width; ++x) touches |= inked(x, 0) || inked(x, bitmap.height - 1);
    for (int y = 0; y < bitmap.height; ++y) touches |= inked(0, y) || inked(bitmap.width - 1, y);
    return touches;
}

std::size_t digest(const Bitmap& bitmap) {
    const auto bytes = std::as_bytes(std::span(bitmap.pixels));
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

TEST_F(PicturesTest, EveryItemShowsOnItsGirlWithinHerBoundsAndIsLikeNoOther) {
    std::set<std::size_t> seenWorn;
    // A held thing closes her hand even when it is blank, so blankness is looked for by itself.
    std::set<std::size_t> seenAlone{digest(renderer.capture({}, kWidth, kSceneHeight))};
    for (int girl = 1; girl <= kGirlCount; ++girl) {
        Clip& figure = p.figure(girl);
        // The undressed figure goes in first, so an item that changes nothing collides with it.
        // The set is kept across girls, so their items must differ too.
        seenWorn.insert(digest(portrait(figure)));
        for (const Category& category : kCategories) {
            Clip& worn = figure.child(category.name);
            for (int item = kNothingWorn + 1; item <= category.lastItem(); ++item) {
                worn.gotoAndStop(item);
                // Draws the item by itself later on, without the figure. The entry points to its
                // picture, whose first file names the item in failure messages.
                const DrawItem alone = drawList(worn).front();
                SCOPED_TRACE(alone.picture->files.front());
                const Bitmap dressed = portrait(figure);
                EXPECT_FALSE(touchesEdge(dressed));
                EXPECT_TRUE(seenWorn.insert(digest(dressed)).second) << "changes nothing";
                EXPECT_TRUE(seenAlone.insert(digest(renderer.capture({alone}, kWidth, kSceneHeight))).second)
                    << "is blank, or has a twin";
            }
            // Undresses this category again, so that the next one is judged on an otherwise bare
            // figure.
            worn.gotoAndStop(kNothingWorn);
        }
    }
}

TEST_F(PicturesTest, EverySlotShowsTheItemThatItPutsOn) {
    for (int girl = 1; girl <= kGirlCount; ++girl) {
        for (const Category& category : kCategories) {
            // The slots are children of the panel on this frame alone, so the panel must be there
            // before they are looked up by name.
            p.panel(girl).gotoAndStop(category.panelFrame);
            Clip& worn = p.figure(girl).child(category.name);
            for (int n = category.firstSlot; n <= category.lastSlot; ++n) {
                worn.gotoAndStop(category.itemOf(n));
                // A slot's picture may stack several files, of which the last must be the first
                // file of the worn item.
                EXPECT_EQ(p.panel(girl).child(numbered("s", n)).symbol().picture->files.back(),
                          drawList(worn).front().picture->files.front());
            }
        }
    }
}

TEST_F(PicturesTest, EveryFileIsReadable) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VELMIRA_ASSETS)) {
        if (entry.path().extension() != ".svg") continue;
        // Opened one by one, so a file that no symbol uses is checked as well.
        EXPECT_NO_THROW(SvgFile{entry.path()}) << entry.path();
    }
}

}  // namespace
}  // namespace velmira
