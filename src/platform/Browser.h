/*
 * Lets the game open a URL through whatever the host provides.
 */
#pragma once

#include <string>

namespace velmira {

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& url, const std::string& windowName) = 0;
};

}  // namespace velmira
