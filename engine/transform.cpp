/*
 * Works out world values by recursing through the parents, and turns world values given by the
 * caller back into local ones. The world setters apply the inverse of the parent, not of the
 * object itself, and translate and look_at go through those setters, so they work at any depth.
 */
#include "engine/transform.hpp"

#include "engine/game_object.hpp"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->transform_point(pos_) : pos_;
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * rot_ : rot_;
}

Vec3 Transform::lossy_scale() const {
    Transform* p = parent();
    return p ? scale(p->lossy_scale(), scale_) : scale_;
}

// Scale, then rotate, then move; inverse_transform_point undoes these in reverse order.
Vec3 Transform::transform_point(Vec3 local) const { return position() + rotation() * scale(lossy_scale(), local); }

Vec3 Transform::inverse_transform_point(Vec3 world) const {
    Vec3 s = lossy_scale();
    Vec3 v = rotation().inverse() * (world - position());
    // An axis scaled to 0 cannot be undone, so it gives 0 rather than infinity.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

void Transform::set_position(Vec3 world) {
    Transform* p = parent();
    pos_ = p ? p->inverse_transform_point(world) : world;
}

void Transform::set_rotation(Quat world) {
    Transform* p = parent();
    rot_ = (p ? p->rotation().inverse() * world : world).normalized();
}

void Transform::translate(Vec3 d, bool world_space) { set_position(position() + (world_space ? d : rotation() * d)); }

void Transform::rotate(Vec3 euler_degrees) { rot_ = (rot_ * Quat::euler(euler_degrees)).normalized(); }

void Transform::look_at(Vec3 target, Vec3 up) {
    Vec3 f = (target - position()).normalized();
    // With the target at the object's own position there is no direction to face, so the rotation
    // stays.
    if (f.sqr_length() < 1e-12f) return;
    Vec3 r = cross(up, f).normalized();
    // Looking straight along up leaves no sideways direction, so the x axis stands in.
    if (r.sqr_length() < 1e-12f) r = {1, 0, 0};
    Vec3 u = cross(f, r);
    // Rotation matrix with columns r, u, f to a quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quat q;
    // The branch is picked so that the component taken from the root is not near 0, as the others
    // are divided by s. With no rotation tr is 3, s is 4 and w is 1.
    if (tr > 0) {
        float s = std::sqrt(tr + 1.f) * 2.f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    set_rotation(q.normalized());
}

}  // namespace engine
