#pragma once
// An RGBA picture in memory: what sprites, generated art and screenshots are made of.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0, height = 0;
    // width * height * 4 bytes, row by row from the top; empty while let go (see remake).
    mutable std::vector<uint8_t> rgba;
    uint64_t id = next_id();  // identity for renderer caches; renew with touch() after editing
    // Makes these very pixels again (a picture drawn by code or read from a file): a window's
    // renderer that holds the picture as a texture then lets the memory copy go, and pixels()
    // brings it back when someone needs it. Null: the pixels always stay.
    std::function<bool(std::vector<uint8_t>& out)> remake;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    // The pixels, made again first if they were let go (empty when that fails).
    const std::vector<uint8_t>& pixels() const;
    // Lets the memory copy go when the picture can be made again.
    void release_pixels() const;
    bool holds_pixels() const { return !rgba.empty() || empty(); }
    void touch() { id = next_id(); }
    uint8_t* pixel(int x, int y) { return rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }

    // Pictures are made on the worker queue as well as on the main thread.
    static uint64_t next_id() {
        static std::atomic<uint64_t> n{0};
        return ++n;
    }
};

// PNG files through SDL2_image.
bool save_png(const Image& img, const std::string& path);
bool load_image(const std::string& path, Image& out);

}  // namespace engine
