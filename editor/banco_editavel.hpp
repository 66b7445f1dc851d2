#pragma once
// Where the editor's changes go: a database's tables, a rebuild of its model lists and one
// write of its file. The game's database service is one; the developer tools bring their own.
#include "data/database.hpp"

namespace data {
class DB_Load;
}

namespace editor {

class Banco_Editavel {
public:
    virtual ~Banco_Editavel() = default;
    virtual data::Database& banco() = 0;
    // Rebuilds the model lists from the tables; no file written.
    virtual void reconstruir() = 0;
    // Rebuilds and writes the database file; false when the file could not be written.
    virtual bool reconstruir_e_gravar() = 0;
};

// The game's database service: every mode reads its lists, so an edit shows at once.
class Banco_DB_Load : public Banco_Editavel {
public:
    explicit Banco_DB_Load(data::DB_Load& servico) : servico_(servico) {}
    data::Database& banco() override;
    void reconstruir() override;
    bool reconstruir_e_gravar() override;

private:
    data::DB_Load& servico_;
};

}  // namespace editor
