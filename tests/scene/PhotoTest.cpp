/*
 * Walks the photo button through its whole path: permission, capture, encoding, writing, gallery
 * refresh. The fake host keeps the permission question and the encoding job queued until a test
 * calls answer or finishEncoding, so a test decides what happens while either is pending.
 */
#include <gtest/gtest.h>

#include "support/Player.h"

namespace velmira {
namespace {

// FakeClock starts at 1,700,000,000,000 ms, which modulo 2^32 is 3487918080, so this name fits a
// photo taken before the clock moves.
const std::string kFile = "/documents/Pictures/Velmira/Image_3487918080.png";

TEST(Photo, IsTakenWithoutButtonsSavedAndAnnounced) {
    Player p;
    p.host.onCapture = [&] {
        for (const char* name : {"btnPhoto", "btnBack", "btnSound", "btnReplay", "btnMore"})
            EXPECT_FALSE(p.shows(name)) << name;
    };
    p.tap({at::play, at::level(5), at::photo});
    EXPECT_TRUE(p.shows("btnBack") && p.shows("btnSound") && p.shows("btnReplay"));
    EXPECT_FALSE(p.shows("btnMore") || p.shows("btnPhoto"));
    p.host.answer(false);
    // A refusal must not be remembered: this tap has to queue a new question, since answer takes
    // the front of the deque.
    p.tap(at::photo);
    p.host.answer(true);
    EXPECT_EQ(p.host.jobs.at(0)->targetFrameRate, 48);
    p.host.finishEncoding();
    EXPECT_EQ(p.host.written, Lines{kFile});
    EXPECT_EQ(p.host.extensionCalls, (Lines{"init", "refresh " + kFile}));
    EXPECT_TRUE(p.shows("btnPhoto"));
}

TEST(Photo, TheButtonComesBackWhateverFails) {
    for (const std::string failing : {"permission", "encode", "write", "extension", "refresh"}) {
        SCOPED_TRACE(failing);
        Player p(failing);
        p.tap({at::play, at::level(5), at::photo});
        // A failing "permission" throws before a question is queued, and "encode" before a job is,
        // hence both guards.
        if (!p.host.questions.empty()) p.host.answer(true);
        if (!p.host.jobs.empty()) p.host.finishEncoding();
        EXPECT_TRUE(p.shows("btnPhoto"));
        EXPECT_EQ(p.host.written.size(), failing == "extension" || failing == "refresh" ? 1U : 0U);
        EXPECT_EQ(p.host.extensionCalls.empty(), failing != "refresh");
        EXPECT_EQ(p.host.lines, failing == "encode" ? Lines{"GFailed: encode failed"} : Lines{});
    }
}

TEST(Photo, OutlivesItsStayAndPermissionIsAskedOnce) {
    Player p;
    p.tap({at::play, at::level(5), at::photo});
    p.host.answer(true);
    p.wait(1);
    p.tap({at::back, at::level(5), at::photo});
    ASSERT_EQ(p.host.jobs.size(), 2U);
    // The first job belongs to the visit that was left, so its end must not bring back the button
    // while the second job runs.
    p.host.finishEncoding();
    EXPECT_FALSE(p.shows("btnPhoto"));
    p.host.finishEncoding();
    EXPECT_EQ(p.host.written, (Lines{kFile, "/documents/Pictures/Velmira/Image_3487918081.png"}));
}

}  // namespace
}  // namespace velmira
