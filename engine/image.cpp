/*
 * Loads and saves pictures through SDL2_image, and lets a picture's memory copy be dropped and
 * rebuilt on demand through its remake callback.
 */
#include "engine/image.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cstring>

#include "engine/log.hpp"

namespace engine {

const std::vector<uint8_t>& Image::pixels() const {
    size_t bytes = size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4;
    // A wrong byte count means the pixels were let go: a 4x2 picture needs 32 bytes. Remade pixels
    // are accepted only at exactly that size.
    if (rgba.size() != bytes && remake) {
        std::vector<uint8_t> again;
        if (remake(again) && again.size() == bytes) rgba = std::move(again);
        else log::warning("a picture let go could not be made again");
    }
    return rgba;
}

void Image::release_pixels() const {
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    if (remake) std::vector<uint8_t>().swap(rgba);
}

bool save_png(const Image& img, const std::string& path) {
    if (img.empty() || img.pixels().empty()) return false;
    // The surface borrows the pixels without copying them, so they must stay in place until it is
    // freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.pixels().data()), img.width,
                                                        img.height, 32, img.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool load_image(const std::string& path, Image& out) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return false;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    out = Image(c->w, c->h);
    // Copied row by row because surface rows may be padded: pitch can exceed width * 4.
    for (int y = 0; y < c->h; ++y)
        std::memcpy(out.rgba.data() + size_t(y) * size_t(c->w) * 4, static_cast<uint8_t*>(c->pixels) + y * c->pitch,
                    size_t(c->w) * 4);
    SDL_FreeSurface(c);
    return true;
}

}  // namespace engine
