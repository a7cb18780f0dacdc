/*
 * Tests DesktopFiles against a real scratch folder: what a write leaves on disk, whether it
 * succeeds or fails, and when permission is granted. Permission answers arrive through timers, so
 * the fixture runs those by hand. Some tests change limits or the user of the whole process and
 * have to put them back before they end.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <optional>
#include <vector>

#include "desktop/DesktopFiles.h"
#include "support/Fakes.h"
#include "support/ScratchFolder.h"

namespace velmira {
namespace {

namespace fs = std::filesystem;

struct DesktopFilesTest : ScratchFolder {
    FakeClock clock;
    Timers timers{clock};
    DesktopFiles files{timers};

    // Also checks that the answer comes on a later turn. If none has come once the due timers have
    // run, value() throws and the test fails.
    bool granted(const fs::path& file) {
        std::optional<bool> answer;
        files.requestPermission(file, [&](bool given) { answer = given; });
        EXPECT_FALSE(answer.has_value()) << "answered inside the call";
        timers.runDue();
        return answer.value();
    }
    // Counts what lies directly in the folder, not inside its subfolders.
    auto entries() const { return std::distance(fs::directory_iterator(folder), {}); }
};

TEST_F(DesktopFilesTest, WriteCreatesFoldersAndReplacesAnOlderFile) {
    const auto file = folder / "Pictures/Velmira/photo.png";
    files.write(file, std::vector<std::uint8_t>{'o', 'l', 'd', 'e', 'r'});
    // Shorter than the first content, so leftovers of the older file would show. The zero byte
    // checks that the data is not treated as a C string, hence the explicit length 3 below.
    files.write(file, std::vector<std::uint8_t>{'n', 0, 'w'});
    EXPECT_EQ(contents(file), std::string("n\0w", 3));
}

TEST_F(DesktopFilesTest, ShortWriteLeavesTheOlderFileAndNoRemains) {
    put(folder / "older.png", "older");
    const std::vector<std::uint8_t> photo(100'000, 'x');
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Half of the photo's 100,000 bytes fit, so the write fails partway. Only the soft limit is
    // lowered, which lets it be raised again.
    const rlimit tight{photo.size() / 2, usual.rlim_max};

    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    // EXPECT, unlike ASSERT, carries on after a failure, so the usual limit is restored either
    // way.
    EXPECT_THROW(files.write(folder / "older.png", photo), std::exception);
    EXPECT_THROW(files.write(folder / "new.png", photo), std::exception);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(contents(folder / "older.png"), "older");
    // Just older.png: neither new.png nor a partly written file may remain.
    EXPECT_EQ(entries(), 1);
}

TEST_F(DesktopFilesTest, PermissionFollowsTheFolderAndCreatesNothing) {
    put(folder / "plain", "");
    // A link to nothing: the name exists, yet no folder can be made beneath it.
    fs::create_symlink("nowhere", folder / "dangling");
    EXPECT_TRUE(granted(folder / "photo.png"));
    EXPECT_TRUE(granted(folder / "missing/too/photo.png"));
    EXPECT_FALSE(granted(folder / "plain/Pictures/photo.png"));
    EXPECT_FALSE(granted(folder / "dangling/Pictures/photo.png"));
    // The plain file and the link; asking about "missing/too" must not have created it.
    EXPECT_EQ(entries(), 2);
}

TEST_F(DesktopFilesTest, PermissionIsRefusedInAReadOnlyFolder) {
    fs::permissions(folder, fs::perms{0555});
    // Root may write anywhere, so it asks as someone else.
    const bool root = getuid() == 0;
    constexpr uid_t kNobody = 65534;
    // Changes the real user id, the one access() checks. The effective id stays root, which is
    // what allows the change back at the end.
    if (root && setreuid(kNobody, -1) != 0) GTEST_SKIP() << "no other user to ask as";
    EXPECT_FALSE(granted(folder / "Pictures/photo.png"));
    ASSERT_TRUE(!root || setreuid(0, -1) == 0);
}

}  // namespace
}  // namespace velmira
