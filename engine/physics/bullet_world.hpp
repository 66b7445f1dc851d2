#pragma once
// Inside the physics system: the Bullet objects behind each collider and body.
// Only the physics .cpp files include this.
#include <array>
#include <btBulletDynamicsCommon.h>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/contact_pairs.hpp"
#include "engine/physics/physics_system.hpp"

namespace engine {

// The physics world's way into the components' private state.
struct PhysicsAccess {
    static Vec3& velocity(RigidBody& b) { return b.velocity_; }
    static Vec3& angular_velocity(RigidBody& b) { return b.angular_velocity_; }
    static RigidBody::Pending& pending(RigidBody& b) { return b.pending_; }
    static uint32_t& id(RigidBody& b) { return b.physics_id_; }
    static PhysicsSystem*& system(RigidBody& b) { return b.system_; }
    static uint32_t& id(Collider& c) { return c.physics_id_; }
    static PhysicsSystem*& system(Collider& c) { return c.system_; }
};

inline btVector3 to_bt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 to_vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion to_bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat to_quat(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

struct Pose {
    Vec3 position;
    Quat rotation;
    bool operator==(const Pose&) const = default;
    btTransform bt() const { return btTransform(to_bt(rotation), to_bt(position)); }
};

struct BodySlot;

// What a collider was built from; a difference means a rebuild.
struct ShapeKey {
    int kind = -1;
    std::array<float, 4> dims{};
    Vec3 scale, center;
    bool trigger = false;
    int layer = 0;
    float friction = 0, restitution = 0;
    uint32_t owner = 0;  // body id, 0 static
    bool owner_kinematic = false;
    bool operator==(const ShapeKey&) const = default;
};

// Marks what a Bullet object's user pointer holds.
enum SlotKind : int { kColliderSlot = 1, kBodySlot = 2 };

struct ColliderSlot {
    Collider* c = nullptr;
    uint32_t id = 0;
    BodySlot* owner = nullptr;  // resolved each step
    bool built = false;
    ShapeKey key;
    std::unique_ptr<btCollisionShape> shape;
    // Its own object, unless it is part of a dynamic body's shape.
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btDefaultMotionState> motion;  // kinematic colliders
    BodySlot* in_body = nullptr;                   // the dynamic body whose shape holds it
    int child_index = -1;
    Pose pose;  // last pose given to its object, or local pose in its body
    bool trigger() const { return key.trigger; }
    bool moving() const { return key.owner != 0; }
    bool kinematic() const { return key.owner != 0 && key.owner_kinematic; }
};

struct BodySlot {
    RigidBody* rb = nullptr;
    uint32_t id = 0;
    bool built = false;
    // Build key.
    float mass = 0;
    bool kinematic = false, continuous = false;
    std::vector<uint32_t> solid_ids;
    // Bullet side (dynamic bodies only).
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;  // null when the single shape is used directly
    std::vector<ColliderSlot*> solids;
    Pose written;   // the pose last read back from the object after writing it
    Pose previous;  // kinematic: the pose of the last step (for its velocity)
    bool has_previous = false;
    Vec3 step_velocity;  // velocity at the start of the step (collision reports)
    bool warned_ccd = false;
};

// Exposes the contacts Bullet makes for fast bodies, which it keeps apart from
// the dispatcher's.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    const btAlignedObjectArray<btPersistentManifold*>& predictive_manifolds() const { return m_predictiveManifolds; }
};

struct PendingEvent {
    enum Type { TriggerEnter, TriggerExit, CollisionEnter } type;
    uint32_t a, b;
    Vec3 point, normal;  // collisions: normal points from b towards a
    Vec3 velocity_a, velocity_b;
};

struct PhysicsSystem::World {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    uint32_t next_id = 1;
    std::vector<std::unique_ptr<ColliderSlot>> colliders;  // by id
    std::vector<std::unique_ptr<BodySlot>> bodies;         // by id
    std::unordered_map<uint32_t, ColliderSlot*> collider_by_id;
    std::unordered_map<const GameObject*, BodySlot*> body_by_object;

    ContactPairs trigger_pairs, collision_pairs;
    std::vector<PendingEvent> events;

    World();
    ~World();
    ColliderSlot* find(uint32_t id) const {
        auto it = collider_by_id.find(id);
        return it == collider_by_id.end() ? nullptr : it->second;
    }
    bool rebuild_all = false;
    // The collider a Bullet object stands for (child index for a body's compound shape).
    static ColliderSlot* slot_for(const btCollisionObject* obj, int child_index);
};

// Shapes (bullet_shapes.cpp).
std::unique_ptr<btCollisionShape> make_shape(const Collider& c, Vec3 scale);
// A collider's world pose (its centre included) and its pose relative to a body.
Pose collider_world_pose(const Collider& c);
// The smallest distance from a shape's centre to its surface (for sweeps).
float inner_radius(const btCollisionShape& shape);

}  // namespace engine
