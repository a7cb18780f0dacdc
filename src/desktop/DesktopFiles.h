#pragma once

#include "display/Timers.h"
#include "platform/Files.h"

namespace velmira {

class DesktopFiles : public Files {
public:
    explicit DesktopFiles(Timers& timers) : timers(timers) {}

    std::filesystem::path documentsFolder() const override;
    // The player is not asked: it is granted when the file's folder can be written or created.
    void requestPermission(const std::filesystem::path& file, std::function<void(bool granted)> answer) override;
    void write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) override;

private:
    Timers& timers;
};

}  // namespace velmira
