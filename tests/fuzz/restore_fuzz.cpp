// libFuzzer target past decoding: what the game does next with a stored graph. A decoded
// save card has each mode's snapshot restored into the running competitions, as a loading
// scene's Load does; a decoded database has its tables converted into the model lists, as
// the database service does. Neither may crash, leak or hang, whatever the file held.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/banco_modelos.hpp"
#include "data/competicao/competicao_schema.hpp"
#include "data/competicao/instantaneo_save.hpp"
#include "data/database_schema.hpp"
#include "engine/log.hpp"
#include "engine/nrbf/nrbf.hpp"

namespace {

struct Banco : data::Banco_Modelos {};

void restaurar(data::Memory_Card& card) {
    card.Completar();  // as the service does to every card it reads
    data::Instantaneo_Save::Restaurar(card.temporada);
    data::Instantaneo_Save::Restaurar(card.campeonato);
    data::Instantaneo_Save::Restaurar(card.copa);
    data::Instantaneo_Save::Restaurar(card.faseGrupo);
    data::Temporada_Completa::ClearAll();
    data::Campeonato_Completo::ClearAll();
    data::Copa_Completa::ClearAll();
    data::FaseGrupos_Completo::ClearAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool quieto = (engine::log::set_quiet(true), true);
    (void)quieto;
    std::string_view in(reinterpret_cast<const char*>(bytes), size);
    if (auto card = engine::nrbf::read<data::Memory_Card>(in)) restaurar(card.value());
    if (auto db = engine::nrbf::read<data::Database>(in)) {
        Banco banco;
        banco.db = std::move(db).value();
        banco.converter();
    }
    return 0;
}
