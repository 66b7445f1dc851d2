#pragma once
// Frames stored in part: a sheet whose frames are mostly transparent (a figure's
// eyebrows, boots or hair in a frame sized for the whole body) keeps only the
// visible part of each frame, packed on a picture a fraction of the size, and
// draws exactly as the whole frames did.
#include <vector>

#include "engine/renderer.hpp"
#include "engine/resources.hpp"

namespace engine {

// The frames cut to their visible pixels (with a clear border of one pixel, so
// filtered drawing at the edges matches the whole frame) and packed on one new
// picture; frames with the same visible pixels share them. Names, pivots, pixels
// per unit and whole-frame sizes stay as they were.
std::vector<Sprite> trim_frames(const std::vector<Sprite>& frames);

// Draws part `src` of the sprite's whole frame (frame pixels) into `dst`, tinted and
// rotated about dst's centre, whether the frame is stored whole or trimmed.
void draw_sprite(Renderer& r, const Sprite& s, const Rect& src, const Rect& dst, Color tint, float angle_deg = 0);

// A radial fill: `fill` (0..1) of a fan from dst's centre, clockwise from the top
// (anticlockwise when `reverse`), out to dst's edges. With a sprite the fan shows its
// whole frame, whether stored whole or trimmed; without one it is a plain colour.
void draw_radial_fill(Renderer& r, const Sprite* s, const Rect& dst, Color tint, float fill, bool reverse = false);

}  // namespace engine
