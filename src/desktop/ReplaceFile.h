#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace velmira {

// Writes beside the file, flushes, then renames over it; creates missing folders. On failure it throws, and leaves
// no remains and an older file as it was. The umask narrows `mode`.
void replaceFile(const std::filesystem::path& file, std::span<const std::byte> bytes, int mode);

}  // namespace velmira
