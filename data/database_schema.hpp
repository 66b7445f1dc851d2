#pragma once
// The football database's classes as the object-graph files store them: every field by
// name, in declaration order (data/campos.hpp). data.zvt holds one Database graph.
#include "data/database.hpp"
#include "engine/nrbf/schema.hpp"

#define PENALTI_DECLARA(T) \
    template <>            \
    const engine::nrbf::ClassDesc<data::T>& engine::nrbf::describe<data::T>();

PENALTI_DECLARA(Pais_SO)
PENALTI_DECLARA(Cidade_SO)
PENALTI_DECLARA(Liga_SO)
PENALTI_DECLARA(Liga_Clube_SO)
PENALTI_DECLARA(Estadios_SO)
PENALTI_DECLARA(Clube_SO)
PENALTI_DECLARA(Jogador_SO)
PENALTI_DECLARA(Escalacao_SO)
PENALTI_DECLARA(Formacao_SO)
PENALTI_DECLARA(Posicao_SO)
PENALTI_DECLARA(Olheiro_SO)
PENALTI_DECLARA(Treinador_SO)
PENALTI_DECLARA(Estilo_SO)
PENALTI_DECLARA(Cores_SO)
PENALTI_DECLARA(Liga)
PENALTI_DECLARA(LigaClube)
PENALTI_DECLARA(Clube_Copa)
PENALTI_DECLARA(Estadios)
PENALTI_DECLARA(Jogador)
PENALTI_DECLARA(Escalacao)
PENALTI_DECLARA(Paises)
PENALTI_DECLARA(Formacao)
PENALTI_DECLARA(Database)

#undef PENALTI_DECLARA
