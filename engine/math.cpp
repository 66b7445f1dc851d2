/*
 * Builds rotations from an axis and an angle or from Euler angles in degrees, and turns a rotation
 * back into Euler degrees.
 */
#include "engine/math.hpp"

namespace engine {
namespace {
constexpr float kDeg = 3.14159265358979f / 180.f;
}

Quat Quat::axis_angle(Vec3 axis, float degrees) {
    Vec3 a = axis.normalized();
    float h = degrees * kDeg * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::euler(float dx, float dy, float dz) {
    return axis_angle({0, 1, 0}, dy) * axis_angle({1, 0, 0}, dx) * axis_angle({0, 0, 1}, dz);
}

Vec3 Quat::euler_angles() const {
    // Inverse of Y * X * Z.
    float sinx = 2.f * (w * x - y * z);
    // Rounding can push sinx just past 1, where asin gives NaN, so from there on the angle is
    // pinned to 90 with the sign of sinx.
    float ax = std::abs(sinx) >= 1.f ? std::copysign(90.f, sinx) : std::asin(sinx) / kDeg;
    float ay = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y)) / kDeg;
    float az = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z)) / kDeg;
    auto wrap = [](float d) { return d < 0 ? d + 360.f : d; };
    return {wrap(ax), wrap(ay), wrap(az)};
}

}  // namespace engine
