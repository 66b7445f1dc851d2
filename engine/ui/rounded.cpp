/*
 * Builds triangle lists for rounded shapes and passes each list to the renderer in one call.
 * outline makes a closed ring of points, and band joins two such rings, either as a solid border
 * or as a soft edge fading to zero alpha. A fill is a fan from the middle plus one soft band.
 * RoundedImage scales its canvas units to pixels and draws a face and a border from these, while
 * Caret needs just one triangle.
 */
#include "engine/ui/rounded.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The white carries c's own alpha, so only the colour shifts: a channel of 0.2 with k 0.25 becomes
// 0.4.
Color lighter(Color c, float k) { return mix(c, {1, 1, 1, c.a}, k); }
Color darker(Color c, float k) { return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a}; }
// Keeps the colour and drops only the alpha, so a fading edge does not darken towards black.
Color faded(Color c) { return {c.r, c.g, c.b, 0}; }

// Half the shorter side is the limit: a radius of 1e6 on a 200 x 40 box becomes 20, a pill.
float clamp_radius(const Rect& q, float radius) { return std::clamp(radius, 0.f, std::min(q.w, q.h) * 0.5f); }

// Steps per quarter circle: enough that a large circle stays smooth.
int corner_steps(float radius) { return radius > 1 ? std::clamp(int(radius / 3), 4, 24) : 0; }

// The outline clockwise on a y-down screen from the top right corner, `steps` per
// corner. Two outlines with the same steps have matching points (for bands).
std::vector<Vec2> outline(const Rect& q, float radius, int steps) {
    std::vector<Vec2> pts;
    // Both ends of each arc are included, hence steps + 1; with 0 steps a corner is a single
    // point.
    pts.reserve(size_t(4 * (steps + 1)));
    const Vec2 centres[4] = {{q.x + q.w - radius, q.y + radius},
                             {q.x + q.w - radius, q.y + q.h - radius},
                             {q.x + radius, q.y + q.h - radius},
                             {q.x + radius, q.y + radius}};
    for (int c = 0; c < 4; ++c) {
        // Starts at -90 degrees, straight up on screen, and each corner continues a quarter turn
        // further.
        float a0 = -1.5707963f + 1.5707963f * float(c);
        for (int i = 0; i <= steps; ++i) {
            // The test avoids 0 / 0 when a corner has no steps.
            float a = a0 + (steps ? 1.5707963f * float(i) / float(steps) : 0.f);
            pts.push_back({centres[c].x + std::cos(a) * radius, centres[c].y + std::sin(a) * radius});
        }
    }
    return pts;
}

Rect grown(const Rect& q, float d) { return {q.x - d, q.y - d, q.w + 2 * d, q.h + 2 * d}; }

// Quads between two matching outlines, coloured per point.
template <class OuterColour, class InnerColour>
void band(std::vector<Vertex2D>& v, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, OuterColour outer_c,
          InnerColour inner_c) {
    // inner is indexed by outer's size, so both outlines must be made with the same steps.
    size_t n = outer.size();
    for (size_t i = 0; i < n; ++i) {
        // The last point joins the first, closing the ring.
        size_t j = (i + 1) % n;
        Vertex2D o0{outer[i], outer_c(outer[i]), {0, 0}}, o1{outer[j], outer_c(outer[j]), {0, 0}};
        Vertex2D i0{inner[i], inner_c(inner[i]), {0, 0}}, i1{inner[j], inner_c(inner[j]), {0, 0}};
        v.insert(v.end(), {o0, o1, i1, o0, i1, i0});
    }
}

constexpr float kSoftEdge = 1.f;  // pixels of fade outside the outline
}  // namespace

void fill_rounded_rect(Renderer& r, const Rect& q, float radius, Color top, Color bottom) {
    // Also keeps the division by q.h in the gradient valid.
    if (q.w <= 0 || q.h <= 0) return;
    radius = clamp_radius(q, radius);
    // Clamped because the soft edge's points lie up to a pixel above or below the box.
    auto colour = [&](Vec2 p) { return mix(top, bottom, std::clamp((p.y - q.y) / q.h, 0.f, 1.f)); };
    int steps = corner_steps(radius);
    std::vector<Vec2> edge = outline(q, radius, steps);
    // A fan from the middle covers the shape without overlap because the outline is convex.
    Vec2 mid{q.x + q.w * 0.5f, q.y + q.h * 0.5f};
    std::vector<Vertex2D> v;
    // Per outline point: 3 vertices for the fan and 6 for the soft band.
    v.reserve(edge.size() * 9);
    for (size_t i = 0; i < edge.size(); ++i) {
        const Vec2& p0 = edge[i];
        const Vec2& p1 = edge[(i + 1) % edge.size()];
        v.push_back({mid, colour(mid), {0, 0}});
        v.push_back({p0, colour(p0), {0, 0}});
        v.push_back({p1, colour(p1), {0, 0}});
    }
    if (radius > 1) {  // straight edges need no softening; curves do
        // Growing the box and the radius by the same amount keeps the corner centres in place, so
        // the fade has even width. steps is reused rather than worked out again, or the point
        // counts could differ.
        std::vector<Vec2> soft = outline(grown(q, kSoftEdge), radius + kSoftEdge, steps);
        band(
            v, soft, edge, [&](Vec2 p) { return faded(colour(p)); }, colour);
    }
    r.draw_triangles(v.data(), int(v.size()), nullptr);
}

void stroke_rounded_rect(Renderer& r, const Rect& q, float radius, float width, Color c) {
    if (q.w <= 0 || q.h <= 0 || width <= 0) return;
    // Beyond half the shorter side the inner outline would turn inside out: a 100 x 20 box allows
    // at most 10.
    width = std::min(width, std::min(q.w, q.h) * 0.5f);
    radius = clamp_radius(q, radius);
    int steps = corner_steps(radius);
    Rect in = grown(q, -width);
    std::vector<Vec2> outer = outline(q, radius, steps);
    // A border wider than the radius gives square inner corners, still with a matching number of
    // points.
    std::vector<Vec2> inner = outline(in, std::max(0.f, radius - width), steps);
    std::vector<Vertex2D> v;
    auto solid = [&](Vec2) { return c; };
    auto clear = [&](Vec2) { return faded(c); };
    band(v, outer, inner, solid, solid);
    if (radius > 1) {
        band(v, outline(grown(q, kSoftEdge), radius + kSoftEdge, steps), outer, clear, solid);
        // The inner edge gets its own fade only while it is still visibly curved.
        if (radius - width > 1)
            band(v, inner, outline(grown(in, -kSoftEdge), std::max(0.f, radius - width - kSoftEdge), steps), solid,
                 clear);
    }
    r.draw_triangles(v.data(), int(v.size()), nullptr);
}

void RoundedImage::draw(Renderer& r, const DrawArgs& a) {
    if (sprite || fill_method != FillMethod::None) return UiImage::draw(r, a);
    Color c = multiply(color, a.tint);
    c.a *= a.alpha;
    Color b = multiply(border_color, a.tint);
    b.a *= a.alpha;
    float k = a.scale > 0 ? a.scale : 1;
    Rect q = a.rect;
    float rad = corner_radius * k, w = border_width * k;
    bool bordered = w > 0 && b.a > 0.002f;
    if (c.a > 0.002f) {
        // The face sits inside the border, so see-through colours do not add up.
        Rect face = bordered ? grown(q, -w) : q;
        // The same inner radius the stroke arrives at, so face and border meet: a pill 40 high
        // with a border of 4 gives 20 - 4 = 16.
        float fr = bordered ? std::max(0.f, clamp_radius(q, rad) - w) : rad;
        fill_rounded_rect(r, face, fr, lighter(c, shade), darker(c, shade));
    }
    if (bordered) stroke_rounded_rect(r, q, rad, w, b);
}

void Caret::draw(Renderer& r, const DrawArgs& a) {
    Color c = multiply(color, a.tint);
    c.a *= a.alpha;
    if (c.a <= 0.002f) return;
    // A 40 x 20 rectangle at size 0.5 gives a caret 10 wide and 6 high.
    float s = std::min(a.rect.w, a.rect.h) * size;
    Vec2 m{a.rect.x + a.rect.w * 0.5f, a.rect.y + a.rect.h * 0.5f};
    float h = s * 0.6f;  // a flat triangle reads as a caret
    Vertex2D v[3] = {{{m.x - s * 0.5f, m.y - h * 0.5f}, c, {0, 0}},
                     {{m.x + s * 0.5f, m.y - h * 0.5f}, c, {0, 0}},
                     {{m.x, m.y + h * 0.5f}, c, {0, 0}}};
    r.draw_triangles(v, 3, nullptr);
}

}  // namespace engine
