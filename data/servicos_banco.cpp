/*
 * Adds both database components to the scene and gives them the same tables and the same loading
 * mode.
 */
#include "data/servicos_banco.hpp"

#include "data/db_load.hpp"
#include "data/db_load_original.hpp"
#include "data/tabelas_json.hpp"

namespace data {

Servicos_Banco criar_servicos_banco(engine::Scene& cena, std::shared_ptr<const Database_SO> db_SO, bool no_worker) {
    Servicos_Banco s;
    if (!db_SO && !no_worker) db_SO = carregar_tabelas_base();
    // One holder is shared by both services, and stays null when the tables are read here.
    auto tabelas = no_worker ? std::make_shared<Tabelas_No_Worker>() : nullptr;
    auto& banco = cena.object("DB_Load");
    banco.set_tag(DB_Load::tag);
    s.db_load = &banco.add<DB_Load>();
    s.db_load->db_SO = db_SO;
    s.db_load->no_worker = no_worker;
    s.db_load->tabelas_no_worker = tabelas;
    auto& original = cena.object("DB_Load_Original");
    original.set_tag(DB_Load_Original::tag);
    s.db_load_original = &original.add<DB_Load_Original>();
    // This is the last use of the pointer, so it is moved; the first service already has its copy.
    s.db_load_original->db_SO = std::move(db_SO);
    s.db_load_original->no_worker = no_worker;
    s.db_load_original->tabelas_no_worker = std::move(tabelas);
    return s;
}

}  // namespace data
