// One frame of a competition hub with every one of its panels open at once (standings,
// rankings, brackets, the continental panel and its screens, the club card, the calendar
// and the rest), headless at a phone's 60 frames a second. Target: median under 2 ms.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string_view>
#include <vector>

#include "builders/competicao_modo.hpp"
#include "builders/listas_carga.hpp"
#include "builders/nova_copa.hpp"
#include "builders/nova_fase_grupos.hpp"
#include "builders/nova_temporada.hpp"
#include "builders/novo_campeonato.hpp"
#include "data/banco_modelos.hpp"
#include "data/conversao_tabelas.hpp"
#include "data/modo_jogo.hpp"
#include "data/tabelas_json.hpp"
#include "engine/random.hpp"
#include "support/driver.hpp"

namespace {

using penalti::testing::Driver;
using penalti::testing::DriverOptions;

struct Mundo : data::Banco_Modelos {
    Mundo() {
        static const auto asset = data::carregar_tabelas_base();
        data::copiar_tabelas(*asset, db);
        converter();
    }
};

// The mode's competition as a new game builds it, for a first-division club.
bool montar(const data::Modo_Jogo& m) {
    static Mundo mundo;
    auto listas = builders::Selects(mundo);
    engine::Random rng(7);
    constexpr int clube = 5;
    switch (m.tipo) {
        case data::Tipo_Jogo::campeonato:
            builders::Colocar_Campeonato(std::move(*builders::NovoCampeonato(listas, clube, rng)));
            break;
        case data::Tipo_Jogo::copa:
            builders::Colocar_Copa(std::move(*builders::NovaCopa(listas, mundo.paises, 1, clube, rng)));
            break;
        case data::Tipo_Jogo::fase_grupos:
            builders::Colocar_FaseGrupos(std::move(*builders::NovaFaseGrupos(listas.listClubes, clube, rng)));
            break;
        case data::Tipo_Jogo::temporada: return builders::NovaTemporada(listas, mundo.paises, clube, rng);
        default: break;
    }
    return true;
}

// Every panel of the copy on show switched on: the list screens, the cards and the
// bracket screens, and the panels inside the continental card.
int abrir_todos(engine::GameObject& canvas) {
    int n = 0;
    for (const auto& c : canvas.children()) {
        const std::string_view nome = c->name();
        if (nome.starts_with("panel") && nome != "panelSalvando" && nome != "panelSair") {
            c->set_active(true);
            ++n;
        }
    }
    return n;
}

void QuadroDoHub(benchmark::State& state, int tipo) {
    const data::Modo_Jogo& m = data::Modo_Do_Tipo(tipo);
    if (!montar(m)) {
        state.SkipWithError("no competition");
        return;
    }
    DriverOptions o;
    o.scene = std::string(m.menu);
    Driver d(o);
    d.seconds(1.5);  // the fade-in over
    auto* canvas = d.find("Canvas_P");
    if (!canvas) {
        state.SkipWithError("no hub");
        return;
    }
    const int paineis = abrir_todos(*canvas);
    d.seconds(1);  // every panel's In state played
    std::vector<double> quadros;
    for (auto _ : state) {
        auto a = std::chrono::steady_clock::now();
        d.frames(1);
        quadros.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
    }
    std::sort(quadros.begin(), quadros.end());
    state.counters["mediana_quadro_ms"] = quadros[quadros.size() / 2];
    state.counters["p99_quadro_ms"] = quadros[quadros.size() * 99 / 100];
    state.counters["paineis"] = paineis;
}
BENCHMARK_CAPTURE(QuadroDoHub, copa, data::Tipo_Jogo::copa)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QuadroDoHub, campeonato, data::Tipo_Jogo::campeonato)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QuadroDoHub, fase_grupos, data::Tipo_Jogo::fase_grupos)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QuadroDoHub, temporada, data::Tipo_Jogo::temporada)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
