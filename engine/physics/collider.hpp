#pragma once
// Collision shapes attached to objects. A collider moves with the nearest
// RigidBody on its object or an ancestor; without one it is static and follows
// its object's transform when that changes. Sizes are in the object's local
// units and grow with its scale, as in a game engine.
#include <array>
#include <cstdint>

#include "engine/component.hpp"
#include "engine/physics/physics_types.hpp"

namespace engine {

class PhysicsSystem;
class RigidBody;

class Collider : public Component {
public:
    enum class Kind { Box, Sphere, Capsule, Cylinder, Plane };
    // Axis of a capsule or cylinder.
    enum Axis { X = 0, Y = 1, Z = 2 };

    Vec3 center;              // local offset of the shape's centre (scaled with the object)
    bool is_trigger = false;  // a volume that reports enter/exit and stops nothing
    PhysicMaterial material;

    virtual Kind kind() const = 0;
    // The body this collider moves with (its own object's or an ancestor's), or null.
    RigidBody* attached_rigid_body() const;
    // World position of the shape's centre.
    Vec3 world_center() const;

    void on_enable() override;
    void on_disable() override;
    ~Collider() override;

    // The shape's own dimensions, used to notice edits between steps.
    virtual std::array<float, 4> dimensions() const = 0;

private:
    friend struct PhysicsAccess;
    PhysicsSystem* system_ = nullptr;
    uint32_t physics_id_ = 0;  // 0: not in the world
};

class BoxCollider : public Collider {
public:
    Vec3 size = Vec3::one();
    Kind kind() const override { return Kind::Box; }
    std::array<float, 4> dimensions() const override { return {size.x, size.y, size.z, 0}; }
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Kind kind() const override { return Kind::Sphere; }
    std::array<float, 4> dimensions() const override { return {radius, 0, 0, 0}; }
    // The radius in world units: radius times the largest scale component.
    float world_radius() const;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;  // end to end, caps included
    int direction = Y;
    Kind kind() const override { return Kind::Capsule; }
    std::array<float, 4> dimensions() const override { return {radius, height, float(direction), 0}; }
};

class CylinderCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;
    int direction = Y;
    Kind kind() const override { return Kind::Cylinder; }
    std::array<float, 4> dimensions() const override { return {radius, height, float(direction), 0}; }
};

// An endless plane through the shape's centre, facing the object's up. Only
// for static colliders (a body ignores it).
class PlaneCollider : public Collider {
public:
    Kind kind() const override { return Kind::Plane; }
    std::array<float, 4> dimensions() const override { return {0, 0, 0, 0}; }
};

}  // namespace engine
