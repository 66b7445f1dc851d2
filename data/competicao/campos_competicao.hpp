/*
 * Extends the description tables of data/campos.hpp to the competition classes, using the same
 * Descricao template and campo() helper. The order of entries is data that travels:
 * para_cada_campo passes them on as listed, and competicao_schema.cpp turns each list into the
 * class description that the object-graph code asks for. Small records come first, then the
 * containers that group them, and last Temporada_Full and Memory_Card. A class used as a
 * container's member needs its own entry; describing the container does not describe what it
 * holds.
 */
#pragma once
// Every competition record, container and saved twin by its class name and its fields
// in declaration order: what the save file stores and what a snapshot copies.
#include "data/campos.hpp"
#include "data/competicao/memory_card.hpp"

namespace data {

// Opens a specialisation of data::Descricao, so it has to be used inside namespace data and before
// any code that walks the class. The name is the class's exact spelling, and the variadic part
// becomes the field tuple; reordering the arguments reorders every walk over that class.
#define PENALTI_DESCRICAO_COMPETICAO(T, ...)                         \
    template <>                                                      \
    struct Descricao<T> {                                            \
        static constexpr const char* nome = #T;                      \
        static constexpr auto campos = std::make_tuple(__VA_ARGS__); \
    }
// Defined again because data/campos.hpp undefines its own C at the end. It is undefined here as
// well, so the one-letter macro cannot rewrite code that uses C as an ordinary name, as the alias
// in calendario.cpp does.
#define C(T, f) campo(#f, &T::f)

PENALTI_DESCRICAO_COMPETICAO(Campeonato, C(Campeonato, campeonato_id), C(Campeonato, nome), C(Campeonato, pais_ID),
                             C(Campeonato, pais_nome), C(Campeonato, clube_id));
PENALTI_DESCRICAO_COMPETICAO(Rodada, C(Rodada, rodada_id), C(Rodada, campeonato_id));
// Shares eight of its ten field names with Jogo_Copa; the two that differ tie the game to
// rodada_id and campeonato_id here, and to fase_id and copa_id there.
PENALTI_DESCRICAO_COMPETICAO(Jogo_Campeonato, C(Jogo_Campeonato, jogo_id), C(Jogo_Campeonato, rodada_id),
                             C(Jogo_Campeonato, campeonato_id), C(Jogo_Campeonato, mandt_id),
                             C(Jogo_Campeonato, vist_id), C(Jogo_Campeonato, placar_mandt),
                             C(Jogo_Campeonato, placar_visit), C(Jogo_Campeonato, vencedor),
                             C(Jogo_Campeonato, horario), C(Jogo_Campeonato, clima));
// The kick templates in cobrancas.hpp reach records through cobranca_id, jogo_id, atacante_id,
// goleiro_id and resultado. All five kick classes described here list those names, and differ in
// which competition ids stand beside them.
PENALTI_DESCRICAO_COMPETICAO(Cobranca, C(Cobranca, cobranca_id), C(Cobranca, jogo_id), C(Cobranca, atacante_id),
                             C(Cobranca, goleiro_id), C(Cobranca, resultado));
PENALTI_DESCRICAO_COMPETICAO(Copa, C(Copa, copa_id), C(Copa, nome), C(Copa, pais_ID), C(Copa, pais_nome),
                             C(Copa, clube_id));
PENALTI_DESCRICAO_COMPETICAO(Fase, C(Fase, fase_id), C(Fase, nome), C(Fase, copa_id));
PENALTI_DESCRICAO_COMPETICAO(Jogo_Copa, C(Jogo_Copa, jogo_id), C(Jogo_Copa, fase_id), C(Jogo_Copa, copa_id),
                             C(Jogo_Copa, mandt_id), C(Jogo_Copa, vist_id), C(Jogo_Copa, placar_mandt),
                             C(Jogo_Copa, placar_visit), C(Jogo_Copa, vencedor), C(Jogo_Copa, horario),
                             C(Jogo_Copa, clima));
// The same word is spelled three ways in neighbouring classes: faseGrupos_id here, fasegrupo_id in
// Grupo and faseGrupo_id in RodadaGrupo. Each string follows its own member, so evening out one of
// them changes the described field name.
PENALTI_DESCRICAO_COMPETICAO(FaseGrupo, C(FaseGrupo, faseGrupos_id), C(FaseGrupo, nome), C(FaseGrupo, clube_id));
PENALTI_DESCRICAO_COMPETICAO(Grupo, C(Grupo, grupo_id), C(Grupo, nome), C(Grupo, clube_id), C(Grupo, fasegrupo_id));
PENALTI_DESCRICAO_COMPETICAO(RodadaGrupo, C(RodadaGrupo, rodada_id), C(RodadaGrupo, grupo_id),
                             C(RodadaGrupo, faseGrupo_id));
// Carries the fullest set of ids among the kick records: faseGrupo_id, fase_id, grupo_id and
// rodada_id, besides the game's own jogo_id.
PENALTI_DESCRICAO_COMPETICAO(Cobranca_FaseGrupo, C(Cobranca_FaseGrupo, cobranca_id),
                             C(Cobranca_FaseGrupo, faseGrupo_id), C(Cobranca_FaseGrupo, fase_id),
                             C(Cobranca_FaseGrupo, grupo_id), C(Cobranca_FaseGrupo, rodada_id),
                             C(Cobranca_FaseGrupo, jogo_id), C(Cobranca_FaseGrupo, atacante_id),
                             C(Cobranca_FaseGrupo, goleiro_id), C(Cobranca_FaseGrupo, resultado));
PENALTI_DESCRICAO_COMPETICAO(Supercopa, C(Supercopa, supercopa_id), C(Supercopa, nome), C(Supercopa, pais_ID),
                             C(Supercopa, pais_nome), C(Supercopa, clube_id));
PENALTI_DESCRICAO_COMPETICAO(Cobranca_Camp, C(Cobranca_Camp, cobranca_id), C(Cobranca_Camp, campeonato_id),
                             C(Cobranca_Camp, jogo_id), C(Cobranca_Camp, atacante_id), C(Cobranca_Camp, goleiro_id),
                             C(Cobranca_Camp, resultado));
PENALTI_DESCRICAO_COMPETICAO(Cobranca_Copa, C(Cobranca_Copa, cobranca_id), C(Cobranca_Copa, copa_id),
                             C(Cobranca_Copa, jogo_id), C(Cobranca_Copa, atacante_id), C(Cobranca_Copa, goleiro_id),
                             C(Cobranca_Copa, resultado));
PENALTI_DESCRICAO_COMPETICAO(Cobranca_Supercopa, C(Cobranca_Supercopa, cobranca_id),
                             C(Cobranca_Supercopa, supercopa_id), C(Cobranca_Supercopa, jogo_id),
                             C(Cobranca_Supercopa, atacante_id), C(Cobranca_Supercopa, goleiro_id),
                             C(Cobranca_Supercopa, resultado));
// data_atual is a plain number here, so the marks 65 and 66 that calendario.hpp sets past the last
// date go through this description like any other date.
PENALTI_DESCRICAO_COMPETICAO(Temporada, C(Temporada, temporada_id), C(Temporada, ano_inicio), C(Temporada, clube_id),
                             C(Temporada, data_atual), C(Temporada, ano_atual));
PENALTI_DESCRICAO_COMPETICAO(Datas_Temporada, C(Datas_Temporada, data_id), C(Datas_Temporada, ano));
// Lists supercopa_id before fg_id, while Campos_Calendario reads fg_id first. The two orders serve
// different ends, declaration order here and reading order there, so neither should be rearranged
// to match the other.
PENALTI_DESCRICAO_COMPETICAO(Calendario_Temporada, C(Calendario_Temporada, ano), C(Calendario_Temporada, data_id),
                             C(Calendario_Temporada, campeonato_id), C(Calendario_Temporada, copa_id),
                             C(Calendario_Temporada, supercopa_id), C(Calendario_Temporada, fg_id),
                             C(Calendario_Temporada, recopa_id));
// The five ID and Quantity classes have the same two fields, yet each needs its own line because
// Descricao is chosen by type and the class name is part of the description.
PENALTI_DESCRICAO_COMPETICAO(Championship, C(Championship, ID), C(Championship, Quantity));
PENALTI_DESCRICAO_COMPETICAO(Cup, C(Cup, ID), C(Cup, Quantity));
PENALTI_DESCRICAO_COMPETICAO(SuperCup, C(SuperCup, ID), C(SuperCup, Quantity));
PENALTI_DESCRICAO_COMPETICAO(Continental, C(Continental, ID), C(Continental, Quantity));
PENALTI_DESCRICAO_COMPETICAO(Recup, C(Recup, ID), C(Recup, Quantity));
PENALTI_DESCRICAO_COMPETICAO(TrophyRoom, C(TrophyRoom, championships), C(TrophyRoom, cups), C(TrophyRoom, superCups),
                             C(TrophyRoom, continentals), C(TrophyRoom, recopas));
// A group brings its own jogos and cobrancas, apart from the lists of the same names in
// FaseGrupos_Completo_Temporada, so code that wants every game of such a competition has to look
// at both levels.
PENALTI_DESCRICAO_COMPETICAO(Grupo_Completo, C(Grupo_Completo, grupo), C(Grupo_Completo, rodadas),
                             C(Grupo_Completo, jogos), C(Grupo_Completo, cobrancas), C(Grupo_Completo, clubes));
PENALTI_DESCRICAO_COMPETICAO(Campeonato_Completo_Temporada, C(Campeonato_Completo_Temporada, campeonato),
                             C(Campeonato_Completo_Temporada, rodadas), C(Campeonato_Completo_Temporada, jogos),
                             C(Campeonato_Completo_Temporada, cobrancas), C(Campeonato_Completo_Temporada, clubes));
PENALTI_DESCRICAO_COMPETICAO(Copa_Completa_Temporada, C(Copa_Completa_Temporada, copa),
                             C(Copa_Completa_Temporada, fases), C(Copa_Completa_Temporada, jogos),
                             C(Copa_Completa_Temporada, cobrancas), C(Copa_Completa_Temporada, clubes));
PENALTI_DESCRICAO_COMPETICAO(FaseGrupos_Completo_Temporada, C(FaseGrupos_Completo_Temporada, faseGrupos),
                             C(FaseGrupos_Completo_Temporada, grupos), C(FaseGrupos_Completo_Temporada, fases),
                             C(FaseGrupos_Completo_Temporada, jogos), C(FaseGrupos_Completo_Temporada, cobrancas),
                             C(FaseGrupos_Completo_Temporada, clubes));
// Has a single jogo member and neither rodadas nor fases, unlike the league and cup containers, so
// code shared between the containers cannot assume those names.
PENALTI_DESCRICAO_COMPETICAO(Supercopa_Completa_Temporada, C(Supercopa_Completa_Temporada, supercopa),
                             C(Supercopa_Completa_Temporada, jogo), C(Supercopa_Completa_Temporada, cobrancas),
                             C(Supercopa_Completa_Temporada, clubes));
// Repeats the five field names of Campeonato_Completo_Temporada in the same order, but under
// another class name. The pairs for cups and group competitions match in the same way, so a field
// added to one side belongs in its twin's list too.
PENALTI_DESCRICAO_COMPETICAO(CampeonatoFull, C(CampeonatoFull, campeonato), C(CampeonatoFull, rodadas),
                             C(CampeonatoFull, jogos), C(CampeonatoFull, cobrancas), C(CampeonatoFull, clubes));
PENALTI_DESCRICAO_COMPETICAO(CopaFull, C(CopaFull, copa), C(CopaFull, fases), C(CopaFull, jogos),
                             C(CopaFull, cobrancas), C(CopaFull, clubes));
PENALTI_DESCRICAO_COMPETICAO(FaseGrupos_Full, C(FaseGrupos_Full, faseGrupos), C(FaseGrupos_Full, grupos),
                             C(FaseGrupos_Full, fases), C(FaseGrupos_Full, jogos), C(FaseGrupos_Full, cobrancas),
                             C(FaseGrupos_Full, clubes));
// Gathers a whole season in fourteen fields. Its ligaClubes corresponds in spelling to neither
// t_ligaClube nor ligaClube of Database, so the names cannot be used to pair the two classes
// blindly.
PENALTI_DESCRICAO_COMPETICAO(Temporada_Full, C(Temporada_Full, temporada), C(Temporada_Full, ligas),
                             C(Temporada_Full, ligaClubes), C(Temporada_Full, clubes), C(Temporada_Full, jogadores),
                             C(Temporada_Full, escalacoes), C(Temporada_Full, campeonatos), C(Temporada_Full, copas),
                             C(Temporada_Full, faseGrupos), C(Temporada_Full, supercopas), C(Temporada_Full, recopa),
                             C(Temporada_Full, datas), C(Temporada_Full, calendario), C(Temporada_Full, trophyRoom));
// Holds temporada beside campeonato, copa and faseGrupo as fields of their own, and ends with
// clube_id and idioma.
PENALTI_DESCRICAO_COMPETICAO(Memory_Card, C(Memory_Card, temporada), C(Memory_Card, campeonato), C(Memory_Card, copa),
                             C(Memory_Card, faseGrupo), C(Memory_Card, clube_id), C(Memory_Card, idioma));

#undef C
#undef PENALTI_DESCRICAO_COMPETICAO

}  // namespace data
