#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Imaging.h"

namespace velmira {

// Encodes one bitmap, a row at a time, as 8-bit RGBA with no optional chunks.
class PngWriter {
public:
    // Throws when the bitmap is empty or its pixels do not match its size.
    explicit PngWriter(Bitmap bitmap);
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter();

    bool finished() const { return nextRow == bitmap.height; }
    void writeRow();
    const std::vector<std::uint8_t>& bytes() const { return output; }

private:
    struct Stream;

    Bitmap bitmap;
    int nextRow = 0;
    std::vector<std::uint8_t> output;
    std::unique_ptr<Stream> stream;
};

}  // namespace velmira
