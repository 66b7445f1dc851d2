#pragma once
// An RGBA picture in memory: what sprites, generated art and screenshots are made of.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, row by row from the top
    uint64_t id = next_id();    // identity for renderer caches; renew with touch() after editing

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    void touch() { id = next_id(); }
    uint8_t* pixel(int x, int y) { return rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }

    static uint64_t next_id() {
        static uint64_t n = 0;
        return ++n;
    }
};

// PNG files through SDL2_image.
bool save_png(const Image& img, const std::string& path);
bool load_image(const std::string& path, Image& out);

}  // namespace engine
