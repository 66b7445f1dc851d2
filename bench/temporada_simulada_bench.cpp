// A whole first season of the shipped world simulated kick by kick without pacing
// (64 dates, about 2,300 shoot-outs). Targets: the season under 8 ms, its heaviest
// date under 2 ms; the roll-over of the finished season into the next under 10 ms.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "bench/mundo_enviado.hpp"
#include "builders/virada_temporada.hpp"
#include "data/competicao/temporada.hpp"
#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "season/simulacao/dia_temporada.hpp"

namespace {

using bench::nova_temporada;

void Temporada_Inteira(benchmark::State& state) {
    engine::log::set_quiet(true);
    engine::Random rng(3);
    double jogos = 0, registros = 0;
    // Each date's quickest run over the iterations (the machine is shared), then the
    // heaviest of those.
    std::vector<double> melhor(65, 1e9);
    uint64_t semente = 1;
    for (auto _ : state) {
        state.PauseTiming();
        nova_temporada(semente++);
        state.ResumeTiming();
        int n = 0;
        for (int data = 1; data <= 64; ++data) {
            const auto t0 = std::chrono::steady_clock::now();
            n += season::Simular_Data(rng).jogos;
            const std::chrono::duration<double, std::milli> dt = std::chrono::steady_clock::now() - t0;
            melhor[size_t(data)] = std::min(melhor[size_t(data)], dt.count());
        }
        state.PauseTiming();
        jogos += n;
        registros += double(season::Total_Cobrancas());
        state.ResumeTiming();
    }
    state.counters["shootouts_per_season"] = jogos / double(state.iterations());
    state.counters["kicks_per_season"] = registros / double(state.iterations());
    state.counters["heaviest_date_ms"] = *std::max_element(melhor.begin() + 1, melhor.end());
    engine::clock::reset();
}
BENCHMARK(Temporada_Inteira)->Unit(benchmark::kMillisecond);

void Virada_Temporada(benchmark::State& state) {
    engine::log::set_quiet(true);
    engine::Random rng(3);
    uint64_t semente = 1;
    for (auto _ : state) {
        state.PauseTiming();
        nova_temporada(semente++);
        while (!season::Temporada_Encerrada()) season::Simular_Data(rng);
        state.ResumeTiming();
        if (!builders::Virada_Temporada(rng)) state.SkipWithError("the finished season did not roll over");
    }
    engine::clock::reset();
}
BENCHMARK(Virada_Temporada)->Unit(benchmark::kMillisecond);

}  // namespace
