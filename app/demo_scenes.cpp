#include "app/demo_scenes.hpp"

#include "engine/engine.hpp"
#include "engine/shapes.hpp"

namespace penalti {
namespace {
// Moves a bar across the screen so a screenshot shows time passing.
class DemoSweep : public engine::Component {
public:
    engine::ShapeRect* bar = nullptr;
    void update() override {
        float t = float(engine::time().time);
        bar->area.x = 0.1f + 0.6f * (0.5f + 0.5f * std::sin(t * 2.f));
    }
};
}  // namespace

void build_demo_engine(engine::Scene& scene) {
    auto& bg = scene.object("Background").add<engine::ShapeRect>();
    bg.area = {0, 0, 1, 1};
    bg.color = engine::Color::rgb8(22, 110, 52);
    auto& stripe = scene.object("Stripe").add<engine::ShapeRect>();
    stripe.area = {0, 0.45f, 1, 0.1f};
    stripe.color = engine::Color::rgb8(30, 130, 62);
    auto& title = scene.object("Title").add<engine::ShapeText>();
    title.area = {0, 0.1f, 1, 0.1f};
    title.text = "Penalti";
    title.style.size = 0.08f;
    title.style.bold = true;
    auto& sub = scene.object("Subtitle").add<engine::ShapeText>();
    sub.area = {0, 0.2f, 1, 0.06f};
    sub.text = "Pênalti · Penal · Penalty — emoção";
    sub.style.size = 0.03f;
    auto& bar = scene.object("Bar").add<engine::ShapeRect>();
    bar.area = {0.1f, 0.7f, 0.2f, 0.05f};
    bar.color = engine::Color::rgb8(250, 210, 40);
    scene.object("Sweep").add<DemoSweep>().bar = &bar;
}

}  // namespace penalti
