#pragma once
// A first season of the shipped world, built by the real season builder, and what the
// season tests read of it: every game of every competition, and one fingerprint.
#include <functional>
#include <string>
#include <vector>

#include "builders/listas_carga.hpp"
#include "builders/mundo_enviado.hpp"
#include "builders/nova_temporada.hpp"
#include "data/competicao/temporada.hpp"
#include "engine/clock.hpp"
#include "season/simulacao/dia_temporada.hpp"

namespace temporada_teste {

using namespace data;
using T = Temporada_Completa;

// The user's club: the first club of the first listed league.
inline int clube_usuario() {
    const auto l = builders::Selects(builders_teste::banco());
    return l.listLigaClube.front()->clube;
}

// A test's own empty season and a fixed year, both put back afterwards.
struct Temporada_Do_Teste {
    Temporada_Do_Teste() {
        engine::clock::set_date(2031, 3, 4);
        T::ClearAll();
    }
    ~Temporada_Do_Teste() {
        engine::clock::reset();
        T::ClearAll();
    }
};

inline bool nova_temporada(uint64_t semente, int clube = clube_usuario()) {
    engine::Random rng(semente);
    return builders::NovaTemporada(builders::Selects(builders_teste::banco()), builders_teste::banco().paises, clube,
                                   rng);
}

// One game of the season, wherever it stands ("where" names its competition and copy).
struct Jogo_Visto {
    std::string onde;
    int jogo_id, rodada_ou_fase, mandt, vist, pm, pv, vencedor;
    bool operator==(const Jogo_Visto&) const = default;
};

inline void cada_jogo(const std::function<void(const std::string&, const Jogo_Campeonato*, const Jogo_Copa*)>& f) {
    for (const auto& c : T::campeonatos)
        for (const auto& j : c->jogos) f("L" + std::to_string(c->campeonato->campeonato_id), j.get(), nullptr);
    for (const auto& c : T::copas)
        for (const auto& j : c->jogos) f("C" + std::to_string(c->copa->copa_id), nullptr, j.get());
    for (const auto& fg : T::faseGrupos) {
        const std::string n = "F" + std::to_string(fg->faseGrupos->faseGrupos_id);
        for (const auto& j : fg->jogos) f(n, nullptr, j.get());
        for (const auto& g : fg->grupos)
            for (const auto& j : g->jogos) f(n + "G" + std::to_string(g->grupo->grupo_id), j.get(), nullptr);
    }
    for (const auto& s : T::supercopas) f("S" + std::to_string(s->supercopa->supercopa_id), nullptr, s->jogo.get());
    if (T::recopa) f("R", nullptr, T::recopa->jogo.get());
}

inline std::vector<Jogo_Visto> jogos() {
    std::vector<Jogo_Visto> v;
    cada_jogo([&](const std::string& onde, const Jogo_Campeonato* a, const Jogo_Copa* b) {
        if (a)
            v.push_back({onde, a->jogo_id, a->rodada_id, a->mandt_id, a->vist_id, a->placar_mandt, a->placar_visit,
                         a->vencedor});
        if (b)
            v.push_back(
                {onde, b->jogo_id, b->fase_id, b->mandt_id, b->vist_id, b->placar_mandt, b->placar_visit, b->vencedor});
    });
    return v;
}

}  // namespace temporada_teste
