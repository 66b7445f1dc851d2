#pragma once
// One view over any running competition: the league, cup or group stage of its mode, or a
// league, national cup, continental competition, supercup or the recopa of the season.
// Screens, the match and the line-up policies ask it instead of reading each container
// shape in its own way, and every write goes through it so that each copy of a game (a
// group game is held twice, see jogos_grupo.hpp) takes the result and its kicks.
//
//   auto v = data::Abrir_Competicao(data::Competicao::Copa);         // the cup mode's
//   auto s = data::Abrir_Competicao(data::Competicao::Temp_Copa);    // the user's season cup
//   auto x = data::Abrir_Competicao(data::Competicao::Temp_Copa, 3); // season cup with copa_id 3
//   if (v) if (auto j = v->Proximo_Jogo_Usuario()) ... j->mandt_id, j->vist_id ...
//
// Every answer is read from the container's lists at the call (standings, rounds and
// rankings through Consultas_Competicao); the view caches nothing, so it can be kept for a
// scene's life. A view of a season competition keeps that container alive.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/competicao/cobrancas.hpp"
#include "data/competicao/containers.hpp"
#include "data/competicao/tipo_competicao.hpp"

namespace data {

// A game of any competition, read the same way. The record fields are a copy taken when
// the game was read; the records themselves are shared below.
struct Jogo_Competicao {
    int jogo_id = 0;
    int rodada_id = 0;  // a league game's round, a group game's group round; else 0
    int fase_id = 0;    // a knockout or tournament game's phase (1 for a group game); 0 in a league or one-game cup
    int grupo_id = 0;   // a group game of a group stage: its group; else 0
    int mandt_id = 0, vist_id = 0;
    int placar_mandt = 0, placar_visit = 0;
    int vencedor = 0;  // Vencedor_Jogo
    int horario = 0, clima = 0;
    std::shared_ptr<Jogo_Campeonato> jogo_campeonato = {};  // a league game, or a group game's group copy
    std::shared_ptr<Jogo_Copa> jogo_copa = {};              // a knockout game, or a group game's tournament copy

    // Both clubs known and no winner yet.
    bool Aberto() const { return mandt_id != 0 && vist_id != 0 && vencedor == Vencedor_Jogo::nao_decidido; }
    bool Joga(int clube_id) const { return clube_id != 0 && (mandt_id == clube_id || vist_id == clube_id); }
    // The winner's club id: 0 undecided or a draw.
    int Vencedor_ID() const;
};

class Vista_Competicao {
public:
    virtual ~Vista_Competicao() = default;

    // --- what it is ---------------------------------------------------------------
    virtual Competicao Tipo() const = 0;
    // The header's id: campeonato_id, copa_id, faseGrupos_id or supercopa_id.
    virtual int Id() const = 0;
    virtual std::string Nome() const = 0;
    // The header's country (0 for a continental competition and the recopa).
    virtual int Pais_ID() const = 0;
    // The user's mark on the header (`clube_id`); 0 when unmarked.
    virtual int Marca() const = 0;
    Trofeu Trofeu_() const { return Trofeu_Da_Competicao(Tipo(), Id(), Pais_ID()); }

    // --- clubs ----------------------------------------------------------------------
    virtual const Lista<Clube_Copa>& Clubes() const = 0;
    // The club of the list with that id (first in list order), or none.
    std::shared_ptr<Clube_Copa> Clube(int clube_id) const;
    // The user's club id: the header's mark; for a supercup or the recopa (never marked)
    // the season's club when it is one of their clubs. 0 when the user does not take part.
    int Usuario_ID() const;
    std::shared_ptr<Clube_Copa> Clube_Usuario() const { return Clube(Usuario_ID()); }

    // --- games ----------------------------------------------------------------------
    // Every game in list order: a league's fixtures, a cup's bracket, a tournament's group
    // copies then its knockouts (the final last), a one-game cup's one game.
    virtual std::vector<Jogo_Competicao> Jogos() const = 0;
    // The first game with that id; a one-game cup's game whatever the id (its kicks and
    // result are put to it the same way).
    std::optional<Jogo_Competicao> Jogo(int jogo_id) const;
    // The current round (a league) or phase (a cup or tournament) by the container's own
    // rule (the league mode's round counts games without clubs, the season's does not);
    // 0 for a one-game cup and for a competition without rounds or phases.
    virtual int Periodo_Atual() const = 0;
    // The games of the current round or phase; in a tournament's group phase the games of
    // each group's current round; a one-game cup's one game.
    std::vector<Jogo_Competicao> Jogos_Atuais() const;
    // The stored name of a phase ("Oitavas de final" ...: the localization lookup turns it
    // into the shown text); "" for a league round, a one-game cup and a phase not listed.
    virtual std::string Nome_Periodo(int periodo) const = 0;
    // The games of one round (a league) or phase (a cup or tournament), in list order.
    std::vector<Jogo_Competicao> Jogos_Do_Periodo(int periodo) const;
    // The first open game (both clubs set, no winner) of that club, in list order.
    std::optional<Jogo_Competicao> Proximo_Jogo(int clube_id) const;
    std::optional<Jogo_Competicao> Proximo_Jogo_Usuario() const { return Proximo_Jogo(Usuario_ID()); }

    // --- the champion -----------------------------------------------------------------
    // A league: the leader's title can no longer be taken away; a knockout or one-game
    // cup: its final has a winner.
    virtual bool Decidida() const = 0;
    // The final of a knockout (the last game of its list) or a one-game cup's game; none
    // for a league.
    virtual std::optional<Jogo_Competicao> Jogo_Decisivo() const = 0;
    // The champion's club id once decided (a league: the leader then), else 0.
    virtual int Campeao_ID() const = 0;
    std::shared_ptr<Clube_Copa> Clube_Campeao() const { return Clube(Campeao_ID()); }

    // --- tables -----------------------------------------------------------------------
    // A league's standings, best first; empty for the other kinds (a group has its own,
    // Grupo_Completo::Tabela).
    virtual std::vector<Tabela_Campeonato> Tabela() const = 0;
    virtual std::vector<Jogador_Ranking> Artilheiro() const = 0;
    virtual std::vector<Jogador_Ranking> MelhorGoleiro() const = 0;
    // A group stage's groups; none for the other kinds.
    virtual const Lista<Grupo_Completo>* Grupos() const { return nullptr; }
    // The group whose own list holds that club; the user's group (the one whose header
    // carries the user's mark). None outside a group stage.
    std::shared_ptr<Grupo_Completo> Grupo_Do_Clube(int clube_id) const;
    std::shared_ptr<Grupo_Completo> Grupo_Usuario() const;

    // --- writes -----------------------------------------------------------------------
    // Writes the result into every copy of the game. False when there is no such game.
    virtual bool Escrever_Resultado(int jogo_id, int placar_mandt, int placar_visit, int vencedor) = 0;
    // Appends a kick of the game to every kick list that holds its kicks, with the
    // competition's ids and an id one more than the largest in the list. False when there
    // is no such game.
    virtual bool Adicionar_Cobranca(int jogo_id, int atacante_id, int goleiro_id, int resultado) = 0;
    // A whole game's kicks at once, in kicking order, the same as one call each (a
    // simulated shoot-out: the lists are read once, not once per kick). A group game's
    // records carry the game's own round.
    virtual bool Adicionar_Cobrancas(int jogo_id, const std::vector<Chute_Registrado>& chutes);
    // Removes every kick of the game from every list holding it (a replayed match).
    virtual void Remover_Cobrancas(int jogo_id) = 0;
    // The game's kicks in the competition's kick list, in list order (the record's kind-
    // specific ids left out).
    virtual std::vector<Cobranca> Cobrancas(int jogo_id) const = 0;
};

// The view of a competition kind: the mode's container, or the season's competition with
// that header id (0: the user's own, as the season's finders give it; the recopa whatever
// the id). None for Competicao::Nenhuma, a container without header, or no such competition.
std::unique_ptr<Vista_Competicao> Abrir_Competicao(Competicao tipo, int competicao_id = 0);

// Views of season containers held by the caller.
std::unique_ptr<Vista_Competicao> Vista(std::shared_ptr<Campeonato_Completo_Temporada> c);
std::unique_ptr<Vista_Competicao> Vista(std::shared_ptr<Copa_Completa_Temporada> c);
std::unique_ptr<Vista_Competicao> Vista(std::shared_ptr<FaseGrupos_Completo_Temporada> c);
// `recopa` tells the recopa from a national supercup (their headers look alike).
std::unique_ptr<Vista_Competicao> Vista(std::shared_ptr<Supercopa_Completa_Temporada> c, bool recopa = false);

// The season supercup with that supercopa_id (not its country, unlike the season finder).
std::shared_ptr<Supercopa_Completa_Temporada> Supercopa_Por_Id(int supercopa_id);

}  // namespace data
