/*
 * Creates a window's SDL renderer, trying the other kind when the preferred one cannot be made.
 */
#include "engine/sdl/window_renderer.hpp"

#include <string_view>

#include "engine/log.hpp"

namespace engine {

// Only the exact lower-case word selects software; null or another driver's name gives
// Accelerated.
WindowRendering choose_window_rendering(const char* asked) {
    return asked && std::string_view(asked) == "software" ? WindowRendering::Software : WindowRendering::Accelerated;
}

SDL_Renderer* open_window_renderer(SDL_Window* win, bool vsync) {
    if (choose_window_rendering(SDL_GetHint(SDL_HINT_RENDER_DRIVER)) == WindowRendering::Software) {
        // Otherwise SDL shows the software picture through an OpenGL texture, and loads OpenGL after all.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE)) return r;
        log::warning(std::string("no software renderer: ") + SDL_GetError());
    }
    if (SDL_Renderer* r =
            SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)))
        return r;
    // The last resort; if this fails too, the caller gets null and can read the reason from
    // SDL_GetError.
    return SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace engine
