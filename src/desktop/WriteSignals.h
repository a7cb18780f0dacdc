#pragma once

#include <csignal>

namespace velmira {

// A pipe with no reader or a file-size limit must fail the write, not end the game. The signals are caught and not
// ignored, because a program that the game starts would go on ignoring them.
inline void catchWriteSignals() {
    for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, [](int) {});
}

}  // namespace velmira
