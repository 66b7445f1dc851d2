/*
 * Builds compile-time tables of name and member-pointer pairs, so that generic code can visit the
 * members of a class without knowing it. The PENALTI_DESCRICAO lines specialise Descricao<T> for
 * one class after another; para_cada_campo unpacks that tuple and hands its entries to a callback,
 * which applies the pointer to an object of its own. para_cada_tabela does the same for the base
 * tables of Database, with bare pointers and no names. All of it is constant data, so nothing has
 * to be registered or initialised before use.
 */
#pragma once
// One description per class of the football database: its name and its fields by name,
// in declaration order. The asset reader and the object-graph files both walk these.
#include <tuple>

#include "data/database.hpp"

namespace data {

// M is the member's own type, so two fields of one class can give two different Campo types; that
// is why the fields sit in a tuple and not in an array. The struct refers to no object: a reader
// writes obj.*c.membro to reach the value.
template <class T, class M>
struct Campo {
    const char* nome;
    M T::*membro;
};

// Deduces T and M from the pointer, so an entry in the list needs no template arguments. For an
// inherited member the language gives &T::f the base class as its owner, and T here would then be
// that base.
template <class T, class M>
constexpr Campo<T, M> campo(const char* nome, M T::*membro) {
    return {nome, membro};
}

// Has no body here, so walking a class that lacks a description stops at compile time instead of
// silently visiting nothing.
template <class T>
struct Descricao;  // static constexpr const char* nome; static constexpr auto campos (a tuple of Campo)

// Calls f(campo) for every field of T, in declaration order.
template <class T, class F>
constexpr void para_cada_campo(F&& f) {
    // The comma fold runs strictly left to right, which is what keeps the tuple's order. f meets a
    // different Campo type whenever the member type changes, so it has to accept them all, as a
    // generic lambda does. It is called repeatedly, hence used as an lvalue and not forwarded.
    std::apply([&](const auto&... c) { (f(c), ...); }, Descricao<T>::campos);
}

// #T turns the spelling of the class into its stored name, so renaming a class also changes the
// name its readers see. For Estilo_SO, nome is "Estilo_SO" and campos holds two entries. Static
// constexpr members are implicitly inline, so several source files can include the header. Nothing
// checks the list against the class: a field left out still compiles and is simply not visited.
#define PENALTI_DESCRICAO(T, ...)                                    \
    template <>                                                      \
    struct Descricao<T> {                                            \
        static constexpr const char* nome = #T;                      \
        static constexpr auto campos = std::make_tuple(__VA_ARGS__); \
    }
// One identifier yields both the string and the pointer, so the two cannot drift apart: C(Pais_SO,
// nome) becomes campo("nome", &Pais_SO::nome). A name that is not a member does not compile.
#define C(T, f) campo(#f, &T::f)

PENALTI_DESCRICAO(Pais_SO, C(Pais_SO, pais_id), C(Pais_SO, nome), C(Pais_SO, nome_abrev));
PENALTI_DESCRICAO(Cidade_SO, C(Cidade_SO, cidade_id), C(Cidade_SO, nome), C(Cidade_SO, pais_id));
PENALTI_DESCRICAO(Liga_SO, C(Liga_SO, liga_id), C(Liga_SO, nome), C(Liga_SO, pais_nome), C(Liga_SO, nivel),
                  C(Liga_SO, pais_id), C(Liga_SO, order_id));
PENALTI_DESCRICAO(Liga_Clube_SO, C(Liga_Clube_SO, liga_id), C(Liga_Clube_SO, clube_id));
PENALTI_DESCRICAO(Estadios_SO, C(Estadios_SO, estadio_id), C(Estadios_SO, nome), C(Estadios_SO, nome_real),
                  C(Estadios_SO, apelido), C(Estadios_SO, data_inauguracao), C(Estadios_SO, cidade_id),
                  C(Estadios_SO, capacidade));
PENALTI_DESCRICAO(Clube_SO, C(Clube_SO, clube_id), C(Clube_SO, nome), C(Clube_SO, nome_real), C(Clube_SO, nome_abrev),
                  C(Clube_SO, apelido), C(Clube_SO, data_fundacao), C(Clube_SO, cidade_id), C(Clube_SO, cor1),
                  C(Clube_SO, cor2), C(Clube_SO, cor3), C(Clube_SO, uniforme1), C(Clube_SO, uniforme2),
                  C(Clube_SO, uniformeNum1), C(Clube_SO, uniformeNum2), C(Clube_SO, estadio_id),
                  C(Clube_SO, treinador_id), C(Clube_SO, escalacao_id), C(Clube_SO, olheiro_id), C(Clube_SO, nivel));
PENALTI_DESCRICAO(Jogador_SO, C(Jogador_SO, jogador_id), C(Jogador_SO, nome), C(Jogador_SO, nome_Real),
                  C(Jogador_SO, data_nasc), C(Jogador_SO, pais_id), C(Jogador_SO, clube_id),
                  C(Jogador_SO, numero_camisa), C(Jogador_SO, pos1), C(Jogador_SO, pos2), C(Jogador_SO, pos3),
                  C(Jogador_SO, perna_dominante), C(Jogador_SO, precisao_AT), C(Jogador_SO, frieza_AT),
                  C(Jogador_SO, confianca_AT), C(Jogador_SO, visao_AT), C(Jogador_SO, forca_AT),
                  C(Jogador_SO, feeling_GK), C(Jogador_SO, frieza_GK), C(Jogador_SO, confianca_GK),
                  C(Jogador_SO, visao_GK), C(Jogador_SO, olheiro_GK), C(Jogador_SO, canto_preferido),
                  C(Jogador_SO, body), C(Jogador_SO, eyebrown), C(Jogador_SO, beard), C(Jogador_SO, hair),
                  C(Jogador_SO, boot), C(Jogador_SO, accessory), C(Jogador_SO, gloves));
// The players are separate fields, jog1 to jog11, placed between escalacao_id and formacao_id, so
// code that wants them as a row has to gather them itself.
PENALTI_DESCRICAO(Escalacao_SO, C(Escalacao_SO, escalacao_id), C(Escalacao_SO, jog1), C(Escalacao_SO, jog2),
                  C(Escalacao_SO, jog3), C(Escalacao_SO, jog4), C(Escalacao_SO, jog5), C(Escalacao_SO, jog6),
                  C(Escalacao_SO, jog7), C(Escalacao_SO, jog8), C(Escalacao_SO, jog9), C(Escalacao_SO, jog10),
                  C(Escalacao_SO, jog11), C(Escalacao_SO, formacao_id));
PENALTI_DESCRICAO(Formacao_SO, C(Formacao_SO, formacao_id), C(Formacao_SO, nome), C(Formacao_SO, pos1),
                  C(Formacao_SO, pos2), C(Formacao_SO, pos3), C(Formacao_SO, pos4), C(Formacao_SO, pos5),
                  C(Formacao_SO, pos6), C(Formacao_SO, pos7), C(Formacao_SO, pos8), C(Formacao_SO, pos9),
                  C(Formacao_SO, pos10), C(Formacao_SO, pos11));
PENALTI_DESCRICAO(Posicao_SO, C(Posicao_SO, posicao_id), C(Posicao_SO, descricao));
PENALTI_DESCRICAO(Olheiro_SO, C(Olheiro_SO, olheiro_id), C(Olheiro_SO, nome), C(Olheiro_SO, data_nasc),
                  C(Olheiro_SO, pais_id), C(Olheiro_SO, qualidade));
PENALTI_DESCRICAO(Treinador_SO, C(Treinador_SO, treinador_id), C(Treinador_SO, nome), C(Treinador_SO, nome_real),
                  C(Treinador_SO, data_nasc), C(Treinador_SO, pais_id), C(Treinador_SO, qualidade),
                  C(Treinador_SO, formacao_id), C(Treinador_SO, estilo_id));
PENALTI_DESCRICAO(Estilo_SO, C(Estilo_SO, estilo_id), C(Estilo_SO, descricao));
PENALTI_DESCRICAO(Cores_SO, C(Cores_SO, cor_id), C(Cores_SO, nome));

// Has 29 fields, as many as Jogador_SO, but under partly different names and in another order:
// clube_id is second here and sixth there, and data_nasc and pais_id come last. The two
// descriptions therefore cannot be walked in step to copy one class into the other.
PENALTI_DESCRICAO(Jogador, C(Jogador, jogador_id), C(Jogador, clube_id), C(Jogador, num_camisa),
                  C(Jogador, canto_preferido), C(Jogador, nome), C(Jogador, nome_Real), C(Jogador, p1), C(Jogador, p2),
                  C(Jogador, p3), C(Jogador, perna_dominante), C(Jogador, precisao_c), C(Jogador, frieza_c),
                  C(Jogador, confianca_c), C(Jogador, visao_c), C(Jogador, forca_c), C(Jogador, feeling_g),
                  C(Jogador, frieza_g), C(Jogador, confianca_g), C(Jogador, visao_g), C(Jogador, olheiro_g),
                  C(Jogador, body), C(Jogador, eyebrown), C(Jogador, beard), C(Jogador, hair), C(Jogador, boot),
                  C(Jogador, accessory), C(Jogador, gloves), C(Jogador, data_nasc), C(Jogador, pais_id));
PENALTI_DESCRICAO(Escalacao, C(Escalacao, posicao), C(Escalacao, titulares), C(Escalacao, reservas),
                  C(Escalacao, clube_id), C(Escalacao, escalacao_id), C(Escalacao, formacao_id));
// Spells its ids clube_ID and estadio_ID, where Clube_SO has clube_id and estadio_id. The strings
// keep that difference, so a lookup by name must use the spelling of the class at hand.
PENALTI_DESCRICAO(Clube_Copa, C(Clube_Copa, clube_ID), C(Clube_Copa, estadio_ID), C(Clube_Copa, tec_id),
                  C(Clube_Copa, tec_estilo), C(Clube_Copa, olheiro), C(Clube_Copa, unif_1), C(Clube_Copa, unif_2),
                  C(Clube_Copa, unif_num1), C(Clube_Copa, unif_num2), C(Clube_Copa, pais_id), C(Clube_Copa, nivel),
                  C(Clube_Copa, nome), C(Clube_Copa, nome_abrev), C(Clube_Copa, estadio), C(Clube_Copa, cidade),
                  C(Clube_Copa, pais), C(Clube_Copa, tecnico), C(Clube_Copa, precisao_c), C(Clube_Copa, frieza_c),
                  C(Clube_Copa, confianca_c), C(Clube_Copa, visao_c), C(Clube_Copa, forca_c), C(Clube_Copa, feeling_g),
                  C(Clube_Copa, frieza_g), C(Clube_Copa, confianca_g), C(Clube_Copa, visao_g), C(Clube_Copa, olheiro_g),
                  C(Clube_Copa, escalacao), C(Clube_Copa, elenco), C(Clube_Copa, dtFundacao), C(Clube_Copa, cor1),
                  C(Clube_Copa, cor2), C(Clube_Copa, cor3));
PENALTI_DESCRICAO(Formacao, C(Formacao, posicao), C(Formacao, formacao_id), C(Formacao, nome));
PENALTI_DESCRICAO(Liga, C(Liga, liga), C(Liga, nome), C(Liga, nivel), C(Liga, pais_id), C(Liga, pais_nome),
                  C(Liga, clubes));
PENALTI_DESCRICAO(LigaClube, C(LigaClube, liga), C(LigaClube, clube));
PENALTI_DESCRICAO(Estadios, C(Estadios, estadio_id), C(Estadios, nome), C(Estadios, cidade), C(Estadios, pais));
PENALTI_DESCRICAO(Paises, C(Paises, pais_id), C(Paises, nome_abrev));

// The first fourteen entries are the t_ tables, in the same order as tabelas_base below; the eight
// from ligas on are reached by para_cada_campo<Database> but not by para_cada_tabela.
PENALTI_DESCRICAO(Database, C(Database, t_pais), C(Database, t_cidade), C(Database, t_liga), C(Database, t_ligaClube),
                  C(Database, t_estadio), C(Database, t_clube), C(Database, t_jogador), C(Database, t_escalacao),
                  C(Database, t_formacao), C(Database, t_posicao), C(Database, t_olheiro), C(Database, t_treinador),
                  C(Database, t_estilo), C(Database, t_cor), C(Database, ligas), C(Database, ligaClube),
                  C(Database, clubes), C(Database, estadios), C(Database, jogadores), C(Database, escalacoes),
                  C(Database, paises), C(Database, formacoes));

#undef C
#undef PENALTI_DESCRICAO

// The fourteen tables of a database in their fixed order, as list-member pointers.
inline constexpr auto tabelas_base = std::make_tuple(
    &Database::t_pais, &Database::t_cidade, &Database::t_liga, &Database::t_ligaClube, &Database::t_estadio,
    &Database::t_clube, &Database::t_jogador, &Database::t_escalacao, &Database::t_formacao, &Database::t_posicao,
    &Database::t_olheiro, &Database::t_treinador, &Database::t_estilo, &Database::t_cor);

// Passes f the member pointer and not the table, so the caller applies it to its own Database, as
// in db.*t. The calls run from t_pais to t_cor.
template <class F>
constexpr void para_cada_tabela(F&& f) {
    // The pointers are taken by value, being small constants, and f must again accept differing
    // types.
    std::apply([&](auto... t) { (f(t), ...); }, tabelas_base);
}

}  // namespace data
