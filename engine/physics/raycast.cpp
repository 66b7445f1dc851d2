// Ray casts against every collider of the world, with a layer mask.
#include "engine/game_object.hpp"
#include "engine/physics/bullet_world.hpp"

namespace engine {
namespace {

// Keeps the nearest accepted hit. Bullet reads m_closestHitFraction to skip whatever lies farther
// along the ray.
struct FirstHit : btCollisionWorld::RayResultCallback {
    uint32_t layer_mask;
    bool hit_triggers;
    ColliderSlot* slot = nullptr;
    btVector3 normal;

    bool accepts(const ColliderSlot& s) const {
        if (s.key.trigger && !hit_triggers) return false;
        // A destroyed object can still have its slot in the world, so it is skipped here.
        if (s.c->object().destroyed()) return false;
        return (layer_mask & Layers::mask(s.key.layer)) != 0;
    }

    // Replaces Bullet's own group and mask test, so triggers, which were added with group and mask
    // 0, can still be hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj->getUserIndex() == kColliderSlot)
            return accepts(*static_cast<const ColliderSlot*>(obj->getUserPointer()));
        return obj->getUserIndex() == kBodySlot;  // its parts are checked one by one
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
        // For a compound, Bullet reports the child's index in m_triangleIndex.
        int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderSlot* s = PhysicsSystem::World::slot_for(r.m_collisionObject, part);
        // Returning the unchanged fraction leaves the search as it was, so a refused part does not
        // hide what lies behind it.
        if (!s || !accepts(*s)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        slot = s;
        normal = normal_in_world ? r.m_hitNormalLocal
                                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

}  // namespace

bool PhysicsSystem::raycast(const Ray& ray, RaycastHit& hit, float max_distance, uint32_t layer_mask,
                            QueryTriggers triggers) {
    // Cleared first, so a miss leaves no old result behind.
    hit = {};
    Vec3 dir = ray.direction.normalized();
    if (dir == Vec3{} || !(max_distance > 0)) return false;
    sync_transforms();
    btVector3 from = to_bt(ray.origin), to = to_bt(ray.origin + dir * max_distance);
    FirstHit cb;
    cb.layer_mask = layer_mask;
    cb.hit_triggers = triggers == QueryTriggers::Collide;
    w_->world.rayTest(from, to, cb);
    if (!cb.slot) return false;
    hit.collider = cb.slot->c;
    hit.object = &cb.slot->c->object();
    // The fraction runs from 0 to 1 over the whole ray: 0.25 of a max_distance of 40 is a distance
    // of 10.
    hit.distance = cb.m_closestHitFraction * max_distance;
    hit.point = ray.origin + dir * hit.distance;
    hit.normal = to_vec(cb.normal.normalized());
    return true;
}

bool PhysicsSystem::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float max_distance, uint32_t layer_mask,
                            QueryTriggers triggers) {
    return raycast(Ray{origin, direction}, hit, max_distance, layer_mask, triggers);
}

}  // namespace engine
