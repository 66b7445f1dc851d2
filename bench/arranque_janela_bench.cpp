// The boot as a player sees it, drawn in a real window from a fresh install: the time from
// opening the window to the first frame drawn, then every frame of the boot, the first-run
// choice and a minute of the main menu (the argument, in seconds), each frame's step and drawing timed. The sounds
// of the menus are made on the worker queue, which a fresh install has to do. Needs a
// display: run it under a virtual one (xvfb-run -a build/bench/bench_arranque_janela_bench).
// Targets: the first frame within 100 ms, no frame over 16.7 ms. The second argument 0 runs the
// boot with its database services loaded as a scene opened on its own loads them: the shipped
// tables read in the boot's build and both databases made in its first frame (the boot's
// path before they moved to the worker queue); 1 is the game's boot.
#include <SDL2/SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>

#include "data/servicos_banco.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/window_renderer.hpp"
#include "shell/boot/main_database_check.hpp"
#include "support/driver.hpp"
#include "tempos_de_quadro.hpp"

namespace {

using penalti::testing::Driver;
using penalti::testing::DriverOptions;

void BM_ArranqueNumaJanela(benchmark::State& state) {
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        const double inicio_cpu = penalti::bench::TemposDeQuadro::cpu_agora_ms();
        auto marcar = [&](const std::string& nome) {
            state.counters[nome + "_ms"] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
            state.counters[nome + "_cpu_ms"] = penalti::bench::TemposDeQuadro::cpu_agora_ms() - inicio_cpu;
        };
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
        DriverOptions o;
        o.scene = "Cena_Inicial";
        o.seed = 3;
        SDL_Window* win =
            SDL_CreateWindow("Penalti", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, 0);
        SDL_Renderer* sr = win ? engine::open_window_renderer(win, false) : nullptr;
        if (!sr) return state.SkipWithError((std::string("no window: ") + SDL_GetError()).c_str());
        auto r = std::make_unique<engine::SdlRenderer>(sr, true);
        marcar("janela");  // the window and its renderer alone: what the game cannot do before they open
        penalti::bench::TemposDeQuadro tempos;
        bool primeiro = true;
        const bool no_worker = state.range(1) != 0;
        o.setup = [](engine::Engine& e) {
            e.worker().set_lockstep(false);  // as in the game's window
            // The services made first claim their place; the boot's own copies then stand down.
            e.scenes().add("Cena_Inicial_No_Quadro", [](engine::Scene& s) {
                data::criar_servicos_banco(s);
                shell::build_cena_inicial(s);
            });
        };
        if (!no_worker) o.scene = "Cena_Inicial_No_Quadro";
        o.after_frame = [&](engine::Engine& e) {
            SDL_PumpEvents();
            r->clear(engine::Color::black());
            e.render(*r);
            SDL_RenderPresent(sr);
            r->end_frame();
            if (primeiro) marcar("primeiro_quadro"), primeiro = false;
            tempos.registrar(e);
        };
        {
            Driver d(o);
            // The engine made, the game set up and the boot scene built: the first frame's step comes next.
            marcar("montado");
            tempos.iniciar();
            bool ok = d.run_until_scene("ClubePreferido", 20);
            if (ok) {
                d.seconds(0.6);
                d.press("Canvas_P/panelIdioma/Card/Btn_Portugues");
                d.seconds(1);
                d.press("Canvas_P/panelMdt/Btn_Selecionar");
                ok = d.run_until_scene("Main_Menu", 10);
            }
            if (ok) d.seconds(state.range(0));  // the menu music and the crowd's first chant come meanwhile
            if (!ok) state.SkipWithError("the boot never reached the main menu");
            // Every frame after the first (counted above), the boot's and the menus' alike.
            double maior = 0, maior_cpu = 0;
            long acima = 0, acima_cpu = 0;
            for (auto* v : {&tempos.entrada, &tempos.assistidos})
                for (size_t i = v == &tempos.entrada ? 1 : 0; i < v->size(); ++i) {
                    auto& q = (*v)[i];
                    maior = std::max(maior, q.ms), maior_cpu = std::max(maior_cpu, q.cpu_ms);
                    acima += q.ms > penalti::bench::kQuadroMs, acima_cpu += q.cpu_ms > penalti::bench::kQuadroMs;
                }
            state.counters["todos_max_ms"] = maior;
            state.counters["todos_acima_16_7"] = double(acima);
            state.counters["todos_cpu_max_ms"] = maior_cpu;
            state.counters["todos_cpu_acima_16_7"] = double(acima_cpu);
            tempos.contar(state, "");
        }
        r.reset();
        SDL_DestroyRenderer(sr);
        SDL_DestroyWindow(win);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}
BENCHMARK(BM_ArranqueNumaJanela)->Args({60, 0})->Args({60, 1})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
