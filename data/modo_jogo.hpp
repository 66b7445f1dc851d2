#pragma once
// One record per mode of play: the friendly, the four competition modes (cup, league, group
// stage, season) and the online, training and tutorial matches. Everything that differs by
// mode and is not a screen's own layout is read from here: the kind a match carries in
// Dados_Jogo::tipo, the scenes of the mode, its autosave key, how its running competition
// is saved, restored and emptied, and its trophy.
//
//   const auto& m = data::Modo_Do_Tipo(data::Dados_Jogo::tipo);
//   saida.sair(*this, std::string(m.escalacao));   // the kicking-order screen's way back
//   if (m.Autosave_Ligado()) m.Salvar(*card);       // the mode's snapshot into the save file
//
// The competition modes stand in the build order as loader, hub (+1), simulation (+2),
// line-up (+3) and, for the season, the end-of-season scene (+4): the scene table adds them
// from these records in that order, so a scene reached "by place" and the one named here
// are the same scene.
#include <span>
#include <string_view>

#include "data/competicao/tipo_competicao.hpp"

namespace data {

class MemoryCard_Load;
class Salvamento;

// `Tipo_Jogo`: the kind of a single-player match.
struct Tipo_Jogo {
    static constexpr int amistoso = 0, copa = 1, campeonato = 2, temporada = 3, fase_grupos = 4;
    static constexpr bool Conhecido(int t) { return t >= amistoso && t <= fase_grupos; }
};

// The bracket a hub draws: none, a national cup's, or the knock-outs after a group stage.
enum class Chave_Hub { Nenhuma, Nacional, Mata_Mata_Grupos };

// What a competition mode's hub holds: its panels and the flags its screens read, so a hub
// asks its record rather than which mode it is.
struct Hub_Modo {
    // The season's hub: competitions by date, several leagues and national cups to page
    // through, the calendar and the trophy room.
    bool temporada = false;
    bool tabela = false;        // a standings panel
    bool rodadas = false;       // a rounds panel
    bool estatisticas = false;  // the cup's statistics panel
    Chave_Hub chave = Chave_Hub::Nenhuma;
    bool varias_listas = false;  // standings and rounds page through several lists (groups, leagues)
    int dica = 4;                // the kind of tips shown at the foot of the hub
    // The competition whose trophy and title the hub shows (the season's: the user's league).
    Competicao principal = Competicao::Nenhuma;
};

struct Modo_Jogo {
    std::string_view nome = {};  // for log lines: "friendly", "cup" ...
    int tipo = -1;               // Tipo_Jogo of its matches; -1: not a Dados_Jogo match (online, training, tutorial)
    std::string_view chave_nome = {};  // localization key of the mode's name ("Menu.Copa")

    // Scenes ("" where the mode has none). The main menu opens `carrega`.
    std::string_view carrega = {};    // loader (the friendly: its set-up screen)
    std::string_view menu = {};       // hub
    std::string_view simula = {};     // simulation of the other games
    std::string_view escalacao = {};  // line-up
    std::string_view fim = {};        // end of season
    std::string_view ordem = {};      // kicking order
    std::string_view partida = {};    // the match

    std::string_view autosave = {};  // settings key of the mode's autosave, "" none
    // The container its matches are written into; the season's depends on the date.
    Competicao competicao = Competicao::Nenhuma;
    // The trophy shown when the match finds no competition (only the friendly has one then).
    Tipo_Trofeu trofeu = Tipo_Trofeu::Nenhum;
    int estilo_bola = 0;  // ball look when no competition was found; -1 keeps the scene's

    Salvamento (*salvar)(MemoryCard_Load&) = nullptr;  // snapshot into the save file
    void (*restaurar)(MemoryCard_Load&) = nullptr;     // the saved snapshot back into the container
    void (*limpar)() = nullptr;                        // the container's ClearAll

    Hub_Modo hub = {};  // a competition mode's hub; empty for the others

    // A competition mode: it has a hub.
    bool Competitivo() const { return !menu.empty(); }
    // The scene a match of this mode hands back to: its simulation scene, else "Main_Menu".
    std::string_view Cena_Apos_Partida() const;
    // The autosave key reads 1 (a missing key reads 0).
    bool Autosave_Ligado() const;
    // Save, restore and empty; a mode without them does nothing (Salvar then answers done, ok).
    Salvamento Salvar(MemoryCard_Load& card) const;
    void Restaurar(MemoryCard_Load& card) const;
    void Limpar() const;
};

const Modo_Jogo& Modo_Amistoso();
const Modo_Jogo& Modo_Copa();
const Modo_Jogo& Modo_Campeonato();
const Modo_Jogo& Modo_FaseGrupos();
const Modo_Jogo& Modo_Temporada();
const Modo_Jogo& Modo_Online();
const Modo_Jogo& Modo_Treino();
const Modo_Jogo& Modo_Tutorial();

// The mode of a Tipo_Jogo; the friendly for a kind outside 0..4.
const Modo_Jogo& Modo_Do_Tipo(int tipo);
// Every mode, the competition modes in their build order: cup, league, group stage, season.
std::span<const Modo_Jogo* const> Modos();
std::span<const Modo_Jogo* const> Modos_Competicao();
// The mode one of whose scenes is `cena` (the shared kicking-order and match scenes count
// as the friendly's); none for a scene of no mode.
const Modo_Jogo* Modo_Da_Cena(std::string_view cena);

}  // namespace data
