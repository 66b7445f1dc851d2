#pragma once
// Small hand-made clubs, squads and formations for the preparation tests.
#include <memory>
#include <string>
#include <vector>

#include "data/dados_jogo.hpp"
#include "data/modelos.hpp"

namespace prep_teste {

inline std::shared_ptr<data::Jogador> jogador(int id, int camisa, std::string p1, std::string p2 = " ",
                                              std::string p3 = " ") {
    auto j = std::make_shared<data::Jogador>();
    j->jogador_id = id;
    j->num_camisa = camisa;
    j->nome = "J" + std::to_string(id);
    j->p1 = std::move(p1);
    j->p2 = std::move(p2);
    j->p3 = std::move(p3);
    j->perna_dominante = id % 2 ? "D" : "E";
    j->precisao_c = 1 + id % 10;
    j->frieza_c = 1 + (id * 3) % 10;
    return j;
}

inline std::shared_ptr<data::Formacao> formacao(int id, std::string nome, std::vector<std::string> posicao) {
    auto f = std::make_shared<data::Formacao>();
    f->formacao_id = id;
    f->nome = std::move(nome);
    f->posicao = std::move(posicao);
    return f;
}

inline data::Lista<data::Formacao> formacoes() {
    return {formacao(1, "4-4-2", {"G", "L", "Z", "Z", "L", "V", "M", "M", "M", "A", "A"}),
            formacao(2, "4-3-3", {"G", "L", "Z", "Z", "L", "V", "M", "M", "A", "A", "A"}),
            formacao(3, "3-5-2", {"G", "Z", "Z", "Z", "L", "L", "V", "M", "M", "A", "A"})};
}

// A club with `n` players (ids base+1.., shirts 1..n); the first eleven start in
// formation 1, the others are reserves. Positions: G, then L Z Z L V M M M A A, then
// reserves G, Z, M, A repeating.
inline std::shared_ptr<data::Clube_Copa> clube(int clube_id, int n = 16, int base = 0) {
    static const char* titulares[] = {"G", "L", "Z", "Z", "L", "V", "M", "M", "M", "A", "A"};
    static const char* reservas[] = {"G", "Z", "M", "A"};
    auto c = std::make_shared<data::Clube_Copa>();
    c->clube_ID = clube_id;
    c->nome_abrev = "C" + std::to_string(clube_id);
    c->pais = "P";
    c->tecnico = "T";
    c->estadio_ID = clube_id;
    c->unif_1 = clube_id * 10 + 1;
    c->unif_2 = clube_id * 10 + 2;
    base = base ? base : clube_id * 100;
    for (int i = 0; i < n; ++i)
        c->elenco.push_back(jogador(base + i + 1, i + 1, i < 11 ? titulares[i] : reservas[(i - 11) % 4]));
    auto e = std::make_shared<data::Escalacao>();
    e->clube_id = clube_id;
    e->escalacao_id = clube_id + 500;
    e->formacao_id = 1;
    e->posicao = formacoes()[0]->posicao;
    e->reservas.clear();
    for (int i = 0; i < n; ++i)
        if (i < 11) e->titulares[i] = c->elenco[i]->jogador_id;
        else e->reservas.push_back(c->elenco[i]->jogador_id);
    c->escalacao = e;
    return c;
}

struct LimpaDadosJogo {
    LimpaDadosJogo() { data::Dados_Jogo::ClearAll(); }
    ~LimpaDadosJogo() { data::Dados_Jogo::ClearAll(); }
};

}  // namespace prep_teste
