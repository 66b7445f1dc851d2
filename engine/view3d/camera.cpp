/*
 * Converts between world space and screen pixels for a perspective camera. Both directions share
 * pixel_rect() and focal_pixels(), so projecting a point and casting a ray back through the result
 * agree; main() picks the camera to use.
 */
#include "engine/view3d/camera.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
}

Rect Camera::pixel_rect() const {
    const Engine& e = object().engine();
    return pixel_rect(e.screen_width(), e.screen_height());
}

Rect Camera::pixel_rect(int w, int h) const {
    return {viewport.x * float(w), viewport.y * float(h), viewport.w * float(w), viewport.h * float(h)};
}

float Camera::focal_pixels(int w, int h) const {
    float half = clamp(field_of_view, 1.f, 179.f) * 0.5f * kDegToRad;
    // With 60 degrees and a viewport 1080 pixels high, 540 / tan(30°) gives about 935. The width
    // plays no part, so a wider viewport shows more at the sides.
    return pixel_rect(w, h).h * 0.5f / std::tan(half);
}

Vec3 Camera::world_to_view(Vec3 world) const {
    return transform().rotation().inverse() * (world - transform().position());
}

Vec3 Camera::world_to_screen_point(Vec3 world) const {
    const Engine& e = object().engine();
    return world_to_screen_point(world, e.screen_width(), e.screen_height());
}

Vec3 Camera::world_to_screen_point(Vec3 world, int w, int h) const {
    Vec3 v = world_to_view(world);
    Rect vp = pixel_rect(w, h);
    float f = focal_pixels(w, h);
    // Avoids dividing by zero at the camera's plane. Behind the camera x and y come out mirrored,
    // so callers must check the returned z, which is the unaltered depth.
    float z = std::fabs(v.z) > 1e-6f ? v.z : 1e-6f;
    return {vp.x + vp.w * 0.5f + f * v.x / z, vp.y + vp.h * 0.5f - f * v.y / z, v.z};
}

Ray Camera::screen_point_to_ray(Vec2 screen) const {
    const Engine& e = object().engine();
    return screen_point_to_ray(screen, e.screen_width(), e.screen_height());
}

Ray Camera::screen_point_to_ray(Vec2 screen, int w, int h) const {
    Rect vp = pixel_rect(w, h);
    float f = focal_pixels(w, h);
    Vec3 dir_view{(screen.x - (vp.x + vp.w * 0.5f)) / f, -(screen.y - (vp.y + vp.h * 0.5f)) / f, 1.f};
    Quat rot = transform().rotation();
    // dir_view has z = 1, so scaling it by near_clip puts the origin exactly on the near plane.
    return {transform().position() + rot * (dir_view * near_clip), (rot * dir_view).normalized()};
}

Camera* Camera::main() {
    if (!Engine::has_current()) return nullptr;
    Engine& e = Engine::current();
    for (GameObject* o : e.find_all_with_tag("MainCamera"))
        if (Camera* c = o->get<Camera>(); c && c->enabled()) return c;
    for (Camera* c : e.find_objects_of_type<Camera>())
        if (c->active_and_enabled()) return c;
    return nullptr;
}

}  // namespace engine
