#pragma once
// A half-line in world space: what cameras make from a screen point and what
// the physics world casts.
#include "engine/math.hpp"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 point(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
