// The derived competition queries: standings and their tie-break chain, title decided,
// current round and phase, rankings and winners.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "competicao_fixtures.hpp"
#include "data/competicao/consultas_competicao.hpp"
#include "data/competicao/modos.hpp"

using namespace competicao_teste;
namespace cc = data::Consultas_Competicao;

namespace {

constexpr int G = Resultado_Cobranca::gol, D = Resultado_Cobranca::defesa, F = Resultado_Cobranca::fora;

// Holds one case's clubs, games and kicks. Points and wins come from the games' winners, while
// goals come from the kicks, so a case can set the two independently of each other.
struct Liga_Teste {
    Lista<Clube_Copa> clubes;
    Lista<Jogo_Campeonato> jogos;
    Lista<Cobranca> cobrancas;
    int n_chutes = 0;
    // `n` kicks of `atacante`'s club against `defensor`'s keeper, with result r.
    void chutes(int atacante, int defensor, int n, int r = G, int jogo_id = 99) {
        // The counter runs on across calls, which keeps kick ids unique within a case. The default
        // game 99 isn't in any list here: the standings credit a goal through the players' clubs
        // and don't need the game.
        for (int i = 0; i < n; ++i)
            cobrancas.push_back(chute<Cobranca>(++n_chutes, jogo_id, batedor(atacante), goleiro(defensor), r));
    }
    std::vector<int> ordem() const {
        std::vector<int> ids;
        for (const auto& l : cc::Tabela(clubes, jogos, cobrancas)) ids.push_back(l.clube_id);
        return ids;
    }
};

// An id that isn't in the order gets the list's size, which places it behind every club present.
int posicao(const std::vector<int>& ordem, int id) {
    return int(std::find(ordem.begin(), ordem.end(), id) - ordem.begin());
}

TEST(CompeticaoTabela, RowsCountGamesWinsDrawsAndGoalsFromKicks) {
    Liga_Teste l;
    l.clubes = {clube(1), clube(2), clube(3)};
    l.jogos = {jl(1, 1, 1, 2, 3, 1, Vencedor_Jogo::mandante), jl(2, 1, 3, 1, 2, 2, Vencedor_Jogo::empate),
               jl(3, 2, 2, 3, 0, 0, Vencedor_Jogo::nao_decidido)};
    // There are no kicks yet, although the games carry scores of 3-1 and 2-2. Goal columns of zero
    // show that the standings don't read goals from the score fields.
    auto vazia = cc::Tabela(l.clubes, l.jogos, l.cobrancas);
    ASSERT_EQ(vazia.size(), 3u);
    for (const auto& r : vazia) EXPECT_EQ(r.gols_feitos + r.gols_sofridos, 0);
    EXPECT_TRUE(cc::Ranking(l.cobrancas, cc::Clubes_Por_Jogo(l.clubes, l.jogos), false).empty());
    EXPECT_TRUE(cc::Ranking(l.cobrancas, cc::Clubes_Por_Jogo(l.clubes, l.jogos), true).empty());

    l.chutes(1, 2, 3, G, 1);
    l.chutes(2, 1, 1, G, 1);
    l.chutes(2, 1, 2, D, 1);  // saves count for no goal
    l.chutes(3, 2, 4, G, 3);  // an undecided game's goals count too
    auto t = cc::Tabela(l.clubes, l.jogos, l.cobrancas);
    auto linha = [&](int id) { return *std::find_if(t.begin(), t.end(), [&](auto& r) { return r.clube_id == id; }); };
    // The fields after the id are games, wins, points, goals for, goals against and difference.
    // Club 1 won game 1 and drew game 2: 2 games, 1 win, 3 + 1 = 4 points, goals 3-1.
    EXPECT_EQ(linha(1), (Tabela_Campeonato{1, 2, 1, 4, 3, 1, 2}));
    // Game 3 is undecided, so it adds no game and no points to club 2, yet its four goals count
    // against it: 3 + 4 = 7 conceded and 1 - 7 = -6.
    EXPECT_EQ(linha(2), (Tabela_Campeonato{2, 1, 0, 0, 1, 7, -6}));
    EXPECT_EQ(linha(3), (Tabela_Campeonato{3, 1, 0, 1, 4, 0, 4}));
    EXPECT_EQ(t[0].clube_id, 1);
}

TEST(CompeticaoTabela, TieBreakChainPointsWinsDifferenceGoalsThenListOrder) {
    struct Caso {
        std::string nome;
        // A plain function pointer is enough because the lambdas below capture nothing; a case
        // that needs a capture would require another type here.
        void (*montar)(Liga_Teste&);
        bool dois_antes;  // club 2 ranks above club 1 (clubes lists 1 first)
    };
    const Caso casos[] = {
        {"points beat goal difference",
         [](Liga_Teste& l) {
             // Club 2 has 3 points from its away win. Club 1 has none, but five goals scored and
             // none conceded, so sorting by difference first would put it on top.
             l.jogos = {jl(1, 1, 1, 2, 0, 1, Vencedor_Jogo::visitante)};
             l.chutes(1, 3, 5);
         },
         true},
        {"wins decide at equal points",
         [](Liga_Teste& l) {
             // Club 2 beats club 3 and then loses to it, for 3 points and 1 win. Club 1 draws
             // three times, for 3 points and no win. Its difference of +4 must not outweigh the
             // missing win.
             l.jogos = {jl(1, 1, 2, 3, 1, 0, 1), jl(2, 2, 3, 2, 1, 0, 1), jl(3, 1, 1, 3, 0, 0, 3),
                        jl(4, 2, 1, 3, 0, 0, 3), jl(5, 3, 3, 1, 0, 0, 3)};
             l.chutes(1, 3, 4);
         },
         true},
        {"goal difference decides at equal points and wins",
         [](Liga_Teste& l) {
             // Without games the points and wins are level at 0. Club 2 stands at 2-0, a
             // difference of +2, and club 1 at 3-2, only +1, so club 2 leads despite scoring less.
             l.chutes(2, 3, 2);
             l.chutes(1, 3, 3);
             l.chutes(3, 1, 2);
         },
         true},
        {"goals scored decide at equal difference",
         [](Liga_Teste& l) {
             // Club 2 stands at 3-1 and club 1 at 2-0. Both differences are +2, so three goals
             // scored against two decide it.
             l.chutes(2, 3, 3);
             l.chutes(3, 2, 1);
             l.chutes(1, 3, 2);
         },
         true},
        {"level on every key keeps the list order",
         [](Liga_Teste& l) {
             // Both clubs stand at 1-1, so no key separates them and the order of the club list
             // has to survive the sort.
             l.chutes(2, 1, 1);
             l.chutes(1, 2, 1);
         },
         false},
    };
    for (const auto& c : casos) {
        Liga_Teste l;
        l.clubes = {clube(1), clube(2), clube(3)};
        c.montar(l);
        const auto o = l.ordem();
        EXPECT_EQ(posicao(o, 2) < posicao(o, 1), c.dois_antes) << c.nome;
        // The same standings with the clubs listed the other way round.
        std::swap(l.clubes[0], l.clubes[1]);
        // Swapping the input separates a real tie-break from an accident of list order. The cases
        // settled by a key must give the same result, while the "level" case, recognised by the
        // start of its name, must turn round.
        const auto o2 = l.ordem();
        if (c.nome.rfind("level", 0) == 0) EXPECT_LT(posicao(o2, 2), posicao(o2, 1)) << c.nome;
        else EXPECT_EQ(posicao(o2, 2) < posicao(o2, 1), c.dois_antes) << c.nome << " (swapped)";
    }
}

TEST(CompeticaoCampeao, ThresholdsWithOneGameLeftForTheSecond) {
    // The arguments are the leader's points and wins, then the second's points, wins and games
    // played. The leader's games stay 0, as the decision rests on how many games the second has
    // left.
    auto linhas = [](int lp, int lv, int sp, int sv, int sj) {
        return std::vector<Tabela_Campeonato>{{1, 0, lv, lp, 0, 0, 0}, {2, sj, sv, sp, 0, 0, 0}};
    };
    struct Caso {
        const char* nome;
        std::vector<Tabela_Campeonato> tabela;
        int rodadas;
        bool todos;
        bool campeao;
    } casos[] = {
        {"4 ahead", linhas(10, 3, 6, 2, 4), 5, false, true},
        {"2 ahead", linhas(8, 2, 6, 2, 4), 5, false, false},
        {"3 ahead, more wins than second + 1", linhas(9, 3, 6, 1, 4), 5, false, true},
        {"3 ahead, wins exactly second + 1", linhas(9, 2, 6, 1, 4), 5, false, false},
        {"two games left, 5 ahead", linhas(11, 3, 6, 2, 3), 5, false, false},
        {"two games left, 7 ahead", linhas(13, 4, 6, 2, 3), 5, false, true},
        {"finished, level on points and wins", linhas(9, 3, 9, 3, 5), 5, true, true},
        {"level on points and wins, not finished", linhas(9, 3, 9, 3, 5), 5, false, false},
        {"one club", {{1, 0, 0, 3, 0, 0, 0}}, 2, true, false},
        {"no clubs", {}, 2, false, false},
    };
    for (const auto& c : casos) EXPECT_EQ(cc::Campeao(c.tabela, c.rodadas, c.todos), c.campeao) << c.nome;
}

TEST(CompeticaoCampeao, FinishedLeagueLevelAtTheTopHasItsChampion) {
    // The league mode keeps its lists in static members that outlive a test, so the tests clear
    // them before use and again at the end.
    Campeonato_Completo::ClearAll();
    Campeonato_Completo::clubes = {clube(1), clube(2)};
    Campeonato_Completo::rodadas = periodos<Rodada>({1, 2});
    Campeonato_Completo::jogos = {jl(1, 1, 1, 2, 3, 1, Vencedor_Jogo::mandante),
                                  jl(2, 2, 2, 1, 3, 1, Vencedor_Jogo::nao_decidido)};
    EXPECT_FALSE(Campeonato_Completo::Campeao());
    // Game 2 now goes to its home club 2, which leaves both clubs with 3 points and one win. No
    // margin remains, and the title is settled because no game is open.
    Campeonato_Completo::jogos[1]->vencedor = Vencedor_Jogo::mandante;
    EXPECT_TRUE(Campeonato_Completo::Campeao());
    Campeonato_Completo::clubes.resize(1);
    EXPECT_FALSE(Campeonato_Completo::Campeao());
    Campeonato_Completo::ClearAll();
    EXPECT_FALSE(Campeonato_Completo::Campeao());
}

TEST(CompeticaoPeriodoAtual, RoundsAndPhasesOfLeagueGroupAndSeasonForms) {
    // Round 1 decided, round 2's only open game has no away club yet, round 3 open.
    Lista<Jogo_Campeonato> jogos = {jl(1, 1, 1, 2, 1, 0, 1), jl(2, 2, 1, 0), jl(3, 3, 2, 1)};
    Campeonato_Completo::ClearAll();
    Campeonato_Completo::rodadas = periodos<Rodada>({1, 2, 3});
    Campeonato_Completo::jogos = jogos;
    EXPECT_EQ(Campeonato_Completo::RodadaAtual(), 2) << "the league mode does not look at the clubs";

    Campeonato_Completo_Temporada temporada;
    temporada.rodadas = periodos<Rodada>({1, 2, 3});
    temporada.jogos = jogos;
    // The season form skips the open game that lacks its away club and moves on to round 3.
    EXPECT_EQ(temporada.RodadaAtual(), 3);

    Grupo_Completo grupo;
    grupo.rodadas = periodos<RodadaGrupo>({1, 2, 3});
    grupo.jogos = jogos;
    EXPECT_EQ(grupo.RodadaAtual(), 3);

    // The containers were given copies of the list, but the pointers in them lead to the same
    // games, so this decides the games for the three forms at once. With nothing open, they report
    // the last round.
    for (auto& g : jogos) g->vencedor = Vencedor_Jogo::empate;
    EXPECT_EQ(Campeonato_Completo::RodadaAtual(), 3);
    EXPECT_EQ(temporada.RodadaAtual(), 3);
    EXPECT_EQ(grupo.RodadaAtual(), 3);
    jogos[1]->vencedor = 0;  // only an open game without its clubs is left
    EXPECT_EQ(Campeonato_Completo::RodadaAtual(), 2);
    EXPECT_EQ(grupo.RodadaAtual(), 3) << "nothing playable: the last round";

    // Rounds are walked in list order, not id order.
    Campeonato_Completo::rodadas = periodos<Rodada>({3, 1, 2});
    // Round 3 is listed first but has no games, so it is passed over and the next listed round
    // with an open game, round 1, is the answer.
    Campeonato_Completo::jogos = {jl(1, 1, 1, 2), jl(2, 2, 2, 1)};
    EXPECT_EQ(Campeonato_Completo::RodadaAtual(), 1);

    Campeonato_Completo::rodadas.clear();
    // With no rounds or phases there is no last one to fall back on, and the answer is 0 in each
    // form.
    EXPECT_EQ(Campeonato_Completo::RodadaAtual(), 0);
    EXPECT_EQ(Grupo_Completo().RodadaAtual(), 0);
    EXPECT_EQ(Campeonato_Completo_Temporada().RodadaAtual(), 0);
    EXPECT_EQ(Copa_Completa_Temporada().FaseAtual(), 0);
    Copa_Completa::ClearAll();
    EXPECT_EQ(Copa_Completa::FaseAtual(), 0);
    Campeonato_Completo::ClearAll();
}

TEST(CompeticaoPeriodoAtual, KnockoutPhasesWaitingForTheirClubsArePassedOver) {
    struct Caso {
        const char* nome;
        Lista<Jogo_Copa> jogos;
        int fase;
    } casos[] = {
        {"first phase open", {jc(1, 1, 1, 2), jc(2, 1, 3, 4), jc(3, 2, 0, 0), jc(4, 3, 0, 0)}, 1},
        {"one game of phase 1 left", {jc(1, 1, 1, 2, 1, 0, 1), jc(2, 1, 3, 4), jc(3, 2, 1, 0), jc(4, 3, 0, 0)}, 1},
        {"phase 2 known", {jc(1, 1, 1, 2, 1, 0, 1), jc(2, 1, 3, 4, 0, 1, 2), jc(3, 2, 1, 4), jc(4, 3, 0, 0)}, 2},
        {"phase 2 half known: nothing playable, the last phase",
         {jc(1, 1, 1, 2, 1, 0, 1), jc(2, 1, 3, 4, 0, 1, 2), jc(3, 2, 1, 0), jc(4, 3, 0, 0)},
         3},
        {"final decided",
         {jc(1, 1, 1, 2, 1, 0, 1), jc(2, 1, 3, 4, 0, 1, 2), jc(3, 2, 1, 4, 2, 1, 1), jc(4, 3, 1, 5, 1, 0, 1)},
         3},
    };
    // The same phases and games go through the season container and the static cup mode, which
    // must agree on each case.
    for (auto& c : casos) {
        Copa_Completa_Temporada copa;
        copa.fases = periodos<Fase>({1, 2, 3});
        copa.jogos = c.jogos;
        EXPECT_EQ(copa.FaseAtual(), c.fase) << c.nome;
        Copa_Completa::ClearAll();
        Copa_Completa::fases = copa.fases;
        Copa_Completa::jogos = copa.jogos;
        EXPECT_EQ(Copa_Completa::FaseAtual(), c.fase) << c.nome;
    }
    // Group stage before the draw: group games done, knockouts without clubs.
    FaseGrupos_Completo_Temporada fg;
    fg.fases = periodos<Fase>({1, 2, 3});
    // The single group game is decided and phases 2 and 3 have no clubs yet, so the fallback gives
    // the last phase and not the next one.
    fg.jogos = {jc(1, 1, 1, 2, 1, 0, 1), jc(97, 2, 0, 0), jc(98, 3, 0, 0)};
    EXPECT_EQ(fg.FaseAtual(), 3);
    Copa_Completa::ClearAll();
}

TEST(CompeticaoRanking, ScorersAndKeepersByKickAndSquad) {
    Campeonato_Completo::ClearAll();
    Campeonato_Completo::clubes = {clube(1), clube(2)};
    Campeonato_Completo::jogos = {jl(1, 1, 1, 2), jl(2, 2, 2, 1)};
    // A reference to the mode's own list, so kicks added later in the test are seen by the next
    // ranking call without being assigned again.
    auto& k = Campeonato_Completo::cobrancas;
    int n = 0;
    auto add = [&](int jogo, int atacante, int gk, int r) { k.push_back(chute<Cobranca>(++n, jogo, atacante, gk, r)); };
    add(1, batedor(2, 3), goleiro(1), G);  // away kicker in game 1: his club is the away one
    add(1, batedor(1), goleiro(2), G);
    add(2, batedor(1), goleiro(2), G);  // same player, another game: one row
    add(2, batedor(2, 3), goleiro(1), D);
    add(2, batedor(2, 2), goleiro(1), D);
    add(1, batedor(2, 2), goleiro(1), D);
    add(1, 999, goleiro(2), G);            // kicker in neither squad: kept, no player
    add(7, batedor(1), goleiro(2), G);     // no game 7: left out
    add(1, batedor(1, 3), goleiro(2), F);  // wide: neither goal nor save

    auto art = Campeonato_Completo::Artilheiro();
    // The goals are two by club 1's kicker, in games 1 and 2, one by club 2's and one by the
    // unknown 999. Saves and wide kicks create no scorer row, and the kick of the unlisted game 7
    // is dropped, or the first count would be 3.
    ASSERT_EQ(art.size(), 3u);
    EXPECT_EQ(art[0].jogador_id, batedor(1));
    EXPECT_EQ(art[0].gols, 2);
    EXPECT_EQ(art[0].jogador, Campeonato_Completo::clubes[0]->elenco[1]);
    EXPECT_EQ(art[1].jogador_id, batedor(2, 3)) << "equal goals: who scored first";
    EXPECT_EQ(art[1].jogador, Campeonato_Completo::clubes[1]->elenco[2]);
    EXPECT_EQ(art[2].jogador_id, 999);
    EXPECT_EQ(art[2].jogador, nullptr);

    auto gk = Campeonato_Completo::MelhorGoleiro();
    // A keeper gets a row through saves alone. Keeper 2 let in goals and faced a wide kick but has
    // saved nothing so far, so he is missing here.
    ASSERT_EQ(gk.size(), 1u);
    EXPECT_EQ(gk[0].jogador_id, goleiro(1));
    EXPECT_EQ(gk[0].defesas, 3);
    EXPECT_EQ(gk[0].gols, 0);
    EXPECT_EQ(gk[0].jogador, Campeonato_Completo::clubes[0]->elenco[0]) << "the keeper is the other club's";

    // Saves decide the keeper order; ties keep the first save's order.
    k.push_back(chute<Cobranca>(++n, 2, batedor(1), goleiro(2), D));
    k.push_back(chute<Cobranca>(++n, 1, batedor(1), goleiro(2), D));
    k.push_back(chute<Cobranca>(++n, 1, batedor(1), goleiro(2), D));
    gk = Campeonato_Completo::MelhorGoleiro();
    ASSERT_EQ(gk.size(), 2u);
    EXPECT_EQ(gk[0].jogador_id, goleiro(1));
    EXPECT_EQ(gk[1].jogador_id, goleiro(2));
    k.push_back(chute<Cobranca>(++n, 1, batedor(1), goleiro(2), D));
    EXPECT_EQ(Campeonato_Completo::MelhorGoleiro()[0].jogador_id, goleiro(2));
    Campeonato_Completo::ClearAll();
}

TEST(CompeticaoRanking, OneGameCupPutsEveryKickToItsGamesClubs) {
    Supercopa_Completa_Temporada s;
    s.clubes = {clube(1), clube(2)};
    // The first kick names game 5 although the cup's game will have id 1. It still counts once the
    // game exists, because a one-game cup doesn't match kicks by game id.
    s.cobrancas = {chute<Cobranca_Supercopa>(1, 5, batedor(2), goleiro(1), G),
                   chute<Cobranca_Supercopa>(2, 1, batedor(1), goleiro(2), D)};
    EXPECT_TRUE(s.Artilheiro().empty()) << "no game yet";
    s.jogo = jc(1, 1, 1, 2);
    auto art = s.Artilheiro();
    ASSERT_EQ(art.size(), 1u);
    // The player found is the very object in the club's squad, not a copy, which is why pointers
    // are compared.
    EXPECT_EQ(art[0].jogador, s.clubes[1]->elenco[1]);
    auto gk = s.MelhorGoleiro();
    ASSERT_EQ(gk.size(), 1u);
    EXPECT_EQ(gk[0].jogador, s.clubes[1]->elenco[0]);
}

TEST(CompeticaoVencedor, FinalsAndOneGameCups) {
    Copa_Completa::ClearAll();
    EXPECT_EQ(Copa_Completa::Campeao_ID(), 0);
    EXPECT_EQ(Copa_Completa::Clube_Campeao(), nullptr);
    Copa_Completa::clubes = {clube(1), clube(2), clube(3)};
    // The final is the last game of the list. Game 1 is decided for club 1, so a champion reported
    // now would have been taken from the wrong game.
    Copa_Completa::jogos = {jc(1, 1, 1, 2, 1, 0, 1), jc(2, 2, 1, 3)};
    EXPECT_EQ(Copa_Completa::Campeao_ID(), 0);
    EXPECT_EQ(Copa_Completa::Clube_Campeao(), nullptr) << "an undecided final has no champion";
    Copa_Completa::jogos[1]->vencedor = Vencedor_Jogo::visitante;
    EXPECT_EQ(Copa_Completa::Campeao_ID(), 3);
    EXPECT_EQ(Copa_Completa::Clube_Campeao(), Copa_Completa::clubes[2]);
    Copa_Completa::jogos[1]->vencedor = Vencedor_Jogo::mandante;
    EXPECT_EQ(Copa_Completa::Campeao_ID(), 1);
    EXPECT_EQ(Copa_Completa::Clube_Campeao(), Copa_Completa::clubes[0]);
    // The final still names club 1 as winner by its id, but looking the club up in the list now
    // finds nothing, and the result is null.
    Copa_Completa::clubes.erase(Copa_Completa::clubes.begin());
    EXPECT_EQ(Copa_Completa::Clube_Campeao(), nullptr) << "the winner is not in the club list";
    Copa_Completa::ClearAll();

    FaseGrupos_Completo_Temporada fg;
    fg.clubes = {clube(4), clube(5)};
    fg.jogos = {jc(111, 5, 4, 5)};
    EXPECT_EQ(fg.Campeao_ID(), 0);
    EXPECT_EQ(fg.Clube_Campeao(), nullptr);
    fg.jogos[0]->vencedor = Vencedor_Jogo::visitante;
    EXPECT_EQ(fg.Campeao_ID(), 5);
    EXPECT_EQ(fg.Clube_Campeao(), fg.clubes[1]);

    Supercopa_Completa_Temporada s;
    s.clubes = {clube(1), clube(2)};
    EXPECT_EQ(s.Clube_Campeao(), nullptr) << "no game";
    s.jogo = jc(1, 1, 1, 2);
    EXPECT_EQ(s.Clube_Campeao(), nullptr) << "undecided";
    s.jogo->vencedor = Vencedor_Jogo::mandante;
    EXPECT_EQ(s.Clube_Campeao(), s.clubes[0]);

    Campeonato_Completo_Temporada liga;
    EXPECT_EQ(liga.Clube_Campeao(), nullptr);
    liga.clubes = {clube(1), clube(2)};
    liga.rodadas = periodos<Rodada>({1, 2});
    liga.jogos = {jl(1, 1, 1, 2, 0, 1, Vencedor_Jogo::visitante), jl(2, 2, 2, 1)};
    EXPECT_EQ(liga.Clube_Campeao(), liga.clubes[1]) << "the current leader, before the end";
    // Club 2 leads by 3 points and one win, but club 1 has a game left and can draw level on both.
    // The leader is therefore known while the title is still open.
    EXPECT_FALSE(liga.Campeao());
}

}  // namespace
