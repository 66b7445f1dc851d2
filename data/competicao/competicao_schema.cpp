/*
 * Turns the competition field lists into the class descriptions used by engine::nrbf. Each macro
 * line specialises describe<> for one class; its first call runs descrever_competicao, which walks
 * Descricao<T>, and later calls return the same stored object.
 */
#include "data/competicao/competicao_schema.hpp"

#include "data/competicao/campos_competicao.hpp"

namespace data {
namespace {

// The lambda is generic because the member type changes from field to field; d.field receives the
// typed pointer together with the name, in tuple order.
template <class T>
engine::nrbf::ClassDesc<T> descrever_competicao() {
    engine::nrbf::ClassDesc<T> d(Descricao<T>::nome);
    para_cada_campo<T>([&](const auto& c) { d.field(c.nome, c.membro); });
    return d;
}

}  // namespace
}  // namespace data

// Used at global scope, hence the qualified names. The static local is built on first use and
// lives until the program ends, so the returned reference stays valid.
#define PENALTI_DEFINE_COMPETICAO(T)                                            \
    template <>                                                                 \
    const engine::nrbf::ClassDesc<data::T>& engine::nrbf::describe<data::T>() { \
        static const auto desc = data::descrever_competicao<data::T>();         \
        return desc;                                                            \
    }

// Lists the same 34 classes, in the same order, as campos_competicao.hpp; a class added there
// needs its line here to get a description.
PENALTI_DEFINE_COMPETICAO(Campeonato)
PENALTI_DEFINE_COMPETICAO(Rodada)
PENALTI_DEFINE_COMPETICAO(Jogo_Campeonato)
PENALTI_DEFINE_COMPETICAO(Cobranca)
PENALTI_DEFINE_COMPETICAO(Copa)
PENALTI_DEFINE_COMPETICAO(Fase)
PENALTI_DEFINE_COMPETICAO(Jogo_Copa)
PENALTI_DEFINE_COMPETICAO(FaseGrupo)
PENALTI_DEFINE_COMPETICAO(Grupo)
PENALTI_DEFINE_COMPETICAO(RodadaGrupo)
PENALTI_DEFINE_COMPETICAO(Cobranca_FaseGrupo)
PENALTI_DEFINE_COMPETICAO(Supercopa)
PENALTI_DEFINE_COMPETICAO(Cobranca_Camp)
PENALTI_DEFINE_COMPETICAO(Cobranca_Copa)
PENALTI_DEFINE_COMPETICAO(Cobranca_Supercopa)
PENALTI_DEFINE_COMPETICAO(Temporada)
PENALTI_DEFINE_COMPETICAO(Datas_Temporada)
PENALTI_DEFINE_COMPETICAO(Calendario_Temporada)
PENALTI_DEFINE_COMPETICAO(Championship)
PENALTI_DEFINE_COMPETICAO(Cup)
PENALTI_DEFINE_COMPETICAO(SuperCup)
PENALTI_DEFINE_COMPETICAO(Continental)
PENALTI_DEFINE_COMPETICAO(Recup)
PENALTI_DEFINE_COMPETICAO(TrophyRoom)
PENALTI_DEFINE_COMPETICAO(Grupo_Completo)
PENALTI_DEFINE_COMPETICAO(Campeonato_Completo_Temporada)
PENALTI_DEFINE_COMPETICAO(Copa_Completa_Temporada)
PENALTI_DEFINE_COMPETICAO(FaseGrupos_Completo_Temporada)
PENALTI_DEFINE_COMPETICAO(Supercopa_Completa_Temporada)
PENALTI_DEFINE_COMPETICAO(CampeonatoFull)
PENALTI_DEFINE_COMPETICAO(CopaFull)
PENALTI_DEFINE_COMPETICAO(FaseGrupos_Full)
PENALTI_DEFINE_COMPETICAO(Temporada_Full)
PENALTI_DEFINE_COMPETICAO(Memory_Card)

#undef PENALTI_DEFINE_COMPETICAO
