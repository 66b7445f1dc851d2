// The loop's own cost per frame: 1,000 objects, each with a per-frame component.
// Target: under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/paths.hpp"

namespace {
struct Spinner : engine::Component {
    float angle = 0;
    void update() override { angle += engine::time().delta * 90.f; }
};
}  // namespace

static void BM_LoopFrame1000Objects(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "penalti-bench-loop";
    engine::EngineOptions o;
    o.data_dir = dir;
    o.has_seed = true;
    engine::Engine e(o);
    for (int i = 0; i < 1000; ++i) {
        auto& obj = e.create("Obj" + std::to_string(i));
        obj.create_child("Child");
        obj.add<Spinner>();
    }
    e.step(1.f / 60);
    for (auto _ : state) {
        e.input().begin_frame();
        e.step(1.f / 60);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoopFrame1000Objects)->Unit(benchmark::kMicrosecond);
