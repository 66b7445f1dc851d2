#pragma once
// What a hub's next-game panel shows and what its buttons do, as free functions over the
// running competition of a mode: the user's open game (per mode: the league's first, the
// cup's last, the group stage's group game before its knockout, the season's of today's
// kind), its round or phase line, whether the advance button still has work, and the match
// hand-over record a play writes.
#include <memory>
#include <optional>
#include <string>

#include "data/competicao/calendario.hpp"
#include "data/competicao/vista_competicao.hpp"
#include "data/competicao/vista_modo.hpp"
#include "data/modo_jogo.hpp"
#include "preparation/regra_kits.hpp"

namespace hubs {

struct Jogo_Do_Hub {
    std::shared_ptr<data::Vista_Competicao> vista;  // the game's competition
    data::Jogo_Competicao jogo;
    std::shared_ptr<data::Clube_Copa> mandante, visitante;  // from the competition's own clubs
    int usuario = 0;                                        // the user's club in that competition
    std::string fase;                                       // "Rodada 3", "Oitavas de final", ...
};

// The user's open game the mode's hub offers now, in the competition the mode's view gives
// for today; none when there is none (or the container is empty: a hub opened without a
// competition).
std::optional<Jogo_Do_Hub> Proximo_Jogo_Do_Hub(const data::Modo_Jogo& modo);

// The advance button has something to do: a league while a game of its last round is
// undecided (a title settled early still leaves rounds to play), a cup or group stage until
// its final is decided, the season always (its last step leads to the end of the season).
// Off for an empty container.
bool Avanco_Ligado(const data::Modo_Jogo& modo);
// Where the user's club stands in a knockout when the hub finds no game of its: waiting out a
// bye (a later phase still to come), or knocked out (lost a knockout game, or left out of the
// knockouts after the groups). Nenhuma for a league, the season, a club with a game, and once
// the competition is decided.
enum class Situacao_Usuario { Nenhuma, Folga, Eliminado };
Situacao_Usuario Situacao_Sem_Jogo(const data::Modo_Jogo& modo);
// The advance button's label key for that situation ("Modo.ProximoJogo" with none).
std::string Rotulo_Avanco(Situacao_Usuario s);

// The season is past its last date (the one reading every screen shares).
using data::Temporada_Encerrada;

// The match copy of a club: every field but pais_id and nivel, sharing its line-up and squad.
std::shared_ptr<data::Clube_Copa> Copia_Para_Partida(const data::Clube_Copa& c);
// Writes the hand-over record of the game (clubs, side, kits, stadium, time, weather, game id).
void Preparar_Jogo(const data::Modo_Jogo& modo, const Jogo_Do_Hub& j, const preparation::Kits& kits);

// The title of the hub's header: the league's stored name, the group stage's localized name,
// the cup none; the season's from today's first kind of the user's competitions ("Modo.DayOff"
// on a date without one).
std::string Titulo_Do_Hub(const data::Modo_Jogo& modo);
// The shown name of a running competition of any kind (a league's without its stored
// ordering prefix).
std::string Nome_Competicao(const data::Vista_Competicao& v);

// The user's club of the mode and its record, as the mode's view answers them.
using data::Clube_Do_Usuario;
using data::Registro_Do_Usuario;

}  // namespace hubs
