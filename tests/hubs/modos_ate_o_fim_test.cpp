// Each competition mode from a fresh build to its very end, every game simulated from the
// real hub as a user who never plays a match: the advance button, the next-game panel's
// simulate, the simulation scene and back, until the hub turns the advance button off.
// Then no game may be left open, and the button stays dead. Several draws of the fixtures:
// a league whose title is settled rounds before the end still plays its last rounds.
#include <gtest/gtest.h>

#include "data/competicao/calendario.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "data/competicao/vista_competicao.hpp"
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
    // One press of the advance button as a user who simulates: the panel's simulate when it
    // opens on the user's game, else straight to the simulation scene; then back to the hub.
    void simular_uma_vez() {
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

}  // namespace
