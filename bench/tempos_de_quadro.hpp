#pragma once
// Each frame's time in a benchmark run, by scene: the frames of a scene up to the end of
// its first fade-in (its build among them) apart from the frames after it, which are the
// ones a player watches. Reports the longest of each, how many frames pass 16.7 ms (a
// dropped frame at 60 a second) and the slowest few with their scenes. Each frame has two
// times: on the wall clock, and the main thread's CPU time (the game's own work, and the
// renderer's on that thread), which a busy machine's other processes do not stretch.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <string>
#include <time.h>
#include <vector>

#include "engine/engine.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace penalti::bench {

constexpr double kQuadroMs = 1000.0 / 60;

class TemposDeQuadro {
public:
    struct Quadro {
        std::string cena;
        long numero = 0;    // the frame's number in its scene
        double ms = 0;      // wall clock
        double cpu_ms = 0;  // the main thread's CPU
    };

    static double cpu_agora_ms() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    // Starts the clock of the next frame (call it when the frame before is over).
    void iniciar() {
        inicio_ = std::chrono::steady_clock::now();
        inicio_cpu_ = cpu_agora_ms();
    }
    // Ends the frame begun at iniciar(), of the engine's running scene.
    void registrar(engine::Engine& e) {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio_).count();
        const double cpu = cpu_agora_ms() - inicio_cpu_;
        const std::string& cena = e.scenes().active_name();
        if (cena != cena_) cena_ = cena, numero_ = 0, fade_acabou_ = false;
        (fade_acabou_ ? assistidos : entrada).push_back({cena, numero_++, ms, cpu});
        // The fade panel switches itself off at the end of the fade-in.
        auto* f = shell::Fade_Canvas::instance();
        if (!f || !f->panelFade || !f->panelFade->active_in_hierarchy()) fade_acabou_ = true;
        iniciar();
    }

    // Counters "<prefixo>max_ms", "<prefixo>acima_16_7" and the entry frames' longest, and the
    // slowest frames on stderr. `so_cena`: only the frames of that scene.
    void contar(benchmark::State& state, const std::string& prefixo, const std::string& so_cena = {}) const {
        for (bool cpu : {false, true}) {
            auto t = [cpu](const Quadro& q) { return cpu ? q.cpu_ms : q.ms; };
            auto filtro = [&](const std::vector<Quadro>& v) {
                std::vector<Quadro> out;
                for (auto& q : v)
                    if (so_cena.empty() || q.cena == so_cena) out.push_back(q);
                std::sort(out.begin(), out.end(), [&](auto& a, auto& b) { return t(a) > t(b); });
                return out;
            };
            auto vistos = filtro(assistidos), antes = filtro(entrada);
            long acima = 0;
            for (auto& q : vistos) acima += t(q) > kQuadroMs;
            const std::string p = prefixo + (cpu ? "cpu_" : "");
            state.counters[p + "max_ms"] = vistos.empty() ? 0 : t(vistos.front());
            state.counters[p + "acima_16_7"] = double(acima);
            state.counters[p + "entrada_max_ms"] = antes.empty() ? 0 : t(antes.front());
            if (!cpu) state.counters[p + "quadros"] = double(vistos.size());
            const char* qual = cpu ? "main-thread CPU" : "wall clock";
            std::fprintf(stderr, "%s slowest frames after a scene's fade-in (%s):\n", prefixo.c_str(), qual);
            for (size_t i = 0; i < vistos.size() && i < 8; ++i)
                std::fprintf(stderr, "  %7.2f ms  %s frame %ld\n", t(vistos[i]), vistos[i].cena.c_str(),
                             vistos[i].numero);
            std::fprintf(stderr, "%s slowest frames up to a scene's fade-in end (%s):\n", prefixo.c_str(), qual);
            for (size_t i = 0; i < antes.size() && i < 8; ++i)
                std::fprintf(stderr, "  %7.2f ms  %s frame %ld\n", t(antes[i]), antes[i].cena.c_str(), antes[i].numero);
        }
    }

    std::vector<Quadro> entrada, assistidos;

private:
    std::chrono::steady_clock::time_point inicio_ = std::chrono::steady_clock::now();
    double inicio_cpu_ = cpu_agora_ms();
    std::string cena_;
    long numero_ = 0;
    bool fade_acabou_ = false;
};

}  // namespace penalti::bench
