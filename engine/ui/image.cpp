/*
 * Draws a sprite, or a flat colour when it has no picture, and decides which points take the
 * pointer. The hit test ignores the fill, so the empty part of a bar still takes hits.
 */
#include "engine/ui/image.hpp"

#include <cmath>
#include <vector>

#include "engine/sprite_parts.hpp"

namespace engine {

Rect UiImage::drawn_rect(const Rect& box) const {
    if (!preserve_aspect || !sprite || sprite->height() <= 0 || box.h <= 0) return box;
    float ar = sprite->width() / sprite->height();
    // A square sprite in a 300 x 100 box: 3 > 1, so it is drawn 100 wide with 100 free on each
    // side.
    if (box.w / box.h > ar) {
        float w = box.h * ar;
        return {box.x + (box.w - w) * 0.5f, box.y, w, box.h};
    }
    float h = box.w / ar;
    return {box.x, box.y + (box.h - h) * 0.5f, box.w, h};
}

void UiImage::draw(Renderer& r, const DrawArgs& a) {
    Color c = multiply(color, a.tint);
    c.a *= a.alpha;
    if (c.a <= 0.002f) return;
    float fill = clamp01(fill_amount);
    if (fill_method != FillMethod::None && fill <= 0) return;
    Rect dst = drawn_rect(a.rect);
    bool has_image = sprite && sprite->image && !sprite->image->empty();
    Rect src = has_image ? Rect{0, 0, sprite->width(), sprite->height()} : Rect{};  // in the whole frame's pixels
    // Target and source are cut by the same fraction, so a partial fill uncovers the picture
    // instead of squeezing it.
    if (fill_method == FillMethod::Horizontal || fill_method == FillMethod::Vertical) {
        bool horiz = fill_method == FillMethod::Horizontal;
        bool from_end = fill_origin == FillOrigin::End;
        if (horiz) {
            float w = dst.w * fill, sw = src.w * fill;
            if (from_end) dst.x += dst.w - w, src.x += src.w - sw;
            dst.w = w, src.w = sw;
        } else {
            // Vertical fills grow from the bottom (Start) on a y-down screen.
            float h = dst.h * fill, shh = src.h * fill;
            if (!from_end) dst.y += dst.h - h, src.y += src.h - shh;
            dst.h = h, src.h = shh;
        }
    }
    // A full sweep needs no special shape and falls through to the plain draw.
    if (fill_method == FillMethod::Radial && fill < 1)
        return draw_radial_fill(r, has_image ? sprite.get() : nullptr, dst, c, fill, fill_origin == FillOrigin::End);
    if (dst.w <= 0 || dst.h <= 0) return;
    if (has_image) draw_sprite(r, *sprite, src, dst, c, a.rotation);
    else r.fill_rect(dst, c);
}

bool UiImage::accepts_hit(Vec2 p) const {
    if (!Graphic::accepts_hit(p)) return false;
    if (alpha_hit_threshold <= 0 || !sprite || !sprite->image || sprite->image->empty()) return true;
    const Rect& box = rect_transform().rect();
    Rect d = drawn_rect(box);
    // Points in the margins left by preserve_aspect miss, and an empty rectangle is turned away
    // before the divisions by its size.
    if (!d.contains(p) || d.w <= 0 || d.h <= 0) return false;
    float u = (p.x - d.x) / d.w, v = (p.y - d.y) / d.h;
    float alpha = sprite->pixel(int(u * sprite->width()), int(v * sprite->height()))[3] / 255.f;
    return alpha >= alpha_hit_threshold;
}

}  // namespace engine
