#include "data/banco_modelos.hpp"

#include <string>

#include "data/conversao_tabelas.hpp"
#include "engine/log.hpp"

namespace data {

void Banco_Modelos::construir_das_tabelas_base(const char* servico) {
    db = Database{};  // member-wise: the list objects stay, emptied
    if (db_SO)
        copiar_tabelas(*db_SO, db);
    else
        engine::log::error(std::string(servico) + ": no shipped football tables are wired; the database is empty");
}

void Banco_Modelos::converter() { Conversao_Tabelas(db).GetLists(); }

}  // namespace data
