/*
 * Gives the object-graph code one field description per database class. The macro defines a
 * `describe` specialisation for each type, which calls `descrever` to register the fields that
 * `para_cada_campo` visits.
 */
#include "data/database_schema.hpp"

#include "data/campos.hpp"

namespace data {
namespace {

// Fields register in visiting order, so that order decides the description's layout.
template <class T>
engine::nrbf::ClassDesc<T> descrever() {
    engine::nrbf::ClassDesc<T> d(Descricao<T>::nome);
    para_cada_campo<T>([&](const auto& c) { d.field(c.nome, c.membro); });
    return d;
}

}  // namespace
}  // namespace data

// The function-local static is built on the first call, once even with several threads, and the
// returned reference stays valid afterwards.
#define PENALTI_DEFINE(T)                                                       \
    template <>                                                                 \
    const engine::nrbf::ClassDesc<data::T>& engine::nrbf::describe<data::T>() { \
        static const auto desc = data::descrever<data::T>();                    \
        return desc;                                                            \
    }

// Each type here pairs with a declaration in the header; add or remove both together.
PENALTI_DEFINE(Pais_SO)
PENALTI_DEFINE(Cidade_SO)
PENALTI_DEFINE(Liga_SO)
PENALTI_DEFINE(Liga_Clube_SO)
PENALTI_DEFINE(Estadios_SO)
PENALTI_DEFINE(Clube_SO)
PENALTI_DEFINE(Jogador_SO)
PENALTI_DEFINE(Escalacao_SO)
PENALTI_DEFINE(Formacao_SO)
PENALTI_DEFINE(Posicao_SO)
PENALTI_DEFINE(Olheiro_SO)
PENALTI_DEFINE(Treinador_SO)
PENALTI_DEFINE(Estilo_SO)
PENALTI_DEFINE(Cores_SO)
PENALTI_DEFINE(Liga)
PENALTI_DEFINE(LigaClube)
PENALTI_DEFINE(Clube_Copa)
PENALTI_DEFINE(Estadios)
PENALTI_DEFINE(Jogador)
PENALTI_DEFINE(Escalacao)
PENALTI_DEFINE(Paises)
PENALTI_DEFINE(Formacao)
PENALTI_DEFINE(Database)

#undef PENALTI_DEFINE
