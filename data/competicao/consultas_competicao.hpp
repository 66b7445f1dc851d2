#pragma once
// The derived queries every competition container answers (standings, title decided,
// current round or phase, top scorers, best keepers, winner). Each is computed from the
// container's lists on every call, changes nothing and caches nothing; the containers
// call these with their own lists. Ids are matched as the lists are scanned: the first
// club, game or player in list order whose id matches.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/competicao/registros.hpp"

namespace data::Consultas_Competicao {

namespace detalhe {

// Club ids to the positions of the clubs bearing them, and player ids to the positions
// of every club whose squad holds that player.
struct Indice_Clubes {
    std::unordered_map<int, std::vector<std::size_t>> por_id;
    std::unordered_map<int, std::vector<std::size_t>> por_jogador;

    explicit Indice_Clubes(const Lista<Clube_Copa>& clubes) {
        for (std::size_t i = 0; i < clubes.size(); ++i) {
            if (!clubes[i]) continue;
            por_id[clubes[i]->clube_ID].push_back(i);
            for (const auto& j : clubes[i]->elenco) {
                if (!j) continue;
                auto& v = por_jogador[j->jogador_id];
                if (v.empty() || v.back() != i) v.push_back(i);
            }
        }
    }
    template <class F>
    void para_clubes_do_jogador(int jogador_id, F&& f) const {
        if (auto it = por_jogador.find(jogador_id); it != por_jogador.end())
            for (std::size_t i : it->second) f(i);
    }
    template <class F>
    void para_clubes_de_id(int clube_id, F&& f) const {
        if (auto it = por_id.find(clube_id); it != por_id.end())
            for (std::size_t i : it->second) f(i);
    }
};

inline const Clube_Copa* primeiro_clube(const Lista<Clube_Copa>& clubes, int clube_id) {
    for (const auto& c : clubes)
        if (c && c->clube_ID == clube_id) return c.get();
    return nullptr;
}

inline std::shared_ptr<Jogador> jogador_do_elenco(const Clube_Copa* clube, int jogador_id) {
    if (!clube) return nullptr;
    for (const auto& j : clube->elenco)
        if (j && j->jogador_id == jogador_id) return j;
    return nullptr;
}

}  // namespace detalhe

// Standings, best first: points, wins, goal difference, goals scored (each descending),
// then goals conceded (ascending); rows equal on all five keep the order of `clubes`.
// Goals come from every kick of the list; the score fields only decide wins.
template <class Jogo, class Cob>
std::vector<Tabela_Campeonato> Tabela(const Lista<Clube_Copa>& clubes, const Lista<Jogo>& jogos,
                                      const Lista<Cob>& cobrancas) {
    std::vector<Tabela_Campeonato> linhas;
    linhas.reserve(clubes.size());
    std::vector<int> empates(clubes.size(), 0);
    for (const auto& c : clubes) {
        Tabela_Campeonato t;
        t.clube_id = c ? c->clube_ID : 0;
        linhas.push_back(t);
    }
    const detalhe::Indice_Clubes indice(clubes);
    for (const auto& k : cobrancas) {
        if (!k || k->resultado != Resultado_Cobranca::gol) continue;
        indice.para_clubes_do_jogador(k->atacante_id, [&](std::size_t i) { ++linhas[i].gols_feitos; });
        indice.para_clubes_do_jogador(k->goleiro_id, [&](std::size_t i) { ++linhas[i].gols_sofridos; });
    }
    for (const auto& g : jogos) {
        if (!g || g->vencedor == Vencedor_Jogo::nao_decidido) continue;
        auto conta = [&](int clube_id, bool venceu) {
            indice.para_clubes_de_id(clube_id, [&](std::size_t i) {
                ++linhas[i].jogos;
                if (venceu) ++linhas[i].vitorias;
                if (g->vencedor == Vencedor_Jogo::empate) ++empates[i];
            });
        };
        conta(g->mandt_id, g->placar_mandt > g->placar_visit);
        if (g->vist_id != g->mandt_id) conta(g->vist_id, g->placar_visit > g->placar_mandt);
    }
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        linhas[i].pontos = 3 * linhas[i].vitorias + empates[i];
        linhas[i].saldo = linhas[i].gols_feitos - linhas[i].gols_sofridos;
    }
    std::stable_sort(linhas.begin(), linhas.end(), [](const Tabela_Campeonato& a, const Tabela_Campeonato& b) {
        if (a.pontos != b.pontos) return a.pontos > b.pontos;
        if (a.vitorias != b.vitorias) return a.vitorias > b.vitorias;
        if (a.saldo != b.saldo) return a.saldo > b.saldo;
        if (a.gols_feitos != b.gols_feitos) return a.gols_feitos > b.gols_feitos;
        return a.gols_sofridos < b.gols_sofridos;
    });
    return linhas;
}

template <class Jogo>
bool Todos_Decididos(const Lista<Jogo>& jogos) {
    if (jogos.empty()) return false;
    for (const auto& g : jogos)
        if (g && g->vencedor == Vencedor_Jogo::nao_decidido) return false;
    return true;
}

// Whether the leader's title can no longer be taken away. A table of fewer than two
// clubs has no title race; a league whose every game is decided has its champion, even
// when the first two are level on points and wins.
bool Campeao(const std::vector<Tabela_Campeonato>& tabela, int rodadas, bool todos_decididos);

// The current round or phase: the first period (in list order) holding an undecided
// game; with `exigir_clubes`, only a game whose two clubs are known counts. When none
// qualifies (or the one found has id 0) the last period's id; no periods give 0.
template <class P, class J>
int Periodo_Atual(const Lista<P>& periodos, int P::*id_periodo, const Lista<J>& jogos, int J::*periodo_do_jogo,
                  bool exigir_clubes) {
    if (periodos.empty()) return 0;
    std::unordered_set<int> abertos;
    for (const auto& g : jogos) {
        if (!g || g->vencedor != Vencedor_Jogo::nao_decidido) continue;
        if (exigir_clubes && (g->mandt_id == 0 || g->vist_id == 0)) continue;
        abertos.insert((*g).*periodo_do_jogo);
    }
    for (const auto& p : periodos)
        if (p && abertos.count((*p).*id_periodo)) {
            if ((*p).*id_periodo != 0) return (*p).*id_periodo;
            break;
        }
    return periodos.back() ? (*periodos.back()).*id_periodo : 0;
}

// The two clubs of a kick's game, or found == false to leave the kick out.
struct Clubes_Do_Jogo {
    bool found = false;
    const Clube_Copa* mandante = nullptr;
    const Clube_Copa* visitante = nullptr;
};

// Clubs of a kick by the game its jogo_id names (first game in list order). A kick
// whose game is missing is left out of the rankings.
template <class Jogo>
class Clubes_Por_Jogo {
public:
    Clubes_Por_Jogo(const Lista<Clube_Copa>& clubes, const Lista<Jogo>& jogos) : clubes_(clubes) {
        for (const auto& g : jogos)
            if (g) jogos_.try_emplace(g->jogo_id, g.get());
    }
    template <class Cob>
    Clubes_Do_Jogo operator()(const Cob& k) const {
        auto it = jogos_.find(k.jogo_id);
        if (it == jogos_.end()) return {};
        return {true, detalhe::primeiro_clube(clubes_, it->second->mandt_id),
                detalhe::primeiro_clube(clubes_, it->second->vist_id)};
    }

private:
    const Lista<Clube_Copa>& clubes_;
    std::unordered_map<int, const Jogo*> jogos_;
};

// Clubs of every kick of a one-game cup: the game's own two clubs, whatever the kick's
// jogo_id; no game, no rankings.
class Clubes_Do_Jogo_Unico {
public:
    Clubes_Do_Jogo_Unico(const Lista<Clube_Copa>& clubes, const Jogo_Copa* jogo) {
        if (!jogo) return;
        clubes_ = {true, detalhe::primeiro_clube(clubes, jogo->mandt_id),
                   detalhe::primeiro_clube(clubes, jogo->vist_id)};
    }
    template <class Cob>
    Clubes_Do_Jogo operator()(const Cob&) const {
        return clubes_;
    }

private:
    Clubes_Do_Jogo clubes_;
};

// Scorers (goleiros == false: kicks with resultado 1 by atacante_id, in the kicking
// club's squad) or keepers (true: resultado 3 by goleiro_id, in the keeping club's
// squad). The kick is the home club's when its squad holds the kicker, else the away
// club's. Most first; ties keep the order of each player's first count in the list.
template <class Cob, class ClubesDe>
std::vector<Jogador_Ranking> Ranking(const Lista<Cob>& cobrancas, const ClubesDe& clubes_de, bool goleiros) {
    std::vector<Jogador_Ranking> linhas;
    std::unordered_map<int, std::size_t> linha_de;
    const int conta = goleiros ? Resultado_Cobranca::defesa : Resultado_Cobranca::gol;
    for (const auto& k : cobrancas) {
        if (!k || k->resultado != conta) continue;
        const Clubes_Do_Jogo c = clubes_de(*k);
        if (!c.found) continue;
        const int id = goleiros ? k->goleiro_id : k->atacante_id;
        if (auto it = linha_de.find(id); it != linha_de.end()) {
            auto& l = linhas[it->second];
            ++(goleiros ? l.defesas : l.gols);
            continue;
        }
        const bool do_mandante = detalhe::jogador_do_elenco(c.mandante, k->atacante_id) != nullptr;
        const Clube_Copa* batedor = do_mandante ? c.mandante : c.visitante;
        const Clube_Copa* defensor = do_mandante ? c.visitante : c.mandante;
        Jogador_Ranking l;
        l.jogador_id = id;
        l.jogador = detalhe::jogador_do_elenco(goleiros ? defensor : batedor, id);
        (goleiros ? l.defesas : l.gols) = 1;
        linha_de.emplace(id, linhas.size());
        linhas.push_back(std::move(l));
    }
    std::stable_sort(linhas.begin(), linhas.end(), [goleiros](const Jogador_Ranking& a, const Jogador_Ranking& b) {
        return goleiros ? a.defesas > b.defesas : a.gols > b.gols;
    });
    return linhas;
}

// Winner of a knockout: the last game of the list is the final.
template <class Jogo>
const Jogo* Final(const Lista<Jogo>& jogos) {
    return jogos.empty() ? nullptr : jogos.back().get();
}

// The winner's club id; 0 while the game is undecided or missing.
inline int Vencedor_ID(const Jogo_Copa* jogo) {
    if (!jogo || jogo->vencedor == Vencedor_Jogo::nao_decidido) return 0;
    return jogo->vencedor == Vencedor_Jogo::mandante ? jogo->mandt_id : jogo->vist_id;
}

// The winner as a club of the list; none while the game is undecided, missing, or its
// winner is not in the list.
std::shared_ptr<Clube_Copa> Clube_Vencedor(const Lista<Clube_Copa>& clubes, const Jogo_Copa* jogo);

// The club of the list with that id (first in list order), or none.
std::shared_ptr<Clube_Copa> Clube(const Lista<Clube_Copa>& clubes, int clube_id);

}  // namespace data::Consultas_Competicao
