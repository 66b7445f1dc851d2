/*
 * Turns a competition view into a bracket ready to draw. Chaveamento_Da_Competicao picks the
 * layout, first column and area by the kind of competition, then takes the knockout games one by
 * one and derives slot, clubs, scores and connector piece. A game's index in the list decides its
 * slot and its half, so the list must run phase by phase with the final at the end. The functions
 * at the end serve the season's switches and read the shared season lists directly.
 */
#include "hubs/hub/chaveamento.hpp"

#include <algorithm>

#include "data/competicao/temporada.hpp"
#include "shell/localization_manager.hpp"

namespace hubs {

using data::Competicao;

// Each entry is first slot, slot count, place from the left. Slots 16-23 stand second from the
// left (1) and their mirror 24-31 second from the right (9). The object is static because
// Chaveamento keeps a pointer to it.
const Layout_Chave& Layout_Nacional() {
    static const Layout_Chave l{47,
                                {{0, 8, 0},
                                 {16, 8, 1},
                                 {24, 8, 9},
                                 {8, 8, 10},
                                 {32, 4, 2},
                                 {36, 4, 8},
                                 {40, 2, 3},
                                 {44, 1, 4},
                                 {46, 1, 5},
                                 {45, 1, 6},
                                 {42, 2, 7}}};
    return l;
}

const Layout_Chave& Layout_Continental() {
    static const Layout_Chave l{
        23, {{0, 4, 0}, {4, 4, 8}, {8, 4, 1}, {12, 4, 7}, {16, 2, 2}, {18, 2, 6}, {20, 1, 3}, {21, 1, 5}, {22, 1, 4}}};
    return l;
}

const Layout_Chave& Layout_MataMata_FG() {
    static const Layout_Chave l{15, {{0, 4, 0}, {4, 4, 6}, {8, 2, 1}, {10, 2, 5}, {12, 1, 2}, {13, 1, 4}, {14, 1, 3}}};
    return l;
}

// The ranges are half-open: in the national layout slot 23 is in column 1 and slot 24 in column 2.
// The result indexes `colunas`, so it is not the place on screen, which is `ordem`.
int Coluna_Do_Slot(const Layout_Chave& l, int slot) {
    for (int c = 0; c < int(l.colunas.size()); ++c)
        if (slot >= l.colunas[c].primeiro && slot < l.colunas[c].primeiro + l.colunas[c].quantos) return c;
    return -1;
}

int Slot_Do_Jogo(int posicao, int jogos, int slots) {
    if (posicao < 0 || posicao >= jogos) return -1;
    // Aligns the list to the end of the layout: with 31 games in 47 slots, game 0 takes slot 16
    // and game 30 slot 46. With more games than slots the earliest go negative and get -1, while
    // the final keeps its place.
    const int s = slots - jogos + posicao;
    return s >= 0 && s < slots ? s : -1;
}

int Primeira_Coluna_Nacional(int pais_id) { return pais_id == 27 ? 0 : pais_id == 8 ? 4 : 6; }
int Primeira_Coluna_Continental(int fg_id) { return fg_id == 1 ? 2 : 0; }

Tamanho_Chave Area_Nacional(int pais_id, bool retrato) {
    if (pais_id == 27) return {2400, 1500};
    return {retrato ? 1600.f : 2000.f, 1400};
}

// Compares the competition's stored phase names exactly, so a localized name must not be passed
// in; it would match nothing and leave the slot without a piece.
int Conjunto_Chave(const std::string& fase, bool continental) {
    if (fase == "Primeira Fase" || fase == "Oitavas de final" || fase == (continental ? "Playoffs" : "Segunda Fase"))
        return 0;
    if (fase == "Quartas de final") return 1;
    if (fase == "Semifinal") return 2;
    return -1;
}

int Peca_Chave(int conjunto, int lado, int vencedor) {
    if (conjunto < 0 || conjunto > 2) return -1;
    const int w = vencedor == data::Vencedor_Jogo::mandante ? 1 : vencedor == data::Vencedor_Jogo::visitante ? 2 : 0;
    // A quarter-final (set 1) in the right half won by the away club gives 6 + 3 + 2 = 11; the
    // highest piece is 12 + 3 + 2 = 17.
    return 6 * conjunto + 3 * (lado ? 1 : 0) + w;
}

int LadoJogo(const std::vector<data::Jogo_Competicao>& jogos, int posicao) {
    if (posicao < 0 || posicao >= int(jogos.size())) return 0;
    const int fase = jogos[posicao].fase_id;
    // `n` counts the phase's games and `p` is this game's rank among them, from 1. With 8 games
    // ranks 1-4 are left and 5-8 right; a phase of a single game gives 1 > 0, so right.
    int p = 0, n = 0;
    for (int i = 0; i < int(jogos.size()); ++i)
        if (jogos[i].fase_id == fase) {
            ++n;
            if (i <= posicao) ++p;
        }
    return p > n / 2 ? 1 : 0;
}

std::vector<data::Jogo_Competicao> Jogos_MataMata(const data::Vista_Competicao& v) {
    auto jogos = v.Jogos();
    // Dropping the group games first matters because slots and halves are counted by position in
    // what remains; the order of the rest is kept.
    if (data::Tem_Grupos(v.Tipo())) std::erase_if(jogos, [](const data::Jogo_Competicao& j) { return j.fase_id <= 1; });
    return jogos;
}

Chaveamento Chaveamento_Da_Competicao(const data::Vista_Competicao& v, bool retrato) {
    Chaveamento c;
    const auto tipo = v.Tipo();
    const bool nacional = tipo == Competicao::Copa || tipo == Competicao::Temp_Copa;
    const bool continental = tipo == Competicao::Temp_FaseGrupos;
    // An unsupported kind returns with `layout` still null, so a caller must check it before
    // reading the columns.
    if (!nacional && !continental && tipo != Competicao::FaseGrupos) return c;
    c.id = v.Id();
    c.trofeu = v.Trofeu_();
    if (nacional) {
        c.layout = &Layout_Nacional();
        const int pais = v.Pais_ID();
        c.pais_id = tipo == Competicao::Temp_Copa ? pais : 0;  // the cup mode's bracket has no flag
        c.primeira_coluna = Primeira_Coluna_Nacional(pais);
        c.area = Area_Nacional(pais, retrato);
        c.nome = shell::LocalizationManager::LocalizeNomeCopa(pais);
    } else {
        c.layout = continental ? &Layout_Continental() : &Layout_MataMata_FG();
        c.primeira_coluna = continental ? Primeira_Coluna_Continental(c.id) : 0;
        c.area = area_continental;
        c.nome = shell::LocalizationManager::LocalizeNomeFG(c.id);
    }
    const auto jogos = Jogos_MataMata(v);
    const int n = int(jogos.size());
    for (int i = 0; i < n; ++i) {
        const auto& j = jogos[i];
        Confronto_Chave k;
        // A game that fits no slot is still added, with slot -1, so `confrontos` keeps one entry
        // per game.
        k.slot = Slot_Do_Jogo(i, n, c.layout->slots);
        k.jogo_id = j.jogo_id;
        k.mandt_id = j.mandt_id;
        k.vist_id = j.vist_id;
        auto abrev = [&](int id) {
            auto clube = id ? v.Clube(id) : nullptr;
            return clube ? clube->nome_abrev : std::string("---");
        };
        k.abrev_mandt = abrev(j.mandt_id);
        k.abrev_visit = abrev(j.vist_id);
        if (j.vencedor != data::Vencedor_Jogo::nao_decidido) {
            k.placar_mandt = std::to_string(j.placar_mandt);
            k.placar_visit = std::to_string(j.placar_visit);
        }
        // The final's slot has no piece: nothing follows it.
        if (i < n - 1)
            k.peca = Peca_Chave(Conjunto_Chave(v.Nome_Periodo(j.fase_id), continental), LadoJogo(jogos, i), j.vencedor);
        c.confrontos.push_back(std::move(k));
    }
    // The last game in the list is taken as the final; the count is tested first because back() on
    // an empty list is undefined.
    if (n > 0 && jogos.back().vencedor != data::Vencedor_Jogo::nao_decidido) {
        const auto& f = jogos.back();
        c.coroa = true;
        c.campeao_id = f.vencedor == data::Vencedor_Jogo::mandante ? f.mandt_id
            : f.vencedor == data::Vencedor_Jogo::visitante         ? f.vist_id
                                                                   : 0;
    }
    return c;
}

std::vector<int> Copas_Da_Temporada() {
    std::vector<std::pair<int, int>> copas;  // country, copa_id
    for (const auto& c : data::Temporada_Completa::copas)
        if (c && c->copa) copas.emplace_back(c->copa->pais_ID, c->copa->copa_id);
    // Sorts by country only, and stably, so cups of the same country keep their order in the
    // season's list.
    std::stable_sort(copas.begin(), copas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> ids;
    for (const auto& [pais, id] : copas) ids.push_back(id);
    return ids;
}

std::vector<int> Continentais_Da_Temporada() {
    std::vector<int> ids;
    for (const auto& f : data::Temporada_Completa::faseGrupos)
        if (f && f->faseGrupos) ids.push_back(f->faseGrupos->faseGrupos_id);
    return ids;
}

int Proximo_Da_Lista(const std::vector<int>& ids, int atual) {
    if (ids.empty()) return atual;
    auto it = std::find(ids.begin(), ids.end(), atual);
    // From {3, 5, 9}, 5 gives 9 and 9 wraps to 3; an id not in the list, such as 7, also gives 3.
    // An empty list returns the current id unchanged.
    if (it == ids.end() || it + 1 == ids.end()) return ids.front();
    return *(it + 1);
}

}  // namespace hubs
