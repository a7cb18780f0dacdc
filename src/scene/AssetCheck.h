#pragma once

#include "display/SymbolLibrary.h"

namespace velmira {

// Throws, naming it, when a child or frame that the game will look for is missing: better at launch than mid-game.
void checkAssets(const SymbolLibrary& library);

}  // namespace velmira
