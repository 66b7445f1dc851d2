#pragma once
// The shipped world for benchmarks: its tables converted as the database service does,
// and a season of it started and simulated date by date as a player's season is.
#include "builders/listas_carga.hpp"
#include "builders/nova_temporada.hpp"
#include "data/banco_modelos.hpp"
#include "data/competicao/temporada.hpp"
#include "data/tabelas_json.hpp"
#include "engine/clock.hpp"
#include "engine/random.hpp"
#include "season/simulacao/dia_temporada.hpp"

namespace bench {

struct Banco : data::Banco_Modelos {
    Banco() {
        db_SO = data::carregar_tabelas_base();
        construir_das_tabelas_base("Benchmark database");
        converter();
        loaded = true;
    }
};

// Built once per process: the shipped tables and their model lists.
inline const Banco& banco() {
    static const Banco b;
    return b;
}

// A new first season of the favourite of the first listed league, in Temporada_Completa.
inline void nova_temporada(uint64_t semente) {
    engine::clock::set_date(2031, 3, 4);
    const auto listas = builders::Selects(banco());
    engine::Random rng(semente);
    builders::NovaTemporada(listas, banco().paises, listas.listLigaClube.front()->clube, rng);
}

// A new season simulated up to (not including) date `ate`: late in the year for 60.
inline void temporada_ate(int ate, uint64_t semente = 1) {
    nova_temporada(semente);
    engine::Random rng(semente + 100);
    while (!season::Temporada_Encerrada() && data::Temporada_Completa::temporada->data_atual < ate)
        season::Simular_Data(rng);
}

}  // namespace bench
