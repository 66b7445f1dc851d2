// Simulated shoot-outs between the shipped world's clubs (its tables converted as the
// database service does), each iteration the next pair of clubs of the same league, so
// every squad, line-up and coach style of the database kicks. Target: one whole
// shoot-out, records included, under 2 us.
#include <benchmark/benchmark.h>
#include <memory>
#include <utility>
#include <vector>

#include "bench/mundo_enviado.hpp"
#include "data/competicao/cobrancas.hpp"
#include "data/competicao/registros.hpp"
#include "engine/log.hpp"
#include "hubs/simulacao/disputa_simulada.hpp"

namespace {

// Home and away clubs of every league of the shipped database, neighbours in its list.
std::vector<std::pair<const data::Clube_Copa*, const data::Clube_Copa*>> pares() {
    std::vector<std::pair<const data::Clube_Copa*, const data::Clube_Copa*>> v;
    for (const auto& l : bench::banco().ligas)
        if (l)
            for (size_t i = 0; i + 1 < l->clubes.size(); i += 2)
                if (l->clubes[i] && l->clubes[i + 1]) v.emplace_back(l->clubes[i].get(), l->clubes[i + 1].get());
    return v;
}

void Disputa(benchmark::State& state, match::Regra_Disputa regra) {
    engine::log::set_quiet(true);
    const auto clubes = pares();
    if (clubes.empty()) {
        state.SkipWithError("the shipped database has no league with two clubs");
        return;
    }
    engine::Random rng(11);
    data::Lista<data::Cobranca> cobrancas;
    int proximo = 1;
    auto registrar = [&](int a, int g, int r) {
        auto k = std::make_shared<data::Cobranca>();
        k->cobranca_id = proximo++;
        k->atacante_id = a;
        k->goleiro_id = g;
        k->resultado = r;
        cobrancas.push_back(std::move(k));
    };
    int64_t chutes = 0;
    size_t i = 0;
    for (auto _ : state) {
        const auto& [casa, fora] = clubes[i];
        i = i + 1 == clubes.size() ? 0 : i + 1;
        chutes += hubs::Disputa_Simulada(casa, fora, regra, registrar, rng).chutes;
        if (cobrancas.size() > 100000) {
            state.PauseTiming();
            cobrancas.clear();
            state.ResumeTiming();
        }
    }
    state.counters["kicks_per_shootout"] = double(chutes) / double(state.iterations());
    state.counters["club_pairs"] = double(clubes.size());
}

void Disputa_Liga(benchmark::State& s) { Disputa(s, match::Regra_Disputa::Liga); }
void Disputa_MataMata(benchmark::State& s) { Disputa(s, match::Regra_Disputa::MataMata); }
BENCHMARK(Disputa_Liga);
BENCHMARK(Disputa_MataMata);

}  // namespace
