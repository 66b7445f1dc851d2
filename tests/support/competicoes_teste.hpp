#pragma once
// Small competitions for the competition and match-rule tests: clubs with eleven numbered players, and
// helpers that put a match into Dados_Jogo and reset every process-wide container.
#include <memory>
#include <vector>

#include "data/competicao/jogos_grupo.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "data/dados_jogo.hpp"
#include "support/estado_jogo.hpp"

namespace competicoes_teste {

using namespace data;

// Player ids are club id x 100 + shirt; shirts 1..11, the keeper wears 1.
inline int jogador_id(int clube, int camisa) { return clube * 100 + camisa; }

inline std::shared_ptr<Clube_Copa> clube(int id, int pais = 5) {
    auto c = std::make_shared<Clube_Copa>();
    c->clube_ID = id;
    c->pais_id = pais;
    c->nome = "Clube " + std::to_string(id);
    c->escalacao = std::make_shared<Escalacao>();
    for (int camisa = 1; camisa <= 11; ++camisa) {
        auto j = std::make_shared<Jogador>();
        j->jogador_id = jogador_id(id, camisa);
        j->clube_id = id;
        j->num_camisa = camisa;
        c->elenco.push_back(j);
        c->escalacao->titulares[size_t(camisa - 1)] = j->jogador_id;
    }
    return c;
}

// Empties Dados_Jogo and every competition container, each with an empty header.
inline void limpar_tudo() {
    penalti::testing::Reiniciar_Estado_Jogo();
    Copa_Completa::ClearAll();
    Campeonato_Completo::ClearAll();
    FaseGrupos_Completo::ClearAll();
    Temporada_Completa::ClearAll();
}

// A match between two clubs; kicking orders run from shirt 11 down to 1 (the keeper last).
inline void partida(int tipo, int jogo_id, int casaFora, std::shared_ptr<Clube_Copa> mdt,
                    std::shared_ptr<Clube_Copa> vis) {
    Dados_Jogo::tipo = tipo;
    Dados_Jogo::jogo_id = jogo_id;
    Dados_Jogo::casaFora = casaFora;
    Dados_Jogo::mandante = mdt;
    Dados_Jogo::visitante = vis;
    Dados_Jogo::escalaMdt = mdt->elenco;
    Dados_Jogo::escalaVis = vis->elenco;
    Dados_Jogo::ordemMdt.clear();
    Dados_Jogo::ordemVis.clear();
    for (int camisa = 11; camisa >= 1; --camisa) {
        Dados_Jogo::ordemMdt.push_back(camisa);
        Dados_Jogo::ordemVis.push_back(camisa);
    }
}

inline std::shared_ptr<Jogo_Copa> jogo_copa(int id, int fase, int mdt = 0, int vis = 0) {
    auto j = std::make_shared<Jogo_Copa>();
    j->jogo_id = id;
    j->fase_id = fase;
    j->mandt_id = mdt;
    j->vist_id = vis;
    return j;
}

// Knockout games 1..n of a cup list, phases by the bracket of an 8-club cup for n = 7
// (1-4 phase 1, 5-6 phase 2, 7 phase 3); other sizes all phase 1 unless given.
inline Lista<Jogo_Copa> jogos_copa(int n, std::vector<int> fases = {}) {
    Lista<Jogo_Copa> l;
    for (int id = 1; id <= n; ++id) l.push_back(jogo_copa(id, id <= int(fases.size()) ? fases[size_t(id - 1)] : 1));
    return l;
}

// Phases 1..n of a cup or tournament.
inline Lista<Fase> fases(int n, int copa_id) {
    Lista<Fase> l;
    for (int id = 1; id <= n; ++id) {
        auto f = std::make_shared<Fase>();
        f->fase_id = id;
        f->copa_id = copa_id;
        l.push_back(f);
    }
    return l;
}

inline std::shared_ptr<Jogo_Campeonato> jogo_campeonato(int id, int rodada, int mdt, int vis, int camp = 1) {
    auto j = std::make_shared<Jogo_Campeonato>();
    j->jogo_id = id;
    j->rodada_id = rodada;
    j->campeonato_id = camp;
    j->mandt_id = mdt;
    j->vist_id = vis;
    return j;
}

// One group (id `grupo_id`) of clubs a..d with six rounds; games are added by the test.
inline std::shared_ptr<Grupo_Completo> grupo(int grupo_id, const Lista<Clube_Copa>& clubes) {
    auto g = std::make_shared<Grupo_Completo>();
    g->grupo = std::make_shared<Grupo>();
    g->grupo->grupo_id = grupo_id;
    for (int r = 1; r <= 6; ++r) {
        auto rod = std::make_shared<RodadaGrupo>();
        rod->rodada_id = r;
        rod->grupo_id = grupo_id;
        g->rodadas.push_back(rod);
    }
    g->clubes = clubes;
    return g;
}

template <class T>
std::vector<int> ids_jogo(const Lista<T>& cobrancas) {
    std::vector<int> v;
    for (const auto& k : cobrancas) v.push_back(k->jogo_id);
    return v;
}

template <class T>
std::vector<int> ids_cobranca(const Lista<T>& cobrancas) {
    std::vector<int> v;
    for (const auto& k : cobrancas) v.push_back(k->cobranca_id);
    return v;
}

}  // namespace competicoes_teste
