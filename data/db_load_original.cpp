#include "data/db_load_original.hpp"

#include <string>

#include "engine/log.hpp"

namespace data {

void DB_Load_Original::awake() { claimed_ = claim_single_instance(this); }

void DB_Load_Original::start() {
    if (!claimed_) return;  // a later copy, already on its way out
    loaded = false;
    LoadData();
}

void DB_Load_Original::LoadData() {
    construir_das_tabelas_base("Unedited database");
    GetLists();
    loaded = true;
    engine::log::line("Unedited database: " + std::to_string(clubes.size()) + " clubs built from the shipped tables");
}

void DB_Load_Original::GetLists() { converter(); }

}  // namespace data
