// Bullet shapes for the engine's colliders, sized by the object's scale.
#include <algorithm>
#include <cmath>

#include "engine/game_object.hpp"
#include "engine/physics/bullet_world.hpp"

namespace engine {
namespace {

// Drops the sign, so a mirrored object with scale -2 gets the same shape as one with scale 2.
Vec3 abs3(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float axis_of(Vec3 v, int axis) { return axis == 0 ? v.x : (axis == 2 ? v.z : v.y); }
float max_other_axes(Vec3 v, int axis) {
    return axis == 0 ? std::max(v.y, v.z) : (axis == 2 ? std::max(v.x, v.y) : std::max(v.x, v.z));
}

// Bullet keeps a margin inside boxes and cylinders; thin shapes need a thin one.
template <class S>
void fit_margin(S& shape, float smallest_half) {
    // The margin is a fifth of the smallest half size, held between 0.0005 and 0.04: a half size
    // of 0.05 gives 0.01, while 0.5 would give 0.1 and is cut to 0.04.
    shape.setMargin(std::min(0.04f, std::max(0.0005f, smallest_half * 0.2f)));
}

}  // namespace

std::unique_ptr<btCollisionShape> make_shape(const Collider& c, Vec3 scale) {
    Vec3 s = abs3(scale);
    switch (c.kind()) {
        case Collider::Kind::Box: {
            // The qualified name is needed because the parameter called scale hides the function.
            // Bullet takes half extents, hence the 0.5.
            Vec3 half = engine::scale(abs3(static_cast<const BoxCollider&>(c).size), s) * 0.5f;
            // A size or scale of zero would give a box with no thickness, so each half extent is
            // at least 1e-4.
            half = {std::max(half.x, 1e-4f), std::max(half.y, 1e-4f), std::max(half.z, 1e-4f)};
            auto box = std::make_unique<btBoxShape>(to_bt(half));
            fit_margin(*box, std::min({half.x, half.y, half.z}));
            return box;
        }
        case Collider::Kind::Sphere: {
            // A sphere cannot stretch, so the largest scale component sets its radius, as in
            // SphereCollider::world_radius.
            float r = std::fabs(static_cast<const SphereCollider&>(c).radius) * std::max({s.x, s.y, s.z});
            return std::make_unique<btSphereShape>(std::max(r, 1e-4f));
        }
        case Collider::Kind::Capsule: {
            auto& cap = static_cast<const CapsuleCollider&>(c);
            int axis = std::clamp(cap.direction, 0, 2);
            float r = std::max(std::fabs(cap.radius) * max_other_axes(s, axis), 1e-4f);
            // Bullet's capsule height runs between the cap centres, while the collider's is end to
            // end. Radius 0.5 and height 2 give 1; height 0.8 would give -0.2 and becomes 0, which
            // leaves a sphere.
            float h = std::max(std::fabs(cap.height) * axis_of(s, axis) - 2 * r, 0.f);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
            return std::make_unique<btCapsuleShape>(r, h);
        }
        case Collider::Kind::Cylinder: {
            auto& cyl = static_cast<const CylinderCollider&>(c);
            int axis = std::clamp(cyl.direction, 0, 2);
            float r = std::max(std::fabs(cyl.radius) * max_other_axes(s, axis), 1e-4f);
            float hh = std::max(std::fabs(cyl.height) * axis_of(s, axis) * 0.5f, 1e-4f);
            std::unique_ptr<btCylinderShape> shape;
            // The half height goes in the slot of the cylinder's own axis and the radius in the
            // other two.
            if (axis == 0) shape = std::make_unique<btCylinderShapeX>(btVector3(hh, r, r));
            else if (axis == 2) shape = std::make_unique<btCylinderShapeZ>(btVector3(r, r, hh));
            else shape = std::make_unique<btCylinderShape>(btVector3(r, hh, r));
            fit_margin(*shape, std::min(r, hh));
            return shape;
        }
        // Scale plays no part here: the plane passes through the local origin facing local up, and
        // the object's pose places it.
        case Collider::Kind::Plane: return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
    }
    return nullptr;
}

Pose collider_world_pose(const Collider& c) {
    const Transform& t = c.object().transform();
    // The scale moves the centre offset but is not part of the pose, since make_shape has already
    // put it into the dimensions.
    return {t.transform_point(c.center), t.rotation()};
}

float inner_radius(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: return static_cast<const btSphereShape&>(shape).getRadius();
        case BOX_SHAPE_PROXYTYPE: {
            btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            return std::min({h.x(), h.y(), h.z()});
        }
        case CAPSULE_SHAPE_PROXYTYPE: return static_cast<const btCapsuleShape&>(shape).getRadius();
        case CYLINDER_SHAPE_PROXYTYPE: {
            btVector3 h = static_cast<const btCylinderShape&>(shape).getHalfExtentsWithMargin();
            return std::min({h.x(), h.y(), h.z()});
        }
        // Other shapes, such as a compound, have no simple inner size, so half the bounding radius
        // is used as an estimate.
        default: {
            btVector3 c;
            btScalar r;
            shape.getBoundingSphere(c, r);
            return r * 0.5f;
        }
    }
}

}  // namespace engine
