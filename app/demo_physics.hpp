#pragma once
// The physics demo scene's measures and its kick, for the scene's tests.
#include "engine/component.hpp"

namespace penalti::demo_physics {

constexpr float kLineX = 50;     // the goal line is the plane x = 50
constexpr float kPostZ = 7.32f;  // inner faces of the posts
constexpr float kBarY = 4.88f;   // underside of the bar
constexpr float kPostR = 0.12f;
constexpr float kBallR = 0.22f;
constexpr float kSpotX = 28;
constexpr float kNetDepth = 3.2f;

// Kicks its ball with a set velocity at the first physics step.
class DemoChute : public engine::Component {
public:
    engine::Vec3 kick{23.f, 7.f, 2.5f};
    bool kicked = false;
    void fixed_update() override;
};

}  // namespace penalti::demo_physics
