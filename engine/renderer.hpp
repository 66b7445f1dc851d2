#pragma once
// What the front ends draw with. The SDL2 renderer draws to a window or to an
// off-screen picture; the null renderer draws nothing, for headless runs.
#include <string_view>

#include "engine/image.hpp"
#include "engine/math.hpp"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 24;  // pixels
    Color color = Color::white();
    HAlign halign = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool bold = false;
    bool wrap = false;
};

struct Vertex2D {
    Vec2 pos;
    Color color;
    Vec2 uv;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool draws() const { return true; }  // false for the null renderer
    virtual void clear(Color c) = 0;
    virtual void fill_rect(const Rect& r, Color c) = 0;
    virtual void draw_line(Vec2 a, Vec2 b, Color c) = 0;
    // Draws src (in image pixels; w = 0 means the whole image) into dst, tinted, rotated about dst's centre.
    virtual void draw_image(const Image& img, const Rect& src, const Rect& dst, Color tint, float angle_deg = 0) = 0;
    // Triangles with per-vertex colour, optionally textured by img (uv in 0..1).
    virtual void draw_triangles(const Vertex2D* verts, int count, const Image* img = nullptr) = 0;
    virtual void draw_text(std::string_view utf8, const Rect& box, const TextStyle& style) = 0;
    // Width and height the text would take at this style (for layout).
    virtual Vec2 measure_text(std::string_view utf8, const TextStyle& style) = 0;
    virtual void set_clip(const Rect* r) = 0;  // null: no clip
};

class NullRenderer : public Renderer {
public:
    NullRenderer(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    bool draws() const override { return false; }
    void resize(int w, int h) { w_ = w, h_ = h; }
    void clear(Color) override {}
    void fill_rect(const Rect&, Color) override {}
    void draw_line(Vec2, Vec2, Color) override {}
    void draw_image(const Image&, const Rect&, const Rect&, Color, float) override {}
    void draw_triangles(const Vertex2D*, int, const Image*) override {}
    void draw_text(std::string_view, const Rect&, const TextStyle&) override {}
    Vec2 measure_text(std::string_view utf8, const TextStyle& s) override {
        return {float(utf8.size()) * s.size * 0.55f, s.size * 1.2f};
    }
    void set_clip(const Rect*) override {}

private:
    int w_, h_;
};

}  // namespace engine
