#pragma once
// A sprite standing in the 3D scene at its object's position: a billboard that
// always faces the camera, or a flat quad in the object's own XY plane (a
// figure that turns with its object). Farther sprites draw first.
#include "engine/component.hpp"
#include "engine/resources.hpp"

namespace engine {

class WorldSprite : public Component {
public:
    SpritePtr sprite;
    Vec2 size;  // world units; zero: the frame's pixels / pixels_per_unit
    bool billboard = true;
    Color tint = Color::white();
    bool flip_x = false;
    float roll = 0;  // billboard turn on screen, degrees
    int order = 0;   // lower draws first, whatever the depth

    // Width and height in world units, the object's scale included.
    Vec2 world_size() const;
};

// Lines in the 3D scene: pairs of points (or a strip), in the object's local
// coordinates or in world coordinates.
class WorldLines : public Component {
public:
    std::vector<Vec3> points;
    bool strip = false;  // a polyline through all points instead of separate pairs
    bool local = true;   // points move with the object
    Color color = Color::white();
    int order = 0;
};

}  // namespace engine
