/*
 * Lays out a whole knockout bracket as data: the phases, the games with their ids, and the clubs
 * that take part. Jogos_MataMata takes the bracket's shape from match::Proximo_Jogo and
 * match::Jogo_Final, derives each game's phase from it and fills the opening places from the draw.
 * Fases_MataMata numbers the phase names of the same layout, so the two must agree on the phase
 * count.
 */
#include "builders/mata_mata.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/log.hpp"

namespace builders {

using match::Chave_MataMata;

namespace {

bool continental(Chave_MataMata c) {
    return c == Chave_MataMata::Continental || c == Chave_MataMata::Continental_Playoff;
}

int primeiro_jogo(Chave_MataMata c) { return continental(c) ? 97 : 1; }

// Position gives the phase id, counted from 1, so the names must stay in playing order. The
// continental lists begin with the group phase, which is why their knockout games open at phase 2.
std::vector<const char*> nomes_fases(Chave_MataMata c) {
    switch (c) {
        case Chave_MataMata::Copa48:
            return {"Primeira Fase", "Segunda Fase", "Oitavas de final", "Quartas de final", "Semifinal", "Final"};
        case Chave_MataMata::Copa16: return {"Oitavas de final", "Quartas de final", "Semifinal", "Final"};
        case Chave_MataMata::Copa8: return {"Quartas de final", "Semifinal", "Final"};
        case Chave_MataMata::Continental:
            return {"Fase de grupos", "Oitavas de final", "Quartas de final", "Semifinal", "Final"};
        case Chave_MataMata::Continental_Playoff:
            return {"Fase de grupos", "Playoffs", "Oitavas de final", "Quartas de final", "Semifinal", "Final"};
    }
    return {};
}

// Phase of every knockout game: a game nothing feeds opens the bracket, any other plays
// one phase after its feeders.
std::map<int, int> fases_dos_jogos(Chave_MataMata c) {
    std::map<int, int> fase;
    const int abre = continental(c) ? 2 : 1;
    for (int k = primeiro_jogo(c); k <= match::Jogo_Final(c); ++k) fase.emplace(k, abre);
    // A single ascending pass relies on each game feeding one with a higher id, whose phase is
    // then settled before its own turn. The max matters when feeders differ: fed from phases 1 and
    // 2, a game lands in phase 3.
    for (int k = primeiro_jogo(c); k <= match::Jogo_Final(c); ++k)
        if (auto d = match::Proximo_Jogo(c, k)) fase[d->jogo_id] = std::max(fase[d->jogo_id], fase[k] + 1);
    return fase;
}

// The 48-club first round: (home slot, away slot) of games 1 to 16.
constexpr int primeira_fase_48[16][2] = {{28, 0}, {8, 9},   {10, 11}, {12, 1}, {29, 2}, {13, 14}, {15, 16}, {17, 3},
                                         {30, 4}, {18, 19}, {20, 21}, {22, 5}, {31, 6}, {23, 24}, {25, 26}, {27, 7}};

// Clubs a game starts with, from the slots.
std::pair<int, int> clubes_iniciais(Chave_MataMata c, std::span<const int> s, int k) {
    switch (c) {
        case Chave_MataMata::Copa48:
            if (k <= 16) return {s[primeira_fase_48[k - 1][0]], s[primeira_fase_48[k - 1][1]]};
            // Slots 0 to 31 go to the first round and the rest enter here: game 17 gets slot 32
            // and game 32 gets slot 47.
            if (k <= 32) return {s[31 + (k - 16)], 0};
            return {0, 0};
        case Chave_MataMata::Copa16:
        case Chave_MataMata::Copa8:
            // Pairs neighbours in draw order: game 3 takes slots 4 and 5. With 16 slots, game 8 is
            // the last one filled and later games start open.
            if (2 * k <= int(s.size())) return {s[2 * k - 2], s[2 * k - 1]};
            return {0, 0};
        default: return {0, 0};
    }
}

}  // namespace

int Vagas_Sorteio(Chave_MataMata chave) {
    switch (chave) {
        case Chave_MataMata::Copa48: return 48;
        case Chave_MataMata::Copa16: return 16;
        case Chave_MataMata::Copa8: return 8;
        default: return 0;
    }
}

data::Lista<data::Fase> Fases_MataMata(Chave_MataMata chave, int copa_id) {
    data::Lista<data::Fase> fases;
    int id = 0;
    for (const char* nome : nomes_fases(chave)) {
        auto f = std::make_shared<data::Fase>();
        f->fase_id = ++id;
        f->nome = nome;
        f->copa_id = copa_id;
        fases.push_back(std::move(f));
    }
    return fases;
}

data::Lista<data::Jogo_Copa> Jogos_MataMata(Chave_MataMata chave, std::span<const int> sorteio, int copa_id,
                                            Regra_Horario regra, engine::Random& rng) {
    const int vagas = Vagas_Sorteio(chave);
    // Continental layouts have no slots to fill, so a draw passed for them is ignored unchecked.
    if (vagas > 0) {
        const bool vazia = std::find(sorteio.begin(), sorteio.end(), 0) != sorteio.end();
        if (int(sorteio.size()) != vagas || vazia) {
            engine::log::warning("Builders: a " + std::to_string(vagas) + "-club bracket was given " +
                                 std::to_string(sorteio.size()) + " slots" + (vazia ? " with an empty one" : "") +
                                 "; no cup is made");
            return {};
        }
    }
    const int final = match::Jogo_Final(chave);
    data::Lista<data::Jogo_Copa> jogos;
    // The map is walked in ascending id, which gives the list its order and fixes the order in
    // which games use rng.
    for (const auto& [k, fase] : fases_dos_jogos(chave)) {
        auto j = std::make_shared<data::Jogo_Copa>();
        j->jogo_id = k;
        j->fase_id = fase;
        j->copa_id = copa_id;
        std::tie(j->mandt_id, j->vist_id) = clubes_iniciais(chave, sorteio, k);
        const auto hc = Sortear_Horario_Clima(regra, k == final, rng);
        j->horario = hc.horario;
        j->clima = hc.clima;
        jogos.push_back(std::move(j));
    }
    return jogos;
}

data::Lista<data::Clube_Copa> Clubes_Dos_Jogos(const data::Lista<data::Jogo_Copa>& jogos,
                                               const data::Lista<data::Clube_Copa>& clubes) {
    data::Lista<data::Clube_Copa> v;
    auto acrescentar = [&](int id) {
        // 0 marks a place still open, not a missing club, so it counts as success.
        if (id == 0) return true;
        for (const auto& c : v)
            if (c->clube_ID == id) return true;
        for (const auto& c : clubes)
            if (c && c->clube_ID == id) {
                v.push_back(c);
                return true;
            }
        engine::log::warning("Builders: club " + std::to_string(id) + " of the draw is not in the database");
        return false;
    };
    // One unknown club discards the whole result, which NovaCopa takes as a refusal.
    for (const auto& j : jogos)
        if (!acrescentar(j->mandt_id) || !acrescentar(j->vist_id)) return {};
    return v;
}

}  // namespace builders
