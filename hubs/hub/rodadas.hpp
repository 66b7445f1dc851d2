#pragma once
// What a hub's rounds screen shows, as free functions over the running competition of a
// mode: the lists it steps through (the league mode's one league, the group stage's groups,
// the season's leagues), the round it opens on, and the rows of one round: both clubs and
// scores, the user's club in its first colour, a winner's score green and a loser's red.
#include <array>
#include <string>
#include <vector>

#include "data/modo_jogo.hpp"
#include "engine/math.hpp"

namespace hubs {

struct Linha_Rodada {
    std::array<std::string, 5> textos;  // home club, home score, "X", away score, away club
    std::array<engine::Color, 5> cores;
};

struct Rodada_Painel {
    std::string titulo;  // the league's or group's name
    std::string rotulo;  // "Rodada 3"
    int rodada = 0;
    std::vector<Linha_Rodada> linhas;
};

// How many lists the screen steps through (0: the cup mode or an empty container), the
// user's list, the round a list opens on (its current round) and its last round.
int Listas_Rodada(const data::Modo_Jogo& modo);
int Lista_Inicial_Rodada(const data::Modo_Jogo& modo);
int Rodada_Inicial(const data::Modo_Jogo& modo, int lista);
int Ultima_Rodada(const data::Modo_Jogo& modo, int lista);

// Stepping through the rounds 1 to `ultima`, wrapping at both ends.
int Rodada_Anterior(int rodada, int ultima);
int Rodada_Seguinte(int rodada, int ultima);

// The user's colour: its club's first colour for codes 1 to 12, grey for any other code.
engine::Color Cor_Usuario(int cor1);

// One round of list `lista`, every row filled and coloured the same way.
Rodada_Painel Rodada_Do_Painel(const data::Modo_Jogo& modo, int lista, int rodada);

}  // namespace hubs
