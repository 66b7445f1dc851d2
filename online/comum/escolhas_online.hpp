#pragma once
// What each phone sends of its own side before the match, and the checks every
// phone runs on what arrives: the club confirmed by place and id, the line-up as
// eleven players of the side's squad with their slot codes, the kicking order as
// a permutation of the side's starters. Anything that fails a check is refused
// whole; a side with nothing usable plays its stored line-up and the computer's
// order. Both phones run the same checks on the same calls, so they agree.
#include <string>
#include <vector>

#include "data/modelos.hpp"
#include "engine/net/wire.hpp"

namespace online {

inline constexpr int vagas = 11;

// --- club choice ---------------------------------------------------------------------

// The club at a league and club place of the list (none when out of range).
std::shared_ptr<data::Clube_Copa> Clube_No_Lugar(const data::Lista<data::Liga>& ligas, int indexLiga, int indexClube);

// The browse steps of one side. The step skips the club the other side is showing,
// so the two sides never show, nor confirm from the browser, one club.
int Passo_Clube(const data::Liga& liga, int index, int direcao, int clube_outro);
int Passo_Liga(int indexLiga, int quantas, int direcao);
int Inicio_Liga(const data::Liga& liga, int clube_outro);

// The favourite club's league and place; the first club of the first league when the
// favourite is in none.
struct Lugar_Clube {
    int liga = 0, clube = 0;
};
Lugar_Clube Lugar_Do_Favorito(const data::Lista<data::Liga>& ligas, int clube_id);

// A confirmation (league place, club place, club id): "" and the club when they agree.
std::string Ler_Confirmacao(const engine::net::Args& args, const data::Lista<data::Liga>& ligas,
                            std::shared_ptr<data::Clube_Copa>& clube);
// Two browser places (club, league) inside the list.
std::string Ler_Lugares(const engine::net::Args& args, const data::Lista<data::Liga>& ligas);

// --- line-up -------------------------------------------------------------------------

struct Escalacao_Online {
    data::Lista<data::Jogador> jogadores;  // slot order, the keeper first
    std::vector<std::string> codigos;      // the slot's position code, aligned
};

engine::net::Args Mensagem_Escalacao(const Escalacao_Online& e);
// "" when the call holds eleven distinct players of the club's squad with known position
// codes; then `saida` holds them.
std::string Ler_Escalacao(const engine::net::Args& args, const data::Clube_Copa& clube, Escalacao_Online& saida);
// The club's stored line-up, as the match reads it.
Escalacao_Online Escalacao_Padrao(const std::shared_ptr<data::Clube_Copa>& clube,
                                  const data::Lista<data::Formacao>& formacoes);

// --- kicking order -------------------------------------------------------------------

engine::net::Args Mensagem_Ordem(const std::vector<int>& camisas);
// "" when the call's eleven shirts are the starters' shirts, each once.
std::string Ler_Ordem(const engine::net::Args& args, const data::Lista<data::Jogador>& titulares,
                      std::vector<int>& saida);
// The computer's order for the side, by its coach's style.
std::vector<int> Ordem_Padrao(const data::Lista<data::Jogador>& titulares, const data::Clube_Copa* clube);

// The countdown's fill (seconds left, total): "" when 0 <= left <= total and total > 0.
std::string Ler_Relogio(const engine::net::Args& args);

}  // namespace online
