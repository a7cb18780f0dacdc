#include "desktop/SystemServices.h"

#include <SDL.h>

#include <iostream>

namespace velmira {

Seconds SystemClock::now() const { return std::chrono::steady_clock::now().time_since_epoch(); }

std::chrono::milliseconds SystemClock::sinceEpoch() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
}

void StandardErrorLog::write(const std::string& line) { std::cerr << line + '\n'; }

// The browser chooses the window, and with no browser nothing happens.
void SystemBrowser::open(const std::string& url, const std::string&) { SDL_OpenURL(url.c_str()); }

}  // namespace velmira
