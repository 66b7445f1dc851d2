// The knockout brackets, the season's standings zones and the continental panel: what they
// show over hand-made containers and builder-made seasons, and the screens through the
// headless driver.
#include "hubs/hub/chaveamento.hpp"

#include <gtest/gtest.h>
#include <set>

#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "engine/localization.hpp"
#include "hubs/cenas/painel_chaveamento.hpp"
#include "hubs/cenas/painel_continental.hpp"
#include "hubs/hub/paineis_hub.hpp"
#include "hubs/hub/rodada_grupo.hpp"
#include "hubs/montar_hub.hpp"
#include "hubs/simulacao/visitas_modos.hpp"
#include "shell/aparencia/tabelas_aparencia.hpp"
#include "shell/load_resources.hpp"
#include "shell/localization_manager.hpp"
#include "shell/tela/contraste.hpp"
#include "shell/tela/paleta.hpp"

namespace {

using data::Vencedor_Jogo;
using hubs::Cor_Linha;
namespace paleta = shell::paleta;

// A cup mode's cup by hand: phases of the given sizes (the last the final), the first
// phase's clubs known (ids from 1), every game before `decididos` won by its home club.
void copa_feita(int pais, std::vector<std::pair<std::string, int>> fases, int decididos) {
    // The cup containers are static and outlive a test, so anything an earlier case left is
    // dropped before this cup is built.
    data::Copa_Completa::ClearAll();
    data::Copa_Completa::copa = std::make_shared<data::Copa>();
    data::Copa_Completa::copa->pais_ID = pais;
    data::Copa_Completa::copa->copa_id = 1;
    // Both counters run through the whole cup and do not restart at a phase. `decididos` therefore
    // counts games over all phases: with `fases8`, 7 decides every game including the final, and 1
    // decides only the first quarter-final.
    int jogo = 0, clube = 0;
    for (int f = 0; f < int(fases.size()); ++f) {
        auto fase = std::make_shared<data::Fase>();
        fase->fase_id = f + 1;
        fase->nome = fases[f].first;
        data::Copa_Completa::fases.push_back(fase);
        for (int k = 0; k < fases[f].second; ++k) {
            auto j = std::make_shared<data::Jogo_Copa>();
            j->jogo_id = ++jogo;
            j->fase_id = f + 1;
            // Game 1 gets clubs 1 and 2, game 2 gets 3 and 4, and so on. Games of later phases get
            // no club ids here, which is what makes the later checks for 0 and "---" hold.
            if (f == 0) j->mandt_id = ++clube, j->vist_id = ++clube;
            // A decided game does not move its winner on, so a later game can be decided while its
            // clubs are still unknown. A test that needs a champion has to set the final's clubs
            // itself.
            if (jogo <= decididos) j->placar_mandt = 3, j->placar_visit = 0, j->vencedor = Vencedor_Jogo::mandante;
            data::Copa_Completa::jogos.push_back(j);
        }
    }
    // Each id handed out above needs a club entry, because the bracket shows the abbreviation
    // ("C1", "C2") and not the id.
    for (int c = 1; c <= clube; ++c) {
        auto k = std::make_shared<data::Clube_Copa>();
        k->clube_ID = c;
        k->nome_abrev = "C" + std::to_string(c);
        data::Copa_Completa::clubes.push_back(k);
    }
}

// 16 + 16 + 8 + 4 + 2 + 1 = 47 games, which fills all the slots of the national layout.
const std::vector<std::pair<std::string, int>> fases48 = {{"Primeira Fase", 16},   {"Segunda Fase", 16},
                                                          {"Oitavas de final", 8}, {"Quartas de final", 4},
                                                          {"Semifinal", 2},        {"Final", 1}};
// 8 + 4 + 2 + 1 = 15 games, the last four phases of the big cup, so they belong in its last 15
// slots, 32 to 46.
const std::vector<std::pair<std::string, int>> fases16 = {
    {"Oitavas de final", 8}, {"Quartas de final", 4}, {"Semifinal", 2}, {"Final", 1}};
// 4 + 2 + 1 = 7 games, which belong in slots 40 to 46.
const std::vector<std::pair<std::string, int>> fases8 = {{"Quartas de final", 4}, {"Semifinal", 2}, {"Final", 1}};

// The slots the columns from `primeira` on hold.
std::set<int> slots_das_colunas(const hubs::Layout_Chave& l, int primeira) {
    // A slot that shows up in a second column makes insert return false, so the overlap is
    // reported here and not silently merged by the set.
    std::set<int> s;
    for (int c = primeira; c < int(l.colunas.size()); ++c)
        for (int k = 0; k < l.colunas[c].quantos; ++k)
            EXPECT_TRUE(s.insert(l.colunas[c].primeiro + k).second) << "slot in two columns";
    return s;
}
// The upper end is left out: 40 and 47 give the slots 40 to 46.
std::set<int> intervalo(int de, int ate) {
    std::set<int> s;
    for (int i = de; i < ate; ++i) s.insert(i);
    return s;
}

TEST(Chaveamento, EachSizeShowsItsColumnsAndTakesTheLastSlots) {
    // `primeiro_slot` is the layout's slot count less the number of games: 47 - 15 = 32 and 47 - 7
    // = 40 for the national cups, 23 - 15 = 8 for the continental bracket without playoffs.
    struct Caso {
        const char* nome;
        const hubs::Layout_Chave& layout;
        int primeira_coluna, jogos, primeiro_slot;
    } casos[] = {
        {"48 clubs", hubs::Layout_Nacional(), hubs::Primeira_Coluna_Nacional(27), 47, 0},
        {"16 clubs", hubs::Layout_Nacional(), hubs::Primeira_Coluna_Nacional(8), 15, 32},
        {"8 clubs", hubs::Layout_Nacional(), hubs::Primeira_Coluna_Nacional(25), 7, 40},
        {"with playoffs", hubs::Layout_Continental(), hubs::Primeira_Coluna_Continental(2), 23, 0},
        {"without playoffs", hubs::Layout_Continental(), hubs::Primeira_Coluna_Continental(1), 15, 8},
        {"group stage", hubs::Layout_MataMata_FG(), 0, 15, 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(slots_das_colunas(c.layout, 0), intervalo(0, c.layout.slots))
            << c.nome << ": every slot in one column";
        // This ties two separate answers together: the first visible column and the slot of the
        // first game. If they disagreed, a game would land in a hidden column or a visible column
        // would keep slots that no game fills.
        EXPECT_EQ(slots_das_colunas(c.layout, c.primeira_coluna), intervalo(c.primeiro_slot, c.layout.slots))
            << c.nome << ": the columns shown hold exactly the games' slots";
        // Games are aligned to the end of the layout, so that the final has the same slot in every
        // cup size. With 15 games in 47 slots, game 0 goes to slot 32 and game 14 to slot 46.
        EXPECT_EQ(hubs::Slot_Do_Jogo(0, c.jogos, c.layout.slots), c.primeiro_slot) << c.nome;
        EXPECT_EQ(hubs::Slot_Do_Jogo(c.jogos - 1, c.jogos, c.layout.slots), c.layout.slots - 1)
            << c.nome << ": the final last";
        // The index equal to the number of games is already past the end and must give -1, not a
        // slot beyond the layout.
        EXPECT_EQ(hubs::Slot_Do_Jogo(c.jogos, c.jogos, c.layout.slots), -1) << c.nome;
    }
    EXPECT_EQ(hubs::Primeira_Coluna_Nacional(27), 0);
    // For 16 clubs the columns 0 to 3, with slots 0 to 31, are skipped; for 8 clubs columns 4 and
    // 5, with slots 32 to 39, are skipped as well.
    EXPECT_EQ(hubs::Primeira_Coluna_Nacional(8), 4);
    EXPECT_EQ(hubs::Primeira_Coluna_Nacional(204), 6);
    // Aligning 60 games to the end of 47 slots would put the first one at -13, so the whole
    // oversized list is refused with -1.
    EXPECT_EQ(hubs::Slot_Do_Jogo(0, 60, 47), -1) << "a list longer than the scene's slots spills nothing";
    // The content area: the big cup alike in both orientations, the others by orientation.
    EXPECT_EQ(hubs::Area_Nacional(27, true), (hubs::Tamanho_Chave{2400, 1500}));
    EXPECT_EQ(hubs::Area_Nacional(27, false), (hubs::Tamanho_Chave{2400, 1500}));
    EXPECT_EQ(hubs::Area_Nacional(8, true), (hubs::Tamanho_Chave{1600, 1400}));
    EXPECT_EQ(hubs::Area_Nacional(25, false), (hubs::Tamanho_Chave{2000, 1400}));
}

TEST(Chaveamento, ConnectorPiecesByPhaseHalfAndWinner) {
    // The set of connector pieces depends on the phase name and on the kind of competition
    // together. "Playoffs" has pieces only in a continental bracket and "Segunda Fase" only in a
    // national one; -1 means that no connector is drawn.
    struct Caso {
        const char* fase;
        bool continental;
        int conjunto;
    } fases[] = {{"Primeira Fase", false, 0},    {"Segunda Fase", false, 0},
                 {"Oitavas de final", false, 0}, {"Playoffs", false, -1},
                 {"Playoffs", true, 0},          {"Segunda Fase", true, -1},
                 {"Quartas de final", true, 1},  {"Semifinal", false, 2},
                 {"Final", false, -1},           {"", true, -1}};
    for (const auto& f : fases)
        EXPECT_EQ(hubs::Conjunto_Chave(f.fase, f.continental), f.conjunto) << f.fase << " " << f.continental;
    // The expected piece is 6 * set + 3 * side + winner, with side 0 on the left and 1 on the
    // right. Set 1, right, home win gives 6 + 3 + 1 = 10; set 2, right, away win gives 12 + 3 + 2
    // = 17. A draw counts as undecided, so set 2 on the left gives 12, and set -1 gives -1
    // whatever the winner.
    struct Peca {
        int conjunto, lado, vencedor, peca;
    } pecas[] = {{0, 0, Vencedor_Jogo::nao_decidido, 0}, {0, 0, Vencedor_Jogo::mandante, 1},
                 {0, 0, Vencedor_Jogo::visitante, 2},    {0, 1, Vencedor_Jogo::nao_decidido, 3},
                 {1, 1, Vencedor_Jogo::mandante, 10},    {2, 1, Vencedor_Jogo::visitante, 17},
                 {2, 0, Vencedor_Jogo::empate, 12},      {-1, 0, Vencedor_Jogo::mandante, -1}};
    for (const auto& p : pecas)
        EXPECT_EQ(hubs::Peca_Chave(p.conjunto, p.lado, p.vencedor), p.peca) << p.conjunto << p.lado << p.vencedor;

    // The side of each game: the first half of each phase's games on the left.
    std::vector<data::Jogo_Competicao> jogos;
    // Only the phase matters here: four games in phase 1, two in phase 2 and one in phase 3. The
    // side comes from a game's position among the games of its own phase, not from its position in
    // the whole list.
    for (int f : {1, 1, 1, 1, 2, 2, 3}) jogos.push_back(data::Jogo_Competicao{.fase_id = f});
    // The left half is the phase's game count divided by two and rounded down: 4 gives two games
    // on the left, 2 gives one, and 1 gives none, which is why the lone game falls on the right.
    const int lados[] = {0, 0, 1, 1, 0, 1, 1};  // a phase of one game counts as the right half
    for (int i = 0; i < 7; ++i) EXPECT_EQ(hubs::LadoJogo(jogos, i), lados[i]) << i;
    // The insertion moves the later games along, so index 2 is now the third of five games. 5 / 2
    // = 2 keeps indices 0 and 1 on the left and sends index 2 to the right.
    jogos.insert(jogos.begin() + 2, data::Jogo_Competicao{.fase_id = 1});  // five games: two left, three right
    EXPECT_EQ(hubs::LadoJogo(jogos, 1), 0);
    EXPECT_EQ(hubs::LadoJogo(jogos, 2), 1);
}

TEST(Chaveamento, CupModeBracketPerSize) {
    // The country decides the first column and the content area, while the phases decide how many
    // games there are. The two must describe the same cup size or the slots would not match the
    // visible columns.
    struct Caso {
        int pais;
        const std::vector<std::pair<std::string, int>>& fases;
        int primeira_coluna, primeiro_slot;
    } casos[] = {{27, fases48, 0, 0}, {8, fases16, 4, 32}, {25, fases8, 6, 40}};
    for (const auto& c : casos) {
        int n = 0;
        for (const auto& f : c.fases) n += f.second;
        copa_feita(c.pais, c.fases, 1);  // the first game decided, the rest open or unknown
        auto v = data::Abrir_Competicao(data::Competicao::Copa);
        const auto k = hubs::Chaveamento_Da_Competicao(*v, true);
        // The addresses are compared, so the bracket has to point at the shared national table
        // itself; a copy with equal contents would fail.
        ASSERT_EQ(k.layout, &hubs::Layout_Nacional());
        EXPECT_EQ(k.primeira_coluna, c.primeira_coluna) << c.pais;
        EXPECT_EQ(k.area, hubs::Area_Nacional(c.pais, true));
        EXPECT_EQ(k.nome, shell::LocalizationManager::LocalizeNomeCopa(c.pais));
        ASSERT_EQ(int(k.confrontos.size()), n);
        EXPECT_EQ(k.confrontos.front().slot, c.primeiro_slot);
        // The final stands in slot 46, the last of 47, for all three sizes.
        EXPECT_EQ(k.confrontos.back().slot, 46);
        const auto& primeiro = k.confrontos[0];
        EXPECT_EQ(primeiro.abrev_mandt, "C1");
        EXPECT_EQ(primeiro.placar_mandt, "3");
        EXPECT_EQ(primeiro.placar_visit, "0") << "a decided game shows both scores, even 0";
        const int conjunto = hubs::Conjunto_Chave(c.fases.front().first, false);
        // The piece numbers below are worked out from this set. With -1 the sums would give
        // numbers such as 6 * -1 + 1 = -5, so the test stops before comparing them.
        ASSERT_GE(conjunto, 0);
        EXPECT_EQ(primeiro.peca, 6 * conjunto + 1) << "left half, home won";
        const auto& aberto = k.confrontos[1];
        EXPECT_EQ(aberto.placar_mandt, "") << "an undecided game shows no score";
        EXPECT_EQ(aberto.peca, 6 * conjunto);
        // The last game of the first phase is index 15, 7 or 3 depending on the cup, and it always
        // belongs to the right half, hence the 3 added to the piece below.
        const auto& ultimo_da_fase = k.confrontos[c.fases.front().second - 1];
        EXPECT_EQ(ultimo_da_fase.peca, 6 * conjunto + 3) << "right half, undecided";
        const auto& final_ = k.confrontos.back();
        // The final has no clubs until its semi-finals are decided, so the ids stay 0 and the
        // screen text is the placeholder.
        EXPECT_EQ(final_.mandt_id, 0);
        EXPECT_EQ(final_.abrev_mandt, "---");
        EXPECT_EQ(final_.peca, -1) << "the final has no piece";
        // The final is at n - 1, so n - 2 is the second semi-final, for example index 13 of 15. As
        // the second of two games it falls on the right, and its undecided piece is 12 + 3 = 15.
        const auto& semi = k.confrontos[n - 2];
        EXPECT_EQ(semi.peca, hubs::Peca_Chave(2, 1, 0)) << "the second semi-final stands on the right";
        EXPECT_FALSE(k.coroa);
        EXPECT_EQ(k.campeao_id, 0);
    }
    // The final decided for the away club: the crown, and the champion is that club.
    copa_feita(25, fases8, 7);
    // Deciding all 7 games gave the final to a home club with no id. The clubs are set here and
    // the winner turned to the away side, so a champion read from the home id would show up as 1
    // instead of 5.
    auto& f = *data::Copa_Completa::jogos.back();
    f.mandt_id = 1, f.vist_id = 5, f.vencedor = Vencedor_Jogo::visitante;
    const auto k = hubs::Chaveamento_Da_Competicao(*data::Abrir_Competicao(data::Competicao::Copa), false);
    EXPECT_TRUE(k.coroa);
    EXPECT_EQ(k.campeao_id, 5);
    EXPECT_EQ(k.area, hubs::Area_Nacional(25, false));
    // The static cup is emptied so that later tests do not open this hand-made one.
    data::Copa_Completa::ClearAll();
}

TEST(Chaveamento, SeasonContinentalBracketsWithAndWithoutPlayoffsBeforeTheDraw) {
    penalti::testing::montar_hub(data::Modo_Temporada());
    // Competition 1 goes straight to the round of 16 and has 15 knockout games; competition 2 has
    // playoffs in front of it and has 23.
    for (int fg : {1, 2}) {
        auto v = data::Abrir_Competicao(data::Competicao::Temp_FaseGrupos, fg);
        ASSERT_TRUE(v);
        const auto k = hubs::Chaveamento_Da_Competicao(*v, true);
        ASSERT_EQ(k.layout, &hubs::Layout_Continental());
        const int n = fg == 1 ? 15 : 23;
        ASSERT_EQ(int(k.confrontos.size()), n) << "the knockout games only";
        // Without playoffs the first two columns, which hold slots 0 to 7, are skipped, and the
        // first game takes slot 23 - 15 = 8.
        EXPECT_EQ(k.primeira_coluna, fg == 1 ? 2 : 0);
        EXPECT_EQ(k.confrontos.front().slot, 23 - n);
        // The group games come first in the competition's numbering, so the knockout games start
        // at 97 whether or not there are playoffs.
        EXPECT_EQ(k.confrontos.front().jogo_id, 97);
        EXPECT_EQ(k.nome, shell::LocalizationManager::LocalizeNomeFG(fg));
        for (int i = 0; i < n; ++i) {
            const auto& c = k.confrontos[i];
            EXPECT_EQ(c.abrev_mandt, "---");
            EXPECT_EQ(c.abrev_visit, "---");
            EXPECT_EQ(c.placar_mandt, "");
            // Undecided pieces are multiples of 3, as the winner adds 0 to them. The final is left
            // out because its piece is -1, and -1 % 3 is -1 in C++.
            if (i < n - 1) {
                EXPECT_EQ(c.peca % 3, 0) << "undecided piece";
            }
        }
        EXPECT_FALSE(k.coroa);
    }
    // The season's switches: cups by country, wrapping; the two competitions toggle.
    const auto copas = hubs::Copas_Da_Temporada();
    ASSERT_EQ(copas.size(), data::Temporada_Completa::copas.size());
    // The list holds cup ids, not countries, so the cup is looked up to see that the lowest
    // country, 8, comes first.
    EXPECT_EQ(data::Temporada_Completa::Copa(copas.front())->copa->pais_ID, 8);
    EXPECT_EQ(hubs::Proximo_Da_Lista(copas, copas.back()), copas.front());
    const auto fgs = hubs::Continentais_Da_Temporada();
    ASSERT_EQ(fgs.size(), 2u);
    // With two competitions the step after the next one is the first again, so one button is
    // enough to toggle.
    EXPECT_EQ(hubs::Proximo_Da_Lista(fgs, hubs::Proximo_Da_Lista(fgs, fgs[0])), fgs[0]);
}

// --- the season's zones ------------------------------------------------------------------

constexpr auto V = Cor_Linha::Classificado, A = Cor_Linha::Zona2, R = Cor_Linha::Rebaixado, G = Cor_Linha::Comum;

// Ids start at 101, so the club in place p has id 100 + p and sits at index p - 1. None of them is
// 0, the value that stands for a title not yet decided.
std::vector<int> clubes(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(100 + i);
    return v;
}
// Writes a table's colours as runs from first place to last: {V, 6}, {A, 8} means places 1 to 6
// and then 7 to 14. The runs of a case must add up to its 20 clubs.
std::vector<Cor_Linha> repete(std::initializer_list<std::pair<Cor_Linha, int>> partes) {
    std::vector<Cor_Linha> v;
    for (auto [c, n] : partes) v.insert(v.end(), std::size_t(n), c);
    return v;
}

TEST(ZonasTemporada, LeaguesOneTwoThreeAndAnotherCountry) {
    const auto t = clubes(20);
    // `copa`, `lib` and `sula` are the ids of the title winners, 0 while undecided. A winner
    // outside the green places turns green where it stands: t[15] is 16th and only that row
    // changes. A winner already green passes its place down, so t[2] extends green from 6 to 7
    // places and moves the next zone to 8 to 15. With both titles, t[9] is green in 10th place and
    // also frees one more place at the top.
    struct Caso {
        const char* nome;
        int liga, pais, copa, lib, sula;
        std::vector<Cor_Linha> cores;
    } casos[] = {
        {"league 1, finals undecided", 1, 27, 0, 0, 0, repete({{V, 6}, {A, 8}, {G, 2}, {R, 4}})},
        {"league 1, cup winner outside the zones", 1, 27, t[15], 0, 0,
         repete({{V, 6}, {A, 8}, {G, 1}, {V, 1}, {R, 4}})},
        {"league 1, cup winner in the green places", 1, 27, t[2], 0, 0, repete({{V, 7}, {A, 8}, {G, 1}, {R, 4}})},
        {"league 1, cup winner also continental champion", 1, 27, t[9], t[9], 0,
         repete({{V, 7}, {A, 2}, {V, 1}, {A, 6}, {R, 4}})},
        {"league 1, champions among the last four stay green", 1, 27, t[18], 0, t[17],
         repete({{V, 6}, {A, 8}, {G, 2}, {R, 1}, {V, 2}, {R, 1}})},
        {"league 2", 2, 27, t[0], t[1], 0, repete({{V, 4}, {G, 12}, {R, 4}})},
        {"league 3", 3, 27, 0, 0, 0, repete({{V, 4}, {G, 16}})},
        {"another country", 5, 25, t[7], 0, 0, repete({{V, 1}, {A, 2}, {G, 4}, {V, 1}, {G, 12}})},
        {"another country, continental champion", 5, 25, 0, t[0], 0, repete({{V, 2}, {A, 2}, {G, 16}})},
    };
    // League 2 gives the same colours with winners set as it would without them, while in the top
    // league of another country a winner in 8th place turns green on its own row.
    for (const auto& c : casos)
        EXPECT_EQ(hubs::Zonas_Temporada(c.liga, c.pais, t, c.copa, c.lib, c.sula), c.cores) << c.nome;
    // A table with no clubs must give no colours, although the zones have fixed sizes.
    EXPECT_TRUE(hubs::Zonas_Temporada(1, 27, {}, 0, 0, 0).empty());
}

TEST(ZonasTemporada, TheSeasonStandingsUseThem) {
    penalti::testing::montar_hub(data::Modo_Temporada());
    const auto& temp = data::Modo_Temporada();
    for (int i = 0; i < hubs::Listas_Tabela(temp); ++i) {
        // The panel's list index and the index in `campeonatos` have to mean the same league,
        // otherwise the colours of one league would be compared with the table of another.
        const auto& liga = *data::Temporada_Completa::campeonatos[i];
        std::vector<int> ids;
        // The zones go by position, so the ids must be taken in the order of the standings and not
        // in the order of the club list.
        for (const auto& r : liga.Tabela()) ids.push_back(r.clube_id);
        // The three titles are passed as 0 because nothing has been won yet in a season that was
        // just built.
        EXPECT_EQ(hubs::Tabela_Do_Painel(temp, i).cores,
                  hubs::Zonas_Temporada(liga.campeonato->campeonato_id, liga.campeonato->pais_ID, ids, 0, 0, 0))
            << liga.campeonato->campeonato_id;
    }
}

// --- the continental fixtures -------------------------------------------------------------

TEST(RodadaGrupo, OneFillWithColoursFormatsAndWrap) {
    // This group is a local object, not one of the static containers, so it needs no clearing
    // afterwards.
    data::Grupo_Completo g;
    g.grupo = std::make_shared<data::Grupo>();
    g.grupo->grupo_id = 3;
    g.grupo->clube_id = 2;  // the user's club
    for (int c = 1; c <= 4; ++c) {
        auto k = std::make_shared<data::Clube_Copa>();
        k->clube_ID = c;
        k->nome_abrev = "K" + std::to_string(c);
        k->pais = "P";
        // Only club 2 gets a colour index other than 0, so the expected club colour can be traced
        // to the user's club alone.
        k->cor1 = c == 2 ? 4 : 0;
        g.clubes.push_back(k);
    }
    // All six rounds exist although only the first two have games, so stepping back from round 1
    // must reach round 6 even when it is empty.
    for (int r = 1; r <= 6; ++r) {
        auto rod = std::make_shared<data::RodadaGrupo>();
        rod->rodada_id = r;
        g.rodadas.push_back(rod);
    }
    // The winner is passed apart from the scores, because 0-0 alone cannot tell a game not yet
    // played from a goalless draw.
    auto jogo = [&](int r, int m, int v, int pm, int pv, int w) {
        auto j = std::make_shared<data::Jogo_Campeonato>();
        j->rodada_id = r, j->mandt_id = m, j->vist_id = v, j->placar_mandt = pm, j->placar_visit = pv, j->vencedor = w;
        g.jogos.push_back(j);
    };
    jogo(1, 2, 1, 5, 4, Vencedor_Jogo::mandante);
    jogo(1, 3, 4, 3, 3, Vencedor_Jogo::empate);
    // Club 2 plays away here, so its colour has to move to the last cell of the row.
    jogo(2, 1, 2, 0, 0, Vencedor_Jogo::nao_decidido);
    const auto r1 = hubs::Rodada_Do_Grupo(g, 1);
    EXPECT_EQ(r1.grupo, shell::LocalizationManager::LocalizeGrupo(3));
    EXPECT_EQ(r1.rodada, engine::tr("Modo.Rodada") + " 1");
    ASSERT_EQ(r1.linhas.size(), 2u);
    // The five cells are home club, home score, X, away score and away club. The scores are padded
    // on the outer or inner side so that both are two characters wide around the X.
    EXPECT_EQ(r1.linhas[0].textos, (std::array<std::string, 5>{"K2-P", " 5", "X", "4 ", "K1-P"}));
    // The club colour is adjusted against the list background before it is shown, so the expected
    // value goes through the same adjustment; the raw table colour could differ.
    const auto u =
        shell::legivel(shell::Tabela_Cores(4), paleta::fundo_lista);  // the club's blue, readable on the list
    // Scores take the colour of the result, green for the winner and red for the loser, while a
    // name is coloured only for the user's club.
    EXPECT_EQ(r1.linhas[0].cores,
              (std::array<engine::Color, 5>{u, paleta::linha_classificado, paleta::linha_comum, paleta::linha_rebaixado,
                                            paleta::linha_comum}));
    EXPECT_EQ(r1.linhas[1].cores[1], paleta::linha_comum) << "a draw leaves both scores grey";
    EXPECT_EQ(r1.linhas[1].cores[3], paleta::linha_comum);
    const auto r2 = hubs::Rodada_Do_Grupo(g, 2);
    ASSERT_EQ(r2.linhas.size(), 1u);
    EXPECT_EQ(r2.linhas[0].textos[1], "") << "an unplayed game shows no score, unlike a played 0-0";
    EXPECT_EQ(r2.linhas[0].textos[3], "");
    EXPECT_EQ(r2.linhas[0].textos[2], "X");
    EXPECT_EQ(r2.linhas[0].cores[4], u);
    EXPECT_EQ(hubs::Rodada_Anterior(g, 1), 6);
    EXPECT_EQ(hubs::Rodada_Seguinte(g, 6), 1);
    EXPECT_EQ(hubs::Rodada_Seguinte(g, 3), 4);
    g.grupo->clube_id = 0;  // no marked club: both clubs grey
    EXPECT_EQ(hubs::Rodada_Do_Grupo(g, 1).linhas[0].cores[0], paleta::linha_comum);
}

// --- the screens ---------------------------------------------------------------------------

using Caso = penalti::testing::Caso_Hub;
// Adds two helpers to the hub fixture: one that presses a button and waits out the fade, and one
// that compares the bracket on screen with the data it was built from.
class ChaveamentoCena : public penalti::testing::Hub_Test {
protected:
    // Presses and lets the fade sequence run its course.
    void com_fade(const std::string& p) {
        press(p);
        d->seconds(2);
    }
    // Compares the widgets with the bracket model, not with the competition itself, so a mistake
    // in the model is left for the tests above to catch.
    void confere(const hubs::Tela_Chave& t, const hubs::Chaveamento& k) {
        // An ASSERT that fails in a helper returns from the helper only; the calling test carries
        // on with its next line.
        ASSERT_TRUE(t.panelCopa->active_in_hierarchy());
        // Columns before the first one are switched off: with a first column of 4, columns 0 to 3
        // must be inactive and the rest active.
        for (int c = 0; c < int(t.fases.size()); ++c) EXPECT_EQ(t.fases[c]->active_self(), c >= k.primeira_coluna) << c;
        EXPECT_EQ(t.back->size_delta().x, k.area.largura);
        for (const auto& j : k.confrontos) {
            // Widgets are indexed by slot and not by the game's position in the list. In a 16-club
            // cup the first game is confrontos[32] on the screen.
            const auto& s = t.confrontos[std::size_t(j.slot)];
            EXPECT_EQ(s.mandante.abrev->text, j.abrev_mandt);
            EXPECT_EQ(s.visitante.abrev->text, j.abrev_visit);
            // The widget stays in the scene when a game has no connector, so a piece of -1 must
            // disable the image instead of leaving an old one visible.
            EXPECT_EQ(s.peca->enabled(), j.peca >= 0);
        }
        EXPECT_EQ(t.imgCoroa->enabled(), k.coroa);
        EXPECT_EQ(t.nomeCopa->text, k.nome);
    }
};

TEST_P(ChaveamentoCena, TheBracketOpensBehindTheFadeAndCloses) {
    // Modes are told apart by address, since each mode function returns a reference to one lasting
    // object.
    if (&m() == &data::Modo_Campeonato()) {
        abrir();
        EXPECT_EQ(d->find(c("Corpo/btnChaveamento")), nullptr) << "a league has no bracket";
        return;
    }
    abrir();
    auto* k = engine::app().find_object_of_type<hubs::Familia_Chaveamento>();
    ASSERT_NE(k, nullptr);
    const auto& v = k->vistas.of(r());
    const bool temporada = &m() == &data::Modo_Temporada();
    // The season has many cups, so its bracket is reached through a card that picks the cup; the
    // other modes open it straight from the body of the hub.
    if (temporada) {
        press("Corpo/btnCopa");
        ASSERT_TRUE(v.panelCopas->active_in_hierarchy());
        EXPECT_EQ(k->copa_id, data::Temporada_Completa::Copa()->copa->copa_id) << "the user's cup first";
        EXPECT_EQ(d->text(c("panelCopas/Card/Conteudo/txtNomeCopa")), k->chaveamento.nome);
        foto("cup_card");
        com_fade("panelCopas/Card/Conteudo/btnChaveamento");
    } else {
        com_fade("Corpo/btnChaveamento");
    }
    confere(v.tela, k->chaveamento);
    foto("bracket");
    com_fade(std::string(temporada ? "panelCopa" : "panelCopa") + "/btnFechar");
    EXPECT_FALSE(v.tela.panelCopa->active_self());
    // What follows steps through several cups, and only the season has more than one.
    if (!temporada) return;

    // Stepping through the ten cups by country comes back to the user's.
    const int inicio = k->copa_id;
    const auto copas = hubs::Copas_Da_Temporada();
    // Collecting the ids in a set proves a full lap: as many steps as there are cups, and as many
    // different ids, means that none was skipped or shown twice.
    std::set<int> vistos;
    for (std::size_t i = 0; i < copas.size(); ++i) {
        press("panelCopas/Card/Conteudo/btnNextCopa");
        vistos.insert(k->copa_id);
        EXPECT_FALSE(v.tela.panelCopa->active_self()) << "a cup shown afresh starts closed";
        EXPECT_EQ(d->text(c("panelCopas/Card/Conteudo/txtNomeCopa")), k->chaveamento.nome);
    }
    EXPECT_EQ(k->copa_id, inicio);
    EXPECT_EQ(vistos.size(), copas.size());
    // A 16-club cup (country 8) and an 8-club one show their own columns and area.
    for (auto [pais, coluna, nome] : {std::tuple{8, 4, "bracket_16"}, std::tuple{25, 6, "bracket_8"}}) {
        // Steps on until the wanted country comes up, so the season must hold a cup for each
        // country in the list above.
        while (data::Temporada_Completa::Copa(k->copa_id)->copa->pais_ID != pais)
            press("panelCopas/Card/Conteudo/btnNextCopa");
        com_fade("panelCopas/Card/Conteudo/btnChaveamento");
        confere(v.tela, k->chaveamento);
        EXPECT_EQ(k->chaveamento.primeira_coluna, coluna);
        // The height is checked here as well, because `confere` compares only the width.
        EXPECT_EQ(v.tela.back->size_delta(), (engine::Vec2{r() ? 1600.f : 2000.f, 1400}));
        foto(nome);
        com_fade("panelCopa/btnFechar");
    }
}

// Every round or phase simulated as the simulation scene plays it, to the final.
void jogar_ate_o_fim(const data::Modo_Jogo& m) {
    // The limit turns a competition that stops making progress into a failure instead of an
    // endless loop.
    for (int visita = 0; visita < 40; ++visita) {
        // The visit is asked for again on each turn, because the games that are open next depend
        // on the results of the turn before.
        auto v = &m == &data::Modo_Copa() ? hubs::Visita_Copa() : hubs::Visita_FaseGrupos();
        for (auto& j : v.jogos) j();
        // This step may be missing. It runs after the games, and the check for the end comes after
        // both, on a competition opened afresh.
        if (v.depois) v.depois();
        if (data::Abrir_Competicao(m.competicao)->Decidida()) return;
    }
    // FAIL leaves only this helper. The caller still stops, because it asserts that the champion's
    // id is not 0.
    FAIL() << "the competition never ended";
}

// The two modes with a knockout bracket of their own.
class ChaveamentoMataMata : public ChaveamentoCena {};

TEST_P(ChaveamentoMataMata, AfterTheFinalTheCrownAndEveryScoreShow) {
    // The data is built and played to the end first and the hub opened on it afterwards, so the
    // bracket is seen as it stands after the final.
    penalti::testing::montar_hub(m());
    jogar_ate_o_fim(m());
    // The champion is read from the competition and not from the bracket model, so the crest is
    // checked against an independent source.
    const int campeao = data::Abrir_Competicao(m().competicao)->Campeao_ID();
    ASSERT_NE(campeao, 0);
    abrir(false);
    auto* k = engine::app().find_object_of_type<hubs::Familia_Chaveamento>();
    ASSERT_NE(k, nullptr);
    com_fade("Corpo/btnChaveamento");
    const auto& t = k->vistas.of(r()).tela;
    confere(t, k->chaveamento);
    EXPECT_TRUE(t.imgCoroa->enabled());
    EXPECT_TRUE(t.imgCampeao->enabled());
    EXPECT_EQ(t.imgCampeao->sprite, shell::LoadResources::Emblema(campeao)) << "the champion's crest";
    // The name stands in a strip of its own, out of the scrolled content, so it reads whole at
    // every scroll; the cup's second trophy beside it, the group stage's under the final only.
    for (auto* o = t.nomeCopa->object().parent(); o; o = o->parent()) EXPECT_NE(&engine::rect_of(*o), t.back);
    EXPECT_TRUE(t.nomeCopa->best_fit);
    const bool copa = &m() == &data::Modo_Copa();
    EXPECT_EQ(t.img_Trofeu->enabled(), copa);
    if (copa) {
        EXPECT_EQ(t.img_Trofeu->sprite, t.imgTrofeuCopa->sprite);
    }
    for (auto* o = t.img_Trofeu->object().parent(); o; o = o->parent()) EXPECT_NE(&engine::rect_of(*o), t.back);
    const auto& jogos = k->chaveamento.confrontos;
    // The cup shows every game it has, while the group stage shows only its knockout part: 8 + 4 +
    // 2 + 1 = 15.
    ASSERT_EQ(int(jogos.size()), &m() == &data::Modo_Copa() ? int(data::Copa_Completa::jogos.size()) : 15);
    for (std::size_t i = 0; i < jogos.size(); ++i) {
        const auto& s = t.confrontos[std::size_t(jogos[i].slot)];
        EXPECT_NE(s.mandante.placar->text, "") << "every game decided shows its score";
        // The last entry is the final, which has no connector. Every other piece must leave 1 or 2
        // when divided by 3, the home or the away win.
        if (i + 1 < jogos.size()) {
            EXPECT_NE(jogos[i].peca % 3, 0) << "a winner's piece";
        }
    }
    foto("bracket_final");
}

// The season hub's continental and cup panels.
class ChaveamentoTemporada : public ChaveamentoCena {};

TEST_P(ChaveamentoTemporada, SeasonContinentalPanelSwitchesAndShowsItsFourScreens) {
    abrir();
    auto* k = engine::app().find_object_of_type<hubs::FaseGrupos_Temporada>();
    ASSERT_NE(k, nullptr);
    const auto& v = k->vistas.of(r());
    const int primeira = data::Temporada_Completa::FaseGrupo()->faseGrupos->faseGrupos_id;
    EXPECT_EQ(k->fg_id, primeira) << "the user's competition first";
    press("Corpo/btnContinental");
    ASSERT_TRUE(v.panelContinental->active_in_hierarchy());
    EXPECT_EQ(d->text(c("panelContinental/Card/Conteudo/txtNomeCopa")),
              shell::LocalizationManager::LocalizeNomeFG(primeira));
    foto("continental");

    com_fade("panelContinental/Card/Conteudo/btnChaveamento");
    ASSERT_TRUE(v.tela.panelCopa->active_in_hierarchy());
    // The first column holds the playoffs, which only competition 2 has.
    EXPECT_EQ(v.tela.fases[0]->active_self(), primeira == 2);
    foto("continental_bracket");
    com_fade("panelCopaFG/btnFechar");

    // The group tables open on the user's group, four clubs, the first two green.
    press("panelContinental/Card/Conteudo/btnGrupos");
    const auto& tv = k->tabela->vistas.of(r());
    ASSERT_TRUE(tv.panelRanking->active_in_hierarchy());
    auto fg = data::Abrir_Competicao(data::Competicao::Temp_FaseGrupos, primeira);
    EXPECT_EQ(d->text(c("panelTabelaFG/Card/Conteudo/txtCamp")),
              shell::LocalizationManager::LocalizeGrupo(fg->Grupo_Usuario()->grupo->grupo_id));
    ASSERT_EQ(tv.lista->linhas(), 4);
    // The second and third rows are checked because the green zone ends between them; an error of
    // one place would change one of the two.
    EXPECT_EQ(tv.lista->linha(1)->child(1)->get<engine::Text>()->color, paleta::linha_classificado);
    EXPECT_EQ(tv.lista->linha(2)->child(1)->get<engine::Text>()->color, paleta::linha_comum);
    foto("continental_groups");
    press("panelTabelaFG/Card/Conteudo/btnFechar");
    // The driver runs on for a moment so that the panel has closed before the next button is
    // pressed.
    d->seconds(0.7);

    // The fixtures: the label always names the fixtures' own group.
    press("panelContinental/Card/Conteudo/btnPartidas");
    ASSERT_TRUE(v.panelRodada->active_in_hierarchy());
    const auto& grupos = *fg->Grupos();
    // The label and the list are compared with the data after each step, so a group index that
    // moves without refreshing the text would show up.
    for (int passo = 0; passo < 3; ++passo) {
        EXPECT_EQ(d->text(c("panelRodada/Card/Conteudo/txtGrupoRodada")),
                  shell::LocalizationManager::LocalizeGrupo(grupos[k->iGrupoRodada]->grupo->grupo_id));
        EXPECT_EQ(v.lista->linhas(), 2) << "two games a round";
        press("panelRodada/Card/Conteudo/btnNextGrupo");
    }
    // The group is remembered because stepping through the rounds must change the round alone.
    const int g = k->iGrupoRodada;
    press("panelRodada/Card/Conteudo/btnBackRodada");
    EXPECT_EQ(k->iRodada, 6) << "round 1 back to 6";
    EXPECT_EQ(d->text(c("panelRodada/Card/Conteudo/txtRodada")), engine::tr("Modo.Rodada") + " 6");
    EXPECT_EQ(k->iGrupoRodada, g);
    foto("continental_fixtures");
    press("panelRodada/Card/Conteudo/btnFechar");
    d->seconds(0.7);

    press("panelContinental/Card/Conteudo/btnRankingFG");
    ASSERT_TRUE(k->ranking->vistas.of(r()).panelRanking->active_in_hierarchy());
    EXPECT_TRUE(k->ranking->vistas.of(r()).txtDados->active_self()) << "no kick yet";

    // Switching closes every screen and shows the other competition; twice comes back.
    press("panelContinental/Card/Conteudo/btnNextFG");
    EXPECT_NE(k->fg_id, primeira);
    EXPECT_FALSE(k->ranking->vistas.of(r()).panelRanking->active_self());
    EXPECT_EQ(d->text(c("panelContinental/Card/Conteudo/txtNomeCopa")),
              shell::LocalizationManager::LocalizeNomeFG(k->fg_id));
    press("panelContinental/Card/Conteudo/btnNextFG");
    EXPECT_EQ(k->fg_id, primeira);
}

TEST_P(ChaveamentoTemporada, AClubInTheKnockoutsOnlyOpensOnItsCompetitionAndGroupA) {
    penalti::testing::montar_hub(m());
    // The user's club came into the Sudamericana's playoffs: that header is marked, no group.
    for (const auto& fg : data::Temporada_Completa::faseGrupos) {
        // Only the header of competition 2 names the user's club, and every group mark is cleared.
        // The panel must then choose its competition from the header and fall back to the first
        // group.
        fg->faseGrupos->clube_id = fg->faseGrupos->faseGrupos_id == 2 ? penalti::testing::kClubeHub : 0;
        for (const auto& g : fg->grupos) g->grupo->clube_id = 0;
    }
    abrir(false);
    auto* k = engine::app().find_object_of_type<hubs::FaseGrupos_Temporada>();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->fg_id, 2);
    press("Corpo/btnContinental");
    press("panelContinental/Card/Conteudo/btnGrupos");
    EXPECT_EQ(k->tabela->indice, 0) << "group A";
    press("panelTabelaFG/Card/Conteudo/btnFechar");
    d->seconds(0.7);
    press("panelContinental/Card/Conteudo/btnPartidas");
    EXPECT_EQ(k->iGrupoRodada, 0);
    EXPECT_EQ(d->text(c("panelRodada/Card/Conteudo/txtGrupoRodada")), shell::LocalizationManager::LocalizeGrupo(1));
}

TEST_P(ChaveamentoTemporada, SeasonCupRankingsReadTheCupsQueries) {
    penalti::testing::montar_hub(m());
    auto v = data::Abrir_Competicao(data::Competicao::Temp_Copa);
    const auto j = v->Jogos().front();
    auto casa = v->Clube(j.mandt_id), fora = v->Clube(j.vist_id);
    // The kick below needs a player from each squad, so the test stops here if either club or
    // squad is missing.
    ASSERT_TRUE(casa && fora && !casa->elenco.empty() && !fora->elenco.empty());
    v->Adicionar_Cobranca(j.jogo_id, casa->elenco[0]->jogador_id, fora->elenco[0]->jogador_id,
                          data::Resultado_Cobranca::gol);
    // A goal whose game the cup does not hold counts for nobody.
    auto perdido = std::make_shared<data::Cobranca_Copa>();
    // The scorer is a different player from the one above: if this goal were counted, it would add
    // a second row to the ranking and the row count would give it away.
    perdido->jogo_id = 9999, perdido->atacante_id = casa->elenco[1]->jogador_id,
    perdido->resultado = data::Resultado_Cobranca::gol;
    // The kick goes straight into the container, so that a record with an unknown game can exist
    // at all for the ranking to skip.
    data::Temporada_Completa::Copa()->cobrancas.push_back(perdido);
    abrir(false);
    press("Corpo/btnCopa");
    press("panelCopas/Card/Conteudo/btnRankingCopa");
    ASSERT_TRUE(d->find(c("panelRankingCopa"))->active_in_hierarchy());
    // The hub can hold several rankings of the same type, so the one wanted is picked by the kind
    // of competition it reads from.
    hubs::Familia_Ranking* rk = nullptr;
    for (auto* x : engine::app().find_objects_of_type<hubs::Familia_Ranking>())
        if (x->fonte.tipo == data::Competicao::Temp_Copa) rk = x;
    ASSERT_NE(rk, nullptr);
    const auto& w = rk->vistas.of(r());
    ASSERT_TRUE(w.panelAT->active_self());
    EXPECT_EQ(w.listaAT->linha(0)->child(4)->get<engine::Text>()->text, casa->elenco[0]->nome);
    EXPECT_EQ(w.listaAT->linhas(), 1) << "the kick of a missing game is skipped";
    foto("cup_ranking");
}

// The season's panels in Spanish, for the gallery.
TEST_P(ChaveamentoTemporada, SpanishGallery) {
    if (!std::getenv("PENALTI_SCREENSHOTS")) GTEST_SKIP() << "gallery pictures only with PENALTI_SCREENSHOTS set";
    // The language belongs to the engine-wide localization, so it is set back to Portuguese at the
    // end; otherwise later tests would run with Spanish texts.
    engine::localization().set_language("Spanish");
    abrir();
    foto("root_es");
    press("Corpo/btnContinental");
    foto("continental_es");
    com_fade("panelContinental/Card/Conteudo/btnChaveamento");
    foto("continental_bracket_es");
    com_fade("panelCopaFG/btnFechar");
    press("panelContinental/Card/Conteudo/btnPartidas");
    foto("continental_fixtures_es");
    engine::localization().set_language("Portuguese");
}

// The league appears in one orientation only, since its case ends after checking that the button
// is absent. The name generator adds the orientation because GoogleTest needs a unique name for
// each parameter.
INSTANTIATE_TEST_SUITE_P(Modos, ChaveamentoCena,
                         ::testing::Values(Caso{&data::Modo_Copa(), true}, Caso{&data::Modo_Campeonato(), true},
                                           Caso{&data::Modo_FaseGrupos(), true}, Caso{&data::Modo_Temporada(), true},
                                           Caso{&data::Modo_Copa(), false}, Caso{&data::Modo_FaseGrupos(), false},
                                           Caso{&data::Modo_Temporada(), false}),
                         [](const auto& i) {
                             return std::string(i.param.modo->menu) + (i.param.retrato ? "_Retrato" : "_Paisagem");
                         });
// Only the cup and the group stage are listed, as these are the two modes whose visits
// `jogar_ate_o_fim` knows how to play.
INSTANTIATE_TEST_SUITE_P(Modos, ChaveamentoMataMata,
                         ::testing::Values(Caso{&data::Modo_Copa(), true}, Caso{&data::Modo_FaseGrupos(), true},
                                           Caso{&data::Modo_Copa(), false}, Caso{&data::Modo_FaseGrupos(), false}),
                         penalti::testing::Nome_Caso_Hub);
INSTANTIATE_TEST_SUITE_P(Modos, ChaveamentoTemporada,
                         ::testing::Values(Caso{&data::Modo_Temporada(), true}, Caso{&data::Modo_Temporada(), false}),
                         penalti::testing::Nome_Caso_Hub);

}  // namespace
