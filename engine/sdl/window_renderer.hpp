#pragma once
// Which renderer draws a game window: the GPU's, unless the user names SDL's software
// renderer (SDL_RENDER_DRIVER=software). Where OpenGL is itself a software rasteriser
// (a machine without a graphics device, a virtual display) it loads a shader compiler
// and keeps its own copy of every texture, some 90 MB before the game draws anything;
// SDL's software renderer draws the same pictures (screenshots are drawn with it)
// straight into the window, at a third of the speed and without filtering.
#include <SDL2/SDL.h>

namespace engine {

enum class WindowRendering { Accelerated, Software };

// `asked`: the SDL render driver the user named, or null.
WindowRendering choose_window_rendering(const char* asked);

// The window's renderer, chosen as above (null when none can be made).
SDL_Renderer* open_window_renderer(SDL_Window* win, bool vsync);

}  // namespace engine
