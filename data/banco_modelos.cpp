/*
 * Fills the service's database, either by copying the shipped tables or by taking over a finished
 * load; both assign db as a whole, which keeps the references to its lists valid.
 */
#include "data/banco_modelos.hpp"

#include <string>

#include "data/conversao_tabelas.hpp"
#include "engine/log.hpp"

namespace data {

void Banco_Modelos::construir_das_tabelas_base(const char* servico) {
    db = copia_das_tabelas(db_SO.get(), servico);  // member-wise: the list objects stay
}

Database Banco_Modelos::copia_das_tabelas(const Database_SO* tabelas, const char* servico) {
    Database d;
    // A null `tabelas` yields an empty database and an error line, not a failure.
    if (tabelas) copiar_tabelas(*tabelas, d);
    else engine::log::error(std::string(servico) + ": no shipped football tables are wired; the database is empty");
    return d;
}

void Banco_Modelos::receber_carga(Database carga, std::shared_ptr<const Database_SO> tabelas) {
    db = std::move(carga);
    db_SO = std::move(tabelas);
    loaded = true;
}

void Banco_Modelos::converter() { Conversao_Tabelas(db).GetLists(); }

}  // namespace data
