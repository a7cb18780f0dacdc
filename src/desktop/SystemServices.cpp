#include "desktop/SystemServices.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>

#include "desktop/WriteSignals.h"

namespace velmira {

Seconds SystemClock::now() const { return std::chrono::steady_clock::now().time_since_epoch(); }

std::chrono::milliseconds SystemClock::sinceEpoch() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
}

StandardErrorLog::StandardErrorLog() {
    catchWriteSignals();
    // A closed standard error would be reused, and the log written into the display's socket. Opening takes the lowest
    // free descriptor, so those below it are filled first.
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(descriptor, F_GETFD) < 0) ::open("/dev/null", O_RDWR);
    }
}

void StandardErrorLog::write(const std::string& line) {
    pollfd output{.fd = STDERR_FILENO, .events = POLLOUT, .revents = 0};
    poll(&output, 1, 0);
    if (output.revents & POLLOUT) std::fputs((line + '\n').c_str(), stderr);
}

// The browser chooses the window, and with no browser nothing happens.
void SystemBrowser::open(const std::string& url, const std::string&) {
    catchWriteSignals();  // again, since GLib sets SIGPIPE to be ignored once it talks to the desktop's bus
    SDL_OpenURL(url.c_str());
}

}  // namespace velmira
