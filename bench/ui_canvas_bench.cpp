// A canvas of 300 widgets through the headless path: layout, pointer hit tests
// and the (null) drawing pass of one frame. Target: under 2 ms of CPU per frame.
#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/paths.hpp"
#include "engine/renderer.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/ui_system.hpp"

namespace {
using namespace engine;

void build_300(Engine& e) {
    e.begin_build();
    GameObject& root = e.create("Canvas");
    ui::canvas(root);
    int made = 0;
    // Twenty panels of fifteen widgets: rows with an image, a text and a button.
    for (int p = 0; p < 20 && made < 300; ++p) {
        float y0 = float(p % 10) / 10.f, x0 = p < 10 ? 0.f : 0.5f;
        UiImage& panel = ui::image(root, "Panel" + std::to_string(p),
                                   ui::Place::fractions(x0, y0, x0 + 0.5f, y0 + 0.1f), Color::rgb8(30, 30, 30));
        ++made;
        auto& lg = panel.object().add<LayoutGroup>();
        lg.kind = LayoutKind::Horizontal;
        for (int i = 0; i < 7 && made < 300; ++i) {
            Button& b =
                ui::button(panel.object(), "Btn" + std::to_string(i), ui::Place::at({0, 0}, {0, 0}, {70, 100}), "B");
            b.add_listener([] {});
            made += 2;  // the button's image and its label
        }
        ui::text(panel.object(), "Label", ui::Place::fill(), "Pênalti", 30);
        ++made;
    }
    e.end_build();
}

void BM_Canvas300_LayoutHitAndDraw(benchmark::State& state) {
    paths::set_persistent_data(std::filesystem::temp_directory_path() / "penalti-bench");
    EngineOptions o;
    o.has_seed = true;
    o.seed = 1;
    Engine e(o);
    auto& ui = e.add_system<UiSystem>();
    build_300(e);
    e.step(1.f / 60);
    NullRenderer null(e.screen_width(), e.screen_height());
    float x = 0;
    for (auto _ : state) {
        x = x > 530 ? 0 : x + 7;
        e.input().begin_frame();
        e.input().press({x, float(int(x * 13) % 960)});
        ui.frame_begin(e);  // layout and the press's hit test
        e.input().release({x, 10});
        e.input().pointer_pressed = false;
        ui.frame_begin(e);  // layout and the release's hit test
        ui.render(e, null);
        benchmark::DoNotOptimize(ui.drawn_count());
    }
    state.counters["widgets"] = double(ui.drawn_count());
}
BENCHMARK(BM_Canvas300_LayoutHitAndDraw)->Unit(benchmark::kMicrosecond);
}  // namespace
