#pragma once
// Competition containers that are ordinary objects: a group of a group stage, and the
// league, cup, continental competition and one-game cup a season holds in its lists.
// Their lists hold shared references: a game or kick record is one object wherever it
// is held. Field order is the save file's format.
#include <memory>
#include <vector>

#include "data/competicao/registros.hpp"

namespace data {

// One group: four clubs, six rounds, twelve games (campeonato_id = the group's id).
struct Grupo_Completo {
    std::shared_ptr<Grupo> grupo;
    Lista<RodadaGrupo> rodadas;
    Lista<Jogo_Campeonato> jogos;
    Lista<Cobranca_FaseGrupo> cobrancas;  // the group's own kicks, also in the tournament's list
    Lista<Clube_Copa> clubes;

    std::vector<Tabela_Campeonato> Tabela() const;
    int RodadaAtual() const;  // only games whose two clubs are known count
    // A new empty header; the lists emptied in place.
    void ClearAll();
};

// A season league.
struct Campeonato_Completo_Temporada {
    std::shared_ptr<Campeonato> campeonato;
    Lista<Rodada> rodadas;
    Lista<Jogo_Campeonato> jogos;
    Lista<Cobranca_Camp> cobrancas;
    Lista<Clube_Copa> clubes;

    std::vector<Tabela_Campeonato> Tabela() const;
    bool Campeao() const;
    int RodadaAtual() const;  // only games whose two clubs are known count
    std::vector<Jogador_Ranking> Artilheiro() const;
    std::vector<Jogador_Ranking> MelhorGoleiro() const;
    std::shared_ptr<Clube_Copa> Clube_Campeao() const;  // the current leader; none without clubs
    // No header; the lists emptied in place.
    void ClearAll();
};

// A season national cup.
struct Copa_Completa_Temporada {
    std::shared_ptr<Copa> copa;
    Lista<Fase> fases;
    Lista<Jogo_Copa> jogos;  // the final last
    Lista<Cobranca_Copa> cobrancas;
    Lista<Clube_Copa> clubes;

    int FaseAtual() const;
    std::vector<Jogador_Ranking> Artilheiro() const;
    std::vector<Jogador_Ranking> MelhorGoleiro() const;
    std::shared_ptr<Clube_Copa> Clube_Campeao() const;  // none while the final is undecided
    int Campeao_ID() const;                             // 0 while the final is undecided
    void ClearAll();
};

// A season continental competition: eight groups, then knockouts.
struct FaseGrupos_Completo_Temporada {
    std::shared_ptr<FaseGrupo> faseGrupos;
    Lista<Grupo_Completo> grupos;
    Lista<Fase> fases;
    Lista<Jogo_Copa> jogos;  // every group game as phase 1, then the knockouts, the final last
    Lista<Cobranca_FaseGrupo> cobrancas;
    Lista<Clube_Copa> clubes;

    int FaseAtual() const;
    std::vector<Jogador_Ranking> Artilheiro() const;
    std::vector<Jogador_Ranking> MelhorGoleiro() const;
    std::shared_ptr<Clube_Copa> Clube_Campeao() const;
    int Campeao_ID() const;
    void ClearAll();
};

// A one-game cup: a national supercup, or the recopa.
struct Supercopa_Completa_Temporada {
    std::shared_ptr<Supercopa> supercopa;
    std::shared_ptr<Jogo_Copa> jogo;
    Lista<Cobranca_Supercopa> cobrancas;
    Lista<Clube_Copa> clubes;

    // Kicks are put to the game's two clubs whatever their jogo_id.
    std::vector<Jogador_Ranking> Artilheiro() const;
    std::vector<Jogador_Ranking> MelhorGoleiro() const;
    std::shared_ptr<Clube_Copa> Clube_Campeao() const;  // none while the game is undecided
    // No header, no game; the lists emptied in place.
    void ClearAll();
};

}  // namespace data
