// The screen kit: number texts, list rows, the scene frame, the scene-change lock, the
// panel states, the effects hook and the back key, each through a scene where it acts.
#include <array>
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input.hpp"
#include "engine/screen.hpp"
#include "engine/ui/rect_transform.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/tela/kit.hpp"
#include "shell/ui/botao_voltar.hpp"
#include "support/driver.hpp"

using namespace shell;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {

// Builds driver options whose scene `nome` is made by `b`. Both are captured by value because
// `setup` runs after this function has returned. The two empty scenes give the tests somewhere to
// go: leaving a screen can then be observed as arriving in `Destino_A` or `Destino_B`.
DriverOptions com_cena(std::string nome, engine::SceneBuilder b) {
    DriverOptions o;
    o.setup = [nome, b](engine::Engine& e) {
        e.scenes().add(nome, b);
        e.scenes().add("Destino_A", [](engine::Scene&) {});
        e.scenes().add("Destino_B", [](engine::Scene&) {});
    };
    o.scene = nome;
    return o;
}

// A screen controller with a lock and a source it makes at start, as list rows do.
class Tela_Teste : public engine::Component {
public:
    Trava_Cena saida;
    engine::AudioSource* fonte_de_start = nullptr;
    int voltas = 0;
    // The source is made here and not in the scene builder, so it does not exist yet while the
    // scene is being built; the effects test depends on that.
    void start() override { fonte_de_start = &object().create_child("Linha").add<engine::AudioSource>(); }
};

}  // namespace

TEST(TelaKit, NumberTextsPadToTheirWidth) {
    // Padding goes on the left and nothing is cut: 123 in width 2 stays "123". The minus sign
    // counts towards the width, so -4 in width 4 gets two spaces, not three.
    struct Caso {
        int valor, casas;
        const char* esperado;
    } casos[] = {{7, 2, " 7"}, {12, 2, "12"}, {123, 2, "123"}, {0, 3, "  0"}, {-4, 4, "  -4"}, {5, 0, "5"}};
    for (auto c : casos) EXPECT_EQ(FormataValor(c.valor, c.casas), c.esperado) << c.valor << "/" << c.casas;

    // With no width given both sides pad to two places, home on the left and away on the right, so
    // a 3 to 9 score keeps its digits next to the middle: " 3" and "9 ".
    struct Placar {
        int valor;
        const char *casa, *fora;
    } placares[] = {{0, " 0", "0 "}, {3, " 3", "3 "}, {9, " 9", "9 "}, {10, "10", "10"}, {27, "27", "27"}};
    for (auto p : placares) {
        EXPECT_EQ(FormataValor(p.valor), p.casa);
        EXPECT_EQ(FormataValorFora(p.valor), p.fora);
    }

    // Each number column has its own width: 9 becomes "  9" in the three-wide seventh text and 11
    // becomes "  11" in the four-wide last one, which leaves room for a sign, as in " -25" below.
    auto linha = Linha_Tabela(3, "ABC", 25, 11, 8, 20, 9, 11);
    std::array<std::string, 8> esperado = {" 3", "ABC", " 25", "11", " 8", " 20", "  9", "  11"};
    EXPECT_EQ(linha, esperado);
    EXPECT_EQ(Linha_Tabela(1, "X", 100, 38, 30, 95, 120, -25)[7], " -25");
}

// A list as a hub builds one: rows from its column table under a header on the same
// edges, scrolling over every row, cleared back to its top; and a list of widget rows.
TEST(TelaKit, ListRowsFollowTheirColumnsScrollOverEveryRowAndClearBackToTheTop) {
    using engine::HAlign;
    // The second column gives only its edges and the third leaves out its colour, so the cases
    // below also pin the defaults: centred and white.
    const Formato_Linha formato{
        .colunas = {{0, 0.2f, HAlign::Right, paleta::dourado}, {0.2f, 0.5f}, {0.5f, 1, HAlign::Left}},
        .altura = 50,
        .fonte = 32};
    Lista_Linhas* lista = nullptr;
    Lista_Linhas* botoes = nullptr;
    engine::GameObject* cabecalho = nullptr;
    // The builder has run by the time the Driver is constructed, which is why the captured
    // pointers can be checked straight after it without stepping a frame.
    Driver d(com_cena("Teste_Lista", [&](engine::Scene& cena) {
        auto& canv = engine::ui::canvas(cena, "Canvas");
        auto& area = engine::ui::node(canv, "Area", engine::ui::Place::at({0.5f, 0.5f}, {0, 0}, {800, 600}));
        cabecalho = &cabecalho_colunas(area, engine::ui::Place::fractions(0, 0.9f, 1, 1), formato,
                                       {"", "Menu.Voltar", "Edit.Fechar"});
        // The list gets nine tenths of a 600-high area, 540, while thirty rows of 50 need at least
        // 1500, so there is something to scroll.
        lista = &lista_linhas(area, "Lista", engine::ui::Place::fractions(0, 0, 1, 0.9f), formato);
        // This format has no columns, only a `montar` that builds the row on the row object
        // itself. The height of 70 set there is what the content height is checked against at the
        // end.
        botoes = &lista_linhas(canv, "Botoes", engine::ui::Place::fractions(0, 0, 0.2f, 0.2f),
                               {.montar = [](engine::GameObject& o) {
                                   engine::rect_of(o).set_size_delta({100, 70});
                                   o.add<engine::Button>();
                               }});
    }));
    ASSERT_TRUE(lista && botoes && cabecalho);
    EXPECT_FALSE(cabecalho->child("H0")) << "an empty key leaves its column untitled";
    ASSERT_TRUE(cabecalho->child("H2"));
    EXPECT_FLOAT_EQ(engine::rect_of(*cabecalho->child("H2")).anchor_min.x, 0.5f) << "titles on the rows' edges";

    // Two texts for three columns: the third column must still get its text object, left empty, or
    // the child count and the third case below would fail.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(lista->adicionar({std::to_string(i), "X"}));
    ASSERT_EQ(lista->linhas(), 30);
    auto* l7 = lista->linha(7);
    ASSERT_EQ(l7->child_count(), 3);
    struct Caso {
        int coluna;
        const char* texto;
        float de, ate;
        HAlign alinhamento;
        engine::Color cor;
    } casos[] = {{0, "7", 0, 0.2f, HAlign::Right, paleta::dourado},
                 {1, "X", 0.2f, 0.5f, HAlign::Center, paleta::branco},
                 {2, "", 0.5f, 1, HAlign::Left, paleta::branco}};
    for (const auto& c : casos) {
        auto* t = l7->child(c.coluna)->get<engine::Text>();
        ASSERT_TRUE(t) << c.coluna;
        EXPECT_EQ(t->text, c.texto) << "fewer texts leave the last columns empty";
        EXPECT_EQ(t->halign, c.alinhamento) << c.coluna;
        EXPECT_EQ(t->color, c.cor) << c.coluna;
        EXPECT_FLOAT_EQ(t->font_size, 32) << c.coluna;
        EXPECT_FALSE(t->raycast_target) << "a drag on a text scrolls the list";
        const auto& r = engine::rect_of(t->object());
        EXPECT_FLOAT_EQ(r.anchor_min.x, c.de) << c.coluna;
        EXPECT_FLOAT_EQ(r.anchor_max.x, c.ate) << c.coluna;
    }
    ASSERT_TRUE(l7->get<engine::UiImage>());
    EXPECT_EQ(l7->get<engine::UiImage>()->color, paleta::fundo_linha) << "every row on its band";
    // One colour goes to the whole row, whereas `cores_linha` colours columns from the left and
    // leaves those past the end of its array alone. With two colours given, column 2 keeps the one
    // set here.
    colorir_linha(*l7, paleta::linha_rebaixado);
    EXPECT_EQ(l7->child(2)->get<engine::Text>()->color, paleta::linha_rebaixado);
    cores_linha(*l7, std::array{paleta::verde, paleta::azul});
    EXPECT_EQ(l7->child(1)->get<engine::Text>()->color, paleta::azul);
    EXPECT_EQ(l7->child(2)->get<engine::Text>()->color, paleta::linha_rebaixado);

    // The content takes every row, so the end of the list shows the last one.
    d.frames(2);
    auto* rolagem = lista->rolagem();
    ASSERT_TRUE(rolagem);
    // Thirty row heights and twenty-nine gaps: the spacing lies between rows, with none after the
    // last.
    EXPECT_FLOAT_EQ(rolagem->content->size().y, 30 * 50 + 29 * Lista_Linhas::espaco);
    // Vertical position runs from 1 at the top to 0 at the bottom, so this jumps to the end of the
    // list.
    rolagem->set_vertical_position(0);
    d.frames(2);
    const auto vista = engine::rect_of(rolagem->object()).rect(), ultima = engine::rect_of(*lista->linha(29)).rect();
    EXPECT_GE(ultima.y, vista.y);
    EXPECT_LE(ultima.y + ultima.h, vista.y + vista.h + 0.5f) << "the last row scrolls into view";

    // The position is back at the top as soon as the call returns; the row objects are counted
    // only after a frame has passed.
    lista->limpar();
    EXPECT_FLOAT_EQ(rolagem->vertical_position(), 1) << "a cleared list shows its top";
    d.frames(1);
    EXPECT_EQ(lista->content()->child_count(), 0) << "the rows are gone";
    EXPECT_EQ(lista->linhas(), 0);
    EXPECT_TRUE(cabecalho->child("H1")) << "the header stays";
    auto* nova = lista->adicionar(std::vector<std::string>{"a", "b", "c"});
    EXPECT_EQ(nova->name(), "Linha0") << "a cleared list counts from its first row again";
    EXPECT_EQ(lista->linha(0), nova);
    EXPECT_EQ(nova->child(2)->get<engine::Text>()->text, "c");

    auto* botao = botoes->adicionar();
    ASSERT_TRUE(botao && botao->get<engine::Button>()) << "a list of widget rows builds them its own way";
    EXPECT_EQ(botao->child_count(), 0);
    d.frames(1);
    // A single row has no neighbour and so no gap: the content is exactly its 70.
    EXPECT_FLOAT_EQ(botoes->rolagem()->content->size().y, 70);
}

TEST(TelaKit, SceneFrameBuildsServicesBothCopiesAndTheFade) {
    // The same scene is built twice, once following the device's rotation and once not, so the
    // checks after the turn expect opposite results.
    for (bool seguir : {true, false}) {
        Driver d(com_cena("Teste_Quadro", [seguir](engine::Scene& cena) {
            auto q = quadro_cena<Tela_Teste>(cena, {.tag = tags::GameContrl, .seguir_rotacao = seguir});
            // The function is called for each canvas with a flag that is true for the portrait
            // one. Giving the two copies different names lets `find` tell which canvas is on show,
            // since it returns nothing for a hidden object.
            q.em_cada([](engine::GameObject& canv, bool p) {
                engine::ui::text(canv, p ? "So_Retrato" : "So_Paisagem", engine::ui::Place::fill(), "");
            });
        }));
        d.frames(2);
        auto* tela = controle_da_cena<Tela_Teste>(tags::GameContrl);
        ASSERT_TRUE(tela) << "the controller is found through its tag";
        EXPECT_TRUE(d.find("Canvas_P/So_Retrato"));
        EXPECT_FALSE(d.find("Canvas_L")) << "the landscape copy is hidden in portrait";
        ASSERT_TRUE(Fade_Canvas::instance());
        EXPECT_TRUE(Fade_Canvas::instance()->object().compare_tag(Fade_Canvas::tag));
        EXPECT_TRUE(AudioManager::instance()) << "a screen opened on its own finds the run-long services";
        // The first value belongs to portrait and the second to landscape. `shown` looks the copy
        // up at each call, so the same pair answers 1 before the turn and, when the screen follows
        // it, 2 after.
        engine::ui::Pair<int> par{1, 2};
        EXPECT_EQ(par.shown(), 1);

        engine::Screen::of(d.engine()).rotate_device();
        d.frames(2);
        EXPECT_EQ(d.find("Canvas_L/So_Paisagem") != nullptr, seguir);
        EXPECT_EQ(d.find("Canvas_P/So_Retrato") != nullptr, !seguir);
        EXPECT_EQ(par.shown(), seguir ? 2 : 1) << "pairs show the copy the switch shows";
    }
}

// Two engines side by side (both ends of an online match) each show their own copy.
TEST(TelaKit, EachEngineReadsItsOwnSwitch) {
    // `portrait_shown` takes no engine, so its answer has to come from the engine being stepped at
    // that moment. It is therefore read inside `update`, not from the test body.
    struct Le : engine::Component {
        bool retrato = false;
        void update() override { retrato = engine::ui::portrait_shown(); }
    };
    auto cena = [](engine::Scene& c) { quadro_cena<Le>(c); };
    Driver a(com_cena("Teste_A", cena)), b(com_cena("Teste_B", cena));
    engine::Screen::of(b.engine()).rotate_device();
    // The engines are stepped in turn, not one after the other to the end. A switch shared between
    // them would be overwritten by the other engine on each round, and one of the two final
    // readings would be wrong.
    for (int i = 0; i < 3; ++i) {
        a.frames(1);
        b.frames(1);
    }
    EXPECT_TRUE(a.engine().find_object_of_type<Le>()->retrato);
    EXPECT_FALSE(b.engine().find_object_of_type<Le>()->retrato);
}

TEST(TelaKit, ASecondPressDuringTheFadeDoesNothing) {
    Driver d(com_cena("Teste_Trava", [](engine::Scene& cena) {
        auto q = quadro_cena<Tela_Teste>(cena);
        // `q` is a local of the builder, so capturing it by reference relies on `em_cada` calling
        // the function before the builder returns. The button of each copy is tied to the lock,
        // whichever copy is on show.
        q.em_cada([&q](engine::GameObject& canv, bool) {
            auto& b = engine::ui::button(canv, "Btn", engine::ui::Place::fill(), "");
            q.controle->saida.travar_com(&b);
        });
    }));
    d.frames(2);
    auto* tela = d.engine().find_object_of_type<Tela_Teste>();
    ASSERT_TRUE(tela);
    // `sair` tells whether it took the lock, not whether the scene has changed: the load comes
    // later, and the second call falls in that gap.
    EXPECT_TRUE(tela->saida.sair(*tela, "Destino_A"));
    EXPECT_FALSE(tela->saida.sair(*tela, "Destino_B")) << "the lock is taken";
    EXPECT_FALSE(d.press("Canvas_P/Btn")) << "the screen's buttons stop taking presses";
    EXPECT_TRUE(d.run_until_scene("Destino_A", 3));
    // Two further seconds are given so that a queued second exit would have time to show itself.
    EXPECT_FALSE(d.run_until_scene("Destino_B", 2));
}

// Every way out of a screen takes the same lock: a name, a loader, or the screen's own
// sequence; whichever starts second is dropped without running a step.
TEST(TelaKit, EveryFormOfLeavingTakesTheOneLock) {
    enum Forma { Nome, Carregador, Sequencia };
    // Counts the steps run by the loader and by the sequence. Leaving by name has no step of its
    // own here, hence the 0 expected when it goes first.
    int passos = 0;
    // `cena` is taken by value so that it lives in the coroutine's frame: the caller's string is a
    // temporary that is gone when the wait ends. The lambda must outlive its coroutines too, since
    // `passos` is reached through its capture; being declared outside the loops, it does.
    auto sequencia = [&passos](std::string cena) -> engine::Task {
        ++passos;
        FadeOut_Cena();
        co_await engine::wait_seconds(1);
        engine::scenes().load(cena);
    };
    auto sair = [&](Tela_Teste& t, Forma f, const std::string& cena) {
        switch (f) {
            case Nome: return t.saida.sair(t, cena);
            // The name is copied into the loader for the same reason, as the load may run after
            // the caller's temporary has been destroyed.
            case Carregador: return t.saida.sair(t, [&passos, cena] { ++passos, engine::scenes().load(cena); });
            // The task is created before `sair` can refuse it. A refused sequence leaves `passos`
            // untouched only because the body does not start until the task is run.
            default: return t.saida.sair(t, sequencia(cena));
        }
    };
    for (Forma primeira : {Nome, Carregador, Sequencia})
        for (Forma segunda : {Nome, Carregador, Sequencia}) {
            passos = 0;
            // Each of the nine pairs needs a fresh engine, because the first exit takes the lock
            // and leaves the screen.
            Driver d(com_cena("Teste_Formas", [](engine::Scene& cena) { quadro_cena<Tela_Teste>(cena); }));
            d.frames(2);
            auto* tela = d.engine().find_object_of_type<Tela_Teste>();
            ASSERT_TRUE(tela);
            const std::string caso = std::to_string(primeira) + "/" + std::to_string(segunda);
            EXPECT_TRUE(sair(*tela, primeira, "Destino_A")) << caso;
            EXPECT_FALSE(sair(*tela, segunda, "Destino_B")) << caso;
            // The limit of three seconds has to cover the sequence's own wait of one second before
            // it loads.
            EXPECT_TRUE(d.run_until_scene("Destino_A", 3)) << caso;
            EXPECT_EQ(passos, primeira == Nome ? 0 : 1) << caso << ": only the first way out ran";
        }
}

TEST(TelaKit, OnePanelControllerHoldsEveryState) {
    auto c = controle_paineis();
    ASSERT_TRUE(c);
    namespace e = estados;
    // Some names differ only in case or in an underscore, such as `Menu_IN` and `Menu_In` or
    // `PauseIn` and `Pause_In`. They are separate entries, so merging two that look alike would
    // drop one from the check.
    for (const char* s : {e::Menu_IN,           e::Menu_OUT,         e::Office_In,         e::Office_Out,
                          e::NextGame_In,       e::NextGame_Out,     e::Load_Out,          e::CobreVarnesk_IN,
                          e::CobreVarnesk_OUT,  e::StatsCopa_In,     e::StatsCopa_Out,     e::txtResultCopa_IN,
                          e::txtResultCopa_OUT, e::Options_In,       e::Options_Out,       e::PauseIn,
                          e::PauseOut,          e::MenuIn,           e::MenuOut,           e::MenuDadosIn,
                          e::MenuDadosOut,      e::EstadioEscolhaIn, e::EstadioEscolhaOut, e::Panel_In,
                          e::Panel_Out,         e::Pause_In,         e::Pause_Out,         e::Menu_In,
                          e::Menu_Out}) {
        const auto* st = c->find(0, s);
        ASSERT_TRUE(st) << s;
        // A state longer than the closing wait would be cut off in the middle when its panel is
        // switched off.
        EXPECT_LE(st->length, espera_fechar) << s << " ends before its panel is switched off";
    }
}

TEST(TelaKit, APanelOpensOnItsCardAndClosesHalfASecondLater) {
    // Declared before the Driver so that it outlives the scene; the builder fills it through the
    // reference.
    Painel p;
    Driver d(com_cena("Teste_Painel", [&p](engine::Scene& cena) {
        auto q = quadro_cena<Tela_Teste>(cena);
        p = painel(*q.canvas.portrait, "pTeste", "Menu.Opcoes", engine::Vec2{600, 600});
    }));
    d.frames(2);
    // A panel is built switched off. Its animator sits on the card, the first child of the root,
    // so opening means activating the root and playing the state on the card.
    EXPECT_FALSE(p.raiz->active_self());
    EXPECT_EQ(p.raiz->child(0), p.card);
    abrir_painel(p.raiz, estados::Office_In);
    d.frames(1);
    EXPECT_TRUE(p.raiz->active_in_hierarchy());
    EXPECT_EQ(p.card->get<engine::Animator>()->current_state(), estados::Office_In);
    auto* tela = d.engine().find_object_of_type<Tela_Teste>();
    // `fechar_painel` is a coroutine and needs a live component to run it, here the screen
    // controller.
    tela->start_coroutine(fechar_painel(p.raiz, estados::Office_Out));
    // The two steps fall on either side of the half second: at 0.3 the panel is still on, at 0.6
    // it is off.
    d.seconds(0.3);
    EXPECT_TRUE(p.raiz->active_self()) << "still playing its Out state";
    d.seconds(0.3);
    EXPECT_FALSE(p.raiz->active_self());
}

TEST(TelaKit, TheEffectsSettingReachesSourcesMadeAtStart) {
    for (int fx : {0, 1}) {
        DriverOptions o = com_cena("Teste_Efeitos", [](engine::Scene& cena) { quadro_cena<Tela_Teste>(cena); });
        // The original setup is copied out before `o.setup` is replaced, so the new function can
        // still call it. The setting is written first, so it is already stored when the scene is
        // registered and started.
        auto setup = o.setup;
        o.setup = [setup, fx](engine::Engine& e) {
            e.settings().set_int("AudioFX", fx);
            setup(e);
        };
        Driver d(o);
        d.frames(2);
        auto* tela = d.engine().find_object_of_type<Tela_Teste>();
        ASSERT_TRUE(tela && tela->fonte_de_start);
        // 0 mutes the source and 1 leaves it audible, even though the source was added after the
        // builder had finished.
        EXPECT_EQ(tela->fonte_de_start->mute(), fx == 0);
    }
}

TEST(TelaKit, TheBackKeyRunsTheScreensWayBackOncePerPress) {
    Driver d(com_cena("Teste_Voltar", [](engine::Scene& cena) {
        auto q = quadro_cena<Tela_Teste>(cena);
        // The controller's pointer is copied because `q` is gone by the time a key is pressed,
        // while the component lives as long as the scene.
        auto* t = q.controle;
        q.ao_voltar([t] { ++t->voltas; });
    }));
    d.seconds(1.5);  // the key waits for the fade-in to end
    auto* tela = d.engine().find_object_of_type<Tela_Teste>();
    d.key(engine::Key::Escape);
    d.frames(3);
    d.key(engine::Key::Back);
    d.frames(1);
    // Escape and Back count one each. The three frames after Escape would have raised the total if
    // a press were handled again on later frames.
    EXPECT_EQ(tela->voltas, 2);
}

// The screen of docs/screens.md, as a new screen would copy it.
namespace {
class GM_Exemplo : public engine::Component {
public:
    // Filled by the builder, one text for each canvas, before `start` runs. `both` uses the two
    // pointers, so a builder that skipped a copy would leave one of them unset.
    engine::ui::Pair<engine::Text*> txtTitulo;
    Trava_Cena saida;
    void start() override {
        txtTitulo.both([](engine::Text* t) { t->text = "Penalti"; });
    }
    // The button and the back key both end here, and the lock drops whichever comes second, so the
    // result of `sair` can be ignored.
    void Voltar() { saida.sair(*this, "Main_Menu"); }
};

void build_exemplo(engine::Scene& cena) {
    auto q = quadro_cena<GM_Exemplo>(cena, {.tag = tags::GameContrl});
    // `gm` refers to the controller itself and not to the local `q`, so the listeners that capture
    // it remain valid after this function returns, for as long as the controller lives.
    auto& gm = *q.controle;
    q.ao_voltar([&gm] { gm.Voltar(); });
    q.em_cada([&gm](engine::GameObject& canv, bool retrato) {
        using engine::ui::Place;
        engine::ui::image(canv, "Fundo", Place::fill(), paleta::verde_noite);
        // `of` picks the slot for the copy being built, so the same lines serve both canvases. The
        // text starts empty and gets its title in `start`.
        gm.txtTitulo.of(retrato) =
            &engine::ui::text(canv, "Titulo", Place::fractions(0, 0.8f, 1, 0.95f), "", 80, paleta::dourado);
        botao(canv, "Btn_Voltar", Place::at({0.5f, 0.1f}, {0, 0}, {500, 140}), "Menu.Voltar").add_listener([&gm] {
            gm.Voltar();
        });
    });
}
}  // namespace

TEST(TelaKit, TheGuidesScreenShowsBothCopiesAndGoesBack) {
    for (bool tecla : {false, true}) {
        Driver d(com_cena("Exemplo", build_exemplo));
        d.frames(2);
        EXPECT_EQ(d.text("Canvas_P/Titulo"), "Penalti");
        // The landscape copy is hidden, so it is read through the controller's pair and not by
        // path.
        EXPECT_EQ(d.engine().find_object_of_type<GM_Exemplo>(true)->txtTitulo.landscape->text, "Penalti");
        if (tecla) {
            d.seconds(1.5);  // past the fade-in
            d.key(engine::Key::Escape);
        } else {
            // The button takes a press two frames in, whereas the key has to wait for the fade-in
            // to end.
            EXPECT_TRUE(d.press("Canvas_P/Btn_Voltar"));
        }
        EXPECT_TRUE(d.run_until_scene("Main_Menu", 3));
    }
}

// Any kit screen: the back key closes the open panel on top first (its marked close, or
// the button labelled close), one per press, and reaches the screen's way back only when
// none is open. An opened panel is drawn over everything built after it.
TEST(TelaKit, TheBackKeyClosesTheTopPanelBeforeTheScreensWayBack) {
    // The close listeners keep references to these two and read `raiz` when pressed, so both must
    // outlive the Driver.
    Painel a, b;
    Driver d(com_cena("Teste_Paineis", [&](engine::Scene& cena) {
        auto q = quadro_cena<Tela_Teste>(cena);
        auto* t = q.controle;
        q.ao_voltar([t] { ++t->voltas; });
        auto& canv = *q.canvas.portrait;
        a = painel(canv, "pA", "Menu.Opcoes", engine::Vec2{600, 600});
        b = painel(canv, "pB", "Menu.Opcoes", engine::Vec2{500, 500});
        // Not marked in any way: the back key has to recognise this button by its `Edit.Fechar`
        // label.
        botao(*a.conteudo, "Fechar", engine::ui::Place::fractions(0, 0, 1, 0.2f), "Edit.Fechar").add_listener([t, &a] {
            t->start_coroutine(fechar_painel(a.raiz));
        });
        // The label `Menu.Ok` does not say close, so the button needs the mark for the back key to
        // use it.
        marcar_voltar(botao(*b.conteudo, "Ok", engine::ui::Place::fractions(0, 0, 1, 0.2f), "Menu.Ok"))
            .add_listener([t, &b] { t->start_coroutine(fechar_painel(b.raiz)); });
        // Fills the canvas and is built last, so it would cover both panels if opening one did not
        // move it to the end of its siblings.
        botao(canv, "Depois", engine::ui::Place::fill(), "Menu.Voltar");  // a screen button built after both
    }));
    d.seconds(1.5);
    auto* tela = d.engine().find_object_of_type<Tela_Teste>();
    // Opened in the reverse of the order they were built, so the checks tell opening order from
    // building order: `a` was built first but must be on top.
    abrir_painel(b.raiz);
    abrir_painel(a.raiz);
    EXPECT_EQ(a.raiz->parent()->children().back().get(), a.raiz) << "the last opened is drawn on top";
    d.back_key();
    // Long enough for the half-second close to finish, so the next press finds this panel already
    // off.
    d.seconds(0.7);
    EXPECT_FALSE(a.raiz->active_self()) << "its close labelled Edit.Fechar";
    EXPECT_TRUE(b.raiz->active_self());
    EXPECT_EQ(tela->voltas, 0);
    d.back_key();
    d.seconds(0.7);
    EXPECT_FALSE(b.raiz->active_self()) << "its marked close";
    EXPECT_EQ(tela->voltas, 0);
    d.back_key();
    d.frames(2);
    EXPECT_EQ(tela->voltas, 1) << "no panel open: the screen's way back";
}
