#pragma once
// The SDL2 renderer: draws to a window or, for screenshots, to an off-screen surface.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/renderer.hpp"

namespace engine {

class SdlRenderer : public Renderer {
public:
    // Does not own r. A window's renderer lets each uploaded picture's memory copy go when
    // the picture can be made again (Image::remake): the texture holds it.
    explicit SdlRenderer(SDL_Renderer* r, bool release_uploaded_pixels = false);
    ~SdlRenderer() override;

    int width() const override;
    int height() const override;
    void clear(Color c) override;
    void fill_rect(const Rect& r, Color c) override;
    void draw_line(Vec2 a, Vec2 b, Color c) override;
    void draw_image(const Image& img, const Rect& src, const Rect& dst, Color tint, float angle_deg) override;
    void draw_triangles(const Vertex2D* verts, int count, const Image* img) override;
    void draw_text(std::string_view utf8, const Rect& box, const TextStyle& style) override;
    Vec2 measure_text(std::string_view utf8, const TextStyle& style) override;
    void set_clip(const Rect* r) override;

    // Ends a frame: drops cached textures not used for a while, and the least recently
    // used ones while the cache holds more than its budget.
    void end_frame();
    // What the caches hold now (for the memory benchmark).
    size_t texture_bytes() const { return image_bytes_ + text_bytes_; }
    size_t texture_count() const { return images_.size() + texts_.size(); }
    size_t font_count() const { return fonts_.size(); }

    static constexpr uint64_t keep_frames = 120;       // unused this long, a texture goes
    static constexpr size_t image_budget = 48u << 20;  // bytes of picture textures
    static constexpr size_t text_budget = 16u << 20;   // bytes of text textures
    static constexpr size_t font_budget = 24;          // open font sizes
    SDL_Renderer* sdl() const { return r_; }

private:
    TTF_Font* font(int px, bool bold);
    SDL_Texture* texture_for(const Image& img);
    struct CachedTex {
        SDL_Texture* tex;
        uint64_t last_used;
        int w, h;
    };
    SDL_Renderer* r_;
    bool release_uploaded_ = false;
    struct CachedFont {
        TTF_Font* font;
        uint64_t last_used;
    };
    std::map<std::pair<int, bool>, CachedFont> fonts_;
    size_t image_bytes_ = 0, text_bytes_ = 0;
    std::unordered_map<uint64_t, CachedTex> images_;
    std::map<std::tuple<std::string, int, bool, uint32_t, int, int>, CachedTex>
        texts_;  // text, px, bold, colour, wrap width, line alignment
    uint64_t frame_ = 0;
};

// Makes sure SDL's video-less parts (TTF, image) are initialised once.
bool sdl_init_media();

// Renders the engine's current frame off-screen into a PNG (no display needed).
bool render_screenshot(class Engine& engine, const std::string& path);

}  // namespace engine
