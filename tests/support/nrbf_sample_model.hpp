/*
 * Plain data types for two object graphs, with the schema hooks that describe them. The `_SO` rows
 * are flat and refer to one another by integer id, while Liga, Clube_Copa, Jogador and Escalacao
 * link through shared_ptr, so one object can sit in several lists and keep its identity. Database
 * holds both forms side by side, and Probe gathers the field kinds in one small recursive type.
 * The describe specialisations at the end give each struct its ClassDesc.
 */
#pragma once
// Sample classes for the object-graph file tests, the interop check, the fuzz
// target and the benchmark: a Probe that holds one field of every stored kind,
// and a football-shaped database (rows plus shared model objects) whose full
// size matches the game's database file.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/nrbf/schema.hpp"

namespace nrbf_sample {

struct Jogador {
    int jogador_id = 0;
    int clube_id = 0;
    int num_camisa = 0;
    int canto_preferido = 0;
    std::string nome;
    std::string nome_Real;
    std::string p1, p2, p3;
    std::string perna_dominante;
    int precisao_c = 0, frieza_c = 0, confianca_c = 0, visao_c = 0, forca_c = 0;
    int feeling_g = 0, frieza_g = 0, confianca_g = 0, visao_g = 0, olheiro_g = 0;
    int body = 0, eyebrown = 0, beard = 0, hair = 0, boot = 0, accessory = 0, gloves = 0;
    std::string data_nasc;
    int pais_id = 0;
};

struct Escalacao {
    // Eleven entries that start as nullopt, so a slot without a value stays distinct from one
    // holding an empty string.
    std::vector<std::optional<std::string>> posicao = std::vector<std::optional<std::string>>(11);
    // The parentheses make eleven zeros; `std::vector<int>{11}` would make a single element with
    // the value 11.
    std::vector<int> titulares = std::vector<int>(11);
    std::vector<int> reservas = std::vector<int>(14);
    int clube_id = 0;
    int escalacao_id = 0;
    int formacao_id = 0;
};

struct Clube_Copa {
    int clube_ID = 0, estadio_ID = 0, tec_id = 0, tec_estilo = 0, olheiro = 0;
    int unif_1 = 0, unif_2 = 0, unif_num1 = 0, unif_num2 = 0, pais_id = 0, nivel = 0;
    std::string nome, nome_abrev, estadio, cidade, pais, tecnico;
    float precisao_c = 0, frieza_c = 0, confianca_c = 0, visao_c = 0, forca_c = 0;
    float feeling_g = 0, frieza_g = 0, confianca_g = 0, visao_g = 0, olheiro_g = 0;
    // May be null, so check it before reading the line-up; Clube_SO carries an escalacao_id in its
    // place.
    std::shared_ptr<Escalacao> escalacao;
    std::vector<std::shared_ptr<Jogador>> elenco;
    std::optional<std::string> dtFundacao;
    int cor1 = 0, cor2 = 0, cor3 = 0;
};

struct Liga {
    int liga = 0;
    std::string nome;
    int nivel = 0;
    int pais_id = 0;
    std::string pais_nome;
    std::vector<std::shared_ptr<Clube_Copa>> clubes;
};

struct Jogador_SO {
    int jogador_id = 0;
    std::string nome, nome_Real, data_nasc;
    int pais_id = 0, clube_id = 0, numero_camisa = 0, pos1 = 0, pos2 = 0, pos3 = 0;
    std::string perna_dominante;
    int precisao_AT = 0, frieza_AT = 0, confianca_AT = 0, visao_AT = 0, forca_AT = 0;
    int feeling_GK = 0, frieza_GK = 0, confianca_GK = 0, visao_GK = 0, olheiro_GK = 0;
    int canto_preferido = 0, body = 0, eyebrown = 0, beard = 0, hair = 0, boot = 0, accessory = 0, gloves = 0;
};

struct Clube_SO {
    int clube_id = 0;
    std::string nome, nome_real, nome_abrev, apelido, data_fundacao;
    int cidade_id = 0, cor1 = 0, cor2 = 0, cor3 = 0, uniforme1 = 0, uniforme2 = 0, uniformeNum1 = 0, uniformeNum2 = 0,
        estadio_id = 0, treinador_id = 0, escalacao_id = 0, olheiro_id = 0, nivel = 0;
};

struct Escalacao_SO {
    int escalacao_id = 0, jog1 = 0, jog2 = 0, jog3 = 0, jog4 = 0, jog5 = 0, jog6 = 0, jog7 = 0, jog8 = 0, jog9 = 0,
        jog10 = 0, jog11 = 0, formacao_id = 0;
};

// The `t_` lists hold the flat rows, the others the linked objects. A Clube_Copa can be reached
// through `clubes` and through its Liga, so an edit made by one path shows on the other. The
// default sizes of make_database ask for 200 x 22 = 4400 players.
struct Database {
    std::vector<std::shared_ptr<Clube_SO>> t_clube;
    std::vector<std::shared_ptr<Jogador_SO>> t_jogador;
    std::vector<std::shared_ptr<Escalacao_SO>> t_escalacao;
    std::vector<std::shared_ptr<Liga>> ligas;
    std::vector<std::shared_ptr<Clube_Copa>> clubes;
    std::vector<std::shared_ptr<Jogador>> jogadores;
    std::vector<std::shared_ptr<Escalacao>> escalacoes;
};

// One field of every kind the files carry.
struct Probe {
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;
    std::optional<std::string> os;
    std::vector<int> ia;
    // Three states to keep apart: nullopt, an empty array and a filled one. `ia` above can express
    // just the last two.
    std::optional<std::vector<int>> oia;
    std::vector<std::string> sa;
    // Here single items may be missing; in `nsa` below it is the whole array that may be.
    std::vector<std::optional<std::string>> osa;
    std::optional<std::vector<std::string>> nsa;
    // Same C++ type as `ia`, so the type alone cannot tell a list from an array.
    std::vector<int> il;                          // List<int>
    std::optional<std::vector<int>> oil;          // List<int>, may be absent
    std::vector<std::string> sl;                  // List<string>
    std::vector<std::optional<std::string>> osl;  // List<string> with null items
    std::vector<std::shared_ptr<Probe>> children;
    // The list may be absent, and a present list may still hold null pointers.
    std::optional<std::vector<std::shared_ptr<Probe>>> maybe_children;
    // May be null. If a chain of `next` or `children` leads back to its start, the shared_ptr
    // counts stay above zero, so the cycle has to be broken by hand before the graph can be freed.
    std::shared_ptr<Probe> next;
    std::shared_ptr<Jogador> player;
};

// A database of `clubs` clubs with `squad` players each, leagues of 20 clubs,
// every model object shared between the lists that hold it.
Database make_database(int clubs = 200, int squad = 22);

// A probe graph with every kind of field set, sharing, nulls and absent values.
std::shared_ptr<Probe> make_probe();

}  // namespace nrbf_sample

// An explicit specialisation has to be declared before the first use that would instantiate the
// template, in each translation unit with such a use; code calling describe for these types should
// therefore include this header.
template <>
const engine::nrbf::ClassDesc<nrbf_sample::Jogador>& engine::nrbf::describe<nrbf_sample::Jogador>();
template <>
const engine::nrbf::ClassDesc<nrbf_sample::Escalacao>& engine::nrbf::describe<nrbf_sample::Escalacao>();
template <>
const engine::nrbf::ClassDesc<nrbf_sample::Clube_Copa>& engine::nrbf::describe<nrbf_sample::Clube_Copa>();
template <>
const engine::nrbf::ClassDesc<nrbf_sample::Liga>& engine::nrbf::describe<nrbf_sample::Liga>();
template <>
const engine::nrbf::ClassDesc<nrbf_sample::Jogador_SO>& engine::nrbf::describe<nrbf_sample::Jogador_SO>();
template <>
const engine::nrbf::ClassDesc<nrbf_sample::Clube_SO>& engine::nrbf::describe<nrbf_sample::Clube_SO>();
template <>
const engine::nrbf::ClassDesc<nrbf_sample::Escalacao_SO>& engine::nrbf::describe<nrbf_sample::Escalacao_SO>();
template <>
const engine::nrbf::ClassDesc<nrbf_sample::Database>& engine::nrbf::describe<nrbf_sample::Database>();
template <>
const engine::nrbf::ClassDesc<nrbf_sample::Probe>& engine::nrbf::describe<nrbf_sample::Probe>();
