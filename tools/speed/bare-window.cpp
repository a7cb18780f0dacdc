#include <SDL.h>

// The yardstick for the game's launch: a window of the same kind that shows one picture, and nothing else.
int main(int, char** argv) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
    SDL_Surface* picture = SDL_LoadBMP(argv[1]);
    if (!picture) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, picture->w,
                                          picture->h, SDL_WINDOW_RESIZABLE);
    SDL_BlitSurface(picture, nullptr, SDL_GetWindowSurface(window), nullptr);
    SDL_Event event{};
    do {
        SDL_UpdateWindowSurface(window);
    } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
    SDL_Quit();
}
