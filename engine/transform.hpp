/*
 * Stores only values relative to the parent and works out world values from the parent chain at
 * each call. Nothing is cached, so moving a parent moves its children without any update step, but
 * world getters cost more the deeper the object sits.
 */
#pragma once
// Position, rotation and scale of a GameObject relative to its parent.
#include "engine/math.hpp"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 local_position() const { return pos_; }
    Quat local_rotation() const { return rot_; }
    Vec3 local_scale() const { return scale_; }
    void set_local_position(Vec3 p) { pos_ = p; }
    void set_local_rotation(Quat q) { rot_ = q.normalized(); }
    void set_local_scale(Vec3 s) { scale_ = s; }
    Vec3 local_euler_angles() const { return rot_.euler_angles(); }
    void set_local_euler_angles(Vec3 deg) { rot_ = Quat::euler(deg); }

    Vec3 position() const;
    Quat rotation() const;
    // Multiplies the scales axis by axis and ignores rotation between levels, so it is only
    // approximate under an unevenly scaled parent when the child is turned.
    Vec3 lossy_scale() const;
    void set_position(Vec3 world);
    void set_rotation(Quat world);
    Vec3 euler_angles() const { return rotation().euler_angles(); }
    void set_euler_angles(Vec3 deg) { set_rotation(Quat::euler(deg)); }

    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;
    Vec3 transform_direction(Vec3 local) const { return rotation() * local; }
    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    // Moves along the object's own axes (or the world's).
    void translate(Vec3 delta, bool world_space = false);
    // Turns about the object's own axes, since the new rotation is multiplied on the right.
    void rotate(Vec3 euler_degrees);
    void look_at(Vec3 target, Vec3 up = Vec3::up());

    GameObject& object() const { return *owner_; }
    Transform* parent() const;

private:
    // Not owned; it must outlive this Transform, as the parent is found through it.
    GameObject* owner_;
    Vec3 pos_;
    Quat rot_;
    Vec3 scale_ = Vec3::one();
};

}  // namespace engine
