/*
 * Makes the folders, lets GLib replace the file and turns its error into an exception.
 */
#include "desktop/ReplaceFile.h"

#include <glib.h>

#include <stdexcept>

#include "desktop/Owned.h"
#include "desktop/WriteSignals.h"

namespace velmira {

void replaceFile(const std::filesystem::path& file, std::span<const std::byte> bytes, int mode) {
    catchWriteSignals();
    std::filesystem::create_directories(file.parent_path());

    const auto flags = static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_DURABLE);
    GError* failure = nullptr;
    g_file_set_contents_full(file.c_str(), reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes), flags, mode,
                             &failure);
    // The exception copies the message before the GError that owns it is freed. With no failure
    // the pointer stays null and nothing is thrown.
    if (const Owned<GError, g_error_free> error{failure}) throw std::runtime_error(error->message);
}

}  // namespace velmira
