// The shell's scenes played as a user would: first run, second run, the menu's
// orientation settings and tutorial offer, every route, the controls practice.
#include <cstdlib>
#include <gtest/gtest.h>

#include "data/competicao/memorycard_load.hpp"
#include "engine/localization.hpp"
#include "engine/platform/app_bridge.hpp"
#include "engine/screen.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "shell/controles/manager_testes_controles.hpp"
#include "shell/menu/main_menu_manager.hpp"
#include "support/driver.hpp"

using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using penalti::testing::TempDir;

namespace {
// With no scene named, the run goes through the boot: the tests that leave it out expect to begin
// in Cena_Inicial. The folder matters when two runs must share what was stored.
DriverOptions em(const std::filesystem::path& dir, std::string cena = "") {
    DriverOptions o;
    o.data_dir = dir;
    o.scene = std::move(cena);
    return o;
}
// The fallback of -99 is a value no check here expects, so a key that is missing cannot pass for a
// stored 0 or 1.
int ajuste(Driver& d, const char* k, int fb = -99) { return d.engine().settings().get_int(k, fb); }
// Tells whether something is on show and not whether it exists: the tests count on find giving
// null for a closed panel or for the canvas of the other orientation.
bool ativo(Driver& d, const char* path) { return d.find(path) != nullptr; }

// Boot to the first-run scene, choose English and the second club of the first league.
int primeira_vez(Driver& d) {
    // Checks both sides of the minimum boot time: still in the first scene at 4.9 s, in the next
    // one at most two seconds later.
    d.seconds(4.9);
    EXPECT_EQ(d.scene(), "Cena_Inicial");  // at least five seconds
    EXPECT_TRUE(d.run_until_scene("ClubePreferido", 2));
    // The first run starts locked in portrait: 1 is locked and 0 is the portrait orientation.
    EXPECT_EQ(ajuste(d, "LockOrientation"), 1);
    EXPECT_EQ(ajuste(d, "DefaultOrientation"), 0);
    d.seconds(0.6);
    EXPECT_FALSE(d.press("Canvas_P/panelMdt/Btn_Selecionar"));  // not before a language
    EXPECT_TRUE(d.press("Canvas_P/panelIdioma/Card/Btn_English"));
    d.seconds(1);
    EXPECT_EQ(engine::localization().language(), "English");
    EXPECT_FALSE(d.text("Canvas_P/panelMdt/Liga/ligaMdt").empty());
    // Kept to show that the next button really changes the club, whatever the first club of the
    // league is called.
    std::string primeiro = d.text("Canvas_P/panelMdt/clubeMdt/Nome");
    EXPECT_TRUE(d.press("Canvas_P/panelMdt/Btn_NextMdt"));
    EXPECT_NE(d.text("Canvas_P/panelMdt/clubeMdt/Nome"), primeiro);
    EXPECT_TRUE(d.press("Canvas_P/panelMdt/Btn_Selecionar"));
    d.press("Canvas_P/panelMdt/Btn_NextMdt");     // while leaving: the choice stays
    d.press("Canvas_P/panelMdt/Btn_Selecionar");  // a second press does nothing
    EXPECT_TRUE(d.run_until_scene("Main_Menu", 3));
    auto* card = data::MemoryCard_Load::instance();
    // 3 is the language number the card holds once English was chosen.
    EXPECT_EQ(card->GetIdioma(), 3);
    // Handed to the caller so that the second run can be held to the same club.
    return card->GetClube();
}
}  // namespace

TEST(CenasShell, FirstRunChoosesLanguageAndClubThenTheNextRunGoesStraightToTheMenu) {
    // Declared outside both blocks, so the folder outlives the first Driver and the second run
    // reads what the first one stored.
    TempDir dir;
    int clube = 0;
    {
        // The language belongs to the process and not to a run, so each run sets it to Portuguese
        // first. English in the second run can then come from nowhere but the stored choice.
        engine::localization().set_language("Portuguese");
        Driver d(em(dir.path()));
        clube = primeira_vez(d);
        EXPECT_NE(clube, 0);
        EXPECT_EQ(ajuste(d, "LockOrientation"), 1);
        EXPECT_EQ(ajuste(d, "DefaultOrientation"), 0);
        d.frames(2);
        EXPECT_EQ(d.text("Canvas_P/Menu/Btn_Amistoso"), "Friendly");
        // The first visit offers the tutorial, and declining is remembered.
        d.seconds(0.6);
        EXPECT_TRUE(ativo(d, "Canvas_P/pTutorial"));
        // While the offer is open there is no key yet; the answer writes it, and the second run
        // relies on that to stay quiet.
        EXPECT_FALSE(d.engine().settings().has_key("TutorialCheck"));
        EXPECT_TRUE(d.press("Canvas_P/pTutorial/Card/Conteudo/Btn_Declinar"));
        EXPECT_EQ(ajuste(d, "TutorialCheck"), 1);
        d.seconds(0.6);
        EXPECT_FALSE(ativo(d, "Canvas_P/pTutorial"));
    }
    {
        engine::localization().set_language("Portuguese");
        Driver d(em(dir.path()));
        d.seconds(4.9);
        EXPECT_EQ(d.scene(), "Cena_Inicial");
        EXPECT_TRUE(d.run_until_scene("Main_Menu", 2));
        EXPECT_EQ(engine::localization().language(), "English");
        d.frames(2);
        EXPECT_EQ(d.text("Canvas_P/Menu/Btn_Amistoso"), "Friendly");
        EXPECT_FALSE(ativo(d, "Canvas_P/pTutorial"));  // answered once, never again
        EXPECT_EQ(data::MemoryCard_Load::instance()->GetClube(), clube);
    }
    // Puts the shared language back for the tests that follow.
    engine::localization().set_language("Portuguese");
}

TEST(CenasShell, MenuLockToggleRotationAndARouteThatLocksBeforeLeaving) {
    Driver d(em({}, "Main_Menu"));
    // Set before the first frame, so the menu comes up without the tutorial offer lying over the
    // buttons this test presses.
    d.engine().settings().set_int("TutorialCheck", 1);
    d.frames(2);
    auto& tela = engine::Screen::of(d.engine());
    // First visit without a lock key: free, and 0 written.
    EXPECT_EQ(ajuste(d, "LockOrientation"), 0);
    auto* m = d.engine().find_object_of_type<shell::MainMenu_Manager>();
    ASSERT_TRUE(m);
    // Green stands for free rotation; the same icon turns red once the orientation is locked.
    EXPECT_EQ(m->imgAutoRotate.portrait->color, engine::Color(0, 1, 0, 1));

    // An open panel closes when the phone turns; the landscape copy shows.
    EXPECT_TRUE(d.press("Canvas_P/Rodape_Botoes/Btn_Opcoes"));
    EXPECT_TRUE(ativo(d, "Canvas_P/pOptions"));
    // The change of canvas is seen after the frames below. From here the paths must begin with
    // Canvas_L, as the portrait copies are no longer found.
    tela.rotate_device();
    d.frames(2);
    EXPECT_TRUE(ativo(d, "Canvas_L"));
    EXPECT_FALSE(ativo(d, "Canvas_P"));
    EXPECT_FALSE(ativo(d, "Canvas_L/pOptions"));

    // The toggle locks landscape left, then frees it again.
    EXPECT_TRUE(d.press("Canvas_L/Topo/Btn_Trava"));
    EXPECT_EQ(ajuste(d, "LockOrientation"), 1);
    // 2 is landscape left, the way the device is held at this moment.
    EXPECT_EQ(ajuste(d, "DefaultOrientation"), 2);
    EXPECT_EQ(m->imgAutoRotate.landscape->color, engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(d.press("Canvas_L/Topo/Btn_Trava"));
    EXPECT_EQ(ajuste(d, "LockOrientation"), 0);
    // Freeing the rotation clears the lock alone; the last orientation stays stored.
    EXPECT_EQ(ajuste(d, "DefaultOrientation"), 2);
    // Read from the portrait icon while landscape is on show: both copies are kept up to date, so
    // turning the phone shows the right colour.
    EXPECT_EQ(m->imgAutoRotate.portrait->color, engine::Color(0, 1, 0, 1));

    // A route taken while free locks the orientation of that moment before the fade.
    EXPECT_TRUE(d.press("Canvas_L/Menu/Coluna1/Btn_Torneios"));
    d.seconds(0.4);
    EXPECT_TRUE(d.press("Canvas_L/pTorneios/Card/Conteudo/Btn_Copa"));
    // Checked right after the press, with no frame in between, so the lock must be written by the
    // press itself and not by the scene that opens later.
    EXPECT_EQ(ajuste(d, "LockOrientation"), 1);
    EXPECT_EQ(ajuste(d, "DefaultOrientation"), 2);
    d.press("Canvas_L/pTorneios/Card/Conteudo/Btn_Temporada");  // leaving already: ignored
    EXPECT_TRUE(d.run_until_scene("Carrega_Copa", 2));
    // Gives the new scene time to come in before its back button is pressed.
    d.seconds(1.2);
    EXPECT_TRUE(d.press("Canvas_L/panel_configs/Botoes/Btn_Voltar"));
    EXPECT_TRUE(d.run_until_scene("Main_Menu", 2));
}

TEST(CenasShell, EveryMenuRouteOpensItsSceneByName) {
    // The buttons are pressed in order, with half a second after each for a panel to open; the
    // last one leaves for the named scene. A route such as Btn_Amistoso needs a single press, the
    // tournaments need two.
    struct Rota {
        std::vector<const char*> botoes;
        const char* cena;
    } rotas[] = {
        {{"Canvas_P/Menu/Btn_Amistoso"}, "Amistoso_Selecao"},
        {{"Canvas_P/Menu/Btn_Torneios", "Canvas_P/pTorneios/Card/Conteudo/Btn_Campeonato"}, "Carrega_Campeonato"},
        {{"Canvas_P/Menu/Btn_Torneios", "Canvas_P/pTorneios/Card/Conteudo/Btn_FaseGrupos"}, "Carrega_FG"},
        {{"Canvas_P/Menu/Btn_Torneios", "Canvas_P/pTorneios/Card/Conteudo/Btn_Temporada"}, "Carrega_Temporada"},
        {{"Canvas_P/Menu/Btn_Multiplayer"}, "Multiplayer_Lobby"},
        {{"Canvas_P/Menu/Btn_Pratica", "Canvas_P/pPratica/Card/Conteudo/Btn_Treino"}, "Treino"},
        {{"Canvas_P/Menu/Btn_Pratica", "Canvas_P/pPratica/Card/Conteudo/Btn_Tutorial"}, "Tutorial"},
        {{"Canvas_P/Rodape_Botoes/Btn_Opcoes", "Canvas_P/pOptions/Card/Conteudo/Btn_Editor"}, "Edit_Mode"},
        {{"Canvas_P/Rodape_Botoes/Btn_Opcoes", "Canvas_P/pOptions/Card/Conteudo/Btn_ClubePreferido"}, "ClubePreferido"},
    };
    // One run serves all the routes, so each must leave the game in a state from which the menu
    // can be loaded again.
    Driver d(em({}, "Main_Menu"));
    d.engine().settings().set_int("TutorialCheck", 1);
    for (auto& r : rotas) {
        d.frames(2);
        ASSERT_EQ(d.scene(), "Main_Menu");
        for (auto* b : r.botoes) {
            EXPECT_TRUE(d.press(b)) << b;
            d.seconds(0.5);
        }
        EXPECT_TRUE(d.run_until_scene(r.cena, 2)) << r.cena;
        if (std::string(r.cena) == "Tutorial") {
            EXPECT_EQ(ajuste(d, "TutorialCheck"), 1);
        }
        // Goes back by loading the menu directly, since the opened scenes have different ways out.
        // The change takes a frame, and the loop then waits two more before it checks the scene.
        d.engine().scenes().load("Main_Menu");
        d.frames(1);
    }
}

TEST(CenasShell, StadiumGalleryWrapsAndOpensOnlyOnce) {
    Driver d(em({}, "Main_Menu"));
    d.engine().settings().set_int("TutorialCheck", 1);
    d.frames(2);
    EXPECT_TRUE(d.press("Canvas_P/Menu/Btn_Estadios"));
    EXPECT_TRUE(d.press("Canvas_P/Menu/Btn_Estadios"));  // pressable, but starts nothing new
    d.seconds(1.2);
    ASSERT_TRUE(ativo(d, "Canvas_P/pStadiums"));
    // The name shown first is the reference for the wrap: one step back must show another stadium
    // and one step forward must return to this one. With stadiums 1 to n, that is 1, n, 1.
    std::string primeiro = d.text("Canvas_P/pStadiums/Txt_Estadio");
    EXPECT_FALSE(primeiro.empty());
    d.press("Canvas_P/pStadiums/Btn_Anterior");
    std::string ultimo = d.text("Canvas_P/pStadiums/Txt_Estadio");
    EXPECT_NE(ultimo, primeiro);
    d.press("Canvas_P/pStadiums/Btn_Proximo");
    EXPECT_EQ(d.text("Canvas_P/pStadiums/Txt_Estadio"), primeiro);
    d.press("Canvas_P/pStadiums/Btn_Fechar");
    // Closing takes longer than opening. The gallery is a panel of the menu, so the scene must
    // stay the same after it has gone.
    d.seconds(3.2);
    EXPECT_FALSE(ativo(d, "Canvas_P/pStadiums"));
    EXPECT_EQ(d.scene(), "Main_Menu");
}

TEST(CenasShell, ControlsPracticeStoresTypeAndSpeed) {
    Driver d(em({}, "Main_Menu"));
    d.engine().settings().set_int("TutorialCheck", 1);
    d.frames(2);
    d.press("Canvas_P/Menu/Btn_Pratica");
    d.seconds(0.5);
    EXPECT_TRUE(d.press("Canvas_P/pPratica/Card/Conteudo/Btn_Controles"));
    ASSERT_TRUE(d.run_until_scene("Controles", 2));
    d.frames(2);
    auto* m = d.engine().find_object_of_type<shell::Manager_Testes_Controles>();
    ASSERT_TRUE(m);
    // First visit: type 0, speed 20, options in the current language.
    EXPECT_EQ(m->dropType.portrait->value(), 0);
    EXPECT_FLOAT_EQ(m->sldSpeedJoy.portrait->value(), 20);
    // Compares with the translated key instead of a fixed word, so the check holds in whichever
    // language is current.
    EXPECT_EQ(m->dropType.portrait->options()[3].text, engine::tr("Gameplay.Toque"));

    // Taps before the practice place nothing.
    auto* gol = d.find("Canvas_P/Gol_Destino");
    ASSERT_TRUE(gol);
    // Taken once, before the practice starts, and used again for the aimed tap further down: the
    // goal area is expected to keep its place on the canvas.
    auto r = engine::rect_of(*gol).rect();
    d.tap({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    // The tap landed in the middle of the goal, but no target exists until a practice turn has
    // started.
    EXPECT_EQ(m->alvo, nullptr);

    // Both values are set on the controls before the start button is pressed, because the practice
    // takes them up from there.
    m->dropType.portrait->set_value(3);  // tap aiming
    m->sldSpeedJoy.portrait->set_value(33);
    EXPECT_TRUE(d.press("Canvas_P/panelPause/Card/Conteudo/Btn_TestaAtaque"));
    d.seconds(1.2);
    ASSERT_TRUE(m->alvo);
    EXPECT_FALSE(ativo(d, "Canvas_P/Joystick"));  // no joystick with tap aiming
    // Half way from the middle to the right edge and a quarter down from the top. The target must
    // land at z 4.5 and height 4.875, which is 1.125 below the height of 6 where the joystick test
    // finds the top.
    d.tap({r.x + r.w * 0.75f, r.y + r.h * 0.25f});
    EXPECT_NEAR(m->alvo->posicao.z, 4.5f, 0.2f);
    EXPECT_NEAR(m->alvo->posicao.y, 4.875f, 0.2f);
    // Without a further tap the turn runs its course, and the narrator must have reached this line
    // by then.
    d.seconds(3);
    EXPECT_EQ(d.text("Canvas_P/uiNarrador/narracaoTxt"), engine::tr("Narracao.Ctrl.15"));

    EXPECT_TRUE(d.press("Canvas_P/Btn_Pause"));
    d.seconds(0.5);
    EXPECT_TRUE(d.press("Canvas_P/panelPause/Card/Conteudo/Btn_SalvarSair"));
    // A second press while the scene is already leaving; the stored values below and the single
    // way back to the menu must not be upset by it.
    d.press("Canvas_P/panelPause/Card/Conteudo/Btn_SalvarSair");
    // The 3 and the 33 set on the controls above must be in the settings now, before the menu has
    // opened.
    EXPECT_EQ(ajuste(d, "JoystickType"), 3);
    EXPECT_FLOAT_EQ(d.engine().settings().get_float("JoystickSpeed"), 33);
    EXPECT_TRUE(d.run_until_scene("Main_Menu", 2));
}

// As in the match, the aim point and the glove show as a faint ring from the start of each
// practice turn; the show button lights up the marker's own picture over it, and hides it again.
TEST(CenasShell, ControlsPracticeShowsTheMarkersRingFromTheStartOfTheTurn) {
    Driver d(em({}, "Controles"));
    d.frames(2);
    auto* m = d.engine().find_object_of_type<shell::Manager_Testes_Controles>();
    ASSERT_TRUE(m);
    // One row for each turn: the button that starts it, the button that shows its marker, and
    // whether it is the kick, which decides between alvo and luva.
    struct Turno {
        const char* iniciar;
        const char* mostrar;
        bool chute;
    } turnos[] = {{"Btn_TestaAtaque", "Canvas_P/uiAtaque/Btn_AtivaAlvo", true},
                  {"Btn_TestaDefesa", "Canvas_P/uiDefesa/Btn_AtivaLuva", false}};
    for (const Turno& t : turnos) {
        SCOPED_TRACE(t.iniciar);
        // The scene opens with the pause panel up, so the first turn can start at once. For the
        // second turn the panel has closed and must be opened through the pause button.
        if (!ativo(d, "Canvas_P/panelPause/Card/Conteudo/Btn_TestaAtaque")) {
            ASSERT_TRUE(d.press("Canvas_P/Btn_Pause"));
            d.seconds(0.5);
        }
        ASSERT_TRUE(d.press(std::string("Canvas_P/panelPause/Card/Conteudo/") + t.iniciar));
        d.seconds(1.2);
        // Read after the turn has started, because the marker is made by the start; before it the
        // target is null.
        shell::MarcadorGol* marca = t.chute ? m->alvo : m->luva;
        ASSERT_TRUE(marca);
        // The ring and the picture are separate children of the marker, so one can show without
        // the other. The lookup has to find the picture while it is still hidden.
        auto* anel = marca->object().child("Contorno");
        auto* imagem = marca->object().child("Sprite");
        ASSERT_TRUE(anel && imagem);
        EXPECT_TRUE(anel->active_in_hierarchy()) << "the ring shows from the whistle";
        EXPECT_FALSE(imagem->active_in_hierarchy());
        auto* img = anel->get<engine::UiImage>();
        ASSERT_TRUE(img && img->sprite);
        // The ring stands on the marker's spot: the middle of the goal at the start of a turn.
        auto gr = engine::rect_of(*d.find("Canvas_P/Gol_Destino")).rect();
        auto ar = engine::rect_of(*anel).rect();
        // Compares centres and not edges, as the sizes differ: a goal at 100 with width 400 and a
        // ring at 280 with width 40 both have their centre at 300.
        EXPECT_NEAR(ar.x + ar.w / 2, gr.x + gr.w / 2, 2.f);
        // Writes a picture for each turn when the variable names a folder; without it the test
        // does the same checks and writes nothing.
        if (const char* dir = std::getenv("PENALTI_SCREENSHOTS"))
            engine::render_screenshot(d.engine(),
                                      std::string(dir) + "/controles_anel_" + (t.chute ? "alvo" : "luva") + ".png");
        // The first press shows the picture and the second hides it. The ring is checked after
        // both, since it must not follow the toggle.
        ASSERT_TRUE(d.press(t.mostrar));
        d.frames(1);
        EXPECT_TRUE(imagem->active_in_hierarchy());
        EXPECT_TRUE(anel->active_in_hierarchy());
        ASSERT_TRUE(d.press(t.mostrar));
        d.frames(1);
        EXPECT_FALSE(imagem->active_in_hierarchy());
        EXPECT_TRUE(anel->active_in_hierarchy());
    }
}

TEST(CenasShell, AStoredTypeWithoutASpeedKeepsTheDefaultSpeed) {
    DriverOptions o = em({}, "Controles");
    // Written in the setup, so the scene meets a stored type and no stored speed when it starts.
    // The two keys must be read apart for the speed to fall back to 20.
    o.setup = [](engine::Engine& e) { e.settings().set_int("JoystickType", 2); };
    Driver d(o);
    d.frames(2);
    auto* m = d.engine().find_object_of_type<shell::Manager_Testes_Controles>();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->dropType.portrait->value(), 2);
    EXPECT_FLOAT_EQ(m->sldSpeedJoy.portrait->value(), 20);
    // Type 2 is the dynamic joystick, so the stored number has reached the control itself and not
    // just the list.
    EXPECT_EQ(m->joystick.portrait->mode(), engine::JoystickMode::Dynamic);

    // Dragging the joystick moves the target and it stops at the top of the goal.
    d.press("Canvas_P/panelPause/Card/Conteudo/Btn_TestaAtaque");
    d.seconds(1.2);
    auto* j = d.find("Canvas_P/Joystick");
    ASSERT_TRUE(j);
    auto jr = engine::rect_of(*j).rect();
    engine::Vec2 c{jr.x + jr.w / 2, jr.y + jr.h / 2};
    d.pointer_down(c);
    // A frame between the press and the drag lets the joystick take the press as its starting
    // point before the pointer moves.
    d.frames(1);
    // Screen y grows downwards, so taking 400 away drags up.
    d.pointer_move({c.x, c.y - 400});
    // Held long enough for the target to reach the top and keep pushing. The exact 6 below shows
    // that it is stopped there and does not drift past.
    d.seconds(3);
    EXPECT_FLOAT_EQ(m->alvo->posicao.y, 6);
    d.pointer_up({c.x, c.y - 400});
    d.frames(1);
}

// Not a test: makes a data folder that has been through the first run (for the README's
// screenshots). Run with --gtest_also_run_disabled_tests and PENALTI_SCREENSHOT_DATA set.
TEST(CenasShell, DISABLED_PreparaPastaDeCapturas) {
    const char* pasta = std::getenv("PENALTI_SCREENSHOT_DATA");
    ASSERT_TRUE(pasta);
    engine::localization().set_language("Portuguese");
    // Runs on the caller's own folder instead of a temporary one, so what the run stores is still
    // there afterwards.
    Driver d(em(pasta));
    d.seconds(5.2);
    ASSERT_TRUE(d.run_until_scene("ClubePreferido", 2));
    d.seconds(0.6);
    d.press("Canvas_P/panelIdioma/Card/Btn_Portugues");
    d.seconds(1);
    // Three steps on from the first club, which selects the fourth.
    for (int i = 0; i < 3; ++i) d.press("Canvas_P/panelMdt/Btn_NextMdt");
    d.press("Canvas_P/panelMdt/Btn_Selecionar");
    ASSERT_TRUE(d.run_until_scene("Main_Menu", 3));
    // Marks the tutorial as answered, so a later run on this folder opens a menu without the
    // offer.
    d.engine().settings().set_int("TutorialCheck", 1);
    d.frames(2);
}

// Not a test: the first-run scene with its club chooser open, for the README's gallery.
// Run with --gtest_also_run_disabled_tests and PENALTI_SCREENSHOT_OUT set (a path prefix).
TEST(CenasShell, DISABLED_CapturaEscolhaDeClube) {
    const char* saida = std::getenv("PENALTI_SCREENSHOT_OUT");
    ASSERT_TRUE(saida);
    for (bool p : {true, false}) {
        engine::localization().set_language("Portuguese");
        DriverOptions o = em({}, "ClubePreferido");
        // The default size is upright; swapping the sides gives a window for the landscape canvas.
        if (!p) std::swap(o.width, o.height);
        o.setup = [p](engine::Engine& e) {
            // Locked in the orientation being captured, 0 for portrait and 2 for landscape left,
            // so the canvas on show is the one whose paths are pressed below.
            e.settings().set_int("LockOrientation", 1);
            e.settings().set_int("DefaultOrientation", p ? 0 : 2);
        };
        Driver d(o);
        d.seconds(0.7);
        const char* c = p ? "Canvas_P" : "Canvas_L";
        d.press(std::string(c) + "/panelIdioma/Card/Btn_Portugues");
        d.seconds(0.5);
        d.press(std::string(c) + "/panelMdt/Liga/Btn_NextLiga");
        d.press(std::string(c) + "/panelMdt/Btn_NextMdt");
        d.seconds(1.5);
        ASSERT_TRUE(engine::render_screenshot(d.engine(), std::string(saida) + (p ? "_P.png" : "_L.png")));
    }
}

TEST(CenasShell, MenuWorksWithThePointerAlone) {
    Driver d(em({}, "Main_Menu"));
    d.engine().settings().set_int("TutorialCheck", 1);
    d.seconds(1.2);  // the fade-in covers the screen for its second
    // The path must be on show at the moment of the call: the result of find is used without a
    // check. Positions are taken fresh for each tap because panels open and close in between.
    auto centro = [&](const char* path) {
        auto r = engine::rect_of(*d.find(path)).rect();
        return engine::Vec2{r.x + r.w / 2, r.y + r.h / 2};
    };
    // A tap goes to a point on the screen and has to find the button there, whereas a press names
    // the button. This catches a control that is covered or out of reach.
    d.tap(centro("Canvas_P/Menu/Btn_Pratica"));
    d.seconds(0.5);
    ASSERT_TRUE(ativo(d, "Canvas_P/pPratica"));
    d.tap(centro("Canvas_P/pPratica/Card/Conteudo/Btn_Fechar"));
    d.seconds(0.6);
    EXPECT_FALSE(ativo(d, "Canvas_P/pPratica"));
    d.tap(centro("Canvas_P/Menu/Btn_Amistoso"));
    EXPECT_TRUE(d.run_until_scene("Amistoso_Selecao", 2));
}

// Not a test: screenshots of the states a player reaches through the menus (panels,
// gallery, practice, placeholder, first-run), in each orientation and language, to
// review the layout. Run with --gtest_also_run_disabled_tests and PENALTI_SCREENSHOT_OUT
// set (a folder).
TEST(CenasShell, DISABLED_CapturaEstados) {
    const char* saida = std::getenv("PENALTI_SCREENSHOT_OUT");
    ASSERT_TRUE(saida);
    // One state to capture: where to start, whether the tutorial counts as answered, the buttons
    // to press and how long to wait after the last one before the picture is taken.
    struct Estado {
        const char* nome;
        const char* cena;
        bool tutorial_visto;
        std::vector<const char*> botoes;  // "%" is the canvas of the orientation
        double espera;
    } estados[] = {
        {"Menu", "Main_Menu", true, {}, 1.5},
        {"Tutorial", "Main_Menu", false, {}, 1.5},
        {"Opcoes", "Main_Menu", true, {"%/Rodape_Botoes/Btn_Opcoes"}, 0.6},
        {"Audio", "Main_Menu", true, {"%/Rodape_Botoes/Btn_Opcoes", "%/pOptions/Card/Conteudo/Btn_Audio"}, 0.6},
        {"Creditos", "Main_Menu", true, {"%/Rodape_Botoes/Btn_Opcoes", "%/pOptions/Card/Conteudo/Btn_Creditos"}, 0.6},
        {"Varnesk", "Main_Menu", true, {"%/Rodape_Botoes/Btn_Opcoes", "%/pOptions/Card/Conteudo/Btn_Varnesk"}, 0.6},
        {"Servicos", "Main_Menu", true, {"%/Rodape_Botoes/Btn_Servicos"}, 0.6},
        {"Pratica", "Main_Menu", true, {"%/Menu/Btn_Pratica"}, 0.6},
        {"Torneios", "Main_Menu", true, {"%/Menu/Btn_Torneios"}, 0.6},
        {"Estadios", "Main_Menu", true, {"%/Menu/Btn_Estadios"}, 1.5},
        {"Controles", "Controles", true, {}, 1.2},
        {"ControlesTipo", "Controles", true, {"%/panelPause/Card/Conteudo/dropType"}, 0.6},
        {"ControlesAtaque", "Controles", true, {"%/panelPause/Card/Conteudo/Btn_TestaAtaque"}, 6},
        {"ControlesDefesa", "Controles", true, {"%/panelPause/Card/Conteudo/Btn_TestaDefesa"}, 6},
        {"Treino", "Treino", true, {}, 3.5},
        {"Idioma", "ClubePreferido", true, {}, 1.2},
    };
    const char* linguas[] = {"Portuguese", "Spanish", "English"};
    // Three languages, two orientations and sixteen states make 96 pictures. Each has a run of its
    // own, so no panel or setting carries over from the one before.
    for (const char* lingua : linguas)
        for (bool p : {true, false})
            for (auto& e : estados) {
                engine::localization().set_language(lingua);
                DriverOptions o = em({}, e.cena);
                if (!p) std::swap(o.width, o.height);
                bool visto = e.tutorial_visto;
                o.setup = [p, visto](engine::Engine& en) {
                    en.settings().set_int("LockOrientation", 1);
                    en.settings().set_int("DefaultOrientation", p ? 0 : 2);
                    // Left unset for the Tutorial state alone, since the missing key is what makes
                    // the menu open the offer.
                    if (visto) en.settings().set_int("TutorialCheck", 1);
                };
                Driver d(o);
                d.seconds(1.2);
                // The landscape copy of the menu names its columns.
                for (std::string b : e.botoes) {
                    // Swaps the single leading sign for the canvas name: %/Menu/Btn_Torneios
                    // becomes Canvas_P/Menu/Btn_Torneios or its landscape twin.
                    b.replace(0, 1, p ? "Canvas_P" : "Canvas_L");
                    if (!p && b.find("/Menu/") != std::string::npos) {
                        std::string col = b.find("Torneios") != std::string::npos ? "/Menu/Coluna1/" : "/Menu/Coluna2/";
                        // Replaces the six characters of /Menu/, so Canvas_L/Menu/Btn_Torneios
                        // becomes Canvas_L/Menu/Coluna1/Btn_Torneios. The practice and stadium
                        // buttons go to Coluna2.
                        b.replace(b.find("/Menu/"), 6, col);
                    }
                    EXPECT_TRUE(d.press(b)) << b;
                    d.seconds(0.6);
                }
                d.seconds(e.espera);
                // The name joins state, orientation and the first two letters of the language, for
                // example Menu_P_Po.png. Po, Sp and En differ, so no picture overwrites another.
                std::string f = std::string(saida) + "/" + e.nome + "_" + (p ? "P" : "L") + "_" +
                    std::string(lingua).substr(0, 2) + ".png";
                ASSERT_TRUE(engine::render_screenshot(d.engine(), f));
            }
    engine::localization().set_language("Portuguese");
}

// The maker's links have no built-in address: a button shows only once its "Link.*"
// setting holds one, and opens exactly that.
TEST(CenasShell, LinkButtonsShowOnlyWithAnAddress) {
    const char* botoes[] = {"Btn_Instagram", "Btn_Facebook", "Btn_Twitter", "Btn_Suporte", "Btn_Loja"};
    // The first run has no address at all and must show none of the five buttons; the second has
    // one and must show that button alone.
    for (bool com_twitter : {false, true}) {
        DriverOptions o = em({}, "Main_Menu");
        o.setup = [com_twitter](engine::Engine& e) {
            e.settings().set_int("TutorialCheck", 1);
            if (com_twitter) e.settings().set_string("Link.Twitter", "https://example.org/penalti");
        };
        Driver d(o);
        d.seconds(1.2);
        ASSERT_TRUE(d.press("Canvas_P/Rodape_Botoes/Btn_Opcoes"));
        d.seconds(0.6);
        ASSERT_TRUE(d.press("Canvas_P/pOptions/Card/Conteudo/Btn_Varnesk"));
        d.seconds(0.6);
        // Proves that the panel itself is open. Otherwise the missing buttons below could be
        // missing just because nothing is on show.
        ASSERT_TRUE(ativo(d, "Canvas_P/pVarnesk/Card/Conteudo/Btn_Fechar"));
        for (const char* b : botoes) {
            const bool deve = com_twitter && std::string(b) == "Btn_Twitter";
            EXPECT_EQ(ativo(d, ("Canvas_P/pVarnesk/Card/Conteudo/" + std::string(b)).c_str()), deve) << b;
        }
        if (com_twitter) {
            // The bridge keeps a list of what was opened and outlives a run, so it is emptied
            // before the press. The comparison then demands exactly one entry, equal to the
            // setting.
            engine::app_bridge().clear_opened();
            ASSERT_TRUE(d.press("Canvas_P/pVarnesk/Card/Conteudo/Btn_Twitter"));
            EXPECT_EQ(engine::app_bridge().opened(), std::vector<std::string>{"https://example.org/penalti"});
        }
    }
}

// Keeping practice: the automatic-keeper icon switches the automatic keeper and keeps the
// keeping controls on screen; the control-type list opens over a light grey wash.
TEST(CenasShell, ControlsPracticeAutoKeeperIconAndListBlocker) {
    Driver d(em({}, "Controles"));
    d.frames(2);
    auto* m = d.engine().find_object_of_type<shell::Manager_Testes_Controles>();
    ASSERT_TRUE(m);
    ASSERT_TRUE(d.press("Canvas_P/panelPause/Card/Conteudo/Btn_TestaDefesa"));
    d.seconds(1.2);
    ASSERT_TRUE(ativo(d, "Canvas_P/uiDefesa/Btn_AutoGK"));
    // The automatic keeper is on when the practice begins; colour 1 of the pair stands for on and
    // colour 0 for off.
    EXPECT_TRUE(m->automaticGk);
    EXPECT_EQ(m->iconAutoGK.portrait->color, m->colAutoGK[1]);
    // In the order the presses must produce: the first switches the keeper off, the second
    // switches it on again.
    for (bool ligado : {false, true}) {
        ASSERT_TRUE(d.press("Canvas_P/uiDefesa/Btn_AutoGK"));
        d.frames(1);
        EXPECT_EQ(m->automaticGk, ligado);
        EXPECT_EQ(m->iconAutoGK.portrait->color, m->colAutoGK[ligado ? 1 : 0]);
        EXPECT_TRUE(ativo(d, "Canvas_P/uiDefesa/Btn_AtivaLuva")) << "the keeping controls stay";
    }

    // The control-type list sits in the pause panel, so the turn has to be paused before the list
    // can be opened.
    ASSERT_TRUE(d.press("Canvas_P/Btn_Pause"));
    d.seconds(0.6);
    ASSERT_TRUE(d.press("Canvas_P/panelPause/Card/Conteudo/dropType"));
    d.frames(1);
    // Appears on the canvas once the list is open, which is why a frame is stepped after the
    // press.
    auto* blocker = d.find("Canvas_P/Blocker");
    ASSERT_TRUE(blocker);
    EXPECT_EQ(blocker->get<engine::UiImage>()->color, engine::Color(0.8f, 0.8f, 0.8f, 0.5f));
}
