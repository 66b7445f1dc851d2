#pragma once
// Rounded rectangles, pills and circles drawn as triangles (screen pixels), with a
// one-pixel soft edge so curves do not look stepped; and RoundedImage, the image
// widget that draws one where it has no sprite. Widgets use it for their default
// look: the dropdown's box and list, the joystick's ring and knob.
#include "engine/renderer.hpp"
#include "engine/ui/image.hpp"

namespace engine {

// Filled, coloured from `top` at its top edge to `bottom` at its bottom edge.
// A radius of half the shorter side (or more) gives a pill; a square gives a circle.
void fill_rounded_rect(Renderer& r, const Rect& box, float radius, Color top, Color bottom);
inline void fill_rounded_rect(Renderer& r, const Rect& box, float radius, Color c) {
    fill_rounded_rect(r, box, radius, c, c);
}
// The band `width` wide just inside the outline, leaving the middle untouched
// (so a see-through face and its border do not add up).
void stroke_rounded_rect(Renderer& r, const Rect& box, float radius, float width, Color c);

class RoundedImage : public UiImage {
public:
    static constexpr float round = 1e6f;  // a corner_radius that makes a pill or a circle
    float corner_radius = 14;             // canvas units
    float border_width = 0;               // canvas units, drawn inside the rectangle
    Color border_color = Color::clear();
    float shade = 0;  // how much lighter the top is, and darker the bottom (0..1)

    // A sprite, or a partial fill, draws as a plain image does.
    void draw(Renderer& r, const DrawArgs& a) override;
};

// A solid triangle pointing down (a dropdown's caret), centred in its rectangle.
class Caret : public Graphic {
public:
    float size = 0.5f;  // of the rectangle's shorter side
    void draw(Renderer& r, const DrawArgs& a) override;
};

}  // namespace engine
