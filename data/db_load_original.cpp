/*
 * Builds the unedited model lists from the shipped tables, directly or through a worker job. The
 * job converts a database of its own and returns a closure that hands it over. Both paths end in
 * `pronto`.
 */
#include "data/db_load_original.hpp"

#include <string>

#include "data/conversao_tabelas.hpp"
#include "data/tabelas_json.hpp"
#include "engine/log.hpp"

namespace data {

void DB_Load_Original::awake() { claimed_ = claim_single_instance(this); }

void DB_Load_Original::start() {
    if (!claimed_) return;  // a later copy, already on its way out
    loaded = false;
    if (!no_worker) return LoadData();
    auto tabelas = tabelas_no_worker ? tabelas_no_worker : std::make_shared<Tabelas_No_Worker>();
    std::weak_ptr<int> vivo = vivo_;
    // `db_SO` is captured by value, so the job itself reads no member through `this`.
    object().engine().worker().post([this, vivo, tabelas, ligadas = db_SO]() -> engine::WorkerQueue::Result {
        auto so = ligadas ? ligadas : tabelas->obter();
        auto carga = std::make_shared<Database>(copia_das_tabelas(so.get(), "Unedited database"));
        Conversao_Tabelas(*carga).GetLists();
        return [this, vivo, carga, so] {
            // Expiry is tested first because reading `loaded` needs a living object; a direct load
            // that finished meanwhile keeps its lists.
            if (vivo.expired() || loaded) return;
            receber_carga(std::move(*carga), so);
            pronto();
        };
    });
}

void DB_Load_Original::LoadData() {
    if (!db_SO && no_worker) db_SO = carregar_tabelas_base();  // see DB_Load::LoadData
    construir_das_tabelas_base("Unedited database");
    GetLists();
    loaded = true;
    pronto();
}

// Call only once the lists are in place, since it logs the current club count.
void DB_Load_Original::pronto() {
    engine::log::line("Unedited database: " + std::to_string(clubes.size()) + " clubs built from the shipped tables");
}

void DB_Load_Original::GetLists() { converter(); }

}  // namespace data
