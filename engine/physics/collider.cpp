/*
 * Enters a collider into the physics system when it is enabled, takes it out when it is disabled
 * or destroyed, and works out its world placement and the body that carries it.
 */
#include "engine/physics/collider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/physics_system.hpp"

namespace engine {

RigidBody* Collider::attached_rigid_body() const {
    // The search starts at the collider's own object; an inactive or disabled body is passed over
    // in favour of one further up.
    for (const GameObject* o = &object(); o; o = o->parent())
        if (RigidBody* rb = o->get<RigidBody>(); rb && rb->active_and_enabled()) return rb;
    return nullptr;
}

Vec3 Collider::world_center() const { return transform().transform_point(center); }

void Collider::on_enable() {
    if (!system_) system_ = object().engine().system<PhysicsSystem>();
    if (system_) system_->add(*this);
    else log::warning("collider without a physics system: '" + object().name() + "'");
}

void Collider::on_disable() {
    if (system_) system_->remove(*this);
}

Collider::~Collider() {
    // An id of 0 means the collider is not in the world, so there is nothing to remove.
    if (system_ && physics_id_) system_->remove(*this);
}

float SphereCollider::world_radius() const {
    Vec3 s = transform().lossy_scale();
    return std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

}  // namespace engine
