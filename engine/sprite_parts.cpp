/*
 * Cuts animation frames down to their visible pixels, packs them into one shared picture, and
 * draws sprites so that the cut does not show. Callers keep using whole-frame coordinates: a
 * trimmed sprite remembers its full size and the offset of its stored part, and map_part
 * translates between the two. draw_sprite relies on that translation, while draw_radial_fill cuts
 * its shape to the stored part itself.
 */
#include "engine/sprite_parts.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace engine {

bool Sprite::map_part(const Rect& src, const Rect& dst, Rect& image_src, Rect& image_dst) const {
    if (!trimmed()) {
        image_src = {rect.x + src.x, rect.y + src.y, src.w, src.h};
        image_dst = dst;
        return src.w > 0 && src.h > 0;
    }
    // Only the overlap of src and the stored part has pixels to draw. With the stored part at
    // 20..50 of a 100-wide frame, and the whole frame drawn 200 wide from 0, the scale is 2 and
    // the overlap lands at 40 with a width of 60.
    Rect st = stored_area();
    float x0 = std::max(src.x, st.x), y0 = std::max(src.y, st.y);
    float x1 = std::min(src.x + src.w, st.x + st.w), y1 = std::min(src.y + src.h, st.y + st.h);
    // Leaving on an empty src also keeps the divisions below from dividing by zero.
    if (x1 <= x0 || y1 <= y0 || src.w <= 0 || src.h <= 0) return false;
    float sx = dst.w / src.w, sy = dst.h / src.h;
    image_src = {rect.x + x0 - st.x, rect.y + y0 - st.y, x1 - x0, y1 - y0};
    image_dst = {dst.x + (x0 - src.x) * sx, dst.y + (y0 - src.y) * sy, (x1 - x0) * sx, (y1 - y0) * sy};
    return true;
}

// Takes whole-frame coordinates; a point in the trimmed-away margin or outside the picture reads
// as fully transparent.
std::array<uint8_t, 4> Sprite::pixel(int x, int y) const {
    if (!image || image->empty()) return {0, 0, 0, 0};
    int sx = x - int(trim_offset.x), sy = y - int(trim_offset.y);
    if (sx < 0 || sy < 0 || sx >= int(stored_width()) || sy >= int(stored_height())) return {0, 0, 0, 0};
    int ix = int(rect.x) + sx, iy = int(rect.y) + sy;
    if (ix < 0 || iy < 0 || ix >= image->width || iy >= image->height) return {0, 0, 0, 0};
    const auto& px = image->pixels();
    if (px.empty()) return {0, 0, 0, 0};
    // Four bytes a pixel, row after row: in a 10-wide picture, pixel (3, 2) starts at byte (2 * 10
    // + 3) * 4 = 92.
    const uint8_t* p = px.data() + (size_t(iy) * size_t(image->width) + size_t(ix)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

namespace {
// A frame's visible box in its own stored pixels, with one clear pixel around it
// where the frame has room; an empty frame keeps one clear pixel.
struct Box {
    int x = 0, y = 0, w = 1, h = 1;
};
Box visible_box(const Sprite& s) {
    const Image& img = *s.image;
    int fx = int(s.rect.x), fy = int(s.rect.y), fw = int(s.stored_width()), fh = int(s.stored_height());
    // The bounds start inside out, so the first visible pixel sets them all; if x1 is still -1
    // after the scan, nothing was visible.
    int x0 = fw, y0 = fh, x1 = -1, y1 = -1;
    for (int y = 0; y < fh; ++y) {
        const uint8_t* row = img.pixels().data() + (size_t(fy + y) * size_t(img.width) + size_t(fx)) * 4;
        for (int x = 0; x < fw; ++x)
            if (row[size_t(x) * 4 + 3] != 0) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = y;
    }
    if (x1 < 0) return {};
    // Visible columns 3 to 5 of an 8-wide frame become 2 to 6, a width of 5; at the frame's border
    // the margin is dropped instead.
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min(fw - 1, x1 + 1), y1 = std::min(fh - 1, y1 + 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}
// The box's pixels, row by row.
std::vector<uint8_t> box_pixels(const Sprite& s, const Box& b) {
    const Image& img = *s.image;
    std::vector<uint8_t> out(size_t(b.w) * size_t(b.h) * 4);
    for (int y = 0; y < b.h; ++y)
        std::memcpy(out.data() + size_t(y) * size_t(b.w) * 4,
                    img.pixels().data() +
                        (size_t(int(s.rect.y) + b.y + y) * size_t(img.width) + size_t(int(s.rect.x) + b.x)) * 4,
                    size_t(b.w) * 4);
    return out;
}
}  // namespace

// Returns one sprite for each input frame, in the same order. Frames with the same visible pixels
// share a single place in the new picture, and frames without an image pass through unchanged.
std::vector<Sprite> trim_frames(const std::vector<Sprite>& frames) {
    struct Piece {
        Box box;  // in the frame's stored pixels
        std::vector<uint8_t> pixels;
        int same_as = -1;  // an earlier piece with the same pixels
        int x = 0, y = 0;  // place on the new picture
    };
    std::vector<Piece> pieces(frames.size());
    std::map<std::vector<uint8_t>, int> first_with;  // pixels (with their box's width) -> piece
    for (size_t i = 0; i < frames.size(); ++i) {
        const Sprite& s = frames[i];
        if (!s.image || s.image->empty() || s.image->pixels().empty()) continue;
        Piece& p = pieces[i];
        p.box = visible_box(s);
        p.pixels = box_pixels(s, p.box);
        std::vector<uint8_t> key = p.pixels;
        // The size is part of the key because a 2x6 box and a 3x4 box hold the same number of
        // bytes and could otherwise be taken for one another.
        key.insert(key.end(), {uint8_t(p.box.w), uint8_t(p.box.w >> 8), uint8_t(p.box.h), uint8_t(p.box.h >> 8)});
        auto [it, fresh] = first_with.emplace(std::move(key), int(i));
        // The map keeps the first piece with these pixels, so same_as points straight at a piece
        // that is itself packed, never at another duplicate.
        if (!fresh) p.same_as = it->second;
    }
    // Shelves: the tallest pieces first, left to right, one clear pixel between pieces.
    std::vector<int> order;
    long area = 0;
    int widest = 1;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (frames[i].image && !frames[i].image->empty() && pieces[i].same_as < 0) {
            order.push_back(int(i));
            area += long(pieces[i].box.w + 1) * long(pieces[i].box.h + 1);
            widest = std::max(widest, pieces[i].box.w);
        }
    // Tallest first means a shelf's first piece sets its height. The stable sort keeps equal
    // heights in frame order, so the same frames give the same layout.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return pieces[size_t(a)].box.h > pieces[size_t(b)].box.h; });
    // Aims at a roughly square picture with a tenth to spare: an area of 225 gives 15 * 1.1,
    // rounded up to 17. It is never narrower than the widest piece, so each piece fits on a shelf.
    int width = std::max(widest, int(std::ceil(std::sqrt(double(area)) * 1.1)));
    int x = 0, y = 0, shelf = 0;
    for (int i : order) {
        Piece& p = pieces[size_t(i)];
        // At a width of 28, 12-wide pieces go to 0 and 13; the next would reach 26 + 12 = 38 and
        // so opens a new shelf.
        if (x > 0 && x + p.box.w > width) x = 0, y += shelf + 1, shelf = 0;
        p.x = x, p.y = y;
        x += p.box.w + 1;
        shelf = std::max(shelf, p.box.h);
    }
    // y is the top of the last shelf, so its height is still to be added; the minimum of 1 covers
    // the case of no pieces.
    auto img = std::make_shared<Image>(width, std::max(1, y + shelf));
    for (int i : order) {
        const Piece& p = pieces[size_t(i)];
        for (int r = 0; r < p.box.h; ++r)
            std::memcpy(img->pixel(p.x, p.y + r), p.pixels.data() + size_t(r) * size_t(p.box.w) * 4,
                        size_t(p.box.w) * 4);
    }
    std::vector<Sprite> out;
    out.reserve(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        Sprite s = frames[i];
        if (s.image && !s.image->empty()) {
            const Piece& p = pieces[i];
            const Piece& at = p.same_as < 0 ? p : pieces[size_t(p.same_as)];
            Vec2 whole{frames[i].width(), frames[i].height()};
            // The offset comes from the frame's own box even when the pixels are shared, so equal
            // pictures at different places in their frames stay there. It adds to any earlier
            // trim: 4 and then 3 more gives 7.
            s.trim_offset = {frames[i].trim_offset.x + float(p.box.x), frames[i].trim_offset.y + float(p.box.y)};
            s.frame_size = whole;
            s.rect = {float(at.x), float(at.y), float(p.box.w), float(p.box.h)};
            s.image = img;
        }
        out.push_back(std::move(s));
    }
    return out;
}

void draw_sprite(Renderer& r, const Sprite& s, const Rect& src, const Rect& dst, Color tint, float angle) {
    if (!s.image || s.image->empty()) return;
    Rect is, id;
    if (!s.map_part(src, dst, is, id)) return;
    if (angle == 0 || !s.trimmed()) return r.draw_image(*s.image, is, id, tint, angle);
    // Turning the stored part about the whole frame's centre is turning it about its own
    // centre and moving that centre where the frame's turn takes it.
    float c = std::cos(angle * 3.14159265f / 180.f), sn = std::sin(angle * 3.14159265f / 180.f);
    // The vector from the frame's centre to the part's centre. At 90 degrees (10, 0) turns into
    // (0, 10), so the part is shifted by (-10, 10).
    float dx = id.x + id.w * 0.5f - (dst.x + dst.w * 0.5f), dy = id.y + id.h * 0.5f - (dst.y + dst.h * 0.5f);
    id.x += dx * c - dy * sn - dx;
    id.y += dx * sn + dy * c - dy;
    r.draw_image(*s.image, is, id, tint, angle);
}

namespace {

// Sutherland-Hodgman: a convex polygon cut to the rectangle [x0,x1] x [y0,y1].
std::vector<Vec2> clip_to(std::vector<Vec2> poly, float x0, float y0, float x1, float y1) {
    // One pass against one side: points inside are kept, and a crossing point is added wherever an
    // edge changes sides. The two ends then lie on opposite sides of the line, so the divisions in
    // at_x and at_y have a non-zero divisor.
    auto cut = [&](auto inside, auto cross) {
        std::vector<Vec2> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
            bool ia = inside(a), ib = inside(b);
            if (ia) out.push_back(a);
            if (ia != ib) out.push_back(cross(a, b));
        }
        poly = std::move(out);
    };
    auto at_x = [](float x) {
        return [x](Vec2 a, Vec2 b) {
            float t = (x - a.x) / (b.x - a.x);
            return Vec2{x, a.y + t * (b.y - a.y)};
        };
    };
    auto at_y = [](float y) {
        return [y](Vec2 a, Vec2 b) {
            float t = (y - a.y) / (b.y - a.y);
            return Vec2{a.x + t * (b.x - a.x), y};
        };
    };
    cut([&](Vec2 p) { return p.x >= x0; }, at_x(x0));
    if (!poly.empty()) cut([&](Vec2 p) { return p.x <= x1; }, at_x(x1));
    if (!poly.empty()) cut([&](Vec2 p) { return p.y >= y0; }, at_y(y0));
    if (!poly.empty()) cut([&](Vec2 p) { return p.y <= y1; }, at_y(y1));
    return poly;
}

}  // namespace

// Fills dst like a clock hand sweeping from the top, clockwise unless reverse is set; without a
// usable image the shape is plain tint.
void draw_radial_fill(Renderer& r, const Sprite* s, const Rect& dst, Color tint, float fill, bool reverse) {
    fill = std::clamp(fill, 0.f, 1.f);
    if (fill <= 0 || dst.w <= 0 || dst.h <= 0) return;
    const bool has_image = s && s->image && !s->image->empty();
    // The fan's points in the whole frame's unit square.
    auto edge = [&](float t) {
        // t = 0 points straight up, and 0.25 gives the middle of the right side, (1, 0.5).
        // Dividing by the larger component stretches the direction to the square's edge, so 0.125
        // lands on the corner (1, 0).
        float ang = t * 6.2831853f * (reverse ? -1.f : 1.f);
        float dx = std::sin(ang), dy = -std::cos(ang);
        float m = std::max(std::fabs(dx), std::fabs(dy));  // out to the square's edge
        return Vec2{0.5f + dx / m * 0.5f, 0.5f + dy / m * 0.5f};
    };
    // Only the stored part of a trimmed frame has pixels: the fan is cut to it, so no
    // texture coordinate ever reaches a neighbouring frame packed beside it.
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1, fw = 1, fh = 1, iw = 1, ih = 1;
    Rect part{};
    if (has_image) {
        fw = s->width(), fh = s->height();
        part = s->stored_area();
        x0 = part.x / fw, y0 = part.y / fh, x1 = (part.x + part.w) / fw, y1 = (part.y + part.h) / fh;
        iw = float(s->image->width), ih = float(s->image->height);
    }
    auto vertex = [&](Vec2 u) {
        // Goes from the whole frame to the stored part and then to the picture: halfway across a
        // 100-wide frame whose part starts at 20 and is stored at 300 is (300 + 50 - 20) / width.
        Vec2 uv = has_image ? Vec2{(s->rect.x + u.x * fw - part.x) / iw, (s->rect.y + u.y * fh - part.y) / ih} : u;
        return Vertex2D{{dst.x + u.x * dst.w, dst.y + u.y * dst.h}, tint, uv};
    };
    // A full turn takes 48 slices and half a turn 24, so no slice is wider than 7.5 degrees.
    const int steps = std::max(2, int(std::ceil(fill * 48)));
    std::vector<Vertex2D> v;
    for (int i = 0; i < steps; ++i) {
        auto poly =
            clip_to({{0.5f, 0.5f}, edge(fill * float(i) / steps), edge(fill * float(i + 1) / steps)}, x0, y0, x1, y1);
        // Cutting can leave a slice with more than three corners; being convex, it splits into
        // triangles around its first corner, and a slice cut away entirely adds none.
        for (size_t k = 1; k + 1 < poly.size(); ++k) {
            v.push_back(vertex(poly[0]));
            v.push_back(vertex(poly[k]));
            v.push_back(vertex(poly[k + 1]));
        }
    }
    if (!v.empty()) r.draw_triangles(v.data(), int(v.size()), has_image ? s->image.get() : nullptr);
}

}  // namespace engine
