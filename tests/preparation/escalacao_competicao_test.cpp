// The competition line-up screens played through the scene: storing outside a match
// (saved when the mode's autosave is on), back that never stores or saves, one save and
// one scene change per press, and a prepared match handed on to the kicking order.
#include <gtest/gtest.h>

#include "data/competicao/memorycard_load.hpp"
#include "data/competicao/modos.hpp"
#include "data/dados_jogo.hpp"
#include "engine/input.hpp"
#include "fixtures_preparacao.hpp"
#include "preparation/cenas/gm_escalacao.hpp"
#include "support/driver.hpp"

using data::Campeonato_Completo;
using data::Dados_Jogo;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {

// Both records it fills are static and so shared by every test in the process, which is why they
// are emptied on the way in and on the way out. Declare it before the Driver: the scene finds its
// league on opening, and the league is cleared only after the Driver is gone.
struct Liga_Em_Jogo {
    std::shared_ptr<data::Clube_Copa> usuario = prep_teste::clube(7, 16);
    std::shared_ptr<data::Clube_Copa> outro = prep_teste::clube(8, 14);
    Liga_Em_Jogo() {
        Dados_Jogo::ClearAll();
        Campeonato_Completo::ClearAll();
        // The user's club stands second, so a screen that took the first club instead of looking
        // up clube_id 7 would show players 801 onwards and fail.
        Campeonato_Completo::clubes = {outro, usuario};
        Campeonato_Completo::campeonato->campeonato_id = 1;
        Campeonato_Completo::campeonato->clube_id = 7;
    }
    ~Liga_Em_Jogo() {
        Campeonato_Completo::ClearAll();
        Dados_Jogo::ClearAll();
    }
};

// The default options give the portrait screen, hence the Canvas_P paths below. The three frames
// let the scene's components start before a test presses anything.
std::unique_ptr<Driver> abrir(const char* cena) {
    DriverOptions o;
    o.scene = cena;
    auto d = std::make_unique<Driver>(o);
    d->frames(3);
    return d;
}

// Swaps starter slot 10 with the first reserve: for club 7, 711 goes out and 712 comes in, the two
// numbers the tests look for. The ASSERTs leave only this helper, so after a failure here the
// calling test still runs on.
void trocar_ultimo_por_reserva(Driver& d) {
    ASSERT_TRUE(d.press("Canvas_P/panel_Titu/Content_Titu/BtnTit10"));
    ASSERT_TRUE(d.press("Canvas_P/Rodape/btnPanel"));
    // Each press is tried once, with no retry, so the reserves' panel gets half a second to come
    // in first.
    d.seconds(0.5);
    ASSERT_TRUE(d.press("Canvas_P/panel_Res/Scroll_Res/Content_Res/BtnRes0"));
    d.frames(1);  // the swap button wakes with the pair
    ASSERT_TRUE(d.press("Canvas_P/Rodape/btnSubs"));
    d.frames(1);
}

// Looks the club up in the memory card's championship, not in the running league. Null means no
// card, no saved championship or no such club, and the tests that expect no save rely on it.
std::shared_ptr<data::Clube_Copa> salvo(int clube_id) {
    auto* card = data::MemoryCard_Load::instance();
    if (!card || !card->memoryCard->campeonato) return nullptr;
    for (auto& c : card->memoryCard->campeonato->clubes)
        if (c->clube_ID == clube_id) return c;
    return nullptr;
}

}  // namespace

TEST(EscalacaoCompeticao, ConfirmOutsideAMatchStoresSavesOnceAndReturnsToTheHub) {
    Liga_Em_Jogo liga;
    auto d = abrir("Campeonato_Formacao_Menu");
    d->engine().settings().set_int("AutoSaveCampeonato", 1);
    // Holding the old record keeps it alive after the club gets a new one, so the test can compare
    // both identity and contents.
    auto antigo = liga.usuario->escalacao;
    trocar_ultimo_por_reserva(*d);
    // Counted before the press, so a total of exactly one more shows that the refused presses
    // queued no second load.
    int cargas = d->engine().scenes().loads_done();
    ASSERT_TRUE(d->press("Canvas_P/Rodape/btnJogar"));
    EXPECT_FALSE(d->press("Canvas_P/Rodape/btnJogar"));  // leaving: a second press is refused
    EXPECT_FALSE(d->press("Canvas_P/Rodape/btnVoltar"));
    ASSERT_TRUE(d->run_until_scene("Campeonato_Menu", 5));
    EXPECT_EQ(d->engine().scenes().loads_done(), cargas + 1);
    ASSERT_NE(liga.usuario->escalacao, antigo);
    EXPECT_EQ(liga.usuario->escalacao->titulares[10], 712);
    EXPECT_EQ(liga.usuario->escalacao->escalacao_id, antigo->escalacao_id);
    EXPECT_EQ(antigo->titulares[10], 711);  // the old record was never edited in place
    auto s = salvo(7);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->escalacao->titulares[10], 712);
}

// The autosave setting is left untouched here: the club in memory gets 712, while the card must
// hold no championship with club 7.
TEST(EscalacaoCompeticao, WithoutAutosaveTheLineUpStaysInMemoryOnly) {
    Liga_Em_Jogo liga;
    auto d = abrir("Campeonato_Formacao_Menu");
    trocar_ultimo_por_reserva(*d);
    ASSERT_TRUE(d->press("Canvas_P/Rodape/btnJogar"));
    ASSERT_TRUE(d->run_until_scene("Campeonato_Menu", 5));
    EXPECT_EQ(liga.usuario->escalacao->titulares[10], 712);
    EXPECT_FALSE(salvo(7));
}

TEST(EscalacaoCompeticao, BackNeverStoresNorSavesAndEmptiesTheMatchRecord) {
    Liga_Em_Jogo liga;
    Dados_Jogo::jogo_id = 3;
    Dados_Jogo::tipo = 2;
    Dados_Jogo::mandante = liga.usuario;
    Dados_Jogo::visitante = liga.outro;
    auto d = abrir("Campeonato_Formacao_Menu");
    // With autosave on, an empty card at the end can only mean that going back does not save.
    d->engine().settings().set_int("AutoSaveCampeonato", 1);
    // The pointer shows whether the record was replaced, the copy whether it was edited in place;
    // either one alone would miss the other case.
    auto registro = liga.usuario->escalacao;
    auto copia = *registro;
    trocar_ultimo_por_reserva(*d);
    auto* gm = d->engine().find_object_of_type<preparation::GM_Escalacao>();
    // Changes the formation as well as the players, so the posicao and formacao_id checks below
    // have something to catch.
    gm->ChangeFormacao(1);
    ASSERT_TRUE(d->press("Canvas_P/Rodape/btnVoltar"));
    EXPECT_FALSE(d->press("Canvas_P/Rodape/btnVoltar"));
    ASSERT_TRUE(d->run_until_scene("Campeonato_Menu", 5));
    EXPECT_EQ(liga.usuario->escalacao, registro);
    EXPECT_EQ(registro->posicao, copia.posicao);
    EXPECT_EQ(registro->titulares, copia.titulares);
    EXPECT_EQ(registro->formacao_id, copia.formacao_id);
    EXPECT_EQ(Dados_Jogo::jogo_id, 0);
    EXPECT_FALSE(Dados_Jogo::mandante);
    EXPECT_FALSE(salvo(7));
}

TEST(EscalacaoCompeticao, APreparedMatchGoesToTheKickingOrderAndBackByName) {
    Liga_Em_Jogo liga;
    Dados_Jogo::jogo_id = 3;
    Dados_Jogo::tipo = 2;
    Dados_Jogo::casaFora = 1;  // not consulted: the club ids decide the sides
    Dados_Jogo::mandante = std::make_shared<data::Clube_Copa>(*liga.outro);  // a copy: the container's club is read
    // The user's club 7 is the visitor, so its eleven must land in escalaVis with 712 in slot 10,
    // while escalaMdt starts with 801 from club 8.
    Dados_Jogo::visitante = liga.usuario;
    auto d = abrir("Campeonato_Formacao_Menu");
    trocar_ultimo_por_reserva(*d);
    ASSERT_TRUE(d->press("Canvas_P/Rodape/btnJogar"));
    ASSERT_TRUE(d->run_until_scene("Amistoso_Ordem", 5));
    ASSERT_EQ(Dados_Jogo::escalaVis.size(), 11u);
    EXPECT_EQ(Dados_Jogo::escalaVis[10]->jogador_id, 712);
    ASSERT_EQ(Dados_Jogo::escalaMdt.size(), 11u);
    EXPECT_EQ(Dados_Jogo::escalaMdt[0]->jogador_id, 801);
    EXPECT_EQ(liga.usuario->escalacao->titulares[10], 711);  // nothing stored for a match
    d->frames(2);
    ASSERT_TRUE(d->press("Canvas_P/Rodape/btnVoltar"));
    ASSERT_TRUE(d->run_until_scene("Campeonato_Formacao_Menu", 5));
    d->frames(2);
    // Going back from the kicking order keeps the prepared match, whereas going back from the
    // line-up resets jogo_id to 0.
    EXPECT_EQ(Dados_Jogo::jogo_id, 3);
    auto* gm = d->engine().find_object_of_type<preparation::GM_Escalacao>();
    ASSERT_TRUE(gm && gm->modelo);
    EXPECT_EQ(gm->modelo->titulares()[10]->jogador_id, 711);  // the stored starters again
}

TEST(EscalacaoCompeticao, EveryModeOpensEvenWithoutItsCompetition) {
    // Opened with an empty container (a developer's --scene): no crash, back still leads out.
    Dados_Jogo::ClearAll();
    Campeonato_Completo::ClearAll();
    for (const char* cena :
         {"Campeonato_Formacao_Menu", "Copa_Formacao_Menu", "FG_Formacao_Menu", "Temporada_Formacao_Menu"}) {
        auto d = abrir(cena);
        // The result of the press is ignored on purpose: what counts is that the scene is still
        // the same two seconds later.
        d->press("Canvas_P/Rodape/btnJogar");  // nothing to store: stays
        d->seconds(2);
        EXPECT_EQ(d->scene(), cena);
        ASSERT_TRUE(d->press("Canvas_P/Rodape/btnVoltar")) << cena;
        int antes = d->engine().scenes().index_of(cena);
        ASSERT_TRUE(d->run_until([&] { return d->scene() != cena; }, 5)) << cena;
        // The way out is checked by position in the scene list: a line-up scene at index 12 must
        // lead to index 10.
        EXPECT_EQ(d->engine().scenes().active_index(), antes - 2) << cena;
    }
}

TEST(EscalacaoCompeticao, TheBackKeyPressesTheBackButtonOfTheKickingOrderThenOfTheLineUp) {
    Liga_Em_Jogo liga;
    Dados_Jogo::jogo_id = 3;
    Dados_Jogo::tipo = 2;
    Dados_Jogo::mandante = std::make_shared<data::Clube_Copa>(*liga.outro);
    Dados_Jogo::visitante = liga.usuario;
    auto d = abrir("Campeonato_Formacao_Menu");
    d->seconds(1.5);
    ASSERT_TRUE(d->press("Canvas_P/Rodape/btnJogar"));
    ASSERT_TRUE(d->run_until_scene("Amistoso_Ordem", 5));
    d->frames(2);
    d->back_key();  // while the kicking order fades in: nothing
    d->seconds(1.5);
    EXPECT_EQ(d->scene(), "Amistoso_Ordem");
    d->back_key();
    d->back_key();  // again while it leaves: still one change of scene
    ASSERT_TRUE(d->run_until_scene("Campeonato_Formacao_Menu", 5));
    // The line-up screen also needs time to fade in before it takes the back key.
    d->seconds(1.5);
    d->back_key();
    EXPECT_TRUE(d->run_until_scene("Campeonato_Menu", 5));
    EXPECT_EQ(Dados_Jogo::jogo_id, 0);  // the back button's own work
}
