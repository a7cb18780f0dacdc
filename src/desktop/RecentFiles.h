#pragma once

#include <filesystem>

namespace velmira {

// Where the desktop keeps the user's recent files.
std::filesystem::path recentFilesList();

// Keeps every other entry. Throws, leaving the list untouched, when it cannot be parsed or written.
void addRecentPhoto(const std::filesystem::path& list, const std::filesystem::path& photo);

}  // namespace velmira
