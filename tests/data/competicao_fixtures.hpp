/*
 * Makes fresh in-memory clubs, games, kicks and period lists from plain ids, registering them
 * nowhere, so the caller places them where they are needed. Player ids derive from the club id,
 * which lets batedor and goleiro name a squad member without holding the club. The templates serve
 * container types that differ only in their period field.
 */
#pragma once
// Small builders for competition tests: clubs with squads, games, kicks.
#include <initializer_list>
#include <memory>

#include "data/competicao/containers.hpp"

namespace competicao_teste {

using namespace data;

// A club whose squad holds players clube_id*100 + 1 .. + n (the first a keeper).
inline std::shared_ptr<Clube_Copa> clube(int clube_id, int pais_id = 0, int jogadores = 3) {
    auto c = std::make_shared<Clube_Copa>();
    c->clube_ID = clube_id;
    c->pais_id = pais_id;
    c->nome = "Clube " + std::to_string(clube_id);
    // Keep jogadores at 100 or less: a 101st player of club 1 would get id 201, the keeper of club
    // 2.
    for (int i = 1; i <= jogadores; ++i) {
        auto j = std::make_shared<Jogador>();
        j->jogador_id = clube_id * 100 + i;
        j->clube_id = clube_id;
        j->nome = "J" + std::to_string(j->jogador_id);
        j->p1 = i == 1 ? "G" : "A";
        c->elenco.push_back(j);
    }
    return c;
}

// The default is the first outfield player, so batedor(3) is 302; the id matches a squad member
// only if n is within the squad size.
inline int batedor(int clube_id, int n = 2) { return clube_id * 100 + n; }
inline int goleiro(int clube_id) { return clube_id * 100 + 1; }

template <class J>
std::shared_ptr<J> jogo(int jogo_id, int periodo, int mandt, int vist, int pm = 0, int pv = 0, int vencedor = 0) {
    auto g = std::make_shared<J>();
    g->jogo_id = jogo_id;
    // Chosen at compile time, so J needs just one of the two fields; a type with both gets
    // rodada_id alone.
    if constexpr (requires { g->rodada_id; }) g->rodada_id = periodo;
    else g->fase_id = periodo;
    g->mandt_id = mandt;
    g->vist_id = vist;
    g->placar_mandt = pm;
    g->placar_visit = pv;
    g->vencedor = vencedor;
    return g;
}

inline std::shared_ptr<Jogo_Campeonato> jl(int jogo_id, int rodada, int mandt, int vist, int pm = 0, int pv = 0,
                                           int vencedor = 0) {
    return jogo<Jogo_Campeonato>(jogo_id, rodada, mandt, vist, pm, pv, vencedor);
}
inline std::shared_ptr<Jogo_Copa> jc(int jogo_id, int fase, int mandt, int vist, int pm = 0, int pv = 0,
                                     int vencedor = 0) {
    return jogo<Jogo_Copa>(jogo_id, fase, mandt, vist, pm, pv, vencedor);
}

template <class Cob>
std::shared_ptr<Cob> chute(int cobranca_id, int jogo_id, int atacante, int goleiro_id, int resultado) {
    auto k = std::make_shared<Cob>();
    k->cobranca_id = cobranca_id;
    k->jogo_id = jogo_id;
    k->atacante_id = atacante;
    k->goleiro_id = goleiro_id;
    k->resultado = resultado;
    return k;
}

template <class P>
Lista<P> periodos(std::initializer_list<int> ids) {
    // Keeps the order and any duplicates of ids; no ids give an empty list.
    Lista<P> l;
    for (int id : ids) {
        auto p = std::make_shared<P>();
        if constexpr (requires { p->rodada_id; }) p->rodada_id = id;
        else p->fase_id = id;
        l.push_back(p);
    }
    return l;
}

}  // namespace competicao_teste
