// Building a new first season from the shipped world: twelve leagues, ten cups, two
// continental tournaments, supercups, recopa, calendar and trophy room, with the season's
// own copy of every club, player and line-up. Target: under 10 ms.
#include <benchmark/benchmark.h>

#include "builders/dictionary_trophies.hpp"
#include "builders/nova_temporada.hpp"
#include "engine/log.hpp"
#include "tests/builders/mundo_enviado.hpp"

namespace {

void BM_NovaTemporada(benchmark::State& state) {
    engine::log::set_quiet(true);
    const auto& db = builders_teste::banco();
    const auto listas = builders::Selects(db);
    engine::Random rng(1);
    builders::Dictionary_Trophies::GetNacional_A(1);  // the starting titles are read once per run
    for (auto _ : state) {
        builders::NovaTemporada(listas, db.paises, 3, rng);
        benchmark::DoNotOptimize(data::Temporada_Completa::calendario.data());
    }
}
BENCHMARK(BM_NovaTemporada)->Unit(benchmark::kMillisecond);

}  // namespace
