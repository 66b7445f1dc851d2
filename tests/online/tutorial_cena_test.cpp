// The scene "Tutorial" played headless as a user plays it: lesson buttons pressed as they
// appear, kicks aimed by tapping the goal, the glove placed or left, the next button, the
// end panel and the way back to "Main_Menu"; each branch checked against the exact lines.
#include <gtest/gtest.h>
#include <vector>

#include "engine/localization.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/settings.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/view3d/camera.hpp"
#include "match/menus_pausa.hpp"
#include "online/tutorial/gm_gameplay_tutorial.hpp"
#include "online/tutorial/ui_manager_tutorial.hpp"
#include "tests/online/linhas_tutorial.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/espera_corrida.hpp"

using namespace penalti::testing;
using online::tutorial::GM_Gameplay_Tutorial;
using online::tutorial::UI_Manager_Tutorial;

namespace {

DriverOptions no_tutorial(uint64_t seed, bool paisagem = false) {
    DriverOptions o;
    o.seed = seed;
    o.scene = "Tutorial";
    if (paisagem) o.width = 960, o.height = 540;
    return o;
}

// Aims on the goal plane: into the net, over the bar; the glove on the kicker's corner
// (zone 8, low on the far side) or left in the middle.
constexpr engine::Vec3 mira_gol{49.9f, 1.5f, 3.0f};
constexpr engine::Vec3 mira_fora{49.9f, 2.0f, 8.4f};  // wide of the post
constexpr engine::Vec3 luva_canto{49.9f, 1.2f, -5.5f};
constexpr engine::Vec3 luva_longe{49.9f, 4.2f, 5.5f};

// Watches the coach's lines frame by frame: how long each one stood whole on screen before
// the script itself replaced it (a line the user cut by doing what it asked is not counted),
// whether the button a line asks for was there when it began, and the computer's run-ups.
class Leitura {
public:
    struct Visto {
        int linha;
        double segundos;  // whole on screen; 0 when cut while still typing
    };
    std::vector<Visto> vistos;
    std::vector<int> sem_botao;      // lines asking for a button not yet shown
    std::vector<double> apos_linha;  // from a line's start to a run-up's first step
    Espera_Corrida corrida;
    double toque = -1;  // the user's last press or tap

    void observar(engine::Engine& e) {
        auto* gm = online::tutorial::partida_tutorial();
        if (!gm || !gm->uiManager) return;
        corrida.observar(e);
        const double t = e.time().time;
        const auto& r = gm->uiManager->roteiro();
        const int codigo = r.linha_atual();
        if (codigo != codigo_) {
            if (codigo_ != 0 && toque < inicio_) vistos.push_back({codigo_, completa_ >= 0 ? t - completa_ : 0.0});
            codigo_ = codigo;
            inicio_ = t;
            completa_ = -1;
            if (auto* b = botao_pedido(codigo)) {
                const std::string c = engine::ui::portrait_shown() ? "Canvas_P/" : "Canvas_L/";
                auto* o = engine::app().find(c + b);
                if (!o || !o->active_in_hierarchy()) sem_botao.push_back(codigo);
            }
        }
        if (completa_ < 0 && codigo != 0 && r.linha() == engine::tr(online::tutorial::Chave_Narracao(codigo)))
            completa_ = t;
        if (corrida.esperas.size() != corridas_) {
            corridas_ = corrida.esperas.size();
            apos_linha.push_back(t - inicio_);
        }
    }

private:
    static const char* botao_pedido(int linha) {
        switch (linha) {
            case 4: return "Ataque/Btn_Alvo";
            case 6: return "Ataque/Btn_DNA";
            case 7: return "Ataque/Btn_Efeito";
            case 16: return "Defesa/Btn_Luva";
            case 18: return "Defesa/Btn_Provoca";
            case 20: return "Defesa/Btn_Olheiro";
            case 30: return "Defesa/Btn_AutoGK";
            default: return nullptr;
        }
    }
    int codigo_ = 0;
    double inicio_ = 0, completa_ = -1;
    size_t corridas_ = 0;
};

class Tutorial {
public:
    Driver& d;
    Leitura* leitura = nullptr;
    explicit Tutorial(Driver& driver, Leitura* l = nullptr) : d(driver), leitura(l) {}
    void tocou() {
        if (leitura) leitura->toque = d.engine().time().time;
    }

    GM_Gameplay_Tutorial* gm() const { return online::tutorial::partida_tutorial(); }
    UI_Manager_Tutorial* ui() const { return gm() ? gm()->uiManager : nullptr; }
    std::string c() const { return engine::ui::portrait_shown() ? "Canvas_P" : "Canvas_L"; }
    bool visivel(const std::string& p) const {
        auto* o = d.find(c() + "/" + p);
        return o && o->active_in_hierarchy();
    }
    bool interativo(const std::string& p) const {
        auto* o = d.find(c() + "/" + p);
        auto* b = o ? o->get<engine::Button>() : nullptr;
        return b && o->active_in_hierarchy() && b->interactable();
    }
    // Waits for a button to show and presses it.
    bool aperta(const std::string& p, double max = 40) {
        if (!d.run_until([&] { return interativo(p); }, max)) return false;
        d.frames(10);
        tocou();
        return d.press(c() + "/" + p);
    }
    void tocar(engine::Vec3 p) {
        tocou();
        engine::Vec3 s = gm()->cameraGame->world_to_screen_point(p);
        d.tap({s.x, s.y});
    }
    bool espera_resultado(int antes) {
        return d.run_until([&] { return gm()->chutes_conferidos() > antes; }, 40);
    }

    // Moves the marker of the user's role as a lesson asks, once the joystick is given.
    bool move_marcador(engine::Vec3 p) {
        if (!d.run_until([&] { return gm()->clicavel; }, 40)) return false;
        d.frames(10);
        tocar(p);
        return true;
    }
    bool licoes_ataque() {
        return aperta("Ataque/Btn_Alvo") && move_marcador(mira_gol) && aperta("Ataque/Btn_DNA") &&
            aperta("Ataque/Btn_Efeito");
    }
    // The user's kick, aimed into the net or over the bar; the result it had.
    int chute(bool gol) {
        if (!d.run_until([&] { return interativo("Ataque/Btn_Chute") && gm()->autorizado; }, 60)) return -1;
        // A miss goes wide without spin, which could curl it back in.
        for (int i = 0; !gol && gm()->efeito != 0 && i < 4; ++i) d.press(c() + "/Ataque/Btn_Efeito");
        tocar(gol ? mira_gol : mira_fora);
        d.frames(2);
        int antes = gm()->chutes_conferidos();
        if (!d.press(c() + "/Ataque/Btn_Chute")) return -1;
        return espera_resultado(antes) ? gm()->resultBatida : -1;
    }
    // The next button, pressed once the closing line has been said.
    bool proximo() {
        if (!d.run_until([&] { return visivel("Btn_Next"); }, 60)) return false;
        d.seconds(12);
        tocou();
        return d.press(c() + "/Btn_Next");
    }
    bool licoes_defesa() {
        return aperta("Defesa/Btn_Luva") && move_marcador(luva_canto) && aperta("Defesa/Btn_Provoca") &&
            aperta("Defesa/Btn_Olheiro");
    }
    // A computer's kick: the glove on its corner for a save, left in the middle for a goal;
    // with the manual keeper the tap on the goal is the dive.
    int defesa(bool defende) {
        if (!d.run_until([&] { return gm()->autorizado; }, 60)) return -1;
        d.frames(5);
        if (defende) tocar(luva_canto);
        else if (gm()->automaticGk) tocar(luva_longe);  // the glove away from the kicker's corner
        int antes = gm()->chutes_conferidos();
        return espera_resultado(antes) ? gm()->resultBatida : -1;
    }
    bool goleiro_manual() { return move_marcador(luva_canto) && aperta("Defesa/Btn_AutoGK"); }
    bool fim() {
        if (!aperta("Fim/Card/Btn_Menu", 60)) return false;
        return d.run_until_scene("Main_Menu", 5);
    }
};

bool gol(int r) { return r == 1; }

}  // namespace

TEST(TutorialCena, HappyPathFromTheFirstLineToTheMainMenu) {
    for (bool paisagem : {false, true}) {
        Driver d(no_tutorial(4, paisagem));
        Tutorial t(d);
        ASSERT_TRUE(d.run_until([&] { return t.gm() != nullptr; }, 2));
        // The opening: lines 1 to 4, then the target button; the goal stands empty.
        ASSERT_TRUE(d.run_until([&] { return t.visivel("Ataque/Btn_Alvo"); }, 30));
        EXPECT_EQ(t.ui()->linhas_ditas(), de(1, 4));
        EXPECT_EQ(t.gm()->Goleiro(), nullptr);
        EXPECT_FALSE(t.visivel("Ataque/Btn_Chute"));
        ASSERT_TRUE(t.licoes_ataque());
        ASSERT_EQ(t.chute(true), 1) << "paisagem " << paisagem;
        ASSERT_TRUE(t.proximo());
        ASSERT_TRUE(t.licoes_defesa());
        ASSERT_NE(t.gm()->Goleiro(), nullptr);
        EXPECT_TRUE(d.run_until([&] { return t.visivel("Defesa/Btn_AutoGK"); }, 10));
        EXPECT_FALSE(t.interativo("Defesa/Btn_AutoGK")) << "the automatic stage's keeper button is not for pressing";
        ASSERT_FALSE(gol(t.defesa(true))) << "paisagem " << paisagem;
        ASSERT_TRUE(t.proximo());
        ASSERT_TRUE(t.goleiro_manual());
        EXPECT_FALSE(t.gm()->automaticGk);
        ASSERT_FALSE(gol(t.defesa(true)));
        ASSERT_TRUE(d.run_until([&] { return t.visivel("Fim"); }, 40));
        EXPECT_EQ(t.ui()->linhas_ditas(), junta({de(1, 10), {12, 13}, de(15, 23), {26, 27}, de(28, 33), {36, 37, 38}}));
        EXPECT_EQ(d.text(t.c() + "/HUD_Superior/Narracao"), engine::tr("Narracao.Tuto.38"));
        ASSERT_TRUE(t.fim());
        EXPECT_EQ(engine::time().time_scale, 1.f);
    }
}

// Through every stage with the goals against that give each stage its second kick: every
// line the script replaces stood whole for the reading pause, each line asking for a button
// began with the button there, and every computer kick ran up 4 or 5 seconds after its
// whistle and never within 2 seconds of the coach starting a line.
TEST(TutorialCena, LinesCanBeReadButtonsComeWithTheirLinesAndRunUpsWait) {
    Leitura l;
    auto o = no_tutorial(13);
    o.after_frame = [&l](engine::Engine& e) { l.observar(e); };
    Driver d(o);
    Tutorial t(d, &l);
    ASSERT_TRUE(d.run_until([&] { return t.gm() != nullptr; }, 2));
    ASSERT_TRUE(t.licoes_ataque());
    ASSERT_EQ(t.chute(true), 1);
    ASSERT_TRUE(t.proximo());
    ASSERT_TRUE(t.licoes_defesa());
    ASSERT_TRUE(gol(t.defesa(false)));
    ASSERT_FALSE(gol(t.defesa(true)));
    ASSERT_TRUE(t.proximo());
    ASSERT_TRUE(t.goleiro_manual());
    ASSERT_TRUE(gol(t.defesa(false)));
    ASSERT_FALSE(gol(t.defesa(true)));
    ASSERT_TRUE(d.run_until([&] { return t.visivel("Fim"); }, 60));
    ASSERT_GE(l.vistos.size(), size_t(15));
    for (const auto& v : l.vistos)
        EXPECT_GE(v.segundos, online::tutorial::pausa_leitura - 0.05)
            << "line " << v.linha << " replaced before it could be read";
    EXPECT_TRUE(l.sem_botao.empty()) << "line " << (l.sem_botao.empty() ? 0 : l.sem_botao[0])
                                     << " asks for a button not yet shown";
    EXPECT_EQ(l.corrida.sem_apito, 0);
    ASSERT_EQ(l.corrida.esperas.size(), size_t(4)) << "two kicks in each keeping stage";
    for (size_t k = 0; k < l.corrida.esperas.size(); ++k) {
        EXPECT_GE(l.corrida.esperas[k], 4.0 - 1e-3) << "kick " << k;
        EXPECT_LE(l.corrida.esperas[k], 5.0 + 0.05) << "kick " << k;
        EXPECT_GE(l.apos_linha[k], 2.0) << "kick " << k << " runs up on the coach's line";
    }
}

// A lesson that asks the user to move the target or the glove waits until he does: the next
// button of the lesson never comes while the marker stands still.
TEST(TutorialCena, EachLessonWaitsForWhatItAsks) {
    Driver d(no_tutorial(6));
    Tutorial t(d);
    ASSERT_TRUE(d.run_until([&] { return t.gm() != nullptr; }, 2));
    auto nunca = [&](const char* botao) {
        d.seconds(30);
        return !t.visivel(botao);
    };
    // The joystick lesson: the target.
    ASSERT_TRUE(t.aperta("Ataque/Btn_Alvo"));
    EXPECT_TRUE(nunca("Ataque/Btn_DNA")) << "on without the target moved";
    t.tocar(mira_gol);
    EXPECT_TRUE(d.run_until([&] { return t.visivel("Ataque/Btn_DNA"); }, 6));
    ASSERT_TRUE(t.aperta("Ataque/Btn_DNA") && t.aperta("Ataque/Btn_Efeito"));
    ASSERT_EQ(t.chute(true), 1);
    ASSERT_TRUE(t.proximo());
    // The glove lesson.
    ASSERT_TRUE(t.aperta("Defesa/Btn_Luva"));
    EXPECT_TRUE(nunca("Defesa/Btn_Provoca")) << "on without the glove moved";
    t.tocar(luva_longe);
    EXPECT_TRUE(d.run_until([&] { return t.visivel("Defesa/Btn_Provoca"); }, 8));
    ASSERT_TRUE(t.aperta("Defesa/Btn_Provoca") && t.aperta("Defesa/Btn_Olheiro"));
    // The scout lesson: the glove on the lit corner.
    EXPECT_TRUE(nunca("Defesa/Btn_AutoGK")) << "on with the glove away from the lit corner";
    EXPECT_EQ(t.ui()->roteiro().linha_atual(), 21);
    t.tocar(luva_canto);
    EXPECT_TRUE(d.run_until([&] { return t.ui()->roteiro().linha_atual() == 22; }, 5));
    d.seconds(3);
    EXPECT_EQ(t.ui()->roteiro().linha_atual(), 22) << "the next line keeps its own wait";
    if (gol(t.defesa(true))) t.defesa(true);  // a goal against gives one more kick
    ASSERT_TRUE(t.proximo());
    // The manual keeper: the glove moved before the switch comes.
    EXPECT_TRUE(nunca("Defesa/Btn_AutoGK")) << "on without the glove moved";
    t.tocar(luva_canto);
    EXPECT_TRUE(d.run_until([&] { return t.visivel("Defesa/Btn_AutoGK"); }, 8));
}

TEST(TutorialCena, BranchesSayTheirLines) {
    struct Ramo {
        const char* nome;
        std::vector<bool> ataque, auto_, manual;  // goals wanted: user's kicks, goals against
        std::vector<int> linhas;
    };
    const auto abre = de(1, 10), defesa = de(15, 23), manual = de(28, 33);
    const Ramo ramos[] = {
        {"miss then miss",
         {false, false},
         {false},
         {false},
         junta({abre, {11, 14, 13}, defesa, {26, 27}, manual, {36, 37, 38}})},
        {"miss then goal",
         {false, true},
         {false},
         {false},
         junta({abre, {11, 12, 13}, defesa, {26, 27}, manual, {36, 37, 38}})},
        {"a goal against once then a save, both stages",
         {true},
         {true, false},
         {true, false},
         junta({abre, {12, 13}, defesa, {24, 39, 26, 27}, manual, {34, 40, 36, 37, 38}})},
        {"goals against twice, both stages",
         {true},
         {true, true},
         {true, true},
         junta({abre, {12, 13}, defesa, {24, 39, 25, 27}, manual, {34, 40, 35, 37, 38}})},
    };
    uint64_t seed = 13;
    for (const Ramo& r : ramos) {
        Driver d(no_tutorial(seed++));
        Tutorial t(d);
        ASSERT_TRUE(d.run_until([&] { return t.gm() != nullptr; }, 2));
        ASSERT_TRUE(t.licoes_ataque()) << r.nome;
        for (bool g : r.ataque) ASSERT_EQ(gol(t.chute(g)), g) << r.nome;
        EXPECT_EQ(t.gm()->turnos_iniciados(), int(r.ataque.size())) << r.nome << ": never a third kick";
        ASSERT_TRUE(t.proximo()) << r.nome;
        ASSERT_TRUE(t.licoes_defesa()) << r.nome;
        for (bool g : r.auto_) ASSERT_EQ(gol(t.defesa(!g)), g) << r.nome;
        ASSERT_TRUE(t.proximo()) << r.nome;
        ASSERT_TRUE(t.goleiro_manual()) << r.nome;
        for (bool g : r.manual) {
            ASSERT_EQ(gol(t.defesa(!g)), g) << r.nome;
            EXPECT_FALSE(t.gm()->automaticGk) << r.nome << ": the keeper stays manual";
        }
        ASSERT_TRUE(d.run_until([&] { return t.visivel("Fim"); }, 40)) << r.nome;
        EXPECT_EQ(t.ui()->linhas_ditas(), r.linhas) << r.nome;
    }
}

TEST(TutorialCena, PauseFreezesTheScriptAndACancelUnderItLeavesTheMenuWhole) {
    Driver d(no_tutorial(5));
    Tutorial t(d);
    ASSERT_TRUE(d.run_until([&] { return t.gm() != nullptr; }, 2));
    d.seconds(1.2);  // line 1 is being typed
    ASSERT_TRUE(d.press(t.c() + "/Botoes/Btn_Pause"));
    d.seconds(0.6);
    ASSERT_EQ(engine::time().time_scale, 0.f);
    const auto linhas = t.ui()->linhas_ditas();
    const std::string texto = d.text(t.c() + "/HUD_Superior/Narracao");
    d.frames(900);  // fifteen seconds with the menu open
    EXPECT_EQ(t.ui()->linhas_ditas(), linhas);
    EXPECT_EQ(d.text(t.c() + "/HUD_Superior/Narracao"), texto);
    EXPECT_FALSE(t.visivel("Ataque/Btn_Alvo"));
    ASSERT_TRUE(d.press(t.c() + "/Pause/Card/Btn_0"));  // continue
    ASSERT_TRUE(d.run_until([&] { return t.visivel("Ataque/Btn_Alvo"); }, 30));
    EXPECT_EQ(t.ui()->linhas_ditas(), de(1, 4));

    // A cancel of the script while the pause menu opens (the next button's, here) stops the
    // script's sequences, never the menu's: it still opens whole and closes again.
    ASSERT_TRUE(t.licoes_ataque());
    ASSERT_EQ(t.chute(true), 1);
    ASSERT_TRUE(d.run_until([&] { return t.visivel("Btn_Next"); }, 10));
    ASSERT_TRUE(d.press(t.c() + "/Botoes/Btn_Pause"));
    d.frames(3);
    ASSERT_TRUE(d.press(t.c() + "/Btn_Next"));
    d.seconds(0.6);
    auto* menus = t.gm()->object().get<match::Menus_Pausa>();
    EXPECT_TRUE(menus->isPaused);
    EXPECT_FALSE(menus->animando());
    EXPECT_TRUE(t.visivel("Pause"));
    EXPECT_EQ(engine::time().time_scale, 0.f);
    ASSERT_TRUE(d.press(t.c() + "/Pause/Card/Btn_0"));
    d.seconds(0.6);
    EXPECT_FALSE(t.visivel("Pause"));
    EXPECT_EQ(engine::time().time_scale, 1.f);
    ASSERT_TRUE(d.run_until([&] { return t.visivel("Defesa/Btn_Luva"); }, 30));
}

TEST(TutorialCena, StartsWithTheFirstJoystickModeWhateverIsStoredAndSavesItsDialog) {
    auto o = no_tutorial(7);
    o.setup = [](engine::Engine& e) {
        e.settings().set_int("JoystickType", 3);
        e.settings().set_float("JoystickSpeed", 33);
    };
    Driver d(o);
    Tutorial t(d);
    ASSERT_TRUE(d.run_until([&] { return t.gm() != nullptr; }, 2));
    d.frames(2);
    EXPECT_EQ(t.gm()->typeJoy, 0);
    EXPECT_EQ(t.gm()->speedJoy, 20.f);
    ASSERT_TRUE(t.aperta("Botoes/Btn_Pause"));
    d.seconds(0.6);
    ASSERT_TRUE(d.press(t.c() + "/Pause/Card/Btn_1"));  // controls
    d.frames(40);
    ASSERT_TRUE(d.press(t.c() + "/Controles/Card/Btn_1"));  // settings
    d.frames(40);
    auto* menus = t.gm()->object().get<match::Menus_Pausa>();
    auto* dd = menus->Atual().ctrlTipo;
    ASSERT_NE(dd, nullptr);
    EXPECT_EQ(dd->value(), 0);  // the dialog shows what the tutorial uses
    dd->set_value(3);
    ASSERT_TRUE(d.press(t.c() + "/Ajustes/Card/Btn_Salvar"));
    d.frames(40);
    EXPECT_EQ(t.gm()->typeJoy, 3);
    EXPECT_EQ(d.engine().settings().get_int("JoystickType", -1), 3);
    // The exit from the pause menu leaves for the main menu with the time running again.
    ASSERT_TRUE(d.press(t.c() + "/Controles/Card/Btn_2"));
    d.frames(40);
    ASSERT_TRUE(d.press(t.c() + "/Pause/Card/Btn_3"));  // exit
    d.frames(40);
    ASSERT_TRUE(d.press(t.c() + "/Sair/Card/Btn_Sim"));
    ASSERT_TRUE(d.run_until_scene("Main_Menu", 5));
    EXPECT_EQ(engine::time().time_scale, 1.f);
}

TEST(TutorialCena, TheMainMenusOfferOpensTheTutorial) {
    DriverOptions o;
    o.scene = "Main_Menu";
    Driver d(o);
    ASSERT_TRUE(d.run_until(
        [&] {
            auto* p = d.find("Canvas_P/pTutorial");
            return p && p->active_in_hierarchy();
        },
        3));
    d.seconds(0.6);
    ASSERT_TRUE(d.press("Canvas_P/pTutorial/Card/Conteudo/Btn_JogarTutorial"));
    ASSERT_TRUE(d.run_until_scene("Tutorial", 5));
    EXPECT_EQ(d.engine().settings().get_int("TutorialCheck", 0), 1);
}

// Three moments in both orientations, written when PENALTI_SCREENSHOTS names a folder: the
// attack lesson with its controls unlocked, the keeper's lessons, and the end panel.
TEST(TutorialCapturas, Momentos) {
    const char* pasta = std::getenv("PENALTI_SCREENSHOTS");
    if (!pasta) GTEST_SKIP() << "set PENALTI_SCREENSHOTS to a folder to write the gallery";
    for (bool paisagem : {false, true}) {
        Driver d(no_tutorial(4, paisagem));
        Tutorial t(d);
        auto foto = [&](const char* nome) {
            std::string f = std::string(pasta) + "/tutorial_" + nome + (paisagem ? "_landscape.png" : "_portrait.png");
            ASSERT_TRUE(engine::render_screenshot(d.engine(), f));
        };
        ASSERT_TRUE(d.run_until([&] { return t.gm() != nullptr; }, 2));
        ASSERT_TRUE(t.licoes_ataque());
        ASSERT_TRUE(d.run_until([&] { return t.interativo("Ataque/Btn_Chute") && t.gm()->autorizado; }, 60));
        t.tocar(mira_gol);
        d.seconds(0.5);
        foto("ataque");
        ASSERT_EQ(t.chute(true), 1);
        ASSERT_TRUE(t.proximo());
        ASSERT_TRUE(t.licoes_defesa());
        ASSERT_TRUE(d.run_until([&] { return t.gm()->autorizado; }, 60));
        t.tocar(luva_canto);
        d.seconds(1.0);
        foto("defesa");
        ASSERT_GE(t.defesa(true), 0);
        ASSERT_TRUE(t.proximo());
        ASSERT_TRUE(t.goleiro_manual());
        ASSERT_GE(t.defesa(true), 0);
        ASSERT_TRUE(d.run_until([&] { return t.visivel("Fim"); }, 40));
        d.seconds(1.0);
        foto("fim");
    }
}
