/*
 * Collects forces for the next physics step and registers the body with the physics system while
 * it is enabled. Immediate changes go straight into the stored velocities; the rest gathers in
 * pending_, which the step applies and clears.
 */
#include "engine/physics/rigid_body.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/physics_system.hpp"

namespace engine {

void RigidBody::add_force(Vec3 f, ForceMode mode) {
    if (is_kinematic) return;
    switch (mode) {
        // A force of 10 on mass 2 adds an acceleration of 5; calls before the step add up.
        case ForceMode::Force: pending_.acceleration += f / safe_mass(); break;
        case ForceMode::Acceleration: pending_.acceleration += f; break;
        case ForceMode::Impulse: velocity_ += f / safe_mass(); break;
        case ForceMode::VelocityChange: velocity_ += f; break;
    }
}

void RigidBody::add_torque(Vec3 t, ForceMode mode) {
    if (is_kinematic) return;
    switch (mode) {
        case ForceMode::Force: pending_.torque += t; break;
        case ForceMode::Acceleration: pending_.angular_accel += t; break;
        // Waits for the step, since the inertia it must pass through belongs to the Bullet body.
        case ForceMode::Impulse: pending_.torque_impulse += t; break;
        case ForceMode::VelocityChange: angular_velocity_ += t; break;
    }
}

void RigidBody::on_enable() {
    if (!system_) system_ = object().engine().system<PhysicsSystem>();
    if (system_) system_->add(*this);
    else log::warning("rigid body without a physics system: '" + object().name() + "'");
}

void RigidBody::on_disable() {
    if (system_) system_->remove(*this);
}

RigidBody::~RigidBody() {
    // After on_disable the id is 0, so the body is not removed twice.
    if (system_ && physics_id_) system_->remove(*this);
}

}  // namespace engine
