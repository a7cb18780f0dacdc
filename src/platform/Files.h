#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace velmira {

class Files {
public:
    virtual ~Files() = default;
    virtual std::filesystem::path documentsFolder() const = 0;
    // Answers once, on a later turn of the loop. Throws when the question cannot be put.
    virtual void requestPermission(const std::filesystem::path& file, std::function<void(bool granted)> answer) = 0;
    // Creates missing folders. The file appears whole, or this throws and an older file stays as it was.
    virtual void write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace velmira
