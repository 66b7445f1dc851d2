/*
 * Picks the games that a simulation visit plays and makes the draw for the round of 16. The list
 * functions filter a container by round or phase and by what is still undecided, and they hand out
 * the container's own game objects, so results written later show through the list. The draw first
 * checks that it is due, then reads the standings, then shuffles them.
 */
#include "hubs/simulacao/listas_simulacao.hpp"

#include "data/competicao/modos.hpp"
#include "engine/log.hpp"
#include "hubs/simulacao/jogos_simulados.hpp"

namespace hubs {

using namespace data;

Lista<Jogo_Campeonato> Jogos_Campeonato_Modo() {
    const int rodada = Campeonato_Completo::RodadaAtual();
    Lista<Jogo_Campeonato> v;
    for (const auto& j : Campeonato_Completo::jogos)
        if (j && j->rodada_id == rodada && Jogo_Aberto(*j)) v.push_back(j);
    return v;
}

Lista<Jogo_Copa> Jogos_Copa_Modo() {
    int fase = 0;
    for (const auto& j : Copa_Completa::jogos)
        if (j && Jogo_Aberto(*j)) {
            // With all of phase 1 decided and the first open game in phase 2, only phase 2 is
            // listed; open games of other phases wait for a later visit.
            fase = j->fase_id;
            break;
        }
    Lista<Jogo_Copa> v;
    if (fase == 0) return v;
    for (const auto& j : Copa_Completa::jogos)
        if (j && j->fase_id == fase && Jogo_Aberto(*j)) v.push_back(j);
    return v;
}

// Tests the winner alone, not Jogo_Aberto, so a group game that lacks a club still holds the phase
// open.
bool Fase_De_Grupos_Aberta(const Torneio& t) {
    for (const auto& j : t.jogos)
        if (j && j->fase_id == 1 && j->vencedor == 0) return true;
    return false;
}

Lista<Jogo_Campeonato> Jogos_Rodada_Grupos(const Torneio& t) {
    Lista<Jogo_Campeonato> v;
    if (t.grupos.empty() || !t.grupos[0]) return v;
    const int rodada = t.grupos[0]->RodadaAtual();
    for (const auto& g : t.grupos)
        if (g)
            for (const auto& j : g->jogos)
                if (j && j->rodada_id == rodada && j->vencedor == 0) v.push_back(j);
    return v;
}

Lista<Jogo_Copa> Jogos_Abertos_Fase(const Torneio& t, int fase) {
    Lista<Jogo_Copa> v;
    for (const auto& j : t.jogos)
        if (j && j->fase_id == fase && Jogo_Aberto(*j)) v.push_back(j);
    return v;
}

// A knockout game whose clubs are not drawn yet has an id of 0 and does not count.
bool Mata_Mata_Aberto(const Torneio& t) {
    for (const auto& j : t.jogos)
        if (j && j->fase_id >= 2 && Jogo_Aberto(*j)) return true;
    return false;
}

std::vector<int> Colocados(const Torneio& t, int posicao) {
    std::vector<int> v;
    for (const auto& g : t.grupos) {
        // A null group adds no entry, so the result can be shorter than the group list; a group
        // too small keeps its place with a 0.
        if (!g) continue;
        const auto tabela = g->Tabela();
        v.push_back(posicao < int(tabela.size()) ? tabela[size_t(posicao)].clube_id : 0);
    }
    return v;
}

std::vector<int> Embaralhar(std::vector<int> ids, engine::Random& rng) {
    std::vector<int> v;
    v.reserve(ids.size());
    while (!ids.empty()) {
        // r indexes the ids directly, so the upper bound is taken as exclusive: three ids left
        // give 0, 1 or 2.
        const int r = rng.range(0, int(ids.size()));
        v.push_back(ids[size_t(r)]);
        ids.erase(ids.begin() + r);
    }
    return v;
}

bool Pronto_Para_Sorteio(const Torneio& t, int primeiro, int ultimo, bool casa, bool fora) {
    if (Fase_De_Grupos_Aberta(t)) return false;
    bool algum = false;
    for (const auto& j : t.jogos) {
        if (!j || j->jogo_id < primeiro || j->jogo_id > ultimo) continue;
        algum = true;
        // One filled place is enough to refuse, or a second draw would overwrite the first.
        if ((casa && j->mandt_id != 0) || (fora && j->vist_id != 0)) return false;
    }
    // With no game in the id range there is no place to fill.
    return algum;
}

bool Sorteio_Oitavas_Modo(engine::Random& rng) {
    const Torneio t{FaseGrupos_Completo::grupos, FaseGrupos_Completo::jogos};
    if (!Pronto_Para_Sorteio(t, 97, 104, true, true)) return false;
    const auto a = Embaralhar(Colocados(t, 0), rng);
    const auto b = Embaralhar(Colocados(t, 1), rng);
    // Game 97 + i takes entry i of both shuffled lists: i = 3 gives game 100 the clubs a[3] and
    // b[3]. A missing entry writes 0, which keeps that game from being open.
    for (size_t i = 0; i < 8; ++i)
        for (const auto& j : t.jogos)
            if (j && j->jogo_id == 97 + int(i)) {
                j->mandt_id = i < a.size() ? a[i] : 0;
                j->vist_id = i < b.size() ? b[i] : 0;
            }
    if (a.size() != 8)
        engine::log::warning("Simulation: the round-of-16 draw found " + std::to_string(a.size()) +
                             " groups instead of 8");
    return true;
}

}  // namespace hubs
