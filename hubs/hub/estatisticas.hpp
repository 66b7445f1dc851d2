#pragma once
// What a hub's statistics box shows, as free functions over the running competition of a
// mode: the user's club's ten ability averages with their colour bands, the user's next game
// (or the last one played), the first three rows of the table that matters today, and the
// order in which the box turns its panels.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/modo_jogo.hpp"
#include "preparation/faixas_atributo.hpp"

namespace hubs {

struct Medias_Stats {
    int clube_id = 0;
    std::string linha;                  // "ABR-Country"
    std::string nome;                   // the club's full name
    std::array<std::string, 5> at, gk;  // kicker and keeper averages, "0.0"
    std::array<preparation::Faixa_Atributo, 5> faixa_at{}, faixa_gk{};
};

// A game as the next-game panel shows it: a club not known yet has id 0 and "---", a game
// not played yet empty scores, an unknown home club the "to be decided" stadium.
struct Proximo_Stats {
    int mandt_id = 0, vist_id = 0;
    std::string abrev_mdt, abrev_vis, placar_mdt, placar_vis, estadio, rotulo;
};

struct Stats_Hub {
    std::optional<Medias_Stats> medias;
    std::optional<Proximo_Stats> proximo;            // none: no next game to show
    bool tem_tabela = true;                          // the cup's box has no table
    std::vector<std::array<std::string, 8>> tabela;  // up to three rows
    bool mata_mata_sorteado = false;                 // the group stage's first knockout pairing is drawn
};

Stats_Hub Stats_Do_Hub(const data::Modo_Jogo& modo);

// The panel after `indice` (0 averages, 1 next game, 2 table) in the mode's rotation.
int Seguinte_Stats(const data::Modo_Jogo& modo, int indice, bool sem_jogos, bool mata_mata_sorteado);

}  // namespace hubs
