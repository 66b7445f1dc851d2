#pragma once
// The running competition of the league, cup and group-stage modes: one process-wide
// container each (class-wide fields, no instances), surviving scene changes. The save
// file holds their saved twins, which have the same fields.
#include <memory>
#include <vector>

#include "data/competicao/containers.hpp"

namespace data {

struct Campeonato_Completo {
    static inline std::shared_ptr<Campeonato> campeonato;  // none until the first ClearAll, build or restore
    static inline Lista<Rodada> rodadas;
    static inline Lista<Jogo_Campeonato> jogos;  // game id = position + 1
    static inline Lista<Cobranca> cobrancas;
    static inline Lista<Clube_Copa> clubes;

    static std::vector<Tabela_Campeonato> Tabela();
    static bool Campeao();
    static int RodadaAtual();  // the first round with an undecided game, whatever its clubs
    static std::vector<Jogador_Ranking> Artilheiro();
    static std::vector<Jogador_Ranking> MelhorGoleiro();
    // A new empty header; the lists emptied in place (the list objects stay).
    static void ClearAll();

    Campeonato_Completo() = delete;
};

struct Copa_Completa {
    static inline std::shared_ptr<Copa> copa;
    static inline Lista<Fase> fases;
    static inline Lista<Jogo_Copa> jogos;  // the final last
    static inline Lista<Cobranca> cobrancas;
    static inline Lista<Clube_Copa> clubes;

    static int FaseAtual();
    static std::vector<Jogador_Ranking> Artilheiro();
    static std::vector<Jogador_Ranking> MelhorGoleiro();
    static std::shared_ptr<Clube_Copa> Clube_Campeao();  // none while the final is undecided
    static int Campeao_ID();                             // 0 while the final is undecided
    static void ClearAll();

    Copa_Completa() = delete;
};

struct FaseGrupos_Completo {
    static inline std::shared_ptr<FaseGrupo> faseGrupos;
    static inline Lista<Grupo_Completo> grupos;
    static inline Lista<Fase> fases;
    static inline Lista<Jogo_Copa> jogos;  // group games (phase 1) then knockouts, the final last
    static inline Lista<Cobranca_FaseGrupo> cobrancas;
    static inline Lista<Clube_Copa> clubes;

    static int FaseAtual();
    static std::vector<Jogador_Ranking> Artilheiro();
    static std::vector<Jogador_Ranking> MelhorGoleiro();
    // A new empty header; the lists emptied in place; the groups themselves untouched.
    static void ClearAll();

    FaseGrupos_Completo() = delete;
};

// Saved twins: what Memory_Card holds. A new twin has empty lists and no header.
struct CampeonatoFull {
    std::shared_ptr<Campeonato> campeonato;
    Lista<Rodada> rodadas;
    Lista<Jogo_Campeonato> jogos;
    Lista<Cobranca> cobrancas;
    Lista<Clube_Copa> clubes;
};

struct CopaFull {
    std::shared_ptr<Copa> copa;
    Lista<Fase> fases;
    Lista<Jogo_Copa> jogos;
    Lista<Cobranca> cobrancas;
    Lista<Clube_Copa> clubes;
};

struct FaseGrupos_Full {
    std::shared_ptr<FaseGrupo> faseGrupos;
    Lista<Grupo_Completo> grupos;
    Lista<Fase> fases;
    Lista<Jogo_Copa> jogos;
    Lista<Cobranca_FaseGrupo> cobrancas;
    Lista<Clube_Copa> clubes;
};

}  // namespace data
