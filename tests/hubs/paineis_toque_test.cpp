// The hubs' panels as a player meets them, with real taps at the widgets' places: every
// panel opens in front of the hub and takes the presses while it is open, its list rows
// read on it (contrast 4.5:1 or more), Escape closes
// the top panel alone (and leaves the hub only when none is open), and a tap right after
// a Close, during a fade or twice in a row acts once.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "data/modo_jogo.hpp"
#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "hubs/cenas/hub_componentes.hpp"
#include "hubs/montar_hub.hpp"
#include "shell/tela/contraste.hpp"
#include "shell/tela/paineis.hpp"
#include "shell/ui/fade_canvas.hpp"
#include "support/driver.hpp"

namespace {

using penalti::testing::Caso_Hub;

// The buttons inside a panel that open a screen of their own.
const std::set<std::string> kAbremTelas = {"btnDicas",    "btnChaveamento", "btnGrupos",
                                           "btnPartidas", "btnRankingFG",   "btnRankingCopa"};

class PaineisToque : public penalti::testing::Hub_Test {
protected:
    engine::Vec2 centro(engine::GameObject& o) {
        const auto& r = engine::rect_of(o).rect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    static bool dentro_de(const engine::GameObject* o, const engine::GameObject& pai) {
        for (; o; o = o->parent())
            if (o == &pai) return true;
        return false;
    }
    // What a tap at p would press, or the graphic it lands on.
    engine::GameObject* alvo(engine::Vec2 p) {
        auto* ui = engine::UiSystem::of(d->engine());
        ui->layout(d->engine());
        if (auto* o = ui->press_receiver(p)) return o;
        auto* g = ui->hit_test(p);
        return g ? &g->object() : nullptr;
    }
    // The kit's panels open on the shown copy, in drawing order.
    std::vector<engine::GameObject*> abertos() {
        std::vector<engine::GameObject*> v;
        for (auto* p : d->engine().find_objects_of_type<shell::Painel_Tela>())
            if (!p->fechando && p->object().active_in_hierarchy()) v.push_back(&p->object());
        return v;
    }
    // Taps the button as a finger would: it must be the one under the finger.
    void tocar(engine::GameObject& botao) {
        const auto p = centro(botao);
        ASSERT_EQ(alvo(p), &botao) << botao.name() << " is covered";
        d->tap(p);
    }
    // Taps an opener and returns the panel that opened on top of the others.
    engine::GameObject* abrir_com(engine::GameObject& botao) {
        const auto antes = abertos();
        tocar(botao);
        engine::GameObject* novo = nullptr;
        d->run_until(
            [&] {
                auto agora = abertos();
                if (agora.size() > antes.size()) novo = agora.back();
                return novo != nullptr;
            },
            3);
        d->seconds(0.6);  // past an In state
        sem_fade();
        return novo;
    }
    // The back key waits for the end of a fade.
    void sem_fade() {
        d->run_until(
            [] {
                auto* f = shell::Fade_Canvas::instance();
                return !f || !f->panelFade || !f->panelFade->active_in_hierarchy();
            },
            4);
        d->frames(1);
    }
    // In front: the opener's place and the panel's own middle land in the panel.
    void na_frente(engine::GameObject& painel, engine::GameObject& abridor, const std::string& quem) {
        EXPECT_EQ(abertos().back(), &painel) << quem << ": not the top panel";
        EXPECT_TRUE(dentro_de(alvo(centro(abridor)), painel)) << quem << ": a tap where its button was reaches the hub";
        EXPECT_TRUE(dentro_de(alvo(centro(painel.child(0) ? *painel.child(0) : painel)), painel))
            << quem << ": covered";
    }
    // Every row text of the panel's lists against what it is drawn on (the plain-colour
    // images from the panel down to it, over black): 4.5:1 at least.
    void linhas_legiveis(engine::GameObject& painel, const std::string& quem) {
        std::vector<engine::ScrollView*> listas;
        painel.collect_in_children(listas);
        for (auto* l : listas) {
            auto* conteudo = l->content.get();
            if (!conteudo) continue;
            std::vector<engine::Text*> textos;
            conteudo->object().collect_in_children(textos);
            for (auto* t : textos) {
                if (t->text.find_first_not_of(' ') == std::string::npos) continue;
                std::vector<engine::GameObject*> cadeia;
                for (auto* o = &t->object(); o; o = o->parent()) {
                    cadeia.push_back(o);
                    if (o == &painel) break;
                }
                engine::Color fundo = engine::Color::black();
                for (auto it = cadeia.rbegin(); it != cadeia.rend(); ++it)
                    if (auto* i = (*it)->get<engine::UiImage>(); i && !i->sprite && i->enabled())
                        fundo = shell::sobre(i->color, fundo);
                const float k = shell::contraste(shell::sobre(t->color, fundo), fundo);
                EXPECT_GE(k, shell::contraste_minimo) << quem << ": \"" << t->text << "\" reads at " << k << ":1";
                ++linhas_vistas;
            }
        }
    }
    int linhas_vistas = 0;
    std::vector<engine::GameObject*> botoes_de(engine::GameObject& raiz) {
        std::vector<engine::Button*> bs;
        raiz.collect_in_children(bs);
        std::vector<engine::GameObject*> v;
        for (auto* b : bs)
            if (b->interactable()) v.push_back(&b->object());
        return v;
    }
    // Escape closes the top panel only: the one below stays, the hub stays.
    void escape_fecha(engine::GameObject& painel, engine::GameObject* abaixo, const std::string& quem) {
        d->back_key();
        d->seconds(1.2);
        EXPECT_FALSE(painel.active_in_hierarchy()) << quem << ": Escape left it open";
        sem_fade();
        if (abaixo) {
            EXPECT_TRUE(abaixo->active_in_hierarchy()) << quem << ": Escape closed the panel below too";
        }
        EXPECT_EQ(d->scene(), m().menu) << quem << ": Escape left the hub";
    }
};

TEST_P(PaineisToque, EveryPanelOpensInFrontTakesThePressesAndEscapeClosesItAlone) {
    abrir();
    auto* corpo = d->find(c("Corpo"));
    ASSERT_NE(corpo, nullptr);
    std::vector<engine::GameObject*> abridores = {d->find(c("Header/btnOpcoes")), d->find(c("Header/btnSair"))};
    for (auto* b : botoes_de(*corpo)) {
        const std::string n = b->name();
        if (n == "btnFormacao") continue;                                    // leaves for the line-up
        if (n == "btnAvancar" && !hubs::Proximo_Jogo_Do_Hub(m())) continue;  // simulates the round
        abridores.push_back(b);
    }
    int paineis = 0;
    bool legenda = false;
    for (auto* abridor : abridores) {
        ASSERT_NE(abridor, nullptr);
        const std::string quem = abridor->name();
        auto* painel = abrir_com(*abridor);
        ASSERT_NE(painel, nullptr) << quem << " opened no panel";
        ++paineis;
        na_frente(*painel, *abridor, quem);
        linhas_legiveis(*painel, quem);
        if (painel->name() == "panelTabela" && d->find(c("panelTabela/Card/Conteudo/Legenda"))) {
            legenda = true;
            EXPECT_EQ(d->text(c("panelTabela/Card/Conteudo/Legenda/Vermelho/Texto")), engine::tr("Modo.Rebaixamento"));
        }
        // Its own screens open over it, and Escape closes them one at a time.
        for (auto* dentro : botoes_de(*painel)) {
            if (!kAbremTelas.count(dentro->name())) continue;
            const std::string sub = quem + "/" + dentro->name();
            auto* tela = abrir_com(*dentro);
            ASSERT_NE(tela, nullptr) << sub << " opened no screen";
            ++paineis;
            na_frente(*tela, *dentro, sub);
            linhas_legiveis(*tela, sub);
            escape_fecha(*tela, painel, sub);
        }
        escape_fecha(*painel, nullptr, quem);
    }
    EXPECT_GE(paineis, 5);
    // The saving notice shows in front of the hub while the save runs, then goes.
    auto* salvar = d->find(c("Header/btnSalvar"));
    tocar(*salvar);
    d->seconds(0.5);
    auto* salvando = d->find(c("panelSalvando"));
    ASSERT_TRUE(salvando && salvando->active_in_hierarchy()) << "the save shows nothing";
    EXPECT_TRUE(dentro_de(alvo(centro(*salvando->child(0))), *salvando)) << "the saving notice is behind the hub";
    d->seconds(4.5);
    EXPECT_FALSE(salvando->active_in_hierarchy());
    EXPECT_GE(linhas_vistas, 40) << "the standings and fixtures were read";
    EXPECT_EQ(legenda, &m() == &data::Modo_Temporada()) << "the season's standings say what their colours mean";
    // With no panel open, Escape is the exit: it asks first, as the exit button does.
    d->back_key();
    d->seconds(0.6);
    ASSERT_TRUE(d->find(c("panelSair"))->active_in_hierarchy());
    EXPECT_EQ(d->scene(), m().menu);
}

INSTANTIATE_TEST_SUITE_P(Hubs, PaineisToque, penalti::testing::Todos_Os_Hubs(), penalti::testing::Nome_Caso_Hub);

// Taps that used to do nothing: right after a Close, during the fade back from a large
// panel, and the second of a double tap.
class ToquesNaHora : public PaineisToque {};

TEST_P(ToquesNaHora, ATapOnAShownButtonActsOnceAlways) {
    abrir();
    auto* office = d->find(c("Corpo/btnOffice"));
    ASSERT_NE(office, nullptr);
    // Right after Close, while the card still shrinks away, the hub takes the tap.
    auto* card = abrir_com(*office);
    ASSERT_NE(card, nullptr);
    tocar(*d->find(c("panelOffice/Card/Conteudo/btnFechar")));
    d->frames(3);
    tocar(*office);
    d->seconds(1);
    EXPECT_TRUE(card->active_in_hierarchy()) << "the tap right after Close was swallowed";
    // A double tap on Close then a quick reopen: the card stays open.
    auto* fechar = d->find(c("panelOffice/Card/Conteudo/btnFechar"));
    tocar(*fechar);
    d->frames(1);
    d->tap(centro(*fechar));
    d->frames(2);
    tocar(*office);
    d->seconds(1);
    EXPECT_TRUE(card->active_in_hierarchy()) << "an earlier Close shut the card opened again";
    d->back_key();
    d->seconds(1);

    // A large panel that opens behind the scene's fade: a tap while the hub fades back in acts.
    const char* grande = &m() == &data::Modo_Campeonato() ? "Corpo/btnRodadas"
        : &m() == &data::Modo_Temporada()                 ? "Corpo/btnTrofeus"
                                                          : "Corpo/btnChaveamento";
    auto* abridor = d->find(c(grande));
    ASSERT_NE(abridor, nullptr);
    auto* painel = abrir_com(*abridor);
    ASSERT_NE(painel, nullptr);
    d->back_key();
    ASSERT_TRUE(d->run_until([&] { return !painel->active_in_hierarchy(); }, 3));
    // Tap while the hub fades back in (a panel that opens in the hub has no fade: tap at once).
    if (auto* f = shell::Fade_Canvas::instance(); f && f->panelFade)
        d->run_until(
            [&] {
                auto* a = f->panelFade->get<engine::Animator>();
                return f->panelFade->active_in_hierarchy() && a && a->is_in_state("CanvasFadeIn");
            },
            3);
    d->frames(5);
    tocar(*abridor);
    ASSERT_TRUE(d->run_until([&] { return painel->active_in_hierarchy(); }, 4))
        << "the tap during the fade-in was lost";
    d->seconds(0.6);
    sem_fade();

    // A double tap on an opener opens it once, and one Escape closes it.
    d->back_key();
    d->seconds(3);
    ASSERT_FALSE(painel->active_in_hierarchy());
    tocar(*abridor);
    d->frames(1);
    d->tap(centro(*abridor));
    d->seconds(0.6);
    sem_fade();
    EXPECT_TRUE(painel->active_in_hierarchy());
    d->back_key();
    d->seconds(3);
    EXPECT_FALSE(painel->active_in_hierarchy()) << "the second tap of the double tap opened it again";
    EXPECT_EQ(d->scene(), m().menu);
}

INSTANTIATE_TEST_SUITE_P(Hubs, ToquesNaHora,
                         ::testing::Values(Caso_Hub{&data::Modo_Copa(), true},
                                           Caso_Hub{&data::Modo_Campeonato(), false},
                                           Caso_Hub{&data::Modo_FaseGrupos(), true},
                                           Caso_Hub{&data::Modo_Temporada(), true}),
                         penalti::testing::Nome_Caso_Hub);

}  // namespace
