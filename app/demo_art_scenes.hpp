#pragma once
// Gallery scenes of the drawn art: figures, crests and kits, stadiums.
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/renderer.hpp"
#include "engine/resources.hpp"
#include "engine/system.hpp"

namespace engine {
class Scene;
}

namespace penalti {

// Pictures laid out by hand: each cell stacks its layers in one box, with an optional caption.
class SpriteGrid : public engine::Component {
public:
    struct Layer {
        engine::SpritePtr sprite;
        engine::Color tint = engine::Color::white();
        bool fill = false;  // stretch over the box instead of keeping the aspect ratio
    };
    struct Cell {
        engine::Rect box;  // pixels
        std::vector<Layer> layers;
        std::string caption;
        engine::Color panel = engine::Color::clear();
    };
    std::vector<Cell> cells;
};

// Draws every SpriteGrid after the plain shapes.
class SpriteGridSystem : public engine::System {
public:
    int priority() const override { return 110; }
    void render(engine::Engine& e, engine::Renderer& r) override;
};

void build_demo_figures(engine::Scene& scene);
void build_demo_crests(engine::Scene& scene);
void build_demo_stadium(engine::Scene& scene);

}  // namespace penalti
