#pragma once
// Developer scenes that show what the engine draws.
namespace engine {
class Scene;
}

namespace penalti {
void build_demo_engine(engine::Scene& scene);
}
