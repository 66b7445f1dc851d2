#pragma once
// The root of a tree of widgets. A canvas fills the screen; its reference
// resolution says how many canvas units the screen holds, so a layout made for
// a 1080 x 1920 phone keeps its proportions on any window. Canvases draw in
// order of sort_order (then hierarchy order); a higher order draws on top and
// takes the pointer first.
#include "engine/component.hpp"
#include "engine/math.hpp"

namespace engine {

enum class CanvasScale {
    ConstantPixelSize,    // one canvas unit is `pixel_scale` pixels
    ScaleWithScreenSize,  // the reference resolution is stretched to the screen
};

class Canvas : public Component {
public:
    CanvasScale scale_mode = CanvasScale::ScaleWithScreenSize;
    Vec2 reference_resolution{1080, 1920};
    // 0 matches the width, 1 the height, between: a blend in log space.
    float match = 0.5f;
    // Swaps the reference for a screen of the other shape, so a portrait
    // reference lays out a landscape screen as 1920 x 1080.
    bool follow_orientation = true;
    float pixel_scale = 1;
    int sort_order = 0;
    // The part of the screen it lays its widgets out in, in fractions with y from the
    // top (as a camera's viewport); the scale follows that part's size.
    Rect viewport{0, 0, 1, 1};

    // Pixels per canvas unit on a screen of this size.
    float scale_factor(int screen_w, int screen_h) const;
    void awake() override;
};

// Multiplies the alpha of everything below it and can make that part of the
// tree ignore the pointer or turn its controls non-interactable.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocks_raycasts = true;
};

// Clips the drawing and the pointer hits of everything below it to its rectangle.
class RectMask : public Component {};

}  // namespace engine
