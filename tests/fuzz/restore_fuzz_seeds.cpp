// Writes the seed corpus of the restore fuzz target: the shipped world's database and a
// save card holding its season late in the year, simulated date by date, as the game
// writes them.
#include "bench/mundo_enviado.hpp"
#include "data/competicao/competicao_schema.hpp"
#include "data/competicao/instantaneo_save.hpp"
#include "data/database_schema.hpp"
#include "engine/log.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "fuzz/seeds.hpp"

int main(int argc, char** argv) {
    const fuzz::Seeds seeds(argc, argv, "restore_fuzz_seeds DIR");
    if (!seeds.ok()) return 2;
    engine::log::set_quiet(true);
    seeds.put("database-shipped", engine::nrbf::write(bench::banco().db));
    bench::temporada_ate(60);
    data::Memory_Card card;
    card.temporada = data::Instantaneo_Save::Tirar<data::Temporada_Full>();
    card.clube_id = data::Temporada_Completa::temporada->clube_id;
    card.idioma = data::Codigo_Idioma::ingles;
    card.Completar();
    seeds.put("card-late-season", engine::nrbf::write(card));
    return 0;
}
