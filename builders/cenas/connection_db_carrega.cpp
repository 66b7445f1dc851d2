/*
 * Finds the database and save services by tag, then fills the picker's lists as soon as the
 * database has loaded, either in start() or in a later update(). Copying, filtering and reading
 * the saved header run in that order; select_dados turns true last, because the loading controller
 * waits for it.
 */
#include "builders/cenas/connection_db_carrega.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "data/db_load.hpp"
#include "engine/log.hpp"

namespace builders {

void ConnectionDB_Carrega::start() {
    if (!db)
        if (auto* o = engine::app().find_with_tag(data::DB_Load::tag)) db = o->get<data::DB_Load>();
    if (!memoryCard)
        if (auto* o = engine::app().find_with_tag(data::MemoryCard_Load::tag))
            memoryCard = o->get<data::MemoryCard_Load>();
    // With no database the copy still runs, leaving empty lists, so the scene opens with nothing
    // to pick instead of waiting forever.
    if (!db || db->loaded) Selects();
}

// A scene opened on its own makes its services with it: the copy waits for their load.
void ConnectionDB_Carrega::update() {
    if (!select_dados && db && db->loaded) Selects();
}

void ConnectionDB_Carrega::Selects() {
    select_dados = false;
    if (db) {
        static_cast<Listas_Carga&>(*this) = builders::Selects(*db, Ligas_Listadas());
    } else {
        engine::log::error("Loading scene: there is no database service; nothing can be picked");
        static_cast<Listas_Carga&>(*this) = {};
    }
    Filtrar();
    Ler_Salvo();
    select_dados = true;
}

int ConnectionDB_Carrega::Select_LigaPais(int clube_id) const {
    return db ? builders::Select_LigaPais(db->clubes, clube_id) : 0;
}

}  // namespace builders
