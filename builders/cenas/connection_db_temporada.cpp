/*
 * Reads the saved season's header, builds a first season and restores a saved one, all through the
 * static Temporada_Completa.
 */
#include "builders/cenas/connection_db_temporada.hpp"

#include "builders/nova_temporada.hpp"
#include "data/competicao/memorycard_load.hpp"
#include "data/db_load.hpp"
#include "engine/random.hpp"

namespace builders {

void ConnectionDB_CarregaTemporada::Ler_Salvo() {
    // The fresh header comes first, so every early exit leaves a valid pointer with id 0.
    temporada = std::make_shared<data::Temporada>();
    if (!memoryCard || !memoryCard->memoryCard) return;
    if (const auto& t = memoryCard->memoryCard->temporada; t && t->temporada && t->temporada->temporada_id != 0)
        temporada = t->temporada;
}

bool ConnectionDB_CarregaTemporada::NovaTemporada(int clube) {
    if (!builders::NovaTemporada(*this, db ? db->paises : data::Lista<data::Paises>{}, clube, engine::random()))
        return false;
    // The builder reports only success, so the new header is fetched from the container;
    // Id_Salvo() then answers for the new season.
    temporada = data::Temporada_Completa::temporada;
    return true;
}

void ConnectionDB_CarregaTemporada::Select_TemporadaCompleta() {
    data::Temporada_Completa::ClearAll();
    if (memoryCard) memoryCard->GetTemporada();
}

}  // namespace builders
