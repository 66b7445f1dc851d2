#pragma once
// The football database: the fourteen base tables, then the eight model lists.
// Database is what the game keeps in data.zvt; Database_SO is the shipped asset, the
// same 22 lists (the game takes only its tables).
#include "data/modelos.hpp"
#include "data/tabelas_base.hpp"

namespace data {

struct Database {
    Lista<Pais_SO> t_pais;
    Lista<Cidade_SO> t_cidade;
    Lista<Liga_SO> t_liga;
    Lista<Liga_Clube_SO> t_ligaClube;
    Lista<Estadios_SO> t_estadio;
    Lista<Clube_SO> t_clube;
    Lista<Jogador_SO> t_jogador;
    Lista<Escalacao_SO> t_escalacao;
    Lista<Formacao_SO> t_formacao;
    Lista<Posicao_SO> t_posicao;
    Lista<Olheiro_SO> t_olheiro;
    Lista<Treinador_SO> t_treinador;
    Lista<Estilo_SO> t_estilo;
    Lista<Cores_SO> t_cor;

    Lista<Liga> ligas;
    Lista<LigaClube> ligaClube;
    Lista<Clube_Copa> clubes;
    Lista<Estadios> estadios;
    Lista<Jogador> jogadores;
    Lista<Escalacao> escalacoes;
    Lista<Paises> paises;
    Lista<Formacao> formacoes;
};

struct Database_SO : Database {};

// Empties the eight model lists in place (the list objects stay).
void limpar_modelos(Database& db);

// Replaces the tables of `destino` with a deep copy of those of `origem`: new row objects
// in the same list objects, so editing the copy never reaches the source.
void copiar_tabelas(const Database& origem, Database& destino);

}  // namespace data
