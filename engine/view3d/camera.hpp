#pragma once
// A perspective camera at its object's position, looking along the object's
// forward (+z) with its up (+y). Screen points are pixels with the origin at
// the top-left, as the input and the renderer use them.
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ray.hpp"

namespace engine {

class Camera : public Component {
public:
    enum class Clear { Sky, SolidColor, Nothing };

    float field_of_view = 60.f;  // vertical, degrees
    float near_clip = 0.3f;
    float far_clip = 1000.f;
    Rect viewport{0, 0, 1, 1};  // fractions of the screen, top-left origin
    int depth = 0;              // cameras draw in increasing depth
    Clear clear = Clear::Sky;
    Color background = Color::rgb8(30, 30, 40);
    Color sky_top = Color::rgb8(58, 110, 190);
    Color sky_horizon = Color::rgb8(178, 210, 240);

    // The viewport in pixels of a screen of w x h (the engine's screen by default).
    Rect pixel_rect() const;
    Rect pixel_rect(int screen_w, int screen_h) const;
    // Pixels per world unit at distance 1 (the focal length in pixels).
    float focal_pixels(int screen_w, int screen_h) const;

    // From the near plane through the screen point, into the scene.
    Ray screen_point_to_ray(Vec2 screen) const;
    Ray screen_point_to_ray(Vec2 screen, int screen_w, int screen_h) const;
    // x, y: pixels; z: distance in front of the camera (negative when behind).
    Vec3 world_to_screen_point(Vec3 world) const;
    Vec3 world_to_screen_point(Vec3 world, int screen_w, int screen_h) const;
    // The camera's own axes: +x right, +y up, +z forward.
    Vec3 world_to_view(Vec3 world) const;

    // The first enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* main();
};

}  // namespace engine
