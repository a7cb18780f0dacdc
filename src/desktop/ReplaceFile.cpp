#include "desktop/ReplaceFile.h"

#include <glib.h>

#include <csignal>
#include <stdexcept>

#include "desktop/Owned.h"

namespace velmira {

void replaceFile(const std::filesystem::path& file, std::span<const std::byte> bytes, int mode) {
    std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit must fail the write, not end the game
    std::filesystem::create_directories(file.parent_path());

    const auto flags = static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_DURABLE);
    GError* failure = nullptr;
    g_file_set_contents_full(file.c_str(), reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes), flags, mode,
                             &failure);
    if (const Owned<GError, g_error_free> error{failure}) throw std::runtime_error(error->message);
}

}  // namespace velmira
