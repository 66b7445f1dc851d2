// The physics world's step: structure (new, changed and removed colliders and
// bodies), transforms in, the Bullet step, poses and velocities out.
#include "engine/physics/physics_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/physics/bullet_world.hpp"

namespace engine {
namespace {

// Two surfaces meet with the mean of their values, as game engines combine them.
btScalar mean_friction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar mean_restitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

Pose object_pose(const GameObject& o) { return {o.transform().position(), o.transform().rotation()}; }

// Rotation that takes 'from' to 'to', as an angular velocity over dt.
Vec3 angular_velocity_between(Quat from, Quat to, float dt) {
    // Multiplying by the inverse on the right gives the turn in world axes: d applied after 'from'
    // yields 'to'.
    Quat d = (to * from.inverse()).normalized();
    // A quaternion and its negative are the same rotation; the one with w >= 0 turns the short
    // way, at most half a turn.
    if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};
    float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // With almost no rotation the axis is undefined and dividing by s would blow up, so the result
    // is zero.
    if (s < 1e-7f) return {};
    // s is the sine of half the angle and w its cosine. A quarter turn about y in 0.02 s has s = w
    // = 0.7071, so angle = 1.571 and the result is 78.5 rad/s about y.
    float angle = 2.f * std::atan2(s, d.w);
    return Vec3{d.x, d.y, d.z} * (angle / (s * dt));
}

}  // namespace

PhysicsSystem::World::World() {
    // These two callbacks are Bullet globals, so they hold for every Bullet world in the process.
    gCalculateCombinedFrictionCallback = &mean_friction;
    gCalculateCombinedRestitutionCallback = &mean_restitution;
    world.setGravity(btVector3(0, 0, 0));  // each body gets its own (use_gravity)
    world.setForceUpdateAllAabbs(false);   // static colliders are refreshed when they move
}

// Bullet keeps raw pointers to the objects it was given, so they leave the world here, before the
// slots that own them are freed.
PhysicsSystem::World::~World() {
    for (auto& b : bodies)
        if (b->body) world.removeRigidBody(b->body.get());
    for (auto& c : colliders)
        if (c->object) world.removeCollisionObject(c->object.get());
}

// Finds the collider behind a Bullet object. The user index says which slot type the user pointer
// holds, so it is checked before the cast. A body with several solids needs the child index of its
// compound; an index outside the list gives null.
ColliderSlot* PhysicsSystem::World::slot_for(const btCollisionObject* obj, int child_index) {
    if (!obj) return nullptr;
    if (obj->getUserIndex() == kColliderSlot) return static_cast<ColliderSlot*>(obj->getUserPointer());
    if (obj->getUserIndex() == kBodySlot) {
        auto* b = static_cast<BodySlot*>(obj->getUserPointer());
        // A lone solid may be the body's shape itself, with no child index to go by, so the index
        // is ignored.
        if (b->solids.size() == 1) return b->solids[0];
        if (child_index >= 0 && size_t(child_index) < b->solids.size()) return b->solids[size_t(child_index)];
    }
    return nullptr;
}

PhysicsSystem::PhysicsSystem() : w_(std::make_unique<World>()) {
    // Every row starts as 0xBFFFFFFF, all layers but 30, and row 30 is empty. That keeps the
    // matrix symmetric: a meets b exactly when b meets a.
    for (int i = 0; i < 32; ++i) layer_rows_[i] = Layers::All & ~Layers::mask(Layers::RaysOnly);
    layer_rows_[Layers::RaysOnly] = 0;
}

PhysicsSystem::~PhysicsSystem() {
    // Components that outlive the world forget it.
    for (auto& c : w_->colliders) PhysicsAccess::id(*c->c) = 0, PhysicsAccess::system(*c->c) = nullptr;
    // With the system pointer null, a later on_disable or destructor of the body does not call
    // into the freed system.
    for (auto& b : w_->bodies) PhysicsAccess::id(*b->rb) = 0, PhysicsAccess::system(*b->rb) = nullptr;
}

void PhysicsSystem::set_layers_collide(int a, int b, bool collide) {
    // Layers wrap into 0..31, so 32 means layer 0.
    a &= 31, b &= 31;
    if (layers_collide(a, b) == collide) return;
    if (collide) layer_rows_[a] |= Layers::mask(b), layer_rows_[b] |= Layers::mask(a);
    else layer_rows_[a] &= ~Layers::mask(b), layer_rows_[b] &= ~Layers::mask(a);
    // Bullet takes group and mask when an object is added, so objects already in the world keep
    // the old rows until the next Structure::run adds them again.
    w_->rebuild_all = true;
}

bool PhysicsSystem::layers_collide(int a, int b) const { return (layer_rows_[a & 31] & Layers::mask(b)) != 0; }

// ---- registration -----------------------------------------------------------

namespace {

// Takes the body out of the world and cuts its links to its colliders, whose shapes stay in their
// own slots. The body goes before the compound it points to, and clearing 'built' makes the next
// Structure::run build it again.
void teardown_body(PhysicsSystem::World& w, BodySlot& b) {
    if (b.body) w.world.removeRigidBody(b.body.get());
    b.body.reset();
    b.compound.reset();
    for (ColliderSlot* s : b.solids) s->in_body = nullptr, s->child_index = -1;
    b.solids.clear();
    b.built = false;
}

// Drops all that was built for the collider but keeps the slot. A body holding the shape is torn
// down first, since it points at that shape directly or through its compound; then the object goes
// before its motion state and shape.
void teardown_collider(PhysicsSystem::World& w, ColliderSlot& s) {
    if (s.in_body) teardown_body(w, *s.in_body);
    if (s.object) w.world.removeCollisionObject(s.object.get());
    s.object.reset();
    s.motion.reset();
    s.shape.reset();
    s.built = false;
}

}  // namespace

// Only makes the slot; the Bullet object is built by the next Structure::run. An id of 0 means not
// registered, so adding twice does nothing. Slots live on the heap, so pointers to them hold while
// the vector grows.
void PhysicsSystem::add(Collider& c) {
    if (PhysicsAccess::id(c)) return;
    auto slot = std::make_unique<ColliderSlot>();
    slot->c = &c;
    slot->id = w_->next_id++;
    PhysicsAccess::id(c) = slot->id;
    PhysicsAccess::system(c) = this;
    w_->collider_by_id[slot->id] = slot.get();
    w_->colliders.push_back(std::move(slot));
}

// Clears the id first, so a second call returns at once, and takes the collider out of the world
// and the pair records before its slot is freed.
void PhysicsSystem::remove(Collider& c) {
    uint32_t id = PhysicsAccess::id(c);
    if (!id) return;
    PhysicsAccess::id(c) = 0;
    auto it = std::find_if(w_->colliders.begin(), w_->colliders.end(), [&](auto& s) { return s->id == id; });
    if (it == w_->colliders.end()) return;
    teardown_collider(*w_, **it);
    w_->trigger_pairs.forget(id);
    w_->collision_pairs.forget(id);
    w_->collider_by_id.erase(id);
    w_->colliders.erase(it);
}

void PhysicsSystem::add(RigidBody& b) {
    if (PhysicsAccess::id(b)) return;
    auto slot = std::make_unique<BodySlot>();
    slot->rb = &b;
    slot->id = w_->next_id++;
    PhysicsAccess::id(b) = slot->id;
    PhysicsAccess::system(b) = this;
    // Keyed by object, so resolve_owner can find a body while walking up the parents.
    w_->body_by_object[&b.object()] = slot.get();
    w_->bodies.push_back(std::move(slot));
}

void PhysicsSystem::remove(RigidBody& b) {
    uint32_t id = PhysicsAccess::id(b);
    if (!id) return;
    PhysicsAccess::id(b) = 0;
    auto it = std::find_if(w_->bodies.begin(), w_->bodies.end(), [&](auto& s) { return s->id == id; });
    if (it == w_->bodies.end()) return;
    teardown_body(*w_, **it);
    // These pointers would dangle once the slot is freed; the next Structure::run resolves the
    // owners again.
    for (auto& c : w_->colliders)
        if (c->owner == it->get()) c->owner = nullptr;
    auto bo = w_->body_by_object.find(&b.object());
    // A later body on the same object may have taken the entry, so it is erased only while it
    // still points at this slot.
    if (bo != w_->body_by_object.end() && bo->second == it->get()) w_->body_by_object.erase(bo);
    w_->bodies.erase(it);
}

void PhysicsSystem::scene_unloading(Engine&) {
    // The scene's colliders leave one by one as their objects go; no exit is
    // told for pairs that end that way, and nothing pending is delivered.
    w_->events.clear();
}

std::vector<Collider*> PhysicsSystem::colliders() const {
    std::vector<Collider*> out;
    for (auto& c : w_->colliders) out.push_back(c->c);
    return out;
}

std::vector<SphereCollider*> PhysicsSystem::sphere_colliders() const {
    std::vector<SphereCollider*> out;
    for (auto& c : w_->colliders)
        if (c->c->kind() == Collider::Kind::Sphere) out.push_back(static_cast<SphereCollider*>(c->c));
    return out;
}

std::vector<RigidBody*> PhysicsSystem::bodies() const {
    std::vector<RigidBody*> out;
    for (auto& b : w_->bodies) out.push_back(b->rb);
    return out;
}

// ---- structure ----------------------------------------------------------------

namespace {

// Brings the Bullet objects in line with the components. Each collider's ShapeKey is compared with
// the one it was built from, and only what differs is torn down and built anew; plain movement is
// left to push_poses. 'rows' holds the collision mask of each of the 32 layers.
struct Structure {
    PhysicsSystem::World& w;
    const uint32_t* rows;

    // The nearest registered body wins, starting at the collider's own object, so a child with its
    // own body keeps its colliders from the parent's body.
    BodySlot* resolve_owner(const Collider& c) const {
        for (const GameObject* o = &c.object(); o; o = o->parent()) {
            auto it = w.body_by_object.find(o);
            if (it != w.body_by_object.end()) return it->second;
        }
        return nullptr;
    }

    // Gathers the values that force a rebuild when they change. The world position is left out, or
    // each move would rebuild the object.
    ShapeKey key_of(const ColliderSlot& s) const {
        const Collider& c = *s.c;
        ShapeKey k;
        k.kind = int(c.kind());
        k.dims = c.dimensions();
        k.scale = c.object().transform().lossy_scale();
        k.center = c.center;
        k.trigger = c.is_trigger;
        k.layer = c.object().layer() & 31;
        k.friction = c.material.friction;
        k.restitution = c.material.restitution;
        if (s.owner) {
            // The owner is kept by id, not by pointer, so a new body whose slot reuses an old
            // address still counts as a change.
            k.owner = s.owner->id;
            k.owner_kinematic = s.owner->rb->is_kinematic;
        }
        return k;
    }

    // True when the shape goes into its body's Bullet object; other colliders get an object of
    // their own. It reads s.key, so the key must be up to date before the call.
    static bool part_of_dynamic_body(const ColliderSlot& s) {
        return s.key.owner != 0 && !s.key.owner_kinematic && !s.key.trigger;
    }

    // Builds one of three things: a plain collision object without contact response for a trigger,
    // a kinematic body with a motion state, or a static body. The pose is stored so that
    // push_poses acts only when the object moves.
    void build_own_object(ColliderSlot& s) {
        Pose p = collider_world_pose(*s.c);
        s.pose = p;
        btTransform tr = p.bt();
        int group = int(Layers::mask(s.key.layer)), mask = int(rows[s.key.layer]);
        if (s.key.trigger) {
            s.object = std::make_unique<btCollisionObject>();
            s.object->setCollisionShape(s.shape.get());
            s.object->setCollisionFlags(s.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            s.object->setWorldTransform(tr);
            s.object->setInterpolationWorldTransform(tr);
            s.object->forceActivationState(DISABLE_DEACTIVATION);
            s.object->setUserIndex(kColliderSlot);
            s.object->setUserPointer(&s);
            // Triggers pair with nothing in the solver; their own contact test finds what they hold.
            w.world.addCollisionObject(s.object.get(), 0, 0);
            return;
        }
        bool kinematic = s.kinematic();
        if (kinematic) s.motion = std::make_unique<btDefaultMotionState>(tr);
        // Mass 0 tells Bullet that forces and contacts do not move this body.
        btRigidBody::btRigidBodyConstructionInfo info(0, s.motion.get(), s.shape.get());
        info.m_startWorldTransform = tr;
        info.m_friction = s.key.friction;
        info.m_restitution = s.key.restitution;
        auto body = std::make_unique<btRigidBody>(info);
        if (kinematic) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Bullet skips sleeping bodies when it reads kinematic motion states, so this one must
            // never fall asleep.
            body->forceActivationState(DISABLE_DEACTIVATION);
        }
        body->setUserIndex(kColliderSlot);
        body->setUserPointer(&s);
        w.world.addRigidBody(body.get(), group, mask);
        s.object = std::move(body);
    }

    // Builds the Bullet body from the solid colliders it owns, whose shapes must exist by now. A
    // kinematic body is only marked as built, so it is not tried again on each pass.
    void build_body(BodySlot& b) {
        RigidBody& rb = *b.rb;
        b.built = true;
        if (b.kinematic) return;  // its colliders are kinematic objects of their own
        std::vector<ColliderSlot*> solids;
        for (auto& c : w.colliders)
            if (c->owner == &b && part_of_dynamic_body(*c) && c->shape && c->key.kind != int(Collider::Kind::Plane))
                solids.push_back(c.get());
        Pose bp = object_pose(rb.object());
        btTransform btp = bp.bt();
        btCollisionShape* shape = nullptr;
        // One centred collider on the body's own object needs no offset, so its shape is used
        // without a compound. The shape can then stay convex, which the continuous sweep below
        // requires.
        bool direct = solids.size() == 1 && &solids[0]->c->object() == &rb.object() && solids[0]->c->center == Vec3{};
        if (direct) {
            shape = solids[0]->shape.get();
            solids[0]->pose = {};
        } else {
            b.compound = std::make_unique<btCompoundShape>(true, int(solids.size()));
            btTransform inv = btp.inverse();
            for (ColliderSlot* s : solids) {
                // The collider's pose seen from the body: with no rotation, a body at x = 10 and a
                // collider at x = 12 give a local x of 2.
                btTransform local = inv * collider_world_pose(*s->c).bt();
                s->pose = {to_vec(local.getOrigin()), to_quat(local.getRotation())};
                b.compound->addChildShape(local, s->shape.get());
            }
            shape = b.compound.get();
        }
        float mass = rb.safe_mass();
        // Stand-alone inertia for a body without solids; with zero inertia Bullet would not let
        // torque turn it. Mass 2 gives 0.2 on each axis.
        btVector3 inertia(mass * 0.1f, mass * 0.1f, mass * 0.1f);
        if (!solids.empty()) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = btp;
        if (!solids.empty()) {
            // A Bullet body has a single friction and restitution, so the first solid's material
            // serves for all of them.
            info.m_friction = solids[0]->key.friction;
            info.m_restitution = solids[0]->key.restitution;
        }
        // There is no motion state: pull_bodies reads the pose from the body itself. The new body
        // needs no velocity either, as push_dynamics writes the component's velocity before each
        // step.
        b.body = std::make_unique<btRigidBody>(info);
        // Without this flag, adding the body to the world would replace its gravity with the
        // world's.
        b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.body->forceActivationState(DISABLE_DEACTIVATION);
        // Drag is applied in push_dynamics; damping here would slow the body a second time.
        b.body->setDamping(0, 0);
        if (rb.continuous) {
            if (shape->isConvex()) {
                float r = inner_radius(*shape);
                // With an inner radius of 0.5 the sweep starts once a step moves the body more
                // than 0.25, using a sphere of radius 0.45 that fits inside the shape.
                b.body->setCcdMotionThreshold(r * 0.5f);
                b.body->setCcdSweptSphereRadius(r * 0.9f);
            } else if (!b.warned_ccd) {
                b.warned_ccd = true;
                log::warning("continuous collision needs one centred collider on the body's own object: '" +
                             rb.object().name() + "'");
            }
        }
        b.body->setUserIndex(kBodySlot);
        b.body->setUserPointer(&b);
        int layer = rb.object().layer() & 31;
        w.world.addRigidBody(b.body.get(), int(Layers::mask(layer)), int(rows[layer]));
        // The index matches the order in which the children were added to the compound; slot_for
        // and updateChildTransform rely on it.
        for (size_t i = 0; i < solids.size(); ++i) solids[i]->in_body = &b, solids[i]->child_index = int(i);
        b.solids = std::move(solids);
        // Records the pose as already known, so push_poses does not take the new body for one
        // moved by code.
        b.written = bp;
    }

    // The order matters: keys and owners first, then bodies whose settings or solids changed are
    // torn down, then shapes are made, and bodies come last because they take those shapes.
    void run() {
        if (w.rebuild_all) {
            w.rebuild_all = false;
            for (auto& b : w.bodies) teardown_body(w, *b);
            for (auto& c : w.colliders) teardown_collider(w, *c);
        }
        for (auto& b : w.bodies) b->solid_ids.clear();  // reused below as this step's list
        std::vector<ColliderSlot*> dirty;
        for (auto& sp : w.colliders) {
            ColliderSlot& s = *sp;
            s.owner = resolve_owner(*s.c);
            ShapeKey k = key_of(s);
            if (!s.built || !(k == s.key)) {
                // This also tears down a body that held the old shape, so that body is rebuilt
                // below.
                teardown_collider(w, s);
                s.key = k;
                dirty.push_back(&s);
            }
            // Collected in the order of w.colliders, the same order build_body uses, so comparing
            // the two id lists finds solids that joined or left.
            if (part_of_dynamic_body(s) && s.key.kind != int(Collider::Kind::Plane)) s.owner->solid_ids.push_back(s.id);
        }
        for (auto& bp : w.bodies) {
            BodySlot& b = *bp;
            const RigidBody& rb = *b.rb;
            std::vector<uint32_t> built_ids;
            for (ColliderSlot* s : b.solids) built_ids.push_back(s->id);
            if (b.built &&
                (b.mass != rb.mass || b.kinematic != rb.is_kinematic || b.continuous != rb.continuous ||
                 built_ids != b.solid_ids))
                teardown_body(w, b);
            b.mass = rb.mass;
            b.kinematic = rb.is_kinematic;
            b.continuous = rb.continuous;
        }
        for (ColliderSlot* s : dirty) {
            s->shape = make_shape(*s->c, s->key.scale);
            s->built = true;
            if (part_of_dynamic_body(*s)) {
                if (s->key.kind == int(Collider::Kind::Plane))
                    log::warning("a plane collider cannot move with a body: '" + s->c->object().name() + "'");
                continue;  // the body's shape holds it
            }
            build_own_object(*s);
        }
        for (auto& b : w.bodies)
            if (!b->built) build_body(*b);
    }
};

}  // namespace

// ---- transforms in and out --------------------------------------------------------

namespace {

// Hands moved transforms to Bullet: first colliders with their own object, then children inside a
// compound, then bodies. Poses are compared exactly with the last ones written, so unmoved objects
// cost no Bullet update.
void push_poses(PhysicsSystem::World& w) {
    for (auto& sp : w.colliders) {
        ColliderSlot& s = *sp;
        if (s.object) {
            Pose p = collider_world_pose(*s.c);
            if (p == s.pose) continue;
            s.pose = p;
            btTransform tr = p.bt();
            if (s.motion) s.motion->setWorldTransform(tr);  // the step derives the kinematic velocity
            else s.object->setInterpolationWorldTransform(tr);
            s.object->setWorldTransform(tr);
            // The world does not refresh all bounds by itself, so without this call a moved static
            // collider would still be found at its old place.
            w.world.updateSingleAabb(s.object.get());
        } else if (s.in_body && s.in_body->compound && &s.c->object() != &s.in_body->rb->object()) {
            // A collider on a child object that moved within its body.
            btTransform local = object_pose(s.in_body->rb->object()).bt().inverse() * collider_world_pose(*s.c).bt();
            Pose lp{to_vec(local.getOrigin()), to_quat(local.getRotation())};
            if (lp == s.pose) continue;
            s.pose = lp;
            // The last argument recomputes the compound's bounds for the moved child.
            s.in_body->compound->updateChildTransform(s.child_index, local, true);
        }
    }
    for (auto& bp : w.bodies) {
        BodySlot& b = *bp;
        if (!b.body) continue;
        Pose now = object_pose(b.rb->object());
        // pull_bodies stores the pose after each step, so a difference here means that code moved
        // the object.
        if (now == b.written) continue;
        // Moved by code since the last step: the body jumps there and keeps its velocity.
        b.written = now;
        b.body->setCenterOfMassTransform(now.bt());
        b.body->setInterpolationWorldTransform(now.bt());
        w.world.updateSingleAabb(b.body.get());
    }
}

// Loads each body for the coming step. The component's velocity is the one that counts: it is
// written over Bullet's each time, after pending accelerations and drag.
void push_dynamics(PhysicsSystem::World& w, Vec3 gravity, float dt) {
    for (auto& bp : w.bodies) {
        BodySlot& b = *bp;
        if (!b.body) continue;
        RigidBody& rb = *b.rb;
        RigidBody::Pending& pending = PhysicsAccess::pending(rb);
        Vec3 v = rb.velocity() + pending.acceleration * dt;
        Vec3 av = rb.angular_velocity() + pending.angular_accel * dt;
        // From 10 with acceleration 5, drag 1 and dt 0.02, v becomes 10.1 / 1.02 = 9.90. Clamping
        // at 0 keeps a negative drag from speeding the body up.
        v *= 1.f / (1.f + std::max(rb.drag, 0.f) * dt);
        av *= 1.f / (1.f + std::max(rb.angular_drag, 0.f) * dt);
        b.body->setLinearVelocity(to_bt(v));
        b.body->setAngularVelocity(to_bt(av));
        if (pending.torque != Vec3{}) b.body->applyTorque(to_bt(pending.torque));
        // An impulse changes Bullet's angular velocity at once, so it must follow
        // setAngularVelocity, which would overwrite it.
        if (pending.torque_impulse != Vec3{}) b.body->applyTorqueImpulse(to_bt(pending.torque_impulse));
        // Cleared after use, so a force acts for one step and must be added again to last.
        pending = {};
        b.body->setGravity(rb.use_gravity ? to_bt(gravity) : btVector3(0, 0, 0));
        // The velocity on entering the step, before gravity and contacts change it.
        b.step_velocity = v;
    }
}

// Writes the results back. Dynamic bodies take pose and velocities from Bullet; kinematic ones
// keep the pose their object has, and their velocity comes from how far it moved since the last
// step.
void pull_bodies(PhysicsSystem::World& w, float dt) {
    for (auto& bp : w.bodies) {
        BodySlot& b = *bp;
        RigidBody& rb = *b.rb;
        Transform& t = rb.object().transform();
        if (b.body) {
            const btTransform& tr = b.body->getWorldTransform();
            t.set_position(to_vec(tr.getOrigin()));
            t.set_rotation(to_quat(tr.getRotation()));
            // Read back through the transform, so rounding on the way in does not look like a move
            // by code in push_poses.
            b.written = object_pose(rb.object());
            PhysicsAccess::velocity(rb) = to_vec(b.body->getLinearVelocity());
            PhysicsAccess::angular_velocity(rb) = to_vec(b.body->getAngularVelocity());
            w.world.updateSingleAabb(b.body.get());
        } else if (b.kinematic) {
            Pose now = object_pose(rb.object());
            // The first step has no earlier pose to compare with. After that, a move of 0.1 in
            // 0.02 s gives 5 units per second.
            if (b.has_previous) {
                PhysicsAccess::velocity(rb) = (now.position - b.previous.position) / dt;
                PhysicsAccess::angular_velocity(rb) = angular_velocity_between(b.previous.rotation, now.rotation, dt);
            }
            b.previous = now;
            b.has_previous = true;
            b.step_velocity = rb.velocity();
        }
    }
}

// Triggers on moving objects follow the poses the step just wrote.
void push_trigger_poses(PhysicsSystem::World& w) {
    for (auto& sp : w.colliders) {
        ColliderSlot& s = *sp;
        if (!s.object || !s.key.trigger || !s.moving()) continue;
        Pose p = collider_world_pose(*s.c);
        if (p == s.pose) continue;
        s.pose = p;
        s.object->setWorldTransform(p.bt());
        s.object->setInterpolationWorldTransform(p.bt());
        w.world.updateSingleAabb(s.object.get());
    }
}

}  // namespace

void detect_contacts(PhysicsSystem::World& w, const uint32_t* layer_rows);
void dispatch_contacts(PhysicsSystem::World& w);

// The structure comes first, since push_poses needs the objects it builds. When nothing has
// changed, a repeated call rebuilds and moves nothing.
void PhysicsSystem::sync_transforms() {
    Structure{*w_, layer_rows_}.run();
    push_poses(*w_);
}

void PhysicsSystem::step(float dt) {
    // Written this way round so that NaN is refused along with zero and negative values; later
    // code divides by dt.
    if (!(dt > 0)) return;
    sync_transforms();
    push_dynamics(*w_, gravity_, dt);
    // With 0 substeps Bullet takes a single step of exactly dt, instead of splitting time into
    // ticks of its own and interpolating between them.
    w_->world.stepSimulation(dt, 0, dt);
    pull_bodies(*w_, dt);
    // Must follow pull_bodies, which moves the objects these triggers hang on, and precede the
    // contact detection.
    push_trigger_poses(*w_);
    detect_contacts(*w_, layer_rows_);
    dispatch_contacts(*w_);
}

}  // namespace engine
