/*
 * Works out how many screen pixels one canvas unit covers.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

float Canvas::scale_factor(int sw, int sh) const {
    if (scale_mode == CanvasScale::ConstantPixelSize) return pixel_scale > 0 ? pixel_scale : 1;
    Vec2 ref = reference_resolution;
    if (follow_orientation && ((sw > sh) != (ref.x > ref.y))) std::swap(ref.x, ref.y);
    if (ref.x <= 0 || ref.y <= 0 || sw <= 0 || sh <= 0) return 1;
    // A screen half as wide and twice as tall as the reference gives -1 and 1, so a match of 0.5
    // yields scale 1, where a plain average would give 1.25.
    float lw = std::log2(float(sw) / ref.x), lh = std::log2(float(sh) / ref.y);
    return std::exp2(lw + (lh - lw) * clamp01(match));
}

void Canvas::awake() { rect_of(object()); }

}  // namespace engine
