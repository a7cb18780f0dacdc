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

class StandardErrorLog : public Log {
public:
    void write(const std::string& line) override;
};

class SystemBrowser : public Browser {
public:
    void open(const std::string& url, const std::string& windowName) override;
};

}  // namespace velmira
