#pragma once
// The physics world: rigid bodies and colliders on Bullet, stepped in the
// engine's fixed step only (so nothing moves while the time scale is 0).
// Each step: transforms of static and kinematic colliders (and teleported
// bodies) go into the world, the world steps, bodies write their poses back to
// their objects, then trigger enter/exit and collision enter are told to the
// components of both objects.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ray.hpp"
#include "engine/system.hpp"

namespace engine {

class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    int priority() const override { return -100; }
    void fixed_step(Engine&, float dt) override { step(dt); }
    void scene_unloading(Engine&) override;

    // One step of dt seconds (fixed_step calls it).
    void step(float dt);
    // Brings the world up to date with the objects (new colliders, moved
    // transforms) without stepping; ray casts do this first.
    void sync_transforms();

    Vec3 gravity() const { return gravity_; }
    void set_gravity(Vec3 g) { gravity_ = g; }
    // The layer matrix: whether colliders on layers a and b meet.
    void set_layers_collide(int a, int b, bool collide);
    bool layers_collide(int a, int b) const;

    // First hit along the ray within max_distance, on the layers of layer_mask.
    bool raycast(const Ray& ray, RaycastHit& hit, float max_distance = kRayInfinity,
                 uint32_t layer_mask = Layers::DefaultRaycast, QueryTriggers triggers = QueryTriggers::Collide);
    bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float max_distance = kRayInfinity,
                 uint32_t layer_mask = Layers::DefaultRaycast, QueryTriggers triggers = QueryTriggers::Collide);

    // Every enabled collider, in the order they came into the world.
    std::vector<Collider*> colliders() const;
    std::vector<SphereCollider*> sphere_colliders() const;
    std::vector<RigidBody*> bodies() const;

    // Registration, called by the components as they are enabled and disabled.
    void add(Collider& c);
    void remove(Collider& c);
    void add(RigidBody& b);
    void remove(RigidBody& b);

    struct World;  // the Bullet side

private:
    std::unique_ptr<World> w_;
    Vec3 gravity_{0, -9.81f, 0};
    uint32_t layer_rows_[32];
};

}  // namespace engine
