#include "render/SlicedPngEncoder.h"

#include <algorithm>
#include <utility>

namespace velmira {

namespace {

// The rest of each frame is left for drawing it.
constexpr double kShareOfFrame = 0.5;

}  // namespace

std::shared_ptr<EncodingJob> SlicedPngEncoder::encodeAsync(Bitmap bitmap) {
    queue.push_back({std::make_shared<EncodingJob>(), std::make_unique<PngWriter>(std::move(bitmap))});
    return queue.back().job;
}

void SlicedPngEncoder::advanceFrame() {
    if (!busy()) return;
    PngWriter& writer = *queue.front().writer;
    // Completion has a frame to itself, since its handler may go to the disk.
    if (writer.finished()) return complete();
    const Seconds deadline = clock.now() + Seconds(kShareOfFrame / std::max(queue.front().job->targetFrameRate, 1));
    do {
        writer.writeRow();
    } while (!writer.finished() && clock.now() < deadline);
}

void SlicedPngEncoder::complete() {
    // Off the queue first: the handler may start another job, or throw.
    const Task done = std::move(queue.front());
    queue.pop_front();
    if (done.job->onComplete) done.job->onComplete(done.writer->bytes());
}

}  // namespace velmira
