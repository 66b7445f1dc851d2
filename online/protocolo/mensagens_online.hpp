#pragma once
// Every remote call of online play in one table: its name, the view that
// carries it, its argument types, who may send it and in which scene of the
// online chain. Every call, sent or received, is checked against it before its
// handler runs; the sender's role is the relay's, never an argument.
#include <optional>
#include <string>
#include <vector>

#include "engine/net/net_client.hpp"

namespace online {

// The scenes of the online chain, in their order after the lobby.
enum class Fase { Lobby = 0, Selecao = 1, Escalacao = 2, Ordem = 3, Gameplay = 4 };
const char* nome_fase(Fase f);

// Who may send a call. The kicker's and the defender's device change every
// turn, and the toss winner once a match; the match scene says which phone
// they are (ContextoPartida), and until it does either phone may.
enum class Emissor { Host, Guest, Batedor, Defensor, VencedorSorteio };
const char* nome_emissor(Emissor e);

struct Mensagem {
    const char* nome;
    const char* vista;  // the networked view's name
    Fase fase;
    Emissor emissor;
    std::vector<engine::net::ValueType> args;
    const char* familia;
};

// The views of the online scenes.
namespace vistas {
inline constexpr const char* lobby = "VerificaJogadores";
inline constexpr const char* selecao = "GM_Selecao_Multiplayer";
inline constexpr const char* escalacao = "GM_Escalacao_Multiplayer";
inline constexpr const char* ordem = "GM_Ordem_Multiplayer";
inline constexpr const char* partida = "GameController";
inline constexpr const char* bola = "Bola_Multiplayer";
inline constexpr const char* batedor = "Player_Multiplayer";
inline constexpr const char* goleiro = "GK_Multiplayer";
}  // namespace vistas

const std::vector<Mensagem>& tabela_mensagens();
const Mensagem* procurar_mensagem(Fase fase, std::string_view vista, std::string_view nome);

// What the match scene knows of the current turn (empty: not known yet).
struct ContextoPartida {
    std::optional<bool> host_batendo;         // the host's side kicks this turn
    std::optional<bool> host_venceu_sorteio;  // the host won the coin toss
};

bool emissor_permitido(Emissor e, engine::net::Role quem, const ContextoPartida& ctx);

// "" when the call may run in this scene; otherwise why not.
std::string verificar_chamada(const engine::net::Call& c, Fase fase, const ContextoPartida& ctx = {});

// The phase of a scene place, counted from the lobby's place (none outside the chain).
std::optional<Fase> fase_do_lugar(int lugar, int lugar_lobby);

}  // namespace online
