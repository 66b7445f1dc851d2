// Each competition mode from a fresh build to its very end, every game simulated from the
// real hub as a user who never plays a match: the advance button, the next-game panel's
// simulate, the simulation scene and back, until the hub turns the advance button off.
// Then no game may be left open, and the button stays dead. Several draws of the fixtures:
// a league whose title is settled rounds before the end still plays its last rounds.
#include <gtest/gtest.h>

#include "builders/cenas/cena_fim_temporada.hpp"
#include "data/competicao/calendario.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "data/competicao/vista_competicao.hpp"
#include "engine/localization.hpp"
#include "hubs/cenas/hub_componentes.hpp"
#include "hubs/hub/campeao.hpp"
#include "montar_hub.hpp"
#include "support/estado_jogo.hpp"

namespace {

using penalti::testing::Driver;
using penalti::testing::DriverOptions;

struct Caso_Fim {
    const data::Modo_Jogo* modo;
    uint64_t semente;
    // A league whose leader won every game of all but its last three rounds: the title is
    // settled long before the fixtures are played out.
    bool titulo_cedo = false;
};

std::string Nome_Caso_Fim(const ::testing::TestParamInfo<Caso_Fim>& i) {
    return std::string(i.param.modo->menu) + "_Semente" + std::to_string(i.param.semente) +
        (i.param.titulo_cedo ? "_TituloCedo" : "");
}

void decidir_titulo_cedo() {
    auto v = data::Abrir_Competicao(data::Competicao::Campeonato);
    ASSERT_TRUE(v);
    const int ultima = data::Campeonato_Completo::rodadas.back()->rodada_id;
    const int lider = v->Usuario_ID();
    for (const auto& j : v->Jogos()) {
        if (j.rodada_id > ultima - 3) continue;
        const bool mandante = j.vist_id != lider;
        v->Escrever_Resultado(j.jogo_id, mandante ? 5 : 3, mandante ? 3 : 5,
                              mandante ? data::Vencedor_Jogo::mandante : data::Vencedor_Jogo::visitante);
    }
    ASSERT_TRUE(v->Decidida()) << "the fixture must settle the title early";
    ASSERT_EQ(v->Campeao_ID(), lider);
}

class ModoAteOFim : public ::testing::TestWithParam<Caso_Fim> {
protected:
    const data::Modo_Jogo& m() const { return *GetParam().modo; }
    void abrir() {
        penalti::testing::montar_hub(m(), GetParam().semente);
        if (GetParam().titulo_cedo) decidir_titulo_cedo();
        DriverOptions o;
        o.scene = std::string(m().menu);
        o.seed = GetParam().semente;
        d = std::make_unique<Driver>(o);
        d->seconds(1.5);
    }
    hubs::NextGame_Hub* next() { return engine::app().find_object_of_type<hubs::NextGame_Hub>(); }
    bool avanco_ligado() { return next() && next()->vistas.portrait.btnAvancar->interactable_self(); }
    void press(const std::string& p) {
        ASSERT_TRUE(d->run_until([&] { return d->press("Canvas_P/" + p); }, 5)) << p;
        d->frames(2);
    }
    // Knocked out, as a player sees it: a knockout game lost, or after the groups a place
    // below the first two of the user's group.
    bool usuario_fora() {
        auto v = data::Abrir_Competicao(m().competicao);
        const int u = v->Usuario_ID();
        for (const auto& j : v->Jogos())
            if (j.grupo_id == 0 && j.Joga(u) && j.vencedor != data::Vencedor_Jogo::nao_decidido && j.Vencedor_ID() != u)
                return true;
        if (!v->Grupos()) return false;
        for (const auto& j : v->Jogos())
            if (j.grupo_id != 0 && j.vencedor == data::Vencedor_Jogo::nao_decidido) return false;
        const auto t = v->Grupo_Usuario()->Tabela();
        return t.size() < 2 || (t[0].clube_id != u && t[1].clube_id != u);
    }
    // The advance button says why it simulates without the user: a bye or the user's club out.
    void conferir_rotulo() {
        const std::string rotulo = d->text("Canvas_P/Corpo/btnAvancar/Text");
        if (next()->jogo || m().competicao == data::Competicao::Campeonato) {
            EXPECT_EQ(rotulo, engine::tr("Modo.ProximoJogo"));
        } else if (usuario_fora()) {
            EXPECT_EQ(rotulo, engine::tr("Modo.AvancarEliminado"));
            if (vistos_fora++ == 0) foto("knocked_out");
        } else {
            EXPECT_EQ(rotulo, engine::tr("Modo.AvancarFolga"));
            if (vistos_folga++ == 0) foto("bye");
        }
    }
    int vistos_fora = 0, vistos_folga = 0;
    // With PENALTI_SCREENSHOTS set, the hub as it stands into that folder.
    void foto(const std::string& nome) {
        const char* dir = std::getenv("PENALTI_SCREENSHOTS");
        if (!dir) return;
        engine::render_screenshot(d->engine(),
                                  std::string(dir) + "/hub_" + std::to_string(m().tipo) + "_" + nome + ".png");
    }
    // One press of the advance button as a user who simulates: the panel's simulate when it
    // opens on the user's game, else straight to the simulation scene; then back to the hub.
    void simular_uma_vez() {
        conferir_rotulo();
        const bool tem_jogo = next()->jogo.has_value();
        press("Corpo/btnAvancar");
        d->seconds(0.6);
        if (tem_jogo) press("panelNextGame/Card/Conteudo/btnSimular");
        ASSERT_TRUE(d->run_until_scene(m().simula, 10));
        ASSERT_TRUE(d->run_until_scene(m().menu, 60));
        d->seconds(1.5);
    }
    std::unique_ptr<Driver> d;
};

TEST_P(ModoAteOFim, EveryGameIsDecidedBeforeTheAdvanceButtonGoesDead) {
    abrir();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(avanco_ligado());
    int voltas = 0;
    for (; voltas < 150 && avanco_ligado(); ++voltas) {
        simular_uma_vez();
        if (HasFatalFailure()) return;
    }
    ASSERT_FALSE(avanco_ligado()) << "the competition never ended";

    auto v = data::Abrir_Competicao(m().competicao);
    ASSERT_TRUE(v);
    int abertos = 0;
    for (const auto& j : v->Jogos()) abertos += j.vencedor == data::Vencedor_Jogo::nao_decidido;
    EXPECT_EQ(abertos, 0) << "games left open after " << voltas << " presses";
    EXPECT_TRUE(v->Decidida());
    EXPECT_FALSE(next()->jogo) << "no next game once everything is played";
    // A club out of a knockout competition before its final was told so on the visits after.
    if (m().competicao != data::Competicao::Campeonato && usuario_fora() &&
        !v->Jogo_Decisivo()->Joga(v->Usuario_ID())) {
        EXPECT_GT(vistos_fora, 0);
    }
    // Every club of a league played its whole fixture list.
    for (const auto& linha : v->Tabela()) EXPECT_EQ(linha.jogos, 2 * (int(v->Clubes().size()) - 1)) << linha.clube_id;
    // The hub shows the champion, and the dead button leads nowhere.
    auto c = hubs::Campeao_Do_Hub(m());
    ASSERT_TRUE(c && c->clube);
    EXPECT_NE(d->text("Canvas_P/Corpo/News/Caixa/Faixa/txtNews").find(c->clube->nome), std::string::npos);
    d->press("Canvas_P/Corpo/btnAvancar");
    d->seconds(3);
    EXPECT_EQ(d->scene(), m().menu);
}

INSTANTIATE_TEST_SUITE_P(Modos, ModoAteOFim,
                         ::testing::Values(Caso_Fim{&data::Modo_Campeonato(), 4}, Caso_Fim{&data::Modo_Campeonato(), 5},
                                           Caso_Fim{&data::Modo_Campeonato(), 9},
                                           Caso_Fim{&data::Modo_Campeonato(), 42},
                                           Caso_Fim{&data::Modo_Campeonato(), 7, true}, Caso_Fim{&data::Modo_Copa(), 5},
                                           Caso_Fim{&data::Modo_Copa(), 23}, Caso_Fim{&data::Modo_FaseGrupos(), 5},
                                           Caso_Fim{&data::Modo_FaseGrupos(), 23}),
                         Nome_Caso_Fim);

// The season from its first date to the end-of-season scene, every game of the user's
// simulated from the hub: the advance button leads there once the last date is played; every
// final and league game is decided, so Next season is on; the user's league page says where
// the user's club finished; Next season opens the hub on the first date of the next year.
TEST(TemporadaAteOFim, EveryDateSimulatedThroughTheEndOfSeasonIntoTheNextYear) {
    using data::Temporada_Completa;
    const auto& m = data::Modo_Temporada();
    penalti::testing::montar_hub(m, 11);
    DriverOptions o;
    o.scene = std::string(m.menu);
    o.seed = 11;
    Driver d(o);
    d.seconds(1.5);
    const int ano = Temporada_Completa::temporada->ano_atual;
    auto press = [&](const std::string& p) {
        ASSERT_TRUE(d.run_until([&] { return d.press("Canvas_P/" + p); }, 5)) << p;
        d.frames(2);
    };
    int datas = 0;
    while (d.scene() == m.menu && datas < 120) {
        auto* next = engine::app().find_object_of_type<hubs::NextGame_Hub>();
        ASSERT_TRUE(next && next->vistas.portrait.btnAvancar->interactable_self())
            << "date " << Temporada_Completa::temporada->data_atual;
        const bool tem_jogo = next->jogo.has_value();
        press("Corpo/btnAvancar");
        d.seconds(0.6);
        if (tem_jogo) press("panelNextGame/Card/Conteudo/btnSimular");
        ASSERT_TRUE(d.run_until([&] { return d.scene() != m.menu; }, 10));
        ASSERT_TRUE(d.run_until([&] { return d.scene() == m.menu || d.scene() == m.fim; }, 60)) << d.scene();
        d.seconds(1.5);
        ++datas;
    }
    ASSERT_EQ(d.scene(), m.fim) << "after " << datas << " presses";
    EXPECT_TRUE(data::Temporada_Encerrada());
    for (const auto& c : Temporada_Completa::campeonatos)
        for (const auto& j : c->jogos)
            EXPECT_NE(j->vencedor, data::Vencedor_Jogo::nao_decidido) << "league " << c->campeonato->campeonato_id;

    auto* fim = engine::app().find_object_of_type<builders::Fim_Temporada>();
    ASSERT_NE(fim, nullptr);
    const auto& v = fim->vistas.portrait;
    EXPECT_TRUE(v.btnAvanca->interactable_self()) << "every final decided";
    // The page it opens on is the user's league, with the user's final place.
    auto liga = data::Vista(Temporada_Completa::Campeonato());
    const auto tabela = liga->Tabela();
    int lugar = 0;
    for (std::size_t i = 0; i < tabela.size(); ++i)
        if (tabela[i].clube_id == Temporada_Completa::temporada->clube_id) lugar = int(i) + 1;
    ASSERT_GT(lugar, 0);
    std::string abrev;
    for (const auto& c : Temporada_Completa::clubes)
        if (c->clube_ID == Temporada_Completa::temporada->clube_id) abrev = c->nome_abrev;
    const std::string posicao = d.text("Canvas_P/Card/txtPosicao");
    EXPECT_NE(posicao.find(abrev), std::string::npos) << posicao;
    EXPECT_NE(posicao.find(std::to_string(lugar)), std::string::npos) << posicao;
    EXPECT_NE(posicao.find(std::to_string(tabela.size())), std::string::npos) << posicao;
    if (const char* dir = std::getenv("PENALTI_SCREENSHOTS")) {
        d.seconds(1);
        engine::render_screenshot(d.engine(), std::string(dir) + "/season_end_users_place.png");
    }
    // Another league's page names no place of the user's.
    press("Card/Btn_NextTrofeu");
    EXPECT_EQ(d.text("Canvas_P/Card/txtPosicao"), "");
    press("Card/Btn_BackTrofeu");
    EXPECT_EQ(d.text("Canvas_P/Card/txtPosicao"), posicao);

    press("Btn_Avanca");
    ASSERT_TRUE(d.run_until_scene(m.menu, 30));
    EXPECT_EQ(Temporada_Completa::temporada->ano_atual, ano + 1);
    EXPECT_EQ(Temporada_Completa::temporada->data_atual, 1);
}

}  // namespace
