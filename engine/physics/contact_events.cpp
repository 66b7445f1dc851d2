// Which colliders touch after a step, and telling the components of both
// objects what began or ended. Triggers are decided on the real shapes by a
// contact test of each trigger; solid contacts come from the solver's manifolds.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <algorithm>

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/physics/bullet_world.hpp"

namespace engine {
namespace {

using World = PhysicsSystem::World;

// The mask keeps the row index within 0 to 31. Only a's row is read, so the answer for (a, b)
// equals that for (b, a) only if the table is symmetric.
bool layers_meet(const uint32_t* rows, int a, int b) { return (rows[a & 31] & Layers::mask(b)) != 0; }

// Which of a trigger's neighbours count: pairs of two colliders that never move
// (no body on either) are left out, as are the colliders of the trigger's own body.
bool pair_counts(const ColliderSlot& trig, const btCollisionObject* obj, const uint32_t* rows) {
    // The trigger's own object lies inside its own bounding box, so the broadphase query can hand
    // it back.
    if (obj == trig.object.get()) return false;
    if (obj->getUserIndex() == kColliderSlot) {
        auto* o = static_cast<const ColliderSlot*>(obj->getUserPointer());
        // A static trigger still notices a collider with a body, and a moving trigger still
        // notices static ones; only the static pair is dropped.
        if (!trig.moving() && !o->moving()) return false;
        if (trig.key.owner && o->key.owner == trig.key.owner) return false;
        return layers_meet(rows, trig.key.layer, o->key.layer);
    }
    // A dynamic body may hold several colliders on different layers, so only ownership is tested
    // here. The layer test follows once the collider is known.
    if (obj->getUserIndex() == kBodySlot)
        return static_cast<const BodySlot*>(obj->getUserPointer())->id != trig.key.owner;
    return false;
}

// Bullet's contact test for the pairs the quick test below cannot take
// (planes, compound bodies): contacts at distance <= 0 only.
struct TriggerContacts : btCollisionWorld::ContactResultCallback {
    World& w;
    const ColliderSlot& trig;
    const uint32_t* rows;
    TriggerContacts(World& w_, const ColliderSlot& t, const uint32_t* r) : w(w_), trig(t), rows(r) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return pair_counts(trig, static_cast<const btCollisionObject*>(proxy->m_clientObject), rows);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // Contacts can be reported while a gap is still left between the shapes; those are not an
        // overlap.
        if (cp.getDistance() > 0) return 0;
        // Bullet may pass the two objects in either order, so the trigger is recognised by its
        // pointer, and the other side's index then picks the child collider.
        bool trig_first = w0->getCollisionObject() == trig.object.get();
        const btCollisionObject* other = trig_first ? w1->getCollisionObject() : w0->getCollisionObject();
        ColliderSlot* o = World::slot_for(other, trig_first ? i1 : i0);
        if (!o || o == &trig || !layers_meet(rows, trig.key.layer, o->key.layer)) return 0;
        // One pair can give several contacts; the repeats are dropped in ContactPairs::end_step.
        w.trigger_pairs.touch(trig.id, o->id);
        return 0;
    }
};

// Everything a trigger overlaps, on the real shapes. Two convex shapes need
// only to know whether they meet, which the distance query answers without
// working out how deep they go.
struct TriggerQuery : btBroadphaseAabbCallback {
    World& w;
    const ColliderSlot& trig;
    const uint32_t* rows;
    TriggerQuery(World& w_, const ColliderSlot& t, const uint32_t* r) : w(w_), trig(t), rows(r) {}

    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!pair_counts(trig, obj, rows)) return true;
        const btCollisionShape* a = trig.object->getCollisionShape();
        const btCollisionShape* b = obj->getCollisionShape();
        // With no child index to give, a body made of several shapes may not resolve to one
        // collider. A null result leads to the contact test below, which gets the index from the
        // contact itself.
        ColliderSlot* o = World::slot_for(obj, -1);
        if (o && a->isConvex() && b->isConvex()) {
            if (!layers_meet(rows, trig.key.layer, o->key.layer)) return true;
            auto* ca = static_cast<const btConvexShape*>(a);
            auto* cb = static_cast<const btConvexShape*>(b);
            const btTransform& ta = trig.object->getWorldTransform();
            const btTransform& tb = obj->getWorldTransform();
            btGjkEpaSolver2::sResults r;
            // The distance is measured between the shapes without their margins, so the margins
            // are added back for the comparison. With 0.04 on both sides, a distance of 0.07 still
            // touches and 0.09 is apart. A false return means no separation was found, and this
            // counts as touching.
            bool apart = btGjkEpaSolver2::Distance(ca, ta, cb, tb, tb.getOrigin() - ta.getOrigin(), r) &&
                r.distance > ca->getMarginNonVirtual() + cb->getMarginNonVirtual();
            if (!apart) w.trigger_pairs.touch(trig.id, o->id);
            return true;
        }
        TriggerContacts cb(w, trig, rows);
        w.world.contactPairTest(trig.object.get(), obj, cb);
        return true;
    }
};

// The first contact found for a pair in this step, kept until end_step tells whether the pair is
// new.
struct ContactRecord {
    uint64_t key;
    PendingEvent event;
};

// Gives the velocity from the start of the step, since by now the solver has already changed the
// current one. A collider without a body counts as standing still.
Vec3 slot_velocity(const ColliderSlot& s) {
    if (s.in_body) return s.in_body->step_velocity;
    if (s.owner) return s.owner->step_velocity;
    return {};
}

void scan_manifold(const btPersistentManifold& m, World& w, std::vector<ContactRecord>& records) {
    const btCollisionObject* o0 = m.getBody0();
    const btCollisionObject* o1 = m.getBody1();
    // Objects without contact response are not solid, so their manifolds give no collision.
    if (!o0->hasContactResponse() || !o1->hasContactResponse()) return;
    for (int i = 0; i < m.getNumContacts(); ++i) {
        const btManifoldPoint& cp = m.getContactPoint(i);
        // A point with a gap still counts if the solver pushed on it: a distance of 0.01 with an
        // impulse of 2 is a hit, with an impulse of 0 it is not.
        if (cp.getDistance() > 0 && cp.getAppliedImpulse() <= 0) continue;
        ColliderSlot* a = World::slot_for(o0, cp.m_index0);
        ColliderSlot* b = World::slot_for(o1, cp.m_index1);
        if (!a || !b || a == b) continue;
        uint64_t key = ContactPairs::key(a->id, b->id);
        // The touch comes before the duplicate check and marks the pair as touching in this step;
        // the record below is needed only once.
        w.collision_pairs.touch(a->id, b->id);
        if (std::any_of(records.begin(), records.end(), [&](auto& r) { return r.key == key; })) continue;
        // The event keeps the manifold's order of a and b, not the sorted order of the key,
        // because the normal and both velocities depend on it.
        PendingEvent e{PendingEvent::CollisionEnter,
                       a->id,
                       b->id,
                       to_vec(cp.getPositionWorldOnB()),
                       to_vec(cp.m_normalWorldOnB),
                       slot_velocity(*a),
                       slot_velocity(*b)};
        records.push_back({key, e});
    }
}

}  // namespace

// Works on the state the step left behind and only queues events; no component is called until
// dispatch_contacts. Trigger exits are queued first, then trigger enters, then collisions.
void detect_contacts(World& w, const uint32_t* rows) {
    w.trigger_pairs.begin_step();
    for (auto& s : w.colliders)
        if (s->object && s->key.trigger) {
            btVector3 lo, hi;
            // The bounding box only gathers candidates; the query then decides on the real shapes.
            s->object->getCollisionShape()->getAabb(s->object->getWorldTransform(), lo, hi);
            TriggerQuery q(w, *s, rows);
            w.world.getBroadphase()->aabbTest(lo, hi, q);
        }
    std::vector<uint64_t> began, ended;
    w.trigger_pairs.end_step(began, ended);
    for (uint64_t k : ended)
        w.events.push_back(
            {PendingEvent::TriggerExit, ContactPairs::first(k), ContactPairs::second(k), {}, {}, {}, {}});
    for (uint64_t k : began)
        w.events.push_back(
            {PendingEvent::TriggerEnter, ContactPairs::first(k), ContactPairs::second(k), {}, {}, {}, {}});

    w.collision_pairs.begin_step();
    std::vector<ContactRecord> records;
    btCollisionDispatcher& d = w.dispatcher;
    for (int i = 0; i < d.getNumManifolds(); ++i) scan_manifold(*d.getManifoldByIndexInternal(i), w, records);
    auto& predictive = w.world.predictive_manifolds();
    // Fast bodies have their contacts in this separate list, so reading only the dispatcher's
    // manifolds would miss their hits.
    for (int i = 0; i < predictive.size(); ++i) scan_manifold(*predictive[i], w, records);
    w.collision_pairs.end_step(began, ended);
    // Following the sorted list of new pairs, not the records, keeps the event order independent
    // of the manifold order. A pair that was already touching is not in it, so a ball at rest on
    // the ground is reported once.
    for (uint64_t k : began)
        for (auto& r : records)
            if (r.key == k) {
                w.events.push_back(r.event);
                break;
            }
}

namespace {

template <class F>
void tell(GameObject& target, F&& call) {
    // Index loop: a handler may add components to the object.
    for (size_t i = 0; i < target.components().size(); ++i) {
        Component* c = target.components()[i].get();
        if (!c->enabled()) continue;
        // A handler that throws is logged and the loop goes on, so one faulty component does not
        // keep the event from the others.
        try {
            call(*c);
        } catch (const std::exception& ex) {
            log::error("contact handler of '" + target.name() + "' failed: " + ex.what());
        }
    }
}

// Tells one side of a contact: the collider's object, and its body's object when that is another.
void deliver_side(World& w, const PendingEvent& e, bool side_a) {
    // Events carry ids, not pointers, because an earlier handler may have removed a collider since
    // the event was queued. An id no longer found drops the event for this side.
    ColliderSlot* self = w.find(side_a ? e.a : e.b);
    ColliderSlot* other = w.find(side_a ? e.b : e.a);
    if (!self || !other) return;
    GameObject* me = &self->c->object();
    GameObject* body_obj = self->owner ? &self->owner->rb->object() : nullptr;
    GameObject* them = &other->c->object();
    for (GameObject* target : {me, body_obj == me ? nullptr : body_obj}) {
        if (!target) continue;
        // Re-read both sides: the last handler may have destroyed or disabled them.
        if (!w.find(self->id) || !w.find(other->id)) return;
        if (target->destroyed() || them->destroyed() || !target->active_in_hierarchy()) continue;
        switch (e.type) {
            case PendingEvent::TriggerEnter: tell(*target, [&](Component& c) { c.on_trigger_enter(*them); }); break;
            case PendingEvent::TriggerExit: tell(*target, [&](Component& c) { c.on_trigger_exit(*them); }); break;
            case PendingEvent::CollisionEnter: {
                Collision col;
                col.other = them;
                col.point = e.point;
                // The stored normal points from b towards a, so it is turned for side b: both
                // receivers see it point from the other object towards themselves.
                col.normal = side_a ? e.normal : -e.normal;
                // Own velocity minus the other's: with a at 5 and b at 2 along one axis, a is told
                // 3 and b is told -3.
                col.relative_velocity = side_a ? e.velocity_a - e.velocity_b : e.velocity_b - e.velocity_a;
                tell(*target, [&](Component& c) { c.on_collision_enter(col); });
                break;
            }
        }
    }
}

}  // namespace

void dispatch_contacts(World& w) {
    std::vector<PendingEvent> events;
    // The queue is emptied before any handler runs, so an event queued during delivery waits for
    // the next dispatch and cannot disturb this loop.
    events.swap(w.events);
    for (const PendingEvent& e : events) {
        deliver_side(w, e, true);
        deliver_side(w, e, false);
    }
}

}  // namespace engine
