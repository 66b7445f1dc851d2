// Memory of the game drawn in a real window: from a fresh install through the first-run
// choice, the main menu and five whole friendlies (set-up, line-up, kicking order, the
// match with every kick aimed by a tap, the end panel, back to the menu), every frame
// drawn by the SDL renderer into a window. Reports the process's peak resident size, the
// peak during each match and the resident size after it. Needs a display: scripts/memoria_janela.sh runs
// it under a virtual one (Xvfb). Also times every frame (its step and, for the frames
// drawn, its drawing): the longest after each scene's fade-in, and how many pass 16.7 ms.
#include <SDL2/SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "engine/resources.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/window_renderer.hpp"
#include "engine/view3d/camera.hpp"
#include "match/gm_gameplay_amistoso.hpp"
#include "support/driver.hpp"
#include "tempos_de_quadro.hpp"

namespace {

using penalti::testing::Driver;
using penalti::testing::DriverOptions;

// "VmHWM" (peak) or "VmRSS" (now) of this process, in MB.
double memoria_mb(const char* campo) {
    std::ifstream f("/proc/self/status");
    std::string chave;
    while (f >> chave) {
        if (chave == std::string(campo) + ":") {
            double kb = 0;
            f >> kb;
            return kb / 1024;
        }
        std::getline(f, chave);
    }
    return 0;
}

// The window every frame is drawn into, as the game's own front end draws it.
struct Janela {
    SDL_Window* win = nullptr;
    SDL_Renderer* sr = nullptr;
    std::unique_ptr<engine::SdlRenderer> r;
    bool abrir(int w, int h) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        win = SDL_CreateWindow("Penalti", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
        if (!win) return false;
        sr = engine::open_window_renderer(win, false);
        if (!sr) return false;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sr, &info);
        std::fprintf(stderr, "renderer: %s\n", info.name);
        r = std::make_unique<engine::SdlRenderer>(sr, true);
        return true;
    }
    int quadro = 0;
    penalti::bench::TemposDeQuadro tempos;
    double segundos_desenhando = 0;
    int desenhados = 0;
    // Every third frame is drawn (20 a second of game time): the caches see every screen
    // and every text, and the run takes minutes rather than a quarter of an hour.
    void desenhar(engine::Engine& e) {
        if (quadro++ % 3) return tempos.registrar(e);
        Uint64 t0 = SDL_GetPerformanceCounter();
        SDL_PumpEvents();
        r->clear(engine::Color::black());
        e.render(*r);
        SDL_RenderPresent(sr);
        r->end_frame();
        segundos_desenhando += double(SDL_GetPerformanceCounter() - t0) / double(SDL_GetPerformanceFrequency());
        ++desenhados;
        tempos.registrar(e);
    }
    ~Janela() {
        r.reset();
        if (sr) SDL_DestroyRenderer(sr);
        if (win) SDL_DestroyWindow(win);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

bool aperta(Driver& d, const std::string& caminho, double max = 10) {
    bool ok = d.run_until([&] { return d.press(caminho); }, max);
    d.frames(2);
    return ok;
}

// One friendly from the main menu back to it.
bool amistoso(Driver& d, int n) {
    const std::string c = "Canvas_P/";
    if (!aperta(d, "Btn_Amistoso") || !d.run_until_scene("Amistoso_Selecao", 10)) return false;
    d.frames(2);
    if (!aperta(d, c + (n % 2 ? "panel_configs/BtnFora" : "panel_configs/BtnCasa"))) return false;
    for (int i = 0; i < n; ++i) aperta(d, c + "panelMdt/Next");
    if (!aperta(d, c + "panelMdt/Selecionar") || !aperta(d, c + "panelVis/Selecionar")) return false;
    if (n >= 2 && !aperta(d, c + "panel_fichatec/tNoite")) return false;
    if (n >= 3 && !aperta(d, c + "panel_fichatec/btnClima")) return false;
    if (!aperta(d, c + "panel_fichatec/btnFichaTecOk") || !d.run_until_scene("Amistoso_Escalacao", 10)) return false;
    d.frames(2);
    if (!aperta(d, c + "Rodape/btnJogar") || !d.run_until_scene("Amistoso_Ordem", 10)) return false;
    d.frames(2);
    if (!aperta(d, c + "Rodape/btnJogar") || !d.run_until_scene("Amistoso_Gameplay", 10)) return false;
    auto gm = [] { return match::gerente_partida(); };
    auto tela = [&] { return std::string(engine::ui::portrait_shown() ? "Canvas_P" : "Canvas_L"); };
    if (!d.run_until([&] { return gm() != nullptr; }, 5)) return false;
    // The first match watches the whole intro; the others skip it.
    if (n == 0) d.seconds(16);
    else if (!d.run_until([&] { return d.press(tela() + "/Intro/Btn_Skip"); }, 10)) return false;
    if (!d.run_until(
            [&] {
                d.press(tela() + "/Menu_Moeda/Escolha_Cor/Btn_Azul");
                d.press(tela() + "/Menu_Moeda/Escolha_Batida/Btn_Bater");
                return gm()->turnos_iniciados() > 0;
            },
            40))
        return false;
    for (int t = 0; t < 60 && !gm()->placar.fimJogo; ++t) {
        if (!d.run_until([&] { return gm()->autorizado; }, 15)) return false;
        if (gm()->statusBatendo) {
            engine::Vec3 alvo{49.9f, 1.4f, t % 4 < 2 ? 4.2f : -4.2f};
            engine::Vec3 s = gm()->cameraGame->world_to_screen_point(alvo);
            d.tap({s.x, s.y});
            d.frames(2);
            if (!d.press(tela() + "/Ataque/Btn_Chute")) return false;
        }
        auto feito = [&] {
            return gm()->placar.fimJogo || (gm()->btnNext.portrait && gm()->btnNext.portrait->active_in_hierarchy()) ||
                (gm()->btnNext.landscape && gm()->btnNext.landscape->active_in_hierarchy());
        };
        if (!d.run_until(feito, 30)) return false;
        if (!gm()->placar.fimJogo) d.press(tela() + "/Btn_Next");
    }
    d.seconds(6);  // the end panel, as a player reads it
    return d.run_until([&] { return d.press("Btn_Sair"); }, 30) && d.run_until_scene("Main_Menu", 30);
}

void BM_MenusECincoAmistososNumaJanela(benchmark::State& state) {
    for (auto _ : state) {
        Janela j;
        DriverOptions o;
        o.scene = "Cena_Inicial";
        o.seed = 16;
        if (!j.abrir(o.width, o.height)) {
            state.SkipWithError((std::string("no window: ") + SDL_GetError()).c_str());
            return;
        }
        o.after_frame = [&j](engine::Engine& e) { j.desenhar(e); };
        o.setup = [](engine::Engine& e) {
            e.settings().set_int("JoystickType", 3);
            // As in the game's window: no frame waits for the worker queue.
            e.worker().set_lockstep(false);
        };
        Driver d(o);
        if (!d.run_until_scene("ClubePreferido", 20)) return state.SkipWithError("no first-run scene");
        d.seconds(0.6);
        d.press("Canvas_P/panelIdioma/Card/Btn_Portugues");
        d.seconds(1);
        d.press("Canvas_P/panelMdt/Btn_Selecionar");
        if (!d.run_until_scene("Main_Menu", 10)) return state.SkipWithError("no main menu");
        d.run_until([&] { return d.press("Btn_Declinar"); }, 3);
        state.counters["menus_MB"] = memoria_mb("VmRSS");
        double pico_geral = memoria_mb("VmHWM");
        auto reiniciar_pico = [&] {
            pico_geral = std::max(pico_geral, memoria_mb("VmHWM"));
            std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from now
        };
        for (int n = 0; n < 5; ++n) {
            reiniciar_pico();
            if (!amistoso(d, n))
                return state.SkipWithError(("friendly " + std::to_string(n + 1) + " did not reach its end").c_str());
            state.counters["apos_partida_" + std::to_string(n + 1) + "_MB"] = memoria_mb("VmRSS");
            state.counters["pico_partida_" + std::to_string(n + 1) + "_MB"] = memoria_mb("VmHWM");
            state.counters["texturas_partida_" + std::to_string(n + 1) + "_MB"] =
                double(j.r->texture_bytes()) / (1 << 20);
            state.counters["imagens_partida_" + std::to_string(n + 1) + "_MB"] =
                double(engine::resources().cached_picture_bytes()) / (1 << 20);
        }
        state.counters["sons_MB"] = double(engine::resources().cached_clip_bytes()) / (1 << 20);
        pico_geral = std::max(pico_geral, memoria_mb("VmHWM"));
        state.counters["pico_MB"] = pico_geral;
        // What the sprite cache holds at the end, largest first, for whoever hunts memory next.
        for (auto& [path, bytes] : engine::resources().largest_sheets(12))
            std::fprintf(stderr, "  %8.2f MB  %s\n", double(bytes) / (1 << 20), path.c_str());
        state.counters["fontes"] = double(j.r->font_count());
        j.tempos.contar(state, "quadro_");
        j.tempos.contar(state, "partida_", "Amistoso_Gameplay");
        state.counters["ms_por_quadro"] = j.desenhados ? 1000 * j.segundos_desenhando / j.desenhados : 0;
    }
}
BENCHMARK(BM_MenusECincoAmistososNumaJanela)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
