// Building each competition the loading scenes build, from the shipped world, including
// the mode's own deep copy of its clubs: a league of 20, the 48-club cup, the group stage.
#include <benchmark/benchmark.h>

#include "builders/competicao_modo.hpp"
#include "builders/nova_copa.hpp"
#include "builders/nova_fase_grupos.hpp"
#include "builders/novo_campeonato.hpp"
#include "data/banco_modelos.hpp"
#include "data/competicao/modos.hpp"
#include "data/tabelas_json.hpp"

namespace {

// A model database filled straight from the shipped tables, with no engine or data folder. The
// constructor sets the source tables first, then builds from them, then converts, and the finished
// object is ready for Selects.
class Banco : public data::Banco_Modelos {
public:
    Banco() {
        db_SO = data::carregar_tabelas_base();
        construir_das_tabelas_base("Bench database");
        converter();
    }
};

// Made on the first call and shared by later ones. banco is declared before l, so it also outlives
// it when the statics are destroyed at exit.
const builders::Listas_Carga& listas() {
    static const Banco banco;
    static const builders::Listas_Carga l = builders::Selects(banco);
    return l;
}

// Holds a database of its own, apart from the one in listas().
const data::Lista<data::Paises>& paises() {
    static const Banco banco;
    return banco.paises;
}

void BM_Liga20(benchmark::State& state) {
    // Seeded once outside the loop: iterations draw on one continuing sequence, and each run of
    // the benchmark starts that sequence afresh.
    engine::Random rng(1);
    for (auto _ : state) {
        auto liga = builders::NovoCampeonato(listas(), 1, rng);
        // Installing the league is timed along with building it; the size read next comes from the
        // installed copy.
        builders::Colocar_Campeonato(std::move(*liga));
        benchmark::DoNotOptimize(data::Campeonato_Completo::jogos.size());
    }
}
BENCHMARK(BM_Liga20)->Unit(benchmark::kMicrosecond);

void BM_Copa48(benchmark::State& state) {
    engine::Random rng(2);
    for (auto _ : state) {
        auto copa = builders::NovaCopa(listas(), paises(), 1, 1, rng);
        builders::Colocar_Copa(std::move(*copa));
        benchmark::DoNotOptimize(data::Copa_Completa::jogos.size());
    }
}
BENCHMARK(BM_Copa48)->Unit(benchmark::kMicrosecond);

void BM_FaseGrupos(benchmark::State& state) {
    engine::Random rng(3);
    for (auto _ : state) {
        auto fg = builders::NovaFaseGrupos(listas().listClubes, 5, rng);
        builders::Colocar_FaseGrupos(std::move(*fg));
        benchmark::DoNotOptimize(data::FaseGrupos_Completo::jogos.size());
    }
}
BENCHMARK(BM_FaseGrupos)->Unit(benchmark::kMicrosecond);

}  // namespace
