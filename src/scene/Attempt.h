#pragma once

#include <exception>

namespace velmira {

// Runs a step whose failure must not reach the player, and tells whether it succeeded.
template <typename Step>
bool attempt(const Step& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace velmira
