#pragma once
// Small shared types of the physics world: force modes, surface materials,
// collision layers and ray-cast results.
#include <cstdint>
#include <limits>

#include "engine/math.hpp"

namespace engine {

class GameObject;
class Collider;

// How add_force and add_torque treat their vector (as game engines do):
// Force and Acceleration act over the next fixed step (Force divides by the
// mass), Impulse and VelocityChange change the velocity at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Whether a ray cast stops at trigger volumes.
enum class QueryTriggers { Collide, Ignore };

// Surface of a collider. Two touching surfaces use the mean of their values.
struct PhysicMaterial {
    float friction = 0.6f;
    float restitution = 0.f;  // 0 no bounce, 1 full bounce
};

// Collision layers are the objects' layers (GameObject::layer, 0..31). Every
// pair of layers collides except with RaysOnly: colliders on that layer stop
// no body and enter no trigger, but ray casts hit them.
struct Layers {
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int RaysOnly = 30;
    static constexpr uint32_t All = 0xffffffffu;
    static constexpr uint32_t DefaultRaycast = All & ~(1u << IgnoreRaycast);
    static constexpr uint32_t mask(int layer) { return 1u << (unsigned(layer) & 31u); }
};

struct RaycastHit {
    GameObject* object = nullptr;  // the hit collider's object
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

constexpr float kRayInfinity = 10000.f;  // "no limit" for ray casts (world units)

}  // namespace engine
