// The hubs' news box, champion picture, statistics box, results ticker and rounds screen,
// played through the headless driver on competitions the real builders make.
#include <cstdlib>
#include <gtest/gtest.h>

#include "data/competicao/vista_competicao.hpp"
#include "engine/localization.hpp"
#include "hubs/cenas/painel_noticias.hpp"
#include "hubs/cenas/painel_resultados.hpp"
#include "hubs/cenas/painel_rodadas.hpp"
#include "hubs/cenas/painel_stats.hpp"
#include "hubs/hub/campeao.hpp"
#include "hubs/hub/jogo_do_hub.hpp"
#include "hubs/hub/noticias.hpp"
#include "hubs/hub/paineis_hub.hpp"
#include "hubs/hub/resultados.hpp"
#include "hubs/hub/rodadas.hpp"
#include "hubs/montar_hub.hpp"
#include "hubs/simulacao/visitas_modos.hpp"
#include "shell/dicas/menu_copa_dicas.hpp"

namespace {

using Caso = penalti::testing::Caso_Hub;
// The fixture runs once per hub case listed at the end of the file. Its helpers read the live
// scene, so they are of use after abrir() has opened a hub; the expected values come from calling
// the hubs functions again on the same containers.
class Informativos : public penalti::testing::Hub_Test {
protected:
    template <class T>
    T& componente() {
        auto* t = engine::app().find_object_of_type<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
    std::string noticia() { return d->text(c("Corpo/News/Caixa/Faixa/txtNews")); }
};

// Plays one round, phase or group round of the mode's competition as its simulation scene does.
bool visitar(const data::Modo_Jogo& m) {
    // Modes are told apart by address. Whatever is neither the cup nor the league falls through to
    // the group stage, so the season must not be passed in; the tests that play rounds skip it or
    // return early for it.
    auto v = &m == &data::Modo_Copa()    ? hubs::Visita_Copa()
        : &m == &data::Modo_Campeonato() ? hubs::Visita_Campeonato()
                                         : hubs::Visita_FaseGrupos();
    // Each entry of v.jogos settles its part first. The optional depois step runs once after all
    // of them, since it follows on from their results.
    for (auto& j : v.jogos) j();
    if (v.depois) v.depois();
    // False means there was nothing left to play, which is what ends the loops that play a
    // competition to its end.
    return !v.jogos.empty();
}

// Whether a headline is one of the templates of that game.
bool anuncia(const std::string& texto, const hubs::Manchete& m) {
    // The test does not know which of the five templates the scene picked, so a match with any of
    // them counts.
    for (int t = 0; t < 5; ++t)
        if (texto == hubs::Juntar(hubs::Modelo_Noticia(m, t))) return true;
    return false;
}

TEST_P(Informativos, NewsAnnouncesEachListedGameInTurn) {
    abrir();
    const auto n = hubs::Noticias_Do_Hub(m());
    // With no game to list, the headline must be the day-off one, and it has to name the user's
    // club.
    if (n.jogos.empty()) {
        EXPECT_TRUE(n.folga) << "the season's first date is a day off for the club's league or a game";
        EXPECT_NE(noticia().find(hubs::Registro_Do_Usuario(m())->nome), std::string::npos) << noticia();
        foto("news");
        return;
    }
    EXPECT_TRUE(anuncia(noticia(), n.jogos[0])) << noticia();
    EXPECT_FALSE(componente<hubs::Familia_NewsCampeao>().vistas.of(r()).panelTitulo->active_self());
    foto("news");
    if (n.jogos.size() > 1) {
        // Moves past one full showing plus a margin for the change: with the league's 9 seconds
        // this is 10.1 s, with the group stage's 4 it is 5.1 s. The second game must be up by
        // then.
        d->seconds(n.segundos + 1.1);
        EXPECT_TRUE(anuncia(noticia(), n.jogos[1])) << noticia();
    }
}

TEST_P(Informativos, ChampionHeadlineAndPictureOnceTheCompetitionIsDecided) {
    if (&m() == &data::Modo_Temporada())
        GTEST_SKIP() << "the season's champion is played through in the end-to-end test";
    penalti::testing::montar_hub(m());
    // Plays on until a visit finds no games. The cap of 200 ends the loop even if a mode kept
    // offering games, and the assertion on the champion then tells whether it was really decided.
    for (int i = 0; i < 200 && visitar(m()); ++i) {}
    auto camp = hubs::Campeao_Do_Hub(m());
    ASSERT_TRUE(camp) << "the competition played through";
    // A starter the squad does not hold: its figure and the spare ones are hidden.
    camp->clube->escalacao->titulares[10] = 987654;
    // Everything above was prepared before the hub opens, and the expectations below count on
    // abrir(false) showing that same competition, bad starter included.
    abrir(false);
    EXPECT_NE(noticia().find(camp->clube->nome), std::string::npos) << noticia();
    auto& pc = componente<hubs::Familia_NewsCampeao>();
    const auto& v = pc.vistas.of(r());
    ASSERT_TRUE(v.panelTitulo->active_in_hierarchy());
    EXPECT_NE(v.imgClube->sprite, nullptr);
    // Eleven starters less the one the squad lacks leaves ten visible figures.
    int figuras = 0;
    for (auto* f : v.jogs) figuras += f->object().active_self();
    EXPECT_EQ(figuras, 10);
    EXPECT_EQ(v.jogs[0]->jogG->jogador_id, camp->clube->escalacao->titulares[0]) << "the keeper first";
    foto("champion");
    // The title stays for good: no cycle moves it on.
    const auto antes = noticia();
    // Twelve seconds is longer than the 9-second league cycle and the 4-second group cycle, so a
    // title that still took part in the rotation would have changed by now.
    d->seconds(12);
    EXPECT_EQ(noticia(), antes);
    EXPECT_TRUE(v.panelTitulo->active_in_hierarchy());
}

TEST_P(Informativos, ResultsTickerTurnsThroughThePreviousResults) {
    if (&m() == &data::Modo_Temporada()) {
        abrir();
        EXPECT_EQ(d->text(c("Corpo/Resultados/txtResult")), engine::tr("Modo.NenhumResultado"));
        return;
    }
    // The rounds are played before the hub opens, so the ticker already has results when it
    // starts.
    penalti::testing::montar_hub(m());
    visitar(m());
    if (&m() == &data::Modo_Copa()) visitar(m());  // the cup shows the phase before the current one
    abrir(false);
    const auto r = hubs::Resultados_Do_Hub(m());
    // Two results are needed because the test reads the first and then waits for the second.
    ASSERT_GE(r.jogos.size(), 2u);
    EXPECT_EQ(d->text(c("Corpo/Resultados/txtResult")), hubs::Texto_Resultado(r.jogos[0]));
    foto("results");
    // Four seconds of showing, then the exit time, then a small margin: with the group stage's
    // saida of 0.5 that is 4.6 s.
    d->seconds(4 + r.saida + 0.1);
    EXPECT_EQ(d->text(c("Corpo/Resultados/txtResult")), hubs::Texto_Resultado(r.jogos[1]));
}

TEST_P(Informativos, StatisticsBoxTurnsItsPanels) {
    abrir();
    auto& s = componente<hubs::Familia_StatsNext>();
    const auto& v = s.vistas.of(r());
    const auto st = hubs::Stats_Do_Hub(m());
    ASSERT_TRUE(st.medias);
    EXPECT_EQ(v.medias.nomeClube->text, st.medias->linha);
    EXPECT_EQ(v.medias.txtHab_AT[0]->text, st.medias->at[0]);
    // 0.5 s in the first switch (the hub has been open 1.5 s), then one every 8.5 s.
    std::vector<int> visto;
    for (int i = 0; i < 3; ++i) {
        // Turns the visible panel into the index the rotation uses: 0 averages, 1 next game, 2
        // otherwise, which stands for the table.
        visto.push_back(v.panelStats->active_self() ? 0 : v.panelNextGame->active_self() ? 1 : 2);
        d->seconds(8.5);
    }
    std::vector<int> esperado;
    // The first switch has already happened at the first reading, so the list starts with the
    // panel after 0, not with 0 itself. A league with a next game gives 1, 2, 0.
    for (int i = 0, k = 0; i < 3; ++i)
        esperado.push_back(k = hubs::Seguinte_Stats(m(), k, !st.proximo, st.mata_mata_sorteado));
    EXPECT_EQ(visto, esperado);
    if (st.proximo) {
        EXPECT_EQ(v.txtMdt->text, st.proximo->abrev_mdt);
    }
    // The box has three rows; those beyond the table's size must be hidden, not left with old
    // text.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(v.tabelaItem[i]->active_self(), i < st.tabela.size());
    foto("stats");
}

TEST_P(Informativos, RoundsScreenOpensOnTheCurrentRoundAndWraps) {
    abrir();
    if (&m() == &data::Modo_Copa()) {
        EXPECT_EQ(d->find(c("Corpo/btnRodadas")), nullptr) << "a cup has no rounds";
        // Its averages open full size instead, under the club's full name.
        press("Corpo/btnStats");
        EXPECT_EQ(d->text(c("panelStatsCopa/Card/Conteudo/Medias/nomeClube")), hubs::Registro_Do_Usuario(m())->nome);
        foto("stats_cup");
        return;
    }
    press("Corpo/btnRodadas");
    auto& k = componente<hubs::Familia_Rodada>();
    const auto& v = k.vistas.of(r());
    ASSERT_TRUE(v.panelRodada->active_in_hierarchy());
    // The opening list and round are asked of the same functions the panel is checked against, so
    // the test holds for the league's one list as well as for the group stage and the season.
    const int lista = hubs::Lista_Inicial_Rodada(m()), ultima = hubs::Ultima_Rodada(m(), lista);
    EXPECT_EQ(k.iCamp, lista);
    EXPECT_EQ(k.iRodada, hubs::Rodada_Inicial(m(), lista));
    const std::string p = "panelRodadas/Card/Conteudo/";
    EXPECT_EQ(d->text(c(p + "txtRodada")), engine::tr("Modo.Rodada") + " 1");
    const auto esperado = hubs::Rodada_Do_Painel(m(), lista, 1);
    ASSERT_FALSE(esperado.linhas.empty());
    auto* linha0 = v.lista->linha(0);
    ASSERT_NE(linha0, nullptr);
    EXPECT_EQ(linha0->child(0)->get<engine::Text>()->text, esperado.linhas[0].textos[0]);
    EXPECT_EQ(linha0->child(0)->get<engine::Text>()->color, esperado.linhas[0].cores[0])
        << "coloured from the first showing on";
    foto("rounds");
    // Going back from round 1 and then forward again leaves the screen on round 1, so the wrap is
    // tested in both directions before the lists are turned.
    press(p + "btnBackRodada");
    EXPECT_EQ(k.iRodada, ultima) << "back from round 1 wraps to the last";
    press(p + "btnNextRodada");
    EXPECT_EQ(k.iRodada, 1);
    const int n = hubs::Listas_Rodada(m());
    if (n > 1) {
        press(p + "btnBackCamp");
        EXPECT_EQ(k.iCamp, hubs::Anterior(lista, n));
        EXPECT_EQ(d->text(c(p + "txtCamp")), hubs::Rodada_Do_Painel(m(), k.iCamp, k.iRodada).titulo);
        // The screen stands one list before the first. Pressing next n times makes a full circle,
        // for example eight presses over eight groups, and must end on that same list.
        for (int i = 0; i < n; ++i) press(p + "btnNextCamp");
        EXPECT_EQ(k.iCamp, hubs::Anterior(lista, n)) << "a full turn comes back";
    }
    press(p + "btnFechar");
    // The panel is checked after 0.7 s, not right after the press, because closing takes a moment.
    d->seconds(0.7);
    EXPECT_FALSE(v.panelRodada->active_in_hierarchy());
}

TEST_P(Informativos, TipsComeFromTheModesLocalizedSet) {
    abrir();
    // The mode's tipo is the index here, so the order of the names must follow the numbers of the
    // modes. Index 0 is a filler.
    static const char* sets[] = {"", "Copa", "Campeonato", "Temporada", "FaseGrupo"};
    EXPECT_EQ(d->text(c("Dicas/txtDica")), engine::tr(shell::chave_dica(sets[m().tipo], 0)));
}

// The league's and group stage's panels in English, for the gallery.
class InformativosGaleria : public Informativos {};

TEST_P(InformativosGaleria, EnglishGallery) {
    // The skip comes before the language is changed, so a skipped run leaves the shared language
    // as it was.
    if (!std::getenv("PENALTI_SCREENSHOTS")) GTEST_SKIP() << "gallery pictures only with PENALTI_SCREENSHOTS set";
    engine::localization().set_language("English");
    penalti::testing::montar_hub(m());
    visitar(m());
    abrir(false);
    foto("news_en");
    press("Corpo/btnRodadas");
    foto("rounds_en");
    // Plays the rest of the competition so that the reopened hub shows the champion for the last
    // picture.
    for (int i = 0; i < 200 && visitar(m()); ++i) {}
    abrir(false);
    foto("champion_en");
    engine::localization().set_language("Portuguese");
}

TEST(InformativosVazio, AHubWithoutACompetitionShowsNoNewsOrStatistics) {
    for (const auto* m : data::Modos_Competicao()) {
        // Empties the mode before its own menu scene is opened by a fresh driver, so neither box
        // has a competition to draw from and both must stay hidden.
        m->Limpar();
        penalti::testing::DriverOptions o;
        o.scene = std::string(m->menu);
        penalti::testing::Driver d(o);
        d.seconds(1.5);
        auto* n = engine::app().find_object_of_type<hubs::Familia_News>();
        auto* s = engine::app().find_object_of_type<hubs::Familia_StatsNext>();
        ASSERT_TRUE(n && s);
        EXPECT_FALSE(n->vistas.of(true).caixa->active_self()) << m->nome;
        EXPECT_FALSE(s->vistas.of(true).caixa->active_self()) << m->nome;
    }
}

INSTANTIATE_TEST_SUITE_P(Modos, Informativos, penalti::testing::Todos_Os_Hubs(), penalti::testing::Nome_Caso_Hub);
// The gallery takes the league and the group stage, each with both values of the case's flag.
INSTANTIATE_TEST_SUITE_P(Modos, InformativosGaleria,
                         ::testing::Values(penalti::testing::Caso_Hub{&data::Modo_Campeonato(), true},
                                           penalti::testing::Caso_Hub{&data::Modo_FaseGrupos(), true},
                                           penalti::testing::Caso_Hub{&data::Modo_Campeonato(), false},
                                           penalti::testing::Caso_Hub{&data::Modo_FaseGrupos(), false}),
                         penalti::testing::Nome_Caso_Hub);

}  // namespace
