#pragma once

#include <deque>
#include <memory>

#include "platform/Clock.h"
#include "platform/Imaging.h"
#include "render/PngWriter.h"

namespace velmira {

// Encodes on the game's own thread, a slice to a display frame, so that the picture keeps moving.
class SlicedPngEncoder : public PngEncoder {
public:
    explicit SlicedPngEncoder(const Clock& clock) : clock(clock) {}

    std::shared_ptr<EncodingJob> encodeAsync(Bitmap bitmap) override;
    bool busy() const { return !queue.empty(); }
    void advanceFrame();

private:
    struct Task {
        std::shared_ptr<EncodingJob> job;
        std::unique_ptr<PngWriter> writer;
    };

    void complete();

    const Clock& clock;
    std::deque<Task> queue;
};

}  // namespace velmira
