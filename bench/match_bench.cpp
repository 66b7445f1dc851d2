// Headless shoot-outs of the real match scene: the user's side is a scripted player
// who aims at random points of the goal with a random power and spin and leaves
// keeping to the automatic keeper. Reports shoot-outs per second, the median CPU time
// of one frame of the match scene and the goals per kick between equal clubs.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "engine/random.hpp"
#include "tests/match/partida_fixture.hpp"

namespace {

using namespace penalti::testing;

struct Placar_Total {
    long gols = 0, chutes = 0, disputas = 0;
};

// One shoot-out from the scene's start to the end panel. `rng` draws the user's aims.
bool disputa(Driver& d, engine::Random& rng, Placar_Total& t, std::vector<double>* quadros) {
    amistoso_teste(1 + int(rng.range(0, 2)), 5);
    d.engine().scenes().load_now("Amistoso_Gameplay");
    Partida p(d);
    if (!p.ate_o_jogo()) return false;
    Jogador_Roteiro r;
    r.mira = [&](int) { return engine::Vec3{49.9f, rng.range(0.3f, 4.6f), rng.range(-7.0f, 7.0f)}; };
    auto* gm = p.gm();
    for (int turno = 0; turno < 60 && !gm->placar.fimJogo; ++turno) {
        if (!d.run_until([&] { return gm->autorizado; }, 10)) return false;
        if (gm->statusBatendo) {
            // Power and spin as a player picks them: mostly a firm kick, now and then a spin.
            if (auto* sl = gm->sldForca.shown()) sl->set_value(rng.range(sl->min_value + 4, sl->max_value));
            int giros = rng.range(0, 8);
            for (int i = 0; i < (giros < 5 ? 0 : giros - 4); ++i) p.ui()->TrocaEfeito();
            p.tocar(r.mira(r.chutes++));
            d.frames(2);
            d.press(p.canvas() + "/Ataque/Btn_Chute");
        }
        auto feito = [&] {
            return gm->placar.fimJogo || (gm->btnNext.portrait && gm->btnNext.portrait->active_in_hierarchy()) ||
                (gm->btnNext.landscape && gm->btnNext.landscape->active_in_hierarchy());
        };
        if (quadros) {
            while (!feito()) {
                auto a = std::chrono::steady_clock::now();
                d.frames(1);
                quadros->push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
                if (quadros->size() > 2000000) return false;
            }
        } else if (!d.run_until(feito, 30)) {
            return false;
        }
        if (!gm->placar.fimJogo) d.press(p.canvas() + "/Btn_Next");
    }
    t.gols += gm->placar.placarCasa + gm->placar.placarFora;
    t.chutes += gm->placar.contaBatidaCasa + gm->placar.contaBatidaFora;
    ++t.disputas;
    return gm->placar.fimJogo;
}

DriverOptions opcoes_bench(float frame_time) {
    auto o = opcoes_partida(2024);
    o.frame_time = frame_time;
    return o;
}

// Shoot-outs as fast as the headless loop runs them: frames of 1/30 s with the game
// clock at four times real speed (the physics still steps at its fixed 50 Hz).
void BM_DisputasHeadless(benchmark::State& state) {
    Driver d(opcoes_bench(1.f / 30));
    engine::Random rng(77);
    Placar_Total t;
    for (auto _ : state) {
        d.engine().time().time_scale = 4;
        if (!disputa(d, rng, t, nullptr)) {
            state.SkipWithError("a shoot-out did not reach its end");
            break;
        }
    }
    state.counters["disputas_por_s"] = benchmark::Counter(double(t.disputas), benchmark::Counter::kIsRate);
    state.counters["gols_por_chute"] = t.chutes ? double(t.gols) / double(t.chutes) : 0;
    state.counters["chutes"] = double(t.chutes);
}
BENCHMARK(BM_DisputasHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The CPU time of one frame of the match scene at a phone's 60 frames a second.
void BM_QuadroDaPartida(benchmark::State& state) {
    Driver d(opcoes_bench(1.f / 60));
    engine::Random rng(91);
    Placar_Total t;
    std::vector<double> quadros;
    for (auto _ : state)
        if (!disputa(d, rng, t, &quadros)) {
            state.SkipWithError("a shoot-out did not reach its end");
            break;
        }
    if (quadros.empty()) return;
    std::sort(quadros.begin(), quadros.end());
    state.counters["mediana_quadro_ms"] = quadros[quadros.size() / 2];
    state.counters["p99_quadro_ms"] = quadros[quadros.size() * 99 / 100];
    state.counters["quadros"] = double(quadros.size());
}
BENCHMARK(BM_QuadroDaPartida)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
