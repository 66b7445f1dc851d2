#pragma once
// Puts the two database services into a scene (the boot scene): one object per service,
// tagged "Database" and "Database_Original", both reading the given shipped tables
// (by default the shipped asset assets/data/tabelas_base.json, read once). `no_worker`:
// the tables are read and both databases made on the engine's worker queue, the services
// loaded a frame or more after their start; otherwise the tables are read here and the
// databases made in the frame that starts them.
#include <memory>

#include "data/database.hpp"
#include "engine/scenes.hpp"

namespace data {

class DB_Load;
class DB_Load_Original;

struct Servicos_Banco {
    DB_Load* db_load = nullptr;
    DB_Load_Original* db_load_original = nullptr;
};

Servicos_Banco criar_servicos_banco(engine::Scene& cena, std::shared_ptr<const Database_SO> db_SO = nullptr,
                                    bool no_worker = false);

}  // namespace data
