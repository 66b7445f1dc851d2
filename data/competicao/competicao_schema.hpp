/*
 * Declares, for each listed competition class, an explicit specialisation of
 * engine::nrbf::describe that returns that class's field description. Code that includes this
 * header therefore calls these functions instead of instantiating the general template. The list
 * runs from single records up to Memory_Card.
 */
#pragma once
// The competition classes as the object-graph files store them (data/competicao/campos_competicao.hpp).
// saveData.zvt holds one Memory_Card graph.
#include "data/competicao/memory_card.hpp"
#include "data/database_schema.hpp"
#include "engine/nrbf/schema.hpp"

// An explicit specialisation has to be declared before its first use in every source file that
// uses it, or the program is ill-formed without a required diagnostic. The macro supplies the
// data:: prefix and the closing semicolon, so uses pass the bare class name and end with nothing.
#define PENALTI_DECLARA_COMPETICAO(T) \
    template <>                       \
    const engine::nrbf::ClassDesc<data::T>& engine::nrbf::describe<data::T>();

// Expands to the declaration of describe<data::Campeonato>(), returning const
// ClassDesc<data::Campeonato>&.
PENALTI_DECLARA_COMPETICAO(Campeonato)
PENALTI_DECLARA_COMPETICAO(Rodada)
PENALTI_DECLARA_COMPETICAO(Jogo_Campeonato)
PENALTI_DECLARA_COMPETICAO(Cobranca)
PENALTI_DECLARA_COMPETICAO(Copa)
PENALTI_DECLARA_COMPETICAO(Fase)
PENALTI_DECLARA_COMPETICAO(Jogo_Copa)
PENALTI_DECLARA_COMPETICAO(FaseGrupo)
PENALTI_DECLARA_COMPETICAO(Grupo)
PENALTI_DECLARA_COMPETICAO(RodadaGrupo)
PENALTI_DECLARA_COMPETICAO(Cobranca_FaseGrupo)
PENALTI_DECLARA_COMPETICAO(Supercopa)
PENALTI_DECLARA_COMPETICAO(Cobranca_Camp)
PENALTI_DECLARA_COMPETICAO(Cobranca_Copa)
PENALTI_DECLARA_COMPETICAO(Cobranca_Supercopa)
PENALTI_DECLARA_COMPETICAO(Temporada)
PENALTI_DECLARA_COMPETICAO(Datas_Temporada)
PENALTI_DECLARA_COMPETICAO(Calendario_Temporada)
PENALTI_DECLARA_COMPETICAO(Championship)
PENALTI_DECLARA_COMPETICAO(Cup)
PENALTI_DECLARA_COMPETICAO(SuperCup)
PENALTI_DECLARA_COMPETICAO(Continental)
PENALTI_DECLARA_COMPETICAO(Recup)
PENALTI_DECLARA_COMPETICAO(TrophyRoom)
PENALTI_DECLARA_COMPETICAO(Grupo_Completo)
PENALTI_DECLARA_COMPETICAO(Campeonato_Completo_Temporada)
PENALTI_DECLARA_COMPETICAO(Copa_Completa_Temporada)
PENALTI_DECLARA_COMPETICAO(FaseGrupos_Completo_Temporada)
PENALTI_DECLARA_COMPETICAO(Supercopa_Completa_Temporada)
PENALTI_DECLARA_COMPETICAO(CampeonatoFull)
PENALTI_DECLARA_COMPETICAO(CopaFull)
PENALTI_DECLARA_COMPETICAO(FaseGrupos_Full)
PENALTI_DECLARA_COMPETICAO(Temporada_Full)
PENALTI_DECLARA_COMPETICAO(Memory_Card)

#undef PENALTI_DECLARA_COMPETICAO
