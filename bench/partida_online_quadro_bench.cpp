// Whole online matches headless: two phones of this process in one room over a relay
// on loopback, each played by a scripted user who presses the real widgets (taps an
// aim on the goal, a power, half the time a spin, kicks after a pause; keeps goal by
// hand a third of the time, else leaves it to the automatic keeper, half of those times
// with the glove moved; one turn of each match with no input, left to the shot clock).
// Measures the CPU time of every frame of "Multiplayer_Gameplay" on each phone apart,
// from the scene's first frame (which builds it) to the end panel, at a phone's 60
// frames a second. Target: median under 2 ms on each phone, and after the scene's first
// build no frame over 16.7 ms (the figures of each turn are painted on the worker queue,
// whose waits are not the phone's CPU).
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <time.h>
#include <vector>

#include "engine/random.hpp"
#include "engine/ui/slider.hpp"
#include "engine/view3d/camera.hpp"
#include "online/cenas_online.hpp"
#include "online/partida/gm_gameplay_multiplayer.hpp"
#include "online/partida/ui_manager_multiplayer.hpp"
#include "online/protocolo/cliente_online.hpp"
#include "support/partida_online.hpp"

namespace {

using namespace penalti::testing;

double agora_s() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Quadros {
    std::vector<double> host, guest;
    double apos_host = 0, apos_guest = 0;    // the longest frame after the scene's first build
    long acima_host = 0, acima_guest = 0;    // ... and how many of those frames pass 16.7 ms
    double carga_host = 0, carga_guest = 0;  // the longest first frame, the one that builds the scene
    long chutes = 0, partidas = 0;
};

// A tap as a finger makes it, with both phones and the relay going on meanwhile.
void tocar(Partida_Online& s, Driver& d, engine::Vec3 ponto) {
    auto* g = gm(d);
    if (!g || !g->cameraGame) return;
    engine::Vec3 p = g->cameraGame->world_to_screen_point(ponto);
    d.pointer_down({p.x, p.y});
    s.relay.pump_once();
    d.pointer_up({p.x, p.y});
    s.relay.pump_once();
}

engine::Vec3 ponto_do_gol(engine::Random& rng) { return {49.9f, rng.range(0.3f, 4.6f), rng.range(-7.0f, 7.0f)}; }

// One turn from the whistle to its result, played by the phones' users.
bool turno(Partida_Online& s, engine::Random& rng, bool sem_entrada) {
    auto* gh = gm(*s.host);
    const int turnos = gh->turnos_iniciados();
    if (!sem_entrada) {
        Driver& bat = s.batedor();
        Driver& def = s.defensor();
        const std::string& C = s.C;
        const int guarda = rng.range(0, 3);
        if (guarda == 0) {
            // The keeper by hand: automatic off, then a tap where the user guesses dives there.
            if (def.press(C + "Defesa/Btn_AutoGK") && s.ate([&] { return !gh->automaticGk; }, 2))
                tocar(s, def, ponto_do_gol(rng));
        } else if (guarda == 1) {
            // The automatic keeper, with the glove moved to where the user guesses.
            tocar(s, def, ponto_do_gol(rng));
        }
        s.passo(rng.range(0.3f, 2.5f));  // the kicker takes his time to aim
        tocar(s, bat, ponto_do_gol(rng));
        if (rng.range(0, 2) == 0) bat.press(C + "Ataque/Btn_Efeito");
        if (auto* sl = gm(bat)->sldForca.of(C == Canvas_Retrato))
            sl->set_value(rng.range(sl->min_value + 4, sl->max_value));
        if (!bat.press(C + "Ataque/Btn_Chute")) return false;
    }
    return s.fim_do_turno(turnos);
}

// One match from the lobby to the end panel on both phones, then back to the lobby; every
// other match in the rain.
std::string partida(Quadros& q, engine::Random& rng) {
    const char* const gameplay = online::cenas_apos_lobby[3];
    Partida_Online s;
    s.preparar = [](engine::Engine& e) {
        e.settings().set_int("JoystickType", 3);  // tap aiming
        e.settings().set_float("JoystickSpeed", 20);
    };
    bool medindo = true, primeiro_host = true, primeiro_guest = true;
    long inicio_host = 0, inicio_guest = 0;
    s.relay.on_frame = [&](Driver& d, double cpu_ms) {
        if (!medindo || d.scene() != gameplay) return;
        const bool h = &d == s.host.get();
        (h ? q.host : q.guest).push_back(cpu_ms);
        bool& primeiro = h ? primeiro_host : primeiro_guest;
        if (primeiro) (h ? q.carga_host : q.carga_guest) = std::max(h ? q.carga_host : q.carga_guest, cpu_ms);
        else {
            double& apos = h ? q.apos_host : q.apos_guest;
            apos = std::max(apos, cpu_ms);
            (h ? q.acima_host : q.acima_guest) += cpu_ms > 1000.0 / 60;
            // Which frame of the scene, and at which turn, for the profile of a dropped one.
            if (cpu_ms > 1000.0 / 60)
                std::fprintf(stderr, "%s frame %ld of the scene, turn %d: %.2f ms of CPU (ends at %.6f s)\n",
                             h ? "host" : "guest",
                             long((h ? q.host : q.guest).size()) - (h ? inicio_host : inicio_guest),
                             gm(d) ? gm(d)->turnos_iniciados() : -1, cpu_ms, agora_s());
        }
        if (primeiro) (h ? inicio_host : inicio_guest) = long((h ? q.host : q.guest).size()) - 1;
        primeiro = false;
    };
    if (auto e = s.abrir(false, q.partidas % 2 == 0, 1.f / 60); !e.empty()) return e;
    if (auto e = s.toss(); !e.empty()) return e;
    auto* gh = gm(*s.host);
    const int calado = rng.range(0, 5);
    for (int k = 0; k < 80 && !gh->placar.fimJogo; ++k) {
        if (!s.apito()) return "the whistle never came";
        if (gh->placar.fimJogo) break;
        if (!turno(s, rng, k == calado)) return "a turn never ended";
    }
    if (!gh->placar.fimJogo) return "no result after eighty kicks";
    if (!s.ate([&] { return aberto(*s.host, "Fim", s.C) && aberto(*s.guest, "Fim", s.C); }, 10))
        return "no end panel on both phones";
    medindo = false;
    q.chutes += gh->placar.contaBatidaCasa + gh->placar.contaBatidaFora;
    ++q.partidas;
    for (Driver* d : {s.host.get(), s.guest.get()}) {
        if (!d->press(s.C + "Fim/Card/Btn_Sair")) return "no way out of the end panel";
        if (!s.ate([&] { return d->scene() == online::cena_lobby; }, 10)) return "never back in the lobby";
    }
    return "";
}

void contar(benchmark::State& state, const char* fone, std::vector<double>& v, double carga, double apos, long acima) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    const std::string f = fone;
    state.counters["mediana_" + f + "_ms"] = v[v.size() / 2];
    state.counters["p90_" + f + "_ms"] = v[v.size() * 9 / 10];
    state.counters["p99_" + f + "_ms"] = v[v.size() * 99 / 100];
    state.counters["max_" + f + "_ms"] = v.back();
    state.counters["carga_" + f + "_ms"] = carga;
    state.counters["max_apos_carga_" + f + "_ms"] = apos;
    state.counters["acima_16_7_" + f] = double(acima);
    state.counters["quadros_" + f] = double(v.size());
}

void BM_QuadroDaPartidaOnline(benchmark::State& state) {
    engine::Random rng(2612);
    Quadros q;
    for (auto _ : state)
        if (auto e = partida(q, rng); !e.empty()) {
            state.SkipWithError(e.c_str());
            return;
        }
    contar(state, "host", q.host, q.carga_host, q.apos_host, q.acima_host);
    contar(state, "guest", q.guest, q.carga_guest, q.apos_guest, q.acima_guest);
    state.counters["chutes"] = double(q.chutes);
}
BENCHMARK(BM_QuadroDaPartidaOnline)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
