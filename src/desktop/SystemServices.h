#pragma once

#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace velmira {

class SystemClock : public Clock {
public:
    Seconds now() const override;
    std::chrono::milliseconds sinceEpoch() const override;
};

// Drops a line that cannot be written at once. To be made before anything opens a file or a socket.
class StandardErrorLog : public Log {
public:
    StandardErrorLog();

    void write(const std::string& line) override;
};

class SystemBrowser : public Browser {
public:
    void open(const std::string& url, const std::string& windowName) override;
};

}  // namespace velmira
