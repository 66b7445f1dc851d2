#pragma once
// Developer scenes that show what the engine draws.
namespace engine {
class Scene;
}

namespace penalti {
void build_demo_engine(engine::Scene& scene);
// A canvas with every widget kind, a sprite sheet animation and texts in the three languages.
void build_demo_widgets(engine::Scene& scene);
void build_demo_physics(engine::Scene& scene);  // the goal, a ball and the 3D view
}  // namespace penalti
