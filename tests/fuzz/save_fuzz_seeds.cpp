// Writes the seed corpus of the database and save-card fuzz target: files as the game
// writes them, from our own writer.
#include "data/competicao/competicao_schema.hpp"
#include "data/database_schema.hpp"
#include "data/tabelas_json.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "fuzz/seeds.hpp"

int main(int argc, char** argv) {
    const fuzz::Seeds seeds(argc, argv, "save_fuzz_seeds DIR TABLES.json", 1);
    if (!seeds.ok()) return 2;
    auto put = [&](const char* name, const std::string& bytes) { seeds.put(name, bytes); };
    put("database-empty", engine::nrbf::write(data::Database{}));
    data::Database small;
    data::copiar_tabelas(*data::carregar_tabelas_base(argv[2]), small);
    put("database-small", engine::nrbf::write(small));
    data::Memory_Card card;
    put("card-fresh", engine::nrbf::write(card));
    card.clube_id = 12;
    card.idioma = data::Codigo_Idioma::espanhol;
    put("card-chosen", engine::nrbf::write(card));
    return 0;
}
