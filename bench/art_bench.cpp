// Cost of making one match scene's art: two clubs, the stadium, a kicker and a
// keeper, the ball, the nets and the crowd. Target: under 150 ms; a second request is a cache hit.
#include <benchmark/benchmark.h>

#include "engine/resources.hpp"
#include "shell/art_and_sound.hpp"
#include "shell/resource_catalogue.hpp"

namespace {

void load(const std::vector<penalti::ResourceEntry>& entries) {
    auto& r = engine::resources();
    for (auto& e : entries) {
        if (e.kind == penalti::ResourceKind::Material) benchmark::DoNotOptimize(r.material(e.path));
        else if (e.kind == penalti::ResourceKind::Clips) benchmark::DoNotOptimize(r.clips(e.path));
        else benchmark::DoNotOptimize(r.sprites(e.path));
    }
}

void BM_MatchSceneResources(benchmark::State& state) {
    penalti::register_art_and_sound_providers();
    auto entries = penalti::match_scene_resources(1, 53, 1);
    for (auto _ : state) {
        engine::resources().clear_cache();
        load(entries);
    }
    state.counters["resources"] = double(entries.size());
}
BENCHMARK(BM_MatchSceneResources)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MatchSceneResourcesCached(benchmark::State& state) {
    penalti::register_art_and_sound_providers();
    auto entries = penalti::match_scene_resources(1, 53, 1);
    engine::resources().clear_cache();
    load(entries);
    for (auto _ : state) load(entries);
}
BENCHMARK(BM_MatchSceneResourcesCached)->Unit(benchmark::kMicrosecond);

void BM_OneFigureSheet(benchmark::State& state) {
    penalti::register_art_and_sound_providers();
    for (auto _ : state) {
        engine::resources().clear_cache();
        benchmark::DoNotOptimize(engine::resources().sprites("Sprites/Players/Kits/Player/Casa/D/Kit_001"));
    }
}
BENCHMARK(BM_OneFigureSheet)->Unit(benchmark::kMillisecond);

}  // namespace
