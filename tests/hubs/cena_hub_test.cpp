// The four hubs, played through the headless driver on competitions the real builders make
// from the shipped world: title, autosave, the next-game panel and play, the club card,
// leaving (asked first when autosave is off), and the season's calendar and trophy room.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "builders/competicao_modo.hpp"
#include "builders/listas_carga.hpp"
#include "builders/nova_copa.hpp"
#include "builders/nova_fase_grupos.hpp"
#include "builders/nova_temporada.hpp"
#include "builders/novo_campeonato.hpp"
#include "data/banco_modelos.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "data/conversao_tabelas.hpp"
#include "data/dados_jogo.hpp"
#include "data/modo_jogo.hpp"
#include "data/tabelas_json.hpp"
#include "engine/localization.hpp"
#include "engine/random.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/input_field.hpp"
#include "hubs/cenas/hub_componentes.hpp"
#include "hubs/montar_hub.hpp"
#include "preparation/regra_kits.hpp"
#include "shell/dicas/menu_copa_dicas.hpp"
#include "shell/tela/kit.hpp"
#include "support/driver.hpp"

namespace {

using penalti::testing::Driver;
using penalti::testing::DriverOptions;

constexpr int kClube = penalti::testing::kClubeHub;

void montar(const data::Modo_Jogo& m) { penalti::testing::montar_hub(m); }

using Caso = penalti::testing::Caso_Hub;
class CenaHub : public penalti::testing::Hub_Test {};

TEST_P(CenaHub, OpensPlaysSavesAndLeaves) {
    abrir();
    ASSERT_EQ(d->scene(), m().menu);
    EXPECT_FALSE(d->text(c("Header/txtNameCamp")).empty() && &m() != &data::Modo_Copa());
    EXPECT_TRUE(engine::settings().has_key(std::string(m().autosave))) << "the hub creates its autosave key";
    foto("root");

    // The club card.
    press("Corpo/btnOffice");
    EXPECT_EQ(d->text(c("panelOffice/Card/Conteudo/txtNomeClube")), hubs::Registro_Do_Usuario(m())->nome);
    foto("office");
    press("panelOffice/Card/Conteudo/btnFechar");
    d->seconds(0.7);

    // Autosave on: saved at once.
    const auto arquivo = d->data_dir() / "data" / "MemoryCard" / "saveData.zvt";
    press("Header/btnAutoSave");
    d->seconds(4.5);
    EXPECT_EQ(engine::settings().get_int(std::string(m().autosave)), 1);
    EXPECT_TRUE(std::filesystem::exists(arquivo));

    // The next game: the panel shows the user's club, play hands it to the line-up screen.
    auto jogo = hubs::Proximo_Jogo_Do_Hub(m());
    if (!jogo) {
        // The user's club starts later (a seeded cup club; a season date without its league):
        // advance plays the others' games.
        press("Corpo/btnAvancar");
        EXPECT_FALSE(d->press(c("Corpo/btnAvancar")));
        ASSERT_TRUE(d->run_until_scene(m().simula, 5));
        return;
    }
    EXPECT_TRUE(jogo->jogo.Aberto());
    EXPECT_TRUE(jogo->jogo.Joga(kClube));
    press("Corpo/btnAvancar");
    d->seconds(0.6);
    EXPECT_EQ(d->text(c("panelNextGame/Card/Conteudo/txtMDT")), jogo->mandante->nome_abrev);
    foto("next_game");
    press("panelNextGame/Card/Conteudo/btnJogar");
    EXPECT_FALSE(d->press(c("panelNextGame/Card/Conteudo/btnJogar"))) << "a second press finds the way out taken";
    ASSERT_TRUE(d->run_until_scene(m().escalacao, 5));
    EXPECT_EQ(data::Dados_Jogo::tipo, m().tipo);
    EXPECT_EQ(data::Dados_Jogo::jogo_id, jogo->jogo.jogo_id);
    ASSERT_TRUE(data::Dados_Jogo::mandante && data::Dados_Jogo::visitante);
    EXPECT_EQ(data::Dados_Jogo::mandante->clube_ID, jogo->jogo.mandt_id);
    EXPECT_EQ(data::Dados_Jogo::casaFora, jogo->jogo.mandt_id == kClube ? 1 : 2);
    EXPECT_EQ(data::Dados_Jogo::estadio, jogo->mandante->estadio_ID);
}

TEST_P(CenaHub, LeavingWithAutosaveOffAsksFirstAndEmptiesTheContainer) {
    abrir();
    press("Header/btnSair");
    d->seconds(0.6);
    ASSERT_TRUE(d->find(c("panelSair"))->active_in_hierarchy()) << "with autosave off the hub asks before leaving";
    EXPECT_EQ(d->scene(), m().menu);
    press("panelSair/Card/Conteudo/btnSairSemSalvar");
    ASSERT_TRUE(d->run_until_scene("Main_Menu", 5));
    EXPECT_FALSE(hubs::Registro_Do_Usuario(m())) << "the mode's container is emptied";
}

// The club card of the three modes: a two-colour club shows its colours at both ends with
// the middle swatch empty, a three-colour club all three in order, a code outside the table
// nothing; the founding date and city lines read key and value.
class CartaoClube : public penalti::testing::Hub_Test {};

TEST_P(CartaoClube, SwatchesByTheThirdColourAndTheFoundingAndCityLines) {
    const engine::Color vazio{0, 0, 0, 0};
    const auto cor = hubs::Office_Hub::TranslateCor;
    struct Caso {
        int cor1, cor2, cor3;
        std::array<engine::Color, 3> esperado;
    } casos[] = {
        {3, 2, 0, {cor(3), vazio, cor(2)}},
        {4, 6, 1, {cor(4), cor(6), cor(1)}},
        {1, 13, 0, {cor(1), vazio, vazio}},
    };
    for (const auto& k : casos) {
        penalti::testing::montar_hub(m());
        auto clube = hubs::Registro_Do_Usuario(m());
        ASSERT_TRUE(clube);
        clube->cor1 = k.cor1, clube->cor2 = k.cor2, clube->cor3 = k.cor3;
        abrir(false);
        press("Corpo/btnOffice");
        auto* o = engine::app().find_object_of_type<hubs::Office_Hub>();
        ASSERT_NE(o, nullptr);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(o->vistas.of(r()).imgCor[i]->color, k.esperado[size_t(i)])
                << k.cor1 << "/" << k.cor2 << "/" << k.cor3 << " swatch " << i;
        EXPECT_EQ(d->text(c("panelOffice/Card/Conteudo/txtDtFundacao")),
                  engine::tr("Modo.Fundacao") + " " + clube->dtFundacao);
        EXPECT_EQ(d->text(c("panelOffice/Card/Conteudo/txtCidade")), engine::tr("Modo.Cidade") + " " + clube->cidade);
    }
}

// The save button: the saving panel first waits the mode's time (2 s in the league and the
// group stage, 1 s in the cup), then the file is written, and the panel goes 2 s later.
TEST_P(CartaoClube, SaveWritesAfterTheModesFirstWait) {
    abrir();
    const double espera = &m() == &data::Modo_Copa() ? 1.0 : 2.0;
    EXPECT_EQ(hubs::Espera_Antes_De_Salvar(m()), espera);
    const auto arquivo = d->data_dir() / "data" / "MemoryCard" / "saveData.zvt";
    auto conteudo = [&] {
        std::ifstream f(arquivo, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    const std::string antes = conteudo();
    press("Header/btnSalvar");
    d->seconds(espera - 0.3);
    EXPECT_EQ(conteudo(), antes) << "still in the first wait";
    auto* h = engine::app().find_object_of_type<hubs::Header_Menu>();
    ASSERT_TRUE(h && h->panelSalvando.of(r()));
    EXPECT_TRUE(h->panelSalvando.of(r())->active_self());
    d->seconds(0.6);
    EXPECT_NE(conteudo(), antes) << "written once the first wait is over";
    d->seconds(2.2);
    EXPECT_FALSE(h->panelSalvando.of(r())->active_self());
}

// The next game's stadium picture takes the light of the game's hour: as shot by day, darker
// under the night sky.
TEST_P(CartaoClube, NextGameStadiumByNightIsDarkUnderTheNightSky) {
    for (int horario : {0, 1}) {
        // A draw in which the user's club plays at once (a seeded cup club waits a phase).
        std::optional<hubs::Jogo_Do_Hub> j;
        for (uint64_t semente = 7; semente < 40 && !j; ++semente) {
            penalti::testing::montar_hub(m(), semente);
            j = hubs::Proximo_Jogo_Do_Hub(m());
        }
        ASSERT_TRUE(j);
        auto v = data::Abrir_Competicao(m().competicao);
        for (auto& g : v->Jogos())
            if (g.jogo_id == j->jogo.jogo_id) {
                if (g.jogo_campeonato) g.jogo_campeonato->horario = horario;
                if (g.jogo_copa) g.jogo_copa->horario = horario;
            }
        abrir(false);
        press("Corpo/btnAvancar");
        d->seconds(0.6);
        auto* n = engine::app().find_object_of_type<hubs::NextGame_Hub>();
        const auto& w = n->vistas.of(r());
        EXPECT_EQ(w.imgCeu->sprite, shell::sprite(horario ? "Sprites/Ceu/Noite" : "Sprites/Ceu/Dia")) << horario;
        EXPECT_EQ(w.imgEstadio->color, hubs::Luz_Do_Estadio(horario != 0));
        if (horario) {
            EXPECT_LT(w.imgEstadio->color.r + w.imgEstadio->color.g + w.imgEstadio->color.b, 2.0f)
                << "darker than by day";
            foto("next_game_night");
        }
    }
}

// The panel buttons each hub shows, in their row order, and the kind of tips at its foot:
// what its mode's record declares, and every other hub's button absent.
TEST_P(CenaHub, ShowsThePanelButtonsItsModeDeclares) {
    struct Esperado {
        int tipo;
        std::vector<std::string> botoes;
        int dica;
    };
    const Esperado esperados[] = {
        {data::Tipo_Jogo::copa, {"btnRanking", "btnChaveamento", "btnStats"}, 1},
        {data::Tipo_Jogo::campeonato, {"btnTabela", "btnRanking", "btnRodadas"}, 2},
        {data::Tipo_Jogo::fase_grupos, {"btnTabela", "btnRanking", "btnChaveamento", "btnRodadas"}, 3},
        {data::Tipo_Jogo::temporada,
         {"btnTabela", "btnRanking", "btnCopa", "btnContinental", "btnRodadas", "btnCalendario", "btnTrofeus"},
         4},
    };
    const Esperado* e = nullptr;
    for (const auto& x : esperados)
        if (x.tipo == m().tipo) e = &x;
    ASSERT_NE(e, nullptr);
    abrir();
    auto* corpo = d->find(c("Corpo"));
    ASSERT_NE(corpo, nullptr);
    std::vector<std::string> vistos;
    for (const auto& filho : corpo->children()) {
        const std::string nome(filho->name());
        const bool de_painel = nome != "btnOffice" && nome != "btnFormacao" && nome != "btnAvancar";
        if (nome.starts_with("btn") && de_painel) vistos.push_back(nome);
    }
    EXPECT_EQ(vistos, e->botoes) << m().nome;
    std::vector<int> dicas;
    for (auto* t : engine::app().find_objects_of_type<shell::MenuCopa_Dicas>()) dicas.push_back(t->tipoDica);
    ASSERT_FALSE(dicas.empty());
    for (int k : dicas) EXPECT_EQ(k, e->dica) << m().nome;
}

// The header names the mode's competition as the game shows it, never the stored name with
// its ordering prefix; the club card is the user's club record of that competition.
TEST_P(CenaHub, HeaderNamesTheCompetitionAndTheCardTheUsersClub) {
    abrir();
    const std::string titulo = d->text(c("Header/txtNameCamp"));
    ASSERT_FALSE(titulo.empty()) << m().nome;
    EXPECT_FALSE(titulo[0] >= '0' && titulo[0] <= '9') << titulo;
    auto clube = hubs::Registro_Do_Usuario(m());
    ASSERT_NE(clube, nullptr);
    EXPECT_EQ(clube->clube_ID, kClube);
    EXPECT_EQ(hubs::Clube_Do_Usuario(m()), kClube);
    if (m().hub.temporada) return;  // the season's title follows today's calendar
    auto v = data::Abrir_Competicao(m().competicao);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(titulo, hubs::Nome_Competicao(*v));
    EXPECT_EQ(clube, v->Clube(kClube)) << "the competition's own record";
}

INSTANTIATE_TEST_SUITE_P(Modos, CartaoClube,
                         ::testing::Values(Caso{&data::Modo_Campeonato(), true}, Caso{&data::Modo_Copa(), false},
                                           Caso{&data::Modo_FaseGrupos(), true}),
                         penalti::testing::Nome_Caso_Hub);

INSTANTIATE_TEST_SUITE_P(Modos, CenaHub,
                         ::testing::Values(Caso{&data::Modo_Campeonato(), true}, Caso{&data::Modo_Copa(), true},
                                           Caso{&data::Modo_FaseGrupos(), false}, Caso{&data::Modo_Temporada(), true},
                                           Caso{&data::Modo_Temporada(), false}),
                         [](const auto& i) {
                             std::string n(i.param.modo->nome);
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n + (i.param.retrato ? "_Retrato" : "_Paisagem");
                         });

TEST(CenaHubTemporada, CalendarOpensOnTodayWrapsAndTrophyRoomShowsTheCounts) {
    montar(data::Modo_Temporada());
    DriverOptions o;
    o.scene = "Temporada_Menu";
    Driver d(o);
    d.seconds(1.5);
    ASSERT_TRUE(d.press("Canvas_P/Corpo/btnCalendario"));
    d.seconds(0.6);
    auto* cal = engine::app().find_object_of_type<hubs::CalendarioMenu_Temporada>();
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->iData, 1);
    EXPECT_EQ(d.text("Canvas_P/panelCalendario/Card/Conteudo/txtSemana"), engine::tr("Modo.Semana") + " 1");
    EXPECT_FALSE(hubs::CalendarioMenu_Temporada::Jogos_Da_Data(1).empty());
    // Date 63, the supercup: one row, "Sup-" and the user's country's short name.
    const auto sup = hubs::CalendarioMenu_Temporada::Jogos_Da_Data(63);
    ASSERT_EQ(sup.size(), 1u);
    EXPECT_EQ(sup[0].rotulo,
              engine::utf8_prefix(engine::tr("Modo.Supercopa"), 3) + "-" +
                  data::Temporada_Completa::Supercopa()->supercopa->pais_nome);
    EXPECT_EQ(sup[0].placar_mandt, "") << "not played yet: no score";
    ASSERT_TRUE(d.press("Canvas_P/panelCalendario/Card/Conteudo/btnBack"));
    EXPECT_EQ(cal->iData, 64) << "back from the first date wraps to the last";
    ASSERT_TRUE(d.press("Canvas_P/panelCalendario/Card/Conteudo/btnNext"));
    EXPECT_EQ(cal->iData, 1);
    if (const char* dir = std::getenv("PENALTI_SCREENSHOTS")) {
        d.seconds(1);
        engine::render_screenshot(d.engine(), std::string(dir) + "/hub_season_calendar_portrait.png");
    }
    ASSERT_TRUE(d.press("Canvas_P/panelCalendario/Card/Conteudo/btnFechar"));
    d.seconds(0.7);

    ASSERT_TRUE(d.press("Canvas_P/Corpo/btnTrofeus"));
    d.seconds(2.5);
    auto* sala = engine::app().find_object_of_type<hubs::Panel_TrophyRoom_Temporada>();
    ASSERT_NE(sala, nullptr);
    const auto& v = sala->vistas.portrait;
    ASSERT_TRUE(v.panel_Trophy->active_in_hierarchy());
    // A trophy never won is a silhouette without a number; a won one shows its count.
    for (const auto* s : {&v.ligaA, &v.copa, &v.supercopa, &v.liberta, &v.sula, &v.recopa}) {
        if (s->titulos->object().active_self()) EXPECT_GT(std::stoi(s->titulos->text), 0);
        else EXPECT_EQ(s->trofeu->color.a, 1.f);
    }
    if (const char* dir = std::getenv("PENALTI_SCREENSHOTS")) {
        d.seconds(1);
        engine::render_screenshot(d.engine(), std::string(dir) + "/hub_season_trophy_room_portrait.png");
    }
}

TEST(CenaHubTemporada, AHubOpenedWithoutACompetitionShowsNothingAndTurnsAdvanceOff) {
    DriverOptions o;
    o.scene = "Campeonato_Menu";
    Driver d(o);
    d.seconds(1.5);
    EXPECT_FALSE(d.press("Canvas_P/Corpo/btnAvancar")) << "an empty container has nothing to advance";
    EXPECT_TRUE(d.log().contains("club card is empty"));
}

}  // namespace

namespace {

// Simulating the user's game from the panel comes back to the hub with that game decided.
TEST(CenaHubLiga, SimulateMyGameReturnsWithItDecidedAndKitsFollowTheHomeRule) {
    montar(data::Modo_Campeonato());
    DriverOptions o;
    o.scene = "Campeonato_Menu";
    Driver d(o);
    d.seconds(1.5);
    auto* next = engine::app().find_object_of_type<hubs::NextGame_Hub>();
    ASSERT_TRUE(next && next->jogo);
    const int id = next->jogo->jogo.jogo_id;
    const bool em_casa = next->jogo->mandante->clube_ID == kClube;
    ASSERT_TRUE(d.press("Canvas_P/Corpo/btnAvancar"));
    d.seconds(0.6);
    // The kit buttons answer only when the user's club plays at home, and never leave one colour on both sides.
    EXPECT_EQ(d.press("Canvas_P/panelNextGame/Card/Conteudo/btnKitCasa"), em_casa);
    d.frames(1);
    const auto& j = *next->jogo;
    EXPECT_FALSE(preparation::Kits_Colidem(*j.mandante, *j.visitante, next->kits));
    ASSERT_TRUE(d.press("Canvas_P/panelNextGame/Card/Conteudo/btnSimular"));
    ASSERT_TRUE(d.run_until_scene("SimulaPartidasCampeonato", 5));
    ASSERT_TRUE(d.run_until_scene("Campeonato_Menu", 20));
    bool decidido = false;
    for (const auto& g : data::Campeonato_Completo::jogos)
        if (g->jogo_id == id) decidido = g->vencedor != 0;
    EXPECT_TRUE(decidido);
    d.seconds(1.5);
    auto* outro = engine::app().find_object_of_type<hubs::NextGame_Hub>();
    ASSERT_TRUE(outro && outro->jogo);
    EXPECT_NE(outro->jogo->jogo.jogo_id, id) << "a decided game is never offered again";
}

// The season moves on date by date from its hub: each advance plays the date and comes back.
TEST(CenaHubTemporada, AdvanceMovesTheSeasonOnDateByDate) {
    montar(data::Modo_Temporada());
    DriverOptions o;
    o.scene = "Temporada_Menu";
    Driver d(o);
    for (int passo = 0; passo < 4; ++passo) {
        ASSERT_TRUE(d.run_until_scene("Temporada_Menu", 20));
        d.seconds(1.5);
        const int hoje = data::Temporada_Completa::temporada->data_atual;
        auto* next = engine::app().find_object_of_type<hubs::NextGame_Hub>();
        ASSERT_NE(next, nullptr);
        if (next->jogo) {
            EXPECT_TRUE(next->jogo->jogo.Aberto());
            ASSERT_TRUE(d.press("Canvas_P/Corpo/btnAvancar"));
            d.seconds(0.6);
            ASSERT_TRUE(d.press("Canvas_P/panelNextGame/Card/Conteudo/btnSimular"));
        } else {
            ASSERT_TRUE(d.press("Canvas_P/Corpo/btnAvancar"));
        }
        ASSERT_TRUE(d.run_until_scene("SimulaPartidasTemporada", 5));
        ASSERT_TRUE(d.run_until([&] { return data::Temporada_Completa::temporada->data_atual == hoje + 1; }, 20));
    }
}

}  // namespace
