#pragma once
// What a hub's champion panel shows, as free functions over the running competition of a
// mode: the champion and the game that decided it (the league's last decided game of the
// champion, a knockout's final; in the season, yesterday's competition of its kind), the
// home stadium and the time of day of that game, the trophy, and the starters as the title
// figures show them.
#include <memory>
#include <optional>

#include "data/competicao/vista_competicao.hpp"
#include "data/modo_jogo.hpp"
#include "engine/math.hpp"

namespace hubs {

struct Campeao_Painel {
    std::shared_ptr<data::Clube_Copa> clube;  // the champion
    int campeao_id = 0;
    data::Jogo_Competicao decisivo;  // the deciding game
    int estadio_id = 0;              // its home club's stadium (0 when not found)
    data::Trofeu trofeu;
};

// None while the competition (the season: yesterday's, of the first kind played) is undecided.
std::optional<Campeao_Painel> Campeao_Do_Hub(const data::Modo_Jogo& modo);

// The starters in line-up order (keeper first) that the squad holds; an id the squad lacks
// is left out, so the figures past the list are hidden.
data::Lista<data::Jogador> Titulares_Do_Campeao(const data::Clube_Copa& clube);

// The party colour of a club colour code: codes 2 to 12 from the club colours, any other
// opaque black.
engine::Color Cor_Festa(int codigo);

}  // namespace hubs
