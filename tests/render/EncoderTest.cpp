/*
 * Encodes bitmaps slice by slice and checks the finished PNG with libpng, with a walk over its
 * chunks and with the pngcheck program. A job is queued by encodeAsync and moves on when
 * advanceFrame is called. The ticking clock stands in for real time, so the number of frames a job
 * takes does not hang on the machine's speed.
 */
#include <png.h>

#include "render/SlicedPngEncoder.h"
#include "render/StageCamera.h"
#include "support/Player.h"
#include "support/ScratchFolder.h"

namespace velmira {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A millisecond passes whenever it is read.
struct TickingClock : FakeClock {
    mutable std::chrono::milliseconds ticks{0};
    Seconds now() const override { return ++ticks; }
};

struct EncoderTest : ScratchFolder {
    TickingClock clock;
    SlicedPngEncoder encoder{clock};

    // Runs the queue dry, however many jobs it holds, and returns the number of advanceFrame calls
    // that took.
    int framesToFinish() {
        int frames = 0;
        for (; encoder.busy(); ++frames) encoder.advanceFrame();
        return frames;
    }
    static Bitmap column(int height) { return {1, height, std::vector<std::uint32_t>(height)}; }
};

std::vector<std::uint32_t> decoded(const Bytes& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size()));
    // On a little-endian machine these bytes read as 0xAARRGGBB words, the layout of Bitmap.
    image.format = PNG_FORMAT_BGRA;
    std::vector<std::uint32_t> pixels(std::size_t{image.width} * image.height);
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    return pixels;
}

// A run of chunks of one type counts once.
Lines chunkTypes(const Bytes& file) {
    Lines types;
    // Chunks follow an 8-byte signature. Each has 12 bytes around its data: length, type and
    // checksum. IHDR holds 13 bytes, so the next chunk is at 8 + 12 + 13 = 33.
    for (std::size_t at = 8; at < file.size(); at += 12 + png_get_uint_32(&file[at])) {
        const std::string type(&file.at(at + 4), &file.at(at + 8));
        if (types.empty() || types.back() != type) types.push_back(type);
    }
    return types;
}

TEST_F(EncoderTest, ThePhotoIsOpaqueAndDecodesToWhatWasCaptured) {
    Player p;
    p.tap({at::play, at::level(5)});
    Renderer renderer(VELMIRA_ASSETS, p.host);
    const Bitmap photo = StageCamera(p.stage, renderer).capture(kSceneWidth, kSceneHeight);
    EXPECT_TRUE(std::ranges::all_of(photo.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; }));

    Bytes file;
    // The callback is attached after the call returns, which works because encoding waits for
    // advanceFrame.
    encoder.encodeAsync(photo)->onComplete = [&](const Bytes& png) { file = png; };
    framesToFinish();
    EXPECT_TRUE(decoded(file) == photo.pixels);
    EXPECT_EQ(chunkTypes(file), (Lines{"IHDR", "IDAT", "IEND"}));
    put(folder / "photo.png", {file.begin(), file.end()});
    EXPECT_EQ(std::system(("pngcheck -q '" + (folder / "photo.png").string() + "'").c_str()), 0);
}

TEST_F(EncoderTest, JobsCompleteInOrderOnLaterFrames) {
    std::vector<int> finished;
    for (const int height : {200, 1})
        encoder.encodeAsync(column(height))->onComplete = [&, height](const Bytes&) { finished.push_back(height); };
    encoder.advanceFrame();
    // The one-row job could be done at once, but it must wait behind the tall one.
    EXPECT_TRUE(finished.empty());
    // An empty bitmap is refused at once, and the jobs already queued are unharmed.
    EXPECT_THROW(encoder.encodeAsync({}), std::exception);
    framesToFinish();
    EXPECT_EQ(finished, (std::vector{200, 1}));
}

TEST_F(EncoderTest, AHigherFrameRateMakesThinnerSlices) {
    encoder.encodeAsync(column(500));
    const int leisurely = framesToFinish();
    // At 48 frames a second a frame lasts about 20 ms, so less is encoded in each and the same 500
    // rows take more frames.
    encoder.encodeAsync(column(500))->targetFrameRate = 48;
    EXPECT_GT(framesToFinish(), 2 * leisurely);
}

}  // namespace
}  // namespace velmira
