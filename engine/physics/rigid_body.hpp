#pragma once
// A body the physics world moves. Its colliders are those on its object and
// on its descendants that have no body of their own. Velocities and forces are
// read and written between fixed steps; the world applies them in the next one.
#include <cstdint>

#include "engine/component.hpp"
#include "engine/physics/physics_types.hpp"

namespace engine {

class PhysicsSystem;

class RigidBody : public Component {
public:
    float mass = 1.f;
    float drag = 0.f;            // each step: velocity *= 1 / (1 + drag * dt)
    float angular_drag = 0.05f;  // the same for the angular velocity
    bool use_gravity = true;
    bool is_kinematic = false;  // moved by its transform (animation, code); pushes dynamic bodies
    bool continuous = false;    // sweep fast motion so thin colliders are never passed through

    Vec3 velocity() const { return velocity_; }
    Vec3 angular_velocity() const { return angular_velocity_; }  // radians per second, world axes
    void set_velocity(Vec3 v) { velocity_ = v; }
    void set_angular_velocity(Vec3 w) { angular_velocity_ = w; }

    void add_force(Vec3 force, ForceMode mode = ForceMode::Force);
    void add_impulse(Vec3 impulse) { add_force(impulse, ForceMode::Impulse); }
    void add_torque(Vec3 torque, ForceMode mode = ForceMode::Force);

    void on_enable() override;
    void on_disable() override;
    ~RigidBody() override;

    float safe_mass() const { return mass > 1e-7f ? mass : 1e-7f; }

    // What the next step applies.
    struct Pending {
        Vec3 acceleration;  // Force / mass + Acceleration
        Vec3 torque;        // world torque
        Vec3 angular_accel;
        Vec3 torque_impulse;  // through the inertia
    };

private:
    friend struct PhysicsAccess;
    Vec3 velocity_, angular_velocity_;
    Pending pending_;
    PhysicsSystem* system_ = nullptr;
    uint32_t physics_id_ = 0;
};

}  // namespace engine
