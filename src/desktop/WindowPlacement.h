#pragma once

#include <SDL.h>

#include "desktop/Owned.h"

namespace velmira {

// A window of the scene's size, or of its shape and smaller where the screen has no room for that. Null on failure.
Owned<SDL_Window, SDL_DestroyWindow> openWindowOnScreen(const char* title);

}  // namespace velmira
