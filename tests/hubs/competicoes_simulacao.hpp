#pragma once
// Hand-made running competitions of the league, cup and group-stage modes for the
// simulation scene tests. Club ids 1..n; every game starts open unless a test decides it.
#include <algorithm>
#include <memory>
#include <vector>

#include "clubes_simulacao.hpp"
#include "data/competicao/jogos_grupo.hpp"
#include "data/competicao/modos.hpp"

namespace simulacao_teste {

inline void limpar_modos() {
    Copa_Completa::ClearAll();
    Campeonato_Completo::ClearAll();
    FaseGrupos_Completo::ClearAll();
    FaseGrupos_Completo::grupos.clear();
}

inline Lista<Clube_Copa> clubes(int n) {
    Lista<Clube_Copa> l;
    for (int id = 1; id <= n; ++id) l.push_back(clube(id));
    return l;
}

template <class Jogo>
void decidir(Jogo& j, int pm, int pv) {
    j.placar_mandt = pm;
    j.placar_visit = pv;
    j.vencedor = pm > pv ? 1 : pm < pv ? 2 : 3;
}

// League mode of `n` clubs, single round robin by the circle method: round r pairs
// ids so that game ids run in round order, n/2 per round.
inline void liga_modo(int n, int rodadas) {
    limpar_modos();
    Campeonato_Completo::campeonato->campeonato_id = 3;
    Campeonato_Completo::clubes = clubes(n);
    std::vector<int> roda;
    for (int i = 2; i <= n; ++i) roda.push_back(i);
    int id = 1;
    for (int r = 1; r <= rodadas; ++r) {
        auto rod = std::make_shared<Rodada>();
        rod->rodada_id = r;
        Campeonato_Completo::rodadas.push_back(rod);
        std::vector<int> ordem{1};
        ordem.insert(ordem.end(), roda.begin(), roda.end());
        for (int k = 0; k < n / 2; ++k) {
            auto j = std::make_shared<Jogo_Campeonato>();
            j->jogo_id = id++;
            j->rodada_id = r;
            j->campeonato_id = 3;
            j->mandt_id = ordem[size_t(k)];
            j->vist_id = ordem[size_t(n - 1 - k)];
            Campeonato_Completo::jogos.push_back(j);
        }
        std::rotate(roda.begin(), roda.end() - 1, roda.end());
    }
}

// Cup mode of country `pais` with the bracket of its size: 27 games 1-47 (phases 1-6),
// 8 games 1-15 (1-4), any other 1-7 (1-3). The first phase holds clubs 1.. in pairs;
// later games start empty.
inline void copa_modo(int pais) {
    limpar_modos();
    Copa_Completa::copa->copa_id = 1;
    Copa_Completa::copa->pais_ID = pais;
    struct Fase {
        int ultimo, fase;
    };
    std::vector<Fase> fases = pais == 27 ? std::vector<Fase>{{16, 1}, {32, 2}, {40, 3}, {44, 4}, {46, 5}, {47, 6}}
        : pais == 8                      ? std::vector<Fase>{{8, 1}, {12, 2}, {14, 3}, {15, 4}}
                                         : std::vector<Fase>{{4, 1}, {6, 2}, {7, 3}};
    const int primeiros = fases[0].ultimo;
    Copa_Completa::clubes = clubes(pais == 27 ? 48 : 2 * primeiros);
    int id = 1;
    for (const Fase& f : fases) {
        auto fase = std::make_shared<data::Fase>();
        fase->fase_id = f.fase;
        Copa_Completa::fases.push_back(fase);
        for (; id <= f.ultimo; ++id) {
            auto j = std::make_shared<Jogo_Copa>();
            j->jogo_id = id;
            j->fase_id = f.fase;
            j->copa_id = 1;
            if (f.fase == 1) j->mandt_id = 2 * id - 1, j->vist_id = 2 * id;
            if (pais == 27 && f.fase == 2) j->mandt_id = 33 + (id - 17);  // seeded home clubs 33-48
            Copa_Completa::jogos.push_back(j);
        }
    }
}

// Group-stage mode: 8 groups (ids 1-8) of clubs 4g-3..4g, six rounds of two games (a
// double round robin), game ids 1-96 round by round across the groups, then the
// knockout games 97-104 (phase 2), 105-108 (3), 109-110 (4), 111 (5) with no clubs.
inline void fase_grupos_modo() {
    limpar_modos();
    FaseGrupos_Completo::faseGrupos->faseGrupos_id = 1;
    FaseGrupos_Completo::clubes = clubes(32);
    Jogos_Grupo jg = Jogos_Grupo::Modo();
    for (int g = 1; g <= 8; ++g) {
        auto grupo = std::make_shared<Grupo_Completo>();
        grupo->grupo = std::make_shared<Grupo>();
        grupo->grupo->grupo_id = g;
        for (int r = 1; r <= 6; ++r) {
            auto rod = std::make_shared<RodadaGrupo>();
            rod->rodada_id = r;
            grupo->rodadas.push_back(rod);
        }
        for (int k = 0; k < 4; ++k) grupo->clubes.push_back(FaseGrupos_Completo::clubes[size_t(4 * (g - 1) + k)]);
        FaseGrupos_Completo::grupos.push_back(grupo);
    }
    const int pares[3][4] = {{1, 2, 3, 4}, {1, 3, 2, 4}, {1, 4, 2, 3}};
    int id = 1;
    for (int r = 1; r <= 6; ++r)
        for (int g = 1; g <= 8; ++g)
            for (int k = 0; k < 2; ++k) {
                const int* p = pares[(r - 1) % 3];
                int a = 4 * (g - 1) + p[2 * k], b = 4 * (g - 1) + p[2 * k + 1];
                if (r > 3) std::swap(a, b);
                Jogo_Campeonato j;
                j.jogo_id = id++;
                j.rodada_id = r;
                j.campeonato_id = g;
                j.mandt_id = a;
                j.vist_id = b;
                jg.Criar(j);
            }
    for (int f = 1; f <= 5; ++f) {
        auto fase = std::make_shared<data::Fase>();
        fase->fase_id = f;
        FaseGrupos_Completo::fases.push_back(fase);
    }
    for (int k = 97; k <= 111; ++k) {
        auto j = std::make_shared<Jogo_Copa>();
        j->jogo_id = k;
        j->fase_id = k <= 104 ? 2 : k <= 108 ? 3 : k <= 110 ? 4 : 5;
        FaseGrupos_Completo::jogos.push_back(j);
    }
}

// Decides every group game of rounds 1..ultima: the lower club id wins 1-0 (written
// in both copies; no kicks, so the standings follow the wins).
inline void decidir_rodadas_grupos(int ultima) {
    Jogos_Grupo jg = Jogos_Grupo::Modo();
    for (const auto& j : FaseGrupos_Completo::jogos)
        if (j->fase_id == 1) {
            int rodada = 0;
            for (const auto& g : FaseGrupos_Completo::grupos)
                for (const auto& x : g->jogos)
                    if (x->jogo_id == j->jogo_id) rodada = x->rodada_id;
            if (rodada > ultima) continue;
            const bool casa = j->mandt_id < j->vist_id;
            jg.Escrever_Resultado(j->jogo_id, casa ? 1 : 0, casa ? 0 : 1, casa ? 1 : 2);
        }
}

}  // namespace simulacao_teste
