/*
 * Writes small SVG files into a scratch folder, draws them and compares single pixels with values
 * worked out by hand. There are two ways to draw: capture gives a bitmap of the asked size, and
 * inWindow paints through a fitted view as a window would. Both go through one Renderer per case,
 * so the cases can also check that window drawing leaves captures alone and that a fault is
 * reported once for both.
 */
#include "render/Renderer.h"
#include "support/Fakes.h"
#include "support/ScratchFolder.h"

namespace velmira {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

struct RendererTest : ScratchFolder {
    FakeHost log;
    std::optional<Renderer> renderer;

    void SetUp() override {
        // The base class goes first, because the renderer is given its folder.
        ScratchFolder::SetUp();
        renderer.emplace(folder, log);
    }
    Picture picture(const std::string& name, const std::string& drawing, const std::string& viewBox = "0 0 100 100") {
        put(folder / name, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" + viewBox + "'>" + drawing + "</svg>");
        return {{name}, {}};
    }
    // The item holds a pointer, so the picture must outlive it and cannot be a temporary.
    static DrawItem placed(const Picture& picture) {
        DrawItem item;
        item.picture = &picture;
        return item;
    }
    Bitmap inWindow(const DrawList& list, int width, int height) {
        Bitmap window{width, height, std::vector<std::uint32_t>(width * height)};
        const View view = fittedView(width, height);
        // The row length is in bytes, four to a pixel.
        renderer->draw(list, {window.pixels.data(), width * 4, view}, view);
        return window;
    }
    static std::uint32_t pixel(const Bitmap& bitmap, int x, int y) { return bitmap.pixels.at(y * bitmap.width + x); }
};

TEST_F(RendererTest, FilesDrawnAsOneInterleaveTheirLayers) {
    picture("body.svg", "<g id='middle'><path d='M0 0h20v9H0z' fill='#0f0'/></g>");
    picture("hair.svg",
            "<g id='back'><path d='M0 0h30v9H0z' fill='red'/></g>"
            "<g id='front'><path d='M0 0h10v9H0z' fill='blue'/></g>");
    const Picture both{{"body.svg", "hair.svg"}, {}};
    const Bitmap shot = renderer->capture({placed(both)}, 40, 1);
    // Red is 30 wide, green 20 and blue 10, stacked back, middle, front. So 5 is blue, 15 green,
    // 25 red and 35 bare, although the file with the middle layer is listed first.
    EXPECT_EQ((std::array{pixel(shot, 5, 0), pixel(shot, 15, 0), pixel(shot, 25, 0), pixel(shot, 35, 0)}),
              (std::array{kBlue, kGreen, kRed, kWhite}));
}

TEST_F(RendererTest, WhatLiesBeneathShowsThroughAFadedPicture) {
    const Picture veil = picture("veil.svg", "<path d='M0 0h9v9H0z' fill='blue'/>");
    DrawItem item = placed(veil);
    item.alpha = 0.6;
    // Blue at 0.6 over white leaves 255 * 0.4 = 102, or 0x66, of red and green.
    EXPECT_EQ(pixel(renderer->capture({item}, 9, 9), 5, 5), 0xFF6666FF);
}

TEST_F(RendererTest, ASlotFitsItsInkAndGlowsBeyondThePicturesEdge) {
    Picture slot = picture("slot.svg", "<path d='M90 95h10v5H90z' fill='blue'/>");
    // The ink is 10 by 5, so it grows fourfold to 40 by 20 and is centred in the 40-pixel square:
    // x from 30 to 69, y from 40 to 59.
    slot.fit = Rect{30, 30, 40, 40};
    DrawItem item = placed(slot);
    item.glow = Glow{0xFF0000, 1, 10, 10, Glow::Quality::medium};
    const Bitmap shot = renderer->capture({item}, 100, 100);
    EXPECT_EQ(pixel(shot, 30, 40), kBlue);
    EXPECT_EQ(pixel(shot, 69, 59), kBlue);
    // The blue channel at height 50. White has 255 and a full red glow 0, so it rises as the glow
    // fades to the right of the ink, which ends at 69.
    const auto paleness = [&](int x) { return pixel(shot, x, 50) & 0xFF; };
    EXPECT_LT(paleness(70), 64U);
    EXPECT_LT(paleness(70), paleness(75));
    EXPECT_LT(paleness(75), 255U);
    EXPECT_EQ(paleness(82), 255U);
}

TEST_F(RendererTest, ABackdropFillsAnyWindowSharplyAndThePhotoIgnoresTheWindow) {
    const Picture backdrop = picture(
        "backdrop.svg", "<path d='M-130-110h1412v868H-130z' fill='red'/><path d='M0 0h576v648H0z' fill='blue'/>",
        "-130 -110 1412 868");
    const DrawList list{placed(backdrop)};
    const Bitmap before = renderer->capture(list, kSceneWidth, kSceneHeight);
    const Bitmap tall = inWindow(list, 1152, 800);
    // The scale is 1 and 800 - 648 = 152 rows are left over, 76 above the scene. The blue half
    // starts at row 76, and the red margin fills the rest.
    EXPECT_EQ(pixel(tall, 0, 0), kRed);
    EXPECT_EQ(pixel(tall, 0, 76), kBlue);
    // The scale is 2, so the scene is 2304 wide with 100 columns to spare on either side. Blue
    // ends at 100 + 2 * 576 = 1252, and a blurred enlargement would smear that border.
    const Bitmap wide = inWindow(list, 2504, 1296);
    EXPECT_EQ(pixel(wide, 0, 0), kRed);
    EXPECT_EQ(pixel(wide, 1251, 1295), kBlue);
    EXPECT_EQ(pixel(wide, 1252, 1295), kRed);
    // What was drawn at window sizes in between must not find its way into the photo.
    EXPECT_TRUE(renderer->capture(list, kSceneWidth, kSceneHeight).pixels == before.pixels);
}

TEST_F(RendererTest, AnUnreadablePictureIsLoggedOnceAndLeftOut) {
    const Picture broken = picture("broken.svg", "<path");
    const Picture sound = picture("sound.svg", "<path d='M0 0h99v99H0z' fill='blue'/>");
    const DrawList list{placed(broken), placed(sound)};
    EXPECT_EQ(pixel(inWindow(list, 576, 324), 5, 5), kBlue);
    EXPECT_EQ(pixel(renderer->capture(list, 9, 9), 5, 5), kBlue);
    // The broken file was met twice, in the window and in the capture.
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_NE(log.lines[0].find("broken.svg"), std::string::npos);
    EXPECT_EQ(log.lines[0].find('\n'), std::string::npos) << log.lines[0];
}

TEST_F(RendererTest, TheCacheForgetsOldWindowSizes) {
    const Picture square = picture("square.svg", "<path d='M0 0h600v600H0z'/>", "0 0 600 600");
    PictureCache cache(folder, log);
    for (int height = 1000; height < 1020; ++height) {
        // A new height means a new scale and a new raster, at height 1000 some 926 pixels square.
        // Old ones must go to stay in budget, but never the one just asked for.
        EXPECT_FALSE(cache.rasters({placed(square)}, fittedView(3840, height)).at(0)->empty());
        EXPECT_LE(cache.bytes(), PictureCache::kBudgetBytes);
    }
}

}  // namespace
}  // namespace velmira
