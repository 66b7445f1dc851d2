/*
 * Passes the editor's requests straight to the game's database service, which does the work.
 */
#include "editor/banco_editavel.hpp"

#include "data/db_load.hpp"

namespace editor {

data::Database& Banco_DB_Load::banco() { return servico_.db; }
void Banco_DB_Load::reconstruir() { servico_.converter(); }
bool Banco_DB_Load::reconstruir_e_gravar() { return servico_.GetLists(); }

}  // namespace editor
