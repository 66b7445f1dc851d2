/*
 * Moves knockout winners along fixed bracket tables. Proximo_Jogo turns a game id into the next
 * game and side, and Avancar_Vencedor writes the winner there. The two season functions first
 * compare the game with Jogo_Final, because a final has no next game in its table: its winner goes
 * to the supercup or the recopa instead.
 */
#include "match/regras/avanco_mata_mata.hpp"

#include <span>
#include <string>

#include "data/competicao/consultas_competicao.hpp"
#include "data/competicao/temporada.hpp"
#include "engine/log.hpp"
#include "match/regras/supercopa_temporada.hpp"

namespace match {

namespace {

// One phase of a bracket: games primeiro..ultimo send their winners on from `proximo`,
// one by one to away sides (`direto`) or two by two, the first at home.
struct Fase_Chave {
    // Both ends are inclusive. In a paired phase, proximo is the game that receives the first two
    // winners.
    int primeiro, ultimo, proximo;
    bool direto;
};

// Each row's proximo is the next row's primeiro, and the last row's proximo is the final. Ranges
// within a table must not overlap, as the first matching row is used.
constexpr Fase_Chave copa48[] = {
    {1, 16, 17, true}, {17, 32, 33, false}, {33, 40, 41, false}, {41, 44, 45, false}, {45, 46, 47, false}};
constexpr Fase_Chave copa16[] = {{1, 8, 9, false}, {9, 12, 13, false}, {13, 14, 15, false}};
constexpr Fase_Chave copa8[] = {{1, 4, 5, false}, {5, 6, 7, false}};
constexpr Fase_Chave continental[] = {{97, 104, 105, false}, {105, 108, 109, false}, {109, 110, 111, false}};
constexpr Fase_Chave continental_playoff[] = {
    {97, 104, 105, true}, {105, 112, 113, false}, {113, 116, 117, false}, {117, 118, 119, false}};

// The empty span is only for a value outside the enum; Jogo_Final calls back() on the result and
// needs at least one row.
std::span<const Fase_Chave> fases(Chave_MataMata chave) {
    switch (chave) {
        case Chave_MataMata::Copa48: return copa48;
        case Chave_MataMata::Copa16: return copa16;
        case Chave_MataMata::Copa8: return copa8;
        case Chave_MataMata::Continental: return continental;
        case Chave_MataMata::Continental_Playoff: return continental_playoff;
    }
    return {};
}

// Appends without looking for the club in the list first; an unknown id is logged and adds
// nothing.
void anexar_clube(data::Lista<data::Clube_Copa>& clubes, int clube_id) {
    if (auto c = data::Consultas_Competicao::Clube(data::Temporada_Completa::clubes, clube_id)) clubes.push_back(c);
    else engine::log::warning("Match: club " + std::to_string(clube_id) + " is not among the season's clubs");
}

}  // namespace

Chave_MataMata Chave_Da_Copa(int pais_id) {
    if (pais_id == 27) return Chave_MataMata::Copa48;
    if (pais_id == 8) return Chave_MataMata::Copa16;
    return Chave_MataMata::Copa8;
}

Chave_MataMata Chave_Continental(int faseGrupos_id) {
    return faseGrupos_id == 1 ? Chave_MataMata::Continental : Chave_MataMata::Continental_Playoff;
}

// In Copa48, game 5 is direct: k is 4, so its winner is away in game 21. Game 20 is paired: k is
// 3, so its winner goes to 33 + 1 = 34, away because k is odd, and meets the winner of game 19.
std::optional<Destino_MataMata> Proximo_Jogo(Chave_MataMata chave, int jogo_id) {
    for (const Fase_Chave& f : fases(chave)) {
        if (jogo_id < f.primeiro || jogo_id > f.ultimo) continue;
        const int k = jogo_id - f.primeiro;
        if (f.direto) return Destino_MataMata{f.proximo + k, lado_fora};
        return Destino_MataMata{f.proximo + k / 2, k % 2 == 0 ? lado_casa : lado_fora};
    }
    return std::nullopt;
}

int Jogo_Final(Chave_MataMata chave) { return fases(chave).back().proximo; }

// Only the one side is overwritten, so the winner of the other feeding game stays in place
// whichever is played first.
bool Avancar_Vencedor(data::Lista<data::Jogo_Copa>& jogos, Chave_MataMata chave, int jogo_id, int vencedor_id) {
    if (vencedor_id == 0) return false;
    const auto destino = Proximo_Jogo(chave, jogo_id);
    if (!destino) return false;
    for (const auto& j : jogos) {
        if (!j || j->jogo_id != destino->jogo_id) continue;
        (destino->lado == lado_casa ? j->mandt_id : j->vist_id) = vencedor_id;
        return true;
    }
    engine::log::warning("Match: the bracket has no game " + std::to_string(destino->jogo_id) +
                         " for the winner of game " + std::to_string(jogo_id));
    return false;
}

void Avancar_Copa_Temporada(data::Copa_Completa_Temporada& copa, int jogo_id, int vencedor_id) {
    if (vencedor_id == 0 || !copa.copa) return;
    const Chave_MataMata chave = Chave_Da_Copa(copa.copa->pais_ID);
    // For a cup of country 8 the final is game 15, so games 1 to 14 take this branch.
    if (jogo_id != Jogo_Final(chave)) {
        Avancar_Vencedor(copa.jogos, chave, jogo_id, vencedor_id);
        return;
    }
    Semear_Supercopa(copa.copa->pais_ID, vencedor_id);
}

void Avancar_Continental_Temporada(data::FaseGrupos_Completo_Temporada& fg, int jogo_id, int vencedor_id) {
    if (vencedor_id == 0 || !fg.faseGrupos) return;
    const Chave_MataMata chave = Chave_Continental(fg.faseGrupos->faseGrupos_id);
    if (jogo_id != Jogo_Final(chave)) {
        Avancar_Vencedor(fg.jogos, chave, jogo_id, vencedor_id);
        return;
    }
    // This copies the shared pointer, not the recopa, so the writes below reach the season's own
    // data.
    auto recopa = data::Temporada_Completa::recopa;
    if (!recopa || !recopa->jogo) {
        engine::log::warning("Match: there is no recopa game to take the continental winner");
        return;
    }
    (chave == Chave_MataMata::Continental ? recopa->jogo->mandt_id : recopa->jogo->vist_id) = vencedor_id;
    anexar_clube(recopa->clubes, vencedor_id);
}

}  // namespace match
