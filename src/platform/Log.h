/*
 * Takes lines of text for whatever log the host keeps.
 */
#pragma once

#include <string>

namespace velmira {

class Log {
public:
    virtual ~Log() = default;
    virtual void write(const std::string& line) = 0;
};

}  // namespace velmira
