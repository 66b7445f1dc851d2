// The hubs' standings and ranking screens: what they show, over hand-made records and over
// competitions the real builders make, and the screens themselves through the headless driver.
#include "hubs/hub/paineis_hub.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "data/competicao/temporada.hpp"
#include "engine/localization.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "hubs/cenas/painel_tabela.hpp"
#include "hubs/hub/jogo_do_hub.hpp"
#include "hubs/montar_hub.hpp"
#include "shell/localization_manager.hpp"
#include "shell/tela/paleta.hpp"
#include "support/driver.hpp"

namespace {

using hubs::Cor_Linha;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using penalti::testing::kClubeHub;
using penalti::testing::montar_hub;
// Short names let an expected colour list read like the table it describes: {C, C, G, G} is a
// group of four with its first two rows marked.
constexpr auto C = Cor_Linha::Classificado;
constexpr auto G = Cor_Linha::Comum;

TEST(PaineisHub, SwitchesWrapAtBothEnds) {
    struct Caso {
        // Each case is index, list size, expected previous, expected next. An empty list gives 0
        // both ways. Index -1 of 4 steps back to 3, the last entry, where a bare (i - 1 + n) % n
        // would give 2, so a changed formula has to keep that case.
        int i, n, anterior, seguinte;
    } casos[] = {{0, 3, 2, 1}, {1, 3, 0, 2}, {2, 3, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {-1, 4, 3, 0}};
    for (const auto& c : casos) {
        EXPECT_EQ(hubs::Anterior(c.i, c.n), c.anterior) << c.i << "/" << c.n;
        EXPECT_EQ(hubs::Seguinte(c.i, c.n), c.seguinte) << c.i << "/" << c.n;
    }
}

// The colour depends on the kind of competition and the row's place alone, and the season's league
// and groups follow the same rule as the standalone ones. The list has exactly as many entries as
// rows, down to an empty one for a table without rows.
TEST(PaineisHub, StandingsColourTheLeaderOrAGroupsFirstTwo) {
    struct Caso {
        data::Competicao tipo;
        int linhas;
        std::vector<Cor_Linha> cores;
    } casos[] = {
        {data::Competicao::Campeonato, 4, {C, G, G, G}},   {data::Competicao::Campeonato, 1, {C}},
        {data::Competicao::FaseGrupos, 4, {C, C, G, G}},   {data::Competicao::Temp_FaseGrupos, 3, {C, C, G}},
        {data::Competicao::Temp_Campeonato, 3, {C, G, G}}, {data::Competicao::Campeonato, 0, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(hubs::Cores_Tabela(c.tipo, c.linhas), c.cores) << data::Nome(c.tipo) << " " << c.linhas;
}

TEST(PaineisHub, RankingRowsPerFormatAndWithoutAPlayer) {
    data::Lista<data::Clube_Copa> clubes{std::make_shared<data::Clube_Copa>()};
    clubes[0]->clube_ID = 3;
    clubes[0]->nome_abrev = "ABC";
    auto j = std::make_shared<data::Jogador>();
    j->clube_id = 3, j->p1 = "G", j->num_camisa = 9, j->nome = "Tavinho";
    // The same record serves both rankings: 12 is the count shown in a scorer's row and 5 the one
    // in a keeper's row, chosen by the goleiro flag.
    data::Jogador_Ranking r{12, 5, j, 1};
    // The expected position text comes from the localizer itself, so the cases hold whatever
    // language is active.
    const auto pos = shell::LocalizationManager::LocalizePos("G", true);
    using F = hubs::Formato_Ranking;
    using L = std::array<std::string, 6>;
    // The cells are place, club, position, shirt number, name and count. Padrao pads place and
    // count to three characters and the shirt to two, Copa pads nothing, and Grupos pads like
    // Padrao but shows the raw position code instead of the localized one.
    struct Caso {
        F formato;
        bool goleiro;
        L linha;
    } casos[] = {
        {F::Padrao, false, {"  7", "ABC", pos, " 9", "Tavinho", " 12"}},
        {F::Padrao, true, {"  7", "ABC", pos, " 9", "Tavinho", "  5"}},
        {F::Copa, false, {"7", "ABC", pos, "9", "Tavinho", "12"}},
        {F::Grupos, true, {"  7", "ABC", "G", " 9", "Tavinho", "  5"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(hubs::Linha_Ranking(7, r, clubes, c.goleiro, c.formato), c.linha) << int(c.formato);

    // The ranking record shares this player, so changing his club here changes the next row built
    // from it.
    j->clube_id = 99;  // a club the competition does not hold
    EXPECT_EQ(hubs::Linha_Ranking(1, r, clubes, false, F::Padrao)[1], "---");
    // The club is found through the player, so without him its cell falls back to dashes as well;
    // the place and the count are still shown.
    r.jogador = nullptr;
    EXPECT_EQ(hubs::Linha_Ranking(1, r, clubes, false, F::Padrao), (L{"  1", "---", "---", "---", "---", " 12"}));
}

TEST(PaineisHub, TabRulesFollowTheTwoLists) {
    struct Caso {
        std::size_t at, gk;
        // As the cases show, the first two flags are on when there are scorers and the third when
        // there are keepers. The last is on whenever the scorers' list is empty, whatever the
        // keepers' list holds.
        hubs::Abas_Ranking abas;
    } casos[] = {
        {0, 0, {false, false, false, true}},
        {0, 3, {false, false, true, true}},  // saves only: the keeper tab opens, the notice stays
        {2, 0, {true, true, false, false}},
        {2, 3, {true, true, true, false}},
    };
    for (const auto& c : casos) EXPECT_EQ(hubs::Regras_Abas(c.at, c.gk), c.abas) << c.at << "/" << c.gk;
}

// Goals and saves put to the first game of the mode's competition, through its view.
struct Chutes {
    // All three stay null when no game could take the kicks, so a caller should check one before
    // reading a name.
    std::shared_ptr<data::Jogador> artilheiro, vice, goleiro;
};
// Leaves known totals behind: artilheiro has two goals and one kick saved, vice one goal and one
// kick off target, goleiro one save. It writes through the opened view, so a competition must
// already have been built.
Chutes chutar(const data::Modo_Jogo& m) {
    auto v = data::Abrir_Competicao(m.competicao);
    Chutes c;
    for (const auto& j : v->Jogos()) {
        auto casa = v->Clube(j.mandt_id), fora = v->Clube(j.vist_id);
        // Passes over games whose clubs cannot be found or whose squads are too small: two
        // different kickers are needed from the home side and one player from the away side.
        if (!casa || !fora || casa->elenco.size() < 2 || fora->elenco.empty()) continue;
        // The top scorer is the second in the squad and the runner-up the first, so a ranking left
        // in squad order would fail the tests.
        c = {casa->elenco[1], casa->elenco[0], fora->elenco[0]};
        // The runner-up scores first, so the order in which the goals came in does not give the
        // expected ranking either.
        v->Adicionar_Cobranca(j.jogo_id, c.vice->jogador_id, c.goleiro->jogador_id, data::Resultado_Cobranca::gol);
        v->Adicionar_Cobranca(j.jogo_id, c.artilheiro->jogador_id, c.goleiro->jogador_id,
                              data::Resultado_Cobranca::gol);
        v->Adicionar_Cobranca(j.jogo_id, c.artilheiro->jogador_id, c.goleiro->jogador_id,
                              data::Resultado_Cobranca::gol);
        v->Adicionar_Cobranca(j.jogo_id, c.artilheiro->jogador_id, c.goleiro->jogador_id,
                              data::Resultado_Cobranca::defesa);
        v->Adicionar_Cobranca(j.jogo_id, c.vice->jogador_id, c.goleiro->jogador_id, data::Resultado_Cobranca::fora);
        // One game is enough; going on would add the same kicks to other games and spoil the
        // totals.
        break;
    }
    return c;
}

TEST(PaineisHub, StandingsOfEachModeFollowTheCompetitionsOwnTables) {
    montar_hub(data::Modo_Campeonato());
    const auto& liga = data::Modo_Campeonato();
    ASSERT_EQ(hubs::Listas_Tabela(liga), 1);
    auto v = data::Abrir_Competicao(liga.competicao);
    const auto jogo = v->Jogos().front();
    // With this the only result written, the home club alone has points and must lead the table,
    // whichever fixtures were drawn.
    v->Escrever_Resultado(jogo.jogo_id, 3, 1, data::Vencedor_Jogo::mandante);
    // Built after the result is written, since the panel's rows are compared with the table as it
    // stands now.
    auto t = hubs::Tabela_Do_Painel(liga, 0);
    const auto tabela = v->Tabela();
    ASSERT_EQ(t.linhas.size(), tabela.size());
    EXPECT_EQ(tabela.front().clube_id, jogo.mandt_id);
    EXPECT_EQ(t.linhas[0][1], v->Clube(jogo.mandt_id)->nome_abrev);
    EXPECT_EQ(t.linhas[0][2], "  3") << "the winner's three points";
    EXPECT_EQ(t.cores, hubs::Cores_Tabela(data::Competicao::Campeonato, int(tabela.size())));

    montar_hub(data::Modo_FaseGrupos());
    const auto& fg = data::Modo_FaseGrupos();
    auto g = data::Abrir_Competicao(fg.competicao);
    const int n = hubs::Listas_Tabela(fg);
    ASSERT_EQ(n, int(g->Grupos()->size()));
    ASSERT_GT(n, 1);
    // The opening list is an index into the groups, so it is checked by comparing group ids rather
    // than positions.
    const int seu = hubs::Lista_Inicial_Tabela(fg);
    EXPECT_EQ((*g->Grupos())[seu]->grupo->grupo_id, g->Grupo_Usuario()->grupo->grupo_id);
    for (int i = 0; i < n; ++i) {
        auto grupo = hubs::Tabela_Do_Painel(fg, i);
        EXPECT_EQ(grupo.linhas.size(), (*g->Grupos())[i]->Tabela().size());
        EXPECT_EQ(grupo.titulo, shell::LocalizationManager::LocalizeGrupo((*g->Grupos())[i]->grupo->grupo_id));
        EXPECT_EQ(grupo.cores, (std::vector<Cor_Linha>{C, C, G, G}));
    }
    EXPECT_EQ(hubs::Listas_Tabela(data::Modo_Copa()), 0) << "a cup has no table";

    montar_hub(data::Modo_Temporada());
    const auto& temp = data::Modo_Temporada();
    EXPECT_EQ(hubs::Listas_Tabela(temp), int(data::Temporada_Completa::campeonatos.size()));
    const int sua = hubs::Lista_Inicial_Tabela(temp);
    const auto& camp = *data::Temporada_Completa::campeonatos[sua]->campeonato;
    EXPECT_EQ(camp.clube_id, kClubeHub);
    auto s = hubs::Tabela_Do_Painel(temp, sua);
    EXPECT_EQ(s.titulo, shell::LocalizationManager::LocalizeNomeCamp(camp.campeonato_id));
    EXPECT_EQ(s.linhas.size(), data::Temporada_Completa::campeonatos[sua]->clubes.size());
    // An index outside the leagues, on either side, gives a table without rows instead of reading
    // past the list.
    EXPECT_TRUE(hubs::Tabela_Do_Painel(temp, -1).linhas.empty());
    EXPECT_TRUE(hubs::Tabela_Do_Painel(temp, 999).linhas.empty());
}

TEST(PaineisHub, RankingsReadTheCompetitionsQueries) {
    // The two modes differ in cell format: the cup writes a count as "2", the league pads it to "
    // 2".
    for (const auto* m : {&data::Modo_Campeonato(), &data::Modo_Copa()}) {
        montar_hub(*m);
        // Read before any kick, so the later rows can only come from the kicks put in below.
        auto vazio = hubs::Ranking_Do_Painel(*m, 0);
        EXPECT_TRUE(vazio.artilheiros.empty());
        EXPECT_TRUE(vazio.abas.sem_dados);
        const auto c = chutar(*m);
        ASSERT_TRUE(c.artilheiro);
        auto r = hubs::Ranking_Do_Painel(*m, 0);
        ASSERT_EQ(r.artilheiros.size(), 2u);
        const bool copa = m == &data::Modo_Copa();
        // Two goals first, then one; the missed kick counts nothing.
        EXPECT_EQ(r.artilheiros[0][4], c.artilheiro->nome);
        EXPECT_EQ(r.artilheiros[0][5], copa ? "2" : "  2");
        EXPECT_EQ(r.artilheiros[1][4], c.vice->nome);
        EXPECT_EQ(r.artilheiros[1][0], copa ? "2" : "  2");
        ASSERT_EQ(r.goleiros.size(), 1u);
        EXPECT_EQ(r.goleiros[0][4], c.goleiro->nome);
        EXPECT_EQ(r.goleiros[0][5], copa ? "1" : "  1");
        EXPECT_EQ(r.abas, hubs::Regras_Abas(2, 1));
    }
}

// --- the screens ---------------------------------------------------------------------------------

using Caso = penalti::testing::Caso_Hub;
// Adds nothing to the base; it only gives these scene tests a suite name of their own to
// instantiate.
class PaineisCena : public penalti::testing::Hub_Test {};

TEST_P(PaineisCena, StandingsOpenOnTheUsersListAndStepWithWrap) {
    abrir();
    // Modes are told apart by address, so they must be compared as the one object each accessor
    // returns, not as copies.
    if (&m() == &data::Modo_Copa()) {
        EXPECT_EQ(d->find(c("Corpo/btnTabela")), nullptr) << "a cup has no table";
        return;
    }
    press("Corpo/btnTabela");
    auto* t = engine::app().find_object_of_type<hubs::Familia_Tabela>();
    ASSERT_NE(t, nullptr);
    const auto& v = t->vistas.of(r());
    ASSERT_TRUE(v.panelRanking->active_in_hierarchy());
    const int inicio = hubs::Lista_Inicial_Tabela(m());
    EXPECT_EQ(t->indice, inicio);
    const auto esperado = hubs::Tabela_Do_Painel(m(), inicio);
    ASSERT_EQ(std::size_t(v.lista->linhas()), esperado.linhas.size());
    // Without a row the loop below would check nothing and still pass.
    ASSERT_GT(v.lista->linhas(), 0);
    EXPECT_EQ(d->text(c("panelTabela/Card/Conteudo/txtCamp")), esperado.titulo);
    for (int i = 0; i < v.lista->linhas(); ++i) {
        // Child 1 of a row is the club cell, matching index 1 of the row built by
        // Tabela_Do_Painel.
        const auto* t1 = v.lista->linha(i)->child(1)->get<engine::Text>();
        EXPECT_EQ(t1->text, esperado.linhas[std::size_t(i)][1]);
        EXPECT_EQ(t1->color, hubs::Cor_Da_Linha(esperado.cores[std::size_t(i)]));
        if (i == 0) {
            // The other colours are compared through Cor_Da_Linha, which would agree with itself
            // even if wrong; this one is held to the palette directly.
            EXPECT_EQ(t1->color, shell::paleta::linha_classificado) << "the leader";
        }
    }
    foto("standings");
    const int n = hubs::Listas_Tabela(m());
    if (n > 1) {
        // Stepping n times from any start must end on the same list: with 4 lists and a start at
        // 2, the steps are 3, 0, 1, 2.
        for (int k = 0; k < n; ++k) press("panelTabela/Card/Conteudo/btnNext");
        EXPECT_EQ(t->indice, inicio) << "a full turn comes back";
        press("panelTabela/Card/Conteudo/btnBack");
        EXPECT_EQ(t->indice, hubs::Anterior(inicio, n));
        EXPECT_EQ(d->text(c("panelTabela/Card/Conteudo/txtCamp")), hubs::Tabela_Do_Painel(m(), t->indice).titulo);
    }
    press("panelTabela/Card/Conteudo/btnFechar");
    // The panel is given time to finish closing before it is checked.
    d->seconds(0.7);
    EXPECT_FALSE(v.panelRanking->active_self());
}

TEST_P(PaineisCena, RankingsShowTheNoticeThenBothTabs) {
    abrir();
    press("Corpo/btnRanking");
    auto* k = engine::app().find_object_of_type<hubs::Familia_Ranking>();
    ASSERT_NE(k, nullptr);
    const auto& v = k->vistas.of(r());
    ASSERT_TRUE(v.panelRanking->active_in_hierarchy());
    EXPECT_TRUE(v.txtDados->active_self()) << "no kick yet";
    EXPECT_FALSE(v.btnAT->interactable_self());
    EXPECT_FALSE(v.btnGK->interactable_self());
    EXPECT_FALSE(v.panelAT->active_self());
    // For the season only the empty state is checked.
    if (&m() == &data::Modo_Temporada()) return;
    foto("ranking_empty");

    // With goals and a save, reopened: the scorers first, the keepers on their tab.
    const auto chutes = chutar(m());
    // The competition must not be built again here: a fresh one would drop the kicks just added.
    // Only the driver and its scene are new.
    abrir(false);
    press("Corpo/btnRanking");
    // Looked up again because the earlier pointer belongs to the scene of the previous driver.
    k = engine::app().find_object_of_type<hubs::Familia_Ranking>();
    const auto& w = k->vistas.of(r());
    EXPECT_FALSE(w.txtDados->active_self());
    ASSERT_TRUE(w.panelAT->active_self());
    // Child 4 of a row is the player's name, the same column as index 4 in Linha_Ranking.
    auto linha = [](shell::Lista_Linhas* l, int i) { return l->linha(i)->child(4)->get<engine::Text>()->text; };
    EXPECT_EQ(linha(w.listaAT, 0), chutes.artilheiro->nome);
    EXPECT_EQ(linha(w.listaAT, 1), chutes.vice->nome);
    foto("ranking");
    press("panelRanking/Card/Conteudo/btnGK");
    EXPECT_FALSE(w.panelAT->active_self());
    ASSERT_TRUE(w.panelGK->active_self());
    EXPECT_EQ(linha(w.listaGK, 0), chutes.goleiro->nome);
}

// Runs both scene tests for the four modes in portrait and landscape, eight cases each.
INSTANTIATE_TEST_SUITE_P(Modos, PaineisCena, penalti::testing::Todos_Os_Hubs(), penalti::testing::Nome_Caso_Hub);

}  // namespace
