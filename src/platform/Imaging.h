#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace velmira {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row
};

class Camera {
public:
    virtual ~Camera() = default;
    // The whole display, unscaled, over opaque white.
    virtual Bitmap capture(int width, int height) = 0;
};

struct EncodingJob {
    int targetFrameRate = 20;
    std::function<void(const std::vector<std::uint8_t>& png)> onComplete;
};

class PngEncoder {
public:
    virtual ~PngEncoder() = default;
    // Jobs run one at a time, in order, and never complete inside this call. Throws when it cannot start.
    virtual std::shared_ptr<EncodingJob> encodeAsync(Bitmap bitmap) = 0;
};

}  // namespace velmira
