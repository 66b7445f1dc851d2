// Simulated shoot-outs. Target: one whole shoot-out, records included, under 2 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/competicao/cobrancas.hpp"
#include "data/competicao/registros.hpp"
#include "hubs/simulacao/disputa_simulada.hpp"

namespace {

// A club of eleven starters with varied abilities and a squad of 25.
std::shared_ptr<data::Clube_Copa> clube(int id, engine::Random& rng) {
    auto c = std::make_shared<data::Clube_Copa>();
    c->clube_ID = id;
    c->tec_estilo = 1 + id % 4;
    c->olheiro = rng.range(1, 11);
    c->escalacao = std::make_shared<data::Escalacao>();
    for (int k = 0; k < 25; ++k) {
        auto j = std::make_shared<data::Jogador>();
        j->jogador_id = id * 100 + k;
        j->clube_id = id;
        j->canto_preferido = rng.range(0, 9);
        j->precisao_c = rng.range(1, 11);
        j->frieza_c = rng.range(1, 11);
        j->confianca_c = rng.range(1, 11);
        j->visao_c = rng.range(1, 11);
        j->feeling_g = rng.range(1, 11);
        j->confianca_g = rng.range(1, 11);
        j->visao_g = rng.range(1, 11);
        j->olheiro_g = rng.range(1, 11);
        c->elenco.push_back(j);
        if (k < 11) c->escalacao->titulares[size_t(k)] = j->jogador_id;
    }
    return c;
}

void Disputa(benchmark::State& state, match::Regra_Disputa regra) {
    engine::Random rng(11);
    auto casa = clube(1, rng), fora = clube(2, rng);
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
    for (auto _ : state) {
        chutes += hubs::Disputa_Simulada(casa.get(), fora.get(), regra, registrar, rng).chutes;
        if (cobrancas.size() > 100000) {
            state.PauseTiming();
            cobrancas.clear();
            state.ResumeTiming();
        }
    }
    state.counters["kicks_per_shootout"] = double(chutes) / double(state.iterations());
}

void Disputa_Liga(benchmark::State& s) { Disputa(s, match::Regra_Disputa::Liga); }
void Disputa_MataMata(benchmark::State& s) { Disputa(s, match::Regra_Disputa::MataMata); }
BENCHMARK(Disputa_Liga);
BENCHMARK(Disputa_MataMata);

}  // namespace
