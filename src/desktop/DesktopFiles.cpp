/*
 * Answers permission requests from the file system's own access rights and writes whole files
 * through replaceFile.
 */
#include "desktop/DesktopFiles.h"

#include <glib.h>
#include <unistd.h>

#include <utility>

#include "desktop/ReplaceFile.h"

namespace velmira {

namespace {

constexpr int kOrdinaryFileMode = 0666;

// Climbs to the nearest ancestor that exists: for a/b/c with only a present, a is tested, as
// replaceFile makes the rest. symlink_status counts a dangling link as present, so the climb stops
// there and is_directory refuses it.
bool canWriteOrCreate(std::filesystem::path folder) {
    std::error_code unreadable;
    while (folder.has_relative_path() && !exists(symlink_status(folder, unreadable))) folder = folder.parent_path();
    return is_directory(folder, unreadable) && access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::filesystem::path DesktopFiles::documentsFolder() const {
    if (const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS)) return folder;
    return std::filesystem::path(g_get_home_dir()) / "Documents";
}

void DesktopFiles::requestPermission(const std::filesystem::path& file, std::function<void(bool)> answer) {
    // The folder is tested when the timer runs, not when permission is asked.
    timers.after(Seconds::zero(),
                 [folder = file.parent_path(), answer = std::move(answer)] { answer(canWriteOrCreate(folder)); });
}

void DesktopFiles::write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    replaceFile(file, std::as_bytes(bytes), kOrdinaryFileMode);
}

}  // namespace velmira
