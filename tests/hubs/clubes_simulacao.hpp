/*
 * Builds a club in memory whose squad is exactly its eleven starters, with ids computed from club
 * and shirt so a test can name a player without searching the squad.
 */
#pragma once
// Clubs for the simulation tests: eleven starters (the keeper first, wearing 1) whose
// abilities the test sets, and the squad they stand in.
#include <memory>
#include <string>

#include "data/modelos.hpp"

namespace simulacao_teste {

using namespace data;

// Club 3, shirt 11 gives 311; shirts must stay below 100, or ids run into the next club's.
inline int jogador_id(int clube, int camisa) { return clube * 100 + camisa; }

// With these defaults confianca_g (5) exceeds olheiro_g (4), so the keeper reads by feeling.
struct Habilidades {
    int precisao = 6, frieza = 5, confianca = 5, visao = 5, canto = 2;
    int feeling = 6, confianca_g = 5, visao_g = 5, olheiro_g = 4;
};

inline std::shared_ptr<Clube_Copa> clube(int id, Habilidades h = {}, int estilo = 0, int olheiro = 5) {
    auto c = std::make_shared<Clube_Copa>();
    c->clube_ID = id;
    c->nome = "Clube " + std::to_string(id);
    c->nome_abrev = "C" + std::to_string(id);
    c->tec_estilo = estilo;
    c->olheiro = olheiro;
    c->escalacao = std::make_shared<Escalacao>();
    c->escalacao->clube_id = id;
    for (int camisa = 1; camisa <= 11; ++camisa) {
        auto j = std::make_shared<Jogador>();
        j->jogador_id = jogador_id(id, camisa);
        j->clube_id = id;
        j->num_camisa = camisa;
        j->p1 = camisa == 1 ? "G" : "A";
        // All eleven get both kicking and keeping abilities, whatever their position.
        j->precisao_c = h.precisao;
        j->frieza_c = h.frieza;
        j->confianca_c = h.confianca;
        j->visao_c = h.visao;
        j->canto_preferido = h.canto;
        j->feeling_g = h.feeling;
        j->confianca_g = h.confianca_g;
        j->visao_g = h.visao_g;
        j->olheiro_g = h.olheiro_g;
        c->elenco.push_back(j);
        // The lineup stores ids, not pointers: shirt 1 goes to index 0, shirt 11 to index 10.
        c->escalacao->titulares[size_t(camisa - 1)] = j->jogador_id;
    }
    return c;
}

}  // namespace simulacao_teste
