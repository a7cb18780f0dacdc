/*
 * Adds a photo to the desktop's list of recent files. The whole list is read into memory, changed
 * there and handed to replaceFile as the last step, so an earlier failure never reaches the disk.
 */
#include "desktop/RecentFiles.h"

#include <glib.h>

#include <stdexcept>

#include "desktop/Owned.h"
#include "desktop/ReplaceFile.h"

namespace velmira {

namespace {

constexpr int kPrivateFileMode = 0600;
constexpr const char* kOpenCommand = "xdg-open %u";

using Text = Owned<char, g_free>;
using TextList = Owned<char*, g_strfreev>;

// GLib drops an entry that names no application when it writes the list.
void giveEveryEntryAnApplication(GBookmarkFile* bookmarks) {
    gsize count = 0;
    // The addresses are copies, so entries can be changed while the loop runs over them.
    const TextList uris{g_bookmark_file_get_uris(bookmarks, &count)};
    for (const char* uri : std::span(uris.get(), count)) {
        gsize applications = 0;
        const TextList names{g_bookmark_file_get_applications(bookmarks, uri, &applications, nullptr)};
        if (applications == 0) g_bookmark_file_add_application(bookmarks, uri, "xdg-open", kOpenCommand);
    }
}

}  // namespace

std::filesystem::path recentFilesList() { return std::filesystem::path(g_get_user_data_dir()) / "recently-used.xbel"; }

void addRecentPhoto(const std::filesystem::path& list, const std::filesystem::path& photo) {
    const Owned<GBookmarkFile, g_bookmark_file_free> bookmarks{g_bookmark_file_new()};
    // A missing or empty list starts a new one; an empty file is not XML and would fail to parse.
    const bool hasContent = exists(list) && !is_empty(list);
    if (hasContent && !g_bookmark_file_load_from_file(bookmarks.get(), list.c_str(), nullptr))
        throw std::runtime_error("Cannot read " + list.string());
    giveEveryEntryAnApplication(bookmarks.get());

    const Text uri{g_filename_to_uri(photo.c_str(), nullptr, nullptr)};
    if (!uri) throw std::runtime_error("Not a full path: " + photo.string());
    // Creates the entry if the photo has none, and otherwise updates it, so a repeated photo is
    // not listed twice.
    g_bookmark_file_set_mime_type(bookmarks.get(), uri.get(), "image/png");
    // The new entry needs an application of its own, as giveEveryEntryAnApplication has already
    // run.
    g_bookmark_file_add_application(bookmarks.get(), uri.get(), "Velmira", kOpenCommand);

    gsize size = 0;
    const Text xml{g_bookmark_file_to_data(bookmarks.get(), &size, nullptr)};
    if (!xml) throw std::runtime_error("Cannot write " + list.string());
    replaceFile(list, std::as_bytes(std::span(xml.get(), size)), kPrivateFileMode);
}

}  // namespace velmira
