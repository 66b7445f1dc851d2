// The training scene played through the headless driver: the roles of each training
// type over several turns, the keeper's dives, the pause's resume, Next pressed twice
// and the way out to the main menu.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "engine/localization.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/view3d/camera.hpp"
#include "match/bola_amistoso.hpp"
#include "match/cena_gameplay_partes.hpp"
#include "match/constantes_partida.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/menus_pausa.hpp"
#include "online/treino/gm_gameplay_treino.hpp"
#include "online/treino/ui_manager_treino.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/espera_corrida.hpp"

namespace penalti::testing {
namespace {

using online::GM_Gameplay_Treino;
using online::Tipo_Treino;

DriverOptions opcoes_treino(uint64_t seed, bool landscape = false) {
    DriverOptions o;
    o.seed = seed;
    o.scene = "Treino";
    if (landscape) o.width = 960, o.height = 540;
    o.setup = [](engine::Engine& e) {
        e.settings().set_int("JoystickType", 3);  // tap aiming
        e.settings().set_float("JoystickSpeed", 20);
    };
    return o;
}

class Treino {
public:
    Driver d;
    explicit Treino(uint64_t seed = 3, bool landscape = false) : Treino(opcoes_treino(seed, landscape)) {}
    explicit Treino(DriverOptions o) : d(std::move(o)) { d.frames(2); }

    GM_Gameplay_Treino* gm() const { return online::gerente_treino(); }
    online::UI_Manager_Treino* ui() const { return gm() ? gm()->uiManager : nullptr; }
    std::string canvas() const { return engine::ui::portrait_shown() ? "Canvas_P" : "Canvas_L"; }
    std::string painel(const char* nome) const { return canvas() + "/" + nome + "/Card/"; }

    void tocar(engine::Vec3 p) {
        engine::Vec3 s = gm()->cameraGame->world_to_screen_point(p);
        d.tap({s.x, s.y});
    }
    bool next_visivel() const {
        auto* n = gm()->btnNext.shown();
        return n && n->active_in_hierarchy();
    }
    void escolher_tipo(int tipo) {
        auto* o = d.find(canvas() + "/Botoes/Tipo/Lista");
        ASSERT_NE(o, nullptr);
        o->get<engine::Dropdown>()->set_value(tipo);
    }
    int zona_do_mergulho() const {
        auto* g = gm()->Goleiro();
        return g ? g->zona_mergulho() : -2;
    }

    struct Turno {
        bool usuario_chutou = false;
        int resultado = 0;
        int mergulho = -1;
    };
    // One turn from the whistle to the Next button: the user taps a corner and kicks, or
    // leaves the keeping to the automatic keeper.
    bool jogar_turno(Turno& t) {
        if (!d.run_until([&] { return gm()->autorizado; }, 10)) return false;
        t.usuario_chutou = gm()->statusBatendo;
        if (t.usuario_chutou) {
            tocar({49.9f, 1.5f, 4.5f});
            d.frames(2);
            if (!d.press(canvas() + "/Ataque/Btn_Chute")) return false;
        }
        if (!d.run_until([&] { return next_visivel(); }, 20)) return false;
        t.resultado = gm()->resultBatida;
        t.mergulho = zona_do_mergulho();
        return true;
    }
};

TEST(Treino, EachTypeGivesItsRolesTurnAfterTurn) {
    struct Caso {
        int tipo;
        std::vector<bool> chuta;  // from the second turn on (the first always opens kicking)
    } casos[] = {
        {Tipo_Treino::alternado, {false, true, false, true}},
        {Tipo_Treino::ataque, {true, true, true}},
        {Tipo_Treino::defesa, {false, false, false}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        Treino t(11 + uint64_t(c.tipo));
        ASSERT_NE(t.gm(), nullptr);
        EXPECT_TRUE(t.gm()->statusBatendo) << "training opens with the user kicking";
        t.escolher_tipo(c.tipo);  // taken at the next turn
        Treino::Turno primeiro;
        ASSERT_TRUE(t.jogar_turno(primeiro));
        EXPECT_TRUE(primeiro.usuario_chutou);
        for (size_t k = 0; k < c.chuta.size(); ++k) {
            const int antes = t.gm()->turnos_iniciados();
            ASSERT_TRUE(t.d.press(t.canvas() + "/Btn_Next"));
            ASSERT_TRUE(t.d.run_until([&] { return t.gm()->turnos_iniciados() == antes + 1; }, 5));
            Treino::Turno turno;
            ASSERT_TRUE(t.jogar_turno(turno)) << "turn " << k;
            EXPECT_EQ(turno.usuario_chutou, c.chuta[k]) << "turn " << k;
            EXPECT_GE(turno.resultado, 1);
            EXPECT_LE(turno.resultado, 3);
            // Every turn has its keeper dive once: the computer's against the user's kick,
            // the automatic keeper when the user keeps goal.
            EXPECT_GE(turno.mergulho, 0) << "turn " << k;
            EXPECT_EQ(t.gm()->maxPower, 24);
            auto* sl = t.gm()->sldForca.shown();
            ASSERT_NE(sl, nullptr);
            EXPECT_EQ(sl->max_value, 23.f);
        }
    }
}

// The strike's burst shows at the ball in training too, whoever kicks, and only from the strike.
TEST(Treino, TheStrikeShowsItsBurstAtTheBallWhoeverKicks) {
    Treino t(5);
    ASSERT_NE(t.gm(), nullptr);
    t.escolher_tipo(Tipo_Treino::alternado);
    auto burst = [&] {
        auto* im = t.gm()->impacto.get();
        auto* img = im ? im->child("Imagem") : nullptr;
        return img && img->active_in_hierarchy();
    };
    for (int turno = 0; turno < 2; ++turno) {
        SCOPED_TRACE(turno);
        if (turno > 0) {
            const int antes = t.gm()->turnos_iniciados();
            ASSERT_TRUE(t.d.press(t.canvas() + "/Btn_Next"));
            ASSERT_TRUE(t.d.run_until([&] { return t.gm()->turnos_iniciados() == antes + 1; }, 5));
        }
        ASSERT_TRUE(t.d.run_until([&] { return t.gm()->autorizado; }, 10));
        EXPECT_FALSE(burst()) << "a burst before the strike";
        EXPECT_EQ(t.gm()->statusBatendo, turno == 0);
        if (t.gm()->statusBatendo) {
            t.tocar({49.9f, 1.5f, 4.5f});
            t.d.frames(2);
            ASSERT_TRUE(t.d.press(t.canvas() + "/Ataque/Btn_Chute"));
        }
        bool visto = false;
        ASSERT_TRUE(t.d.run_until(
            [&] {
                if (burst() && !visto) {
                    visto = true;
                    EXPECT_LT((t.gm()->impacto->transform().position() - match::fisica::marca_penalti).length(), 1.f)
                        << "the burst is at the spot";
                }
                return visto;
            },
            12))
            << "no burst at the strike";
        ASSERT_TRUE(t.d.run_until([&] { return t.next_visivel(); }, 20));
        EXPECT_FALSE(burst()) << "the burst outlasts the kick";
    }
}

TEST(Treino, ResumingFromThePauseStartsOneNewTurn) {
    Treino t;
    ASSERT_TRUE(t.d.run_until([&] { return t.gm()->autorizado; }, 10));
    t.tocar({49.9f, 1.5f, 4.5f});
    t.d.frames(2);
    ASSERT_TRUE(t.d.press(t.canvas() + "/Ataque/Btn_Chute"));
    ASSERT_TRUE(t.d.run_until([&] { return t.gm()->jogando; }, 5));  // the ball is in flight
    const int antes = t.gm()->turnos_iniciados();
    ASSERT_TRUE(t.d.press(t.canvas() + "/Botoes/Btn_Pause"));
    t.d.seconds(1);
    EXPECT_EQ(engine::time().time_scale, 0.f);
    ASSERT_TRUE(t.d.press(t.painel("Pause") + "Btn_0"));  // continue
    ASSERT_TRUE(t.d.run_until([&] { return t.gm()->turnos_iniciados() > antes; }, 5));
    EXPECT_EQ(engine::time().time_scale, 1.f);
    EXPECT_FALSE(t.gm()->jogando) << "the abandoned kick is over";
    // The new turn reaches its whistle once and stays one turn.
    ASSERT_TRUE(t.d.run_until([&] { return t.gm()->autorizado; }, 10));
    t.d.seconds(6);
    EXPECT_EQ(t.gm()->turnos_iniciados(), antes + 1);
    EXPECT_EQ(t.d.engine().find_objects_of_type<match::Bola_Amistoso>().size(), 1u);

    // Paused while a Next is already under way: the resume adds no second turn.
    Treino::Turno turno;
    ASSERT_TRUE(t.jogar_turno(turno));
    const int depois = t.gm()->turnos_iniciados();
    ASSERT_TRUE(t.d.press(t.canvas() + "/Btn_Next"));
    ASSERT_TRUE(t.d.press(t.canvas() + "/Botoes/Btn_Pause"));
    t.d.seconds(1);
    ASSERT_TRUE(t.d.press(t.painel("Pause") + "Btn_0"));
    t.d.seconds(8);
    EXPECT_EQ(t.gm()->turnos_iniciados(), depois + 1);
}

TEST(Treino, NextTwiceGivesOneTurn) {
    Treino t;
    Treino::Turno turno;
    ASSERT_TRUE(t.jogar_turno(turno));
    const int antes = t.gm()->turnos_iniciados();
    ASSERT_TRUE(t.d.press(t.canvas() + "/Btn_Next"));
    t.ui()->Next();  // a second press in the same moment (the button already hid itself)
    t.d.frames(5);
    t.ui()->Next();
    t.d.seconds(8);
    EXPECT_EQ(t.gm()->turnos_iniciados(), antes + 1);
    // A turn started on top of a turn still being prepared stops the first one's
    // authorisation: only the second whistles, 3 s after its own start.
    t.gm()->NextTurn();
    t.d.seconds(1.5);
    t.gm()->NextTurn();
    t.d.seconds(2);
    EXPECT_FALSE(t.gm()->autorizado) << "the first start's authorisation was stopped with its turn";
    ASSERT_TRUE(t.d.run_until([&] { return t.gm()->autorizado; }, 2));
    EXPECT_EQ(t.d.engine().find_objects_of_type<match::GK_Amistoso>().size(), 1u);
    EXPECT_EQ(t.d.engine().find_objects_of_type<match::Player_Amistoso>().size(), 1u);
}

TEST(Treino, TheUsersKeeperDivesOncePerTurn) {
    Treino t(5);
    t.escolher_tipo(Tipo_Treino::defesa);
    Treino::Turno primeiro;
    ASSERT_TRUE(t.jogar_turno(primeiro));
    ASSERT_TRUE(t.d.press(t.canvas() + "/Btn_Next"));
    ASSERT_TRUE(t.d.run_until([&] { return t.gm()->autorizado && !t.gm()->statusBatendo; }, 10));
    // Manual keeper: a tap on the goal places the glove and dives at once.
    ASSERT_TRUE(t.d.press(t.canvas() + "/Defesa/Btn_AutoGK"));
    t.d.frames(1);
    t.tocar({49.9f, 1.2f, -5.5f});  // zone 8
    t.d.frames(3);
    EXPECT_EQ(t.zona_do_mergulho(), 8);
    // Another press of the dive, and the automatic keeper switched back on for the
    // kicker's prepare moment, dive no more.
    t.gm()->cantoGK = 1;
    t.gm()->Defender();
    ASSERT_TRUE(t.d.press(t.canvas() + "/Defesa/Btn_AutoGK"));
    EXPECT_TRUE(t.gm()->automaticGk);
    ASSERT_TRUE(t.d.run_until([&] { return t.next_visivel(); }, 20));
    EXPECT_EQ(t.zona_do_mergulho(), 8);
    auto* b = t.gm()->btnDefesa.shown();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->interactable());
}

// Keeping only, from the first keeping turn on, through a pause's resume in the middle of
// a run-up wait and with the keeper by hand: the computer's kicker always waits 4 or 5
// seconds after the whistle.
TEST(Treino, TheComputersRunUpWaitsFourOrFiveSecondsAfterEveryWhistle) {
    Espera_Corrida obs;
    auto o = opcoes_treino(9);
    o.after_frame = [&obs](engine::Engine& e) { obs.observar(e); };
    Treino t(o);
    t.escolher_tipo(Tipo_Treino::defesa);
    Treino::Turno primeiro;
    ASSERT_TRUE(t.jogar_turno(primeiro));  // the user's kick
    int defesas = 0;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(t.d.press(t.canvas() + "/Btn_Next"));
        ASSERT_TRUE(t.d.run_until([&] { return t.gm()->autorizado && !t.gm()->statusBatendo; }, 10));
        if (k == 1) {
            // Paused two seconds into the wait, resumed: a new turn and a fresh wait.
            t.d.seconds(2);
            ASSERT_TRUE(t.d.press(t.canvas() + "/Botoes/Btn_Pause"));
            t.d.seconds(1);
            ASSERT_TRUE(t.d.press(t.painel("Pause") + "Btn_0"));
            ASSERT_TRUE(t.d.run_until([&] { return !t.gm()->autorizado; }, 5));
            ASSERT_TRUE(t.d.run_until([&] { return t.gm()->autorizado; }, 10));
        }
        if (k == 2) {
            ASSERT_TRUE(t.d.press(t.canvas() + "/Defesa/Btn_AutoGK"));  // by hand, never diving
        }
        ASSERT_TRUE(t.d.run_until([&] { return t.next_visivel(); }, 20));
        ++defesas;
    }
    EXPECT_EQ(obs.sem_apito, 0);
    ASSERT_EQ(int(obs.esperas.size()), defesas);
    for (size_t k = 0; k < obs.esperas.size(); ++k) {
        EXPECT_GE(obs.esperas[k], 4.0 - 1e-3) << "kick " << k;
        EXPECT_LE(obs.esperas[k], 5.0 + 0.05) << "kick " << k;
    }
}

// After the kick the keeper reacts and stands on the grass wherever his dive took him, high
// or low, and a word over the goal says what the kick was; the next turn clears it.
TEST(Treino, TheKeeperLandsAfterHisDiveAndTheResultShowsInAWord) {
    struct Caso {
        const char* nome;
        engine::Vec3 luva;
    } casos[] = {
        {"high far corner", {49.9f, 4.2f, 6.2f}},
        {"high near the bar", {49.9f, 4.4f, -2.5f}},
        {"low far corner", {49.9f, 1.0f, -6.2f}},
    };
    Treino t(17);
    t.escolher_tipo(Tipo_Treino::defesa);
    Treino::Turno primeiro;
    ASSERT_TRUE(t.jogar_turno(primeiro));
    auto palavra = [&] {
        auto* o = t.d.find(t.canvas() + "/Resultado");
        return o && o->active_in_hierarchy() ? t.d.text(t.canvas() + "/Resultado") : std::string();
    };
    EXPECT_EQ(palavra(),
              engine::tr(primeiro.resultado == 1       ? "Treino.Gol"
                             : primeiro.resultado == 2 ? "Treino.Fora"
                                                       : "Treino.Defesa"))
        << "the user's kick";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(t.d.press(t.canvas() + "/Btn_Next"));
        ASSERT_TRUE(t.d.run_until([&] { return t.gm()->autorizado && !t.gm()->statusBatendo; }, 10));
        EXPECT_EQ(palavra(), "") << "a new turn clears the word";
        t.tocar(c.luva);  // the automatic keeper dives to the glove's corner
        ASSERT_TRUE(t.d.run_until([&] { return t.next_visivel(); }, 20));
        auto* gk = t.gm()->Goleiro();
        ASSERT_NE(gk, nullptr);
        ASSERT_TRUE(gk->pulou);
        EXPECT_TRUE(gk->fimAnima);
        for (auto* parte : {gk->body, gk->kit, gk->hair, gk->gloves}) {
            ASSERT_NE(parte, nullptr);
            EXPECT_NEAR(parte->transform().position().y, 0.f, 0.01f) << parte->name() << " stays in the air";
        }
        const int r = t.gm()->resultBatida;
        const bool tocou = t.gm()->Bola() && t.gm()->Bola()->contactGK;
        EXPECT_EQ(palavra(),
                  engine::tr(r == 1       ? "Treino.Gol"
                                 : r == 2 ? "Treino.Fora"
                                 : tocou  ? "Treino.Defesa"
                                          : "Treino.Curto"));
    }
}

TEST(Treino, ExitReachesTheMainMenu) {
    Treino t;
    ASSERT_TRUE(t.d.run_until([&] { return t.gm()->autorizado; }, 10));
    ASSERT_TRUE(t.d.press(t.canvas() + "/Botoes/Btn_Pause"));
    t.d.seconds(1);
    ASSERT_TRUE(t.d.press(t.painel("Pause") + "Btn_2"));  // quit
    t.d.seconds(1);
    ASSERT_TRUE(t.d.press(t.painel("Sair") + "Btn_Sim"));
    ASSERT_TRUE(t.d.run_until_scene("Main_Menu", 5));
    EXPECT_EQ(engine::time().time_scale, 1.f);
}

TEST(Treino, AStoredSpeedThatIsMissingZeroOrNotFiniteMeans20) {
    struct Caso {
        bool tem_velocidade;
        float velocidade, esperada;
    } casos[] = {{false, 0, 20}, {true, 0, 20}, {true, std::nanf(""), 20}, {true, -4, 20}, {true, 33, 33}};
    for (const auto& c : casos) {
        DriverOptions o = opcoes_treino(2);
        o.setup = [c](engine::Engine& e) {
            e.settings().set_int("JoystickType", 1);
            if (c.tem_velocidade) e.settings().set_float("JoystickSpeed", c.velocidade);
        };
        Driver d(o);
        d.frames(2);
        auto* gm = online::gerente_treino();
        ASSERT_NE(gm, nullptr);
        EXPECT_EQ(gm->typeJoy, 1);
        EXPECT_EQ(gm->speedJoy, c.esperada) << c.velocidade;
    }
    // Nothing stored: type 0 and speed 20 are written for the next time.
    DriverOptions o = opcoes_treino(2);
    o.setup = {};
    Driver d(o);
    d.frames(2);
    EXPECT_EQ(d.engine().settings().get_int("JoystickType", -1), 0);
    EXPECT_EQ(online::gerente_treino()->speedJoy, 20.f);
}

TEST(Treino, HelpPagesWrapAndSettingsShowTheStoredControls) {
    Treino t;
    ASSERT_TRUE(t.d.press(t.canvas() + "/Botoes/Btn_Pause"));
    t.d.seconds(1);
    ASSERT_TRUE(t.d.press(t.painel("Pause") + "Btn_1"));  // controls
    t.d.seconds(1);
    ASSERT_TRUE(t.d.press(t.painel("Controles") + "Btn_1"));  // settings
    t.d.seconds(1);
    auto* tipo = t.d.find(t.painel("Ajustes") + "Tipo");
    ASSERT_NE(tipo, nullptr);
    EXPECT_EQ(tipo->get<engine::Dropdown>()->value(), 3);
    tipo->get<engine::Dropdown>()->set_value(1);
    ASSERT_TRUE(t.d.press(t.painel("Ajustes") + "Btn_Salvar"));
    t.d.seconds(1);
    EXPECT_EQ(t.gm()->typeJoy, 1);
    EXPECT_EQ(t.d.engine().settings().get_int("JoystickType"), 1);
    ASSERT_TRUE(t.d.press(t.painel("Controles") + "Btn_0"));  // help
    t.d.seconds(1);
    ASSERT_TRUE(t.d.press(t.painel("Ajuda") + "Btn_0"));  // attack pages
    t.d.seconds(2);
    ASSERT_TRUE(t.d.press(t.canvas() + "/Ajuda_Paginas/Btn_Voltar_Pag"));
    EXPECT_EQ(t.ui()->menus->indexAjuda, 6);
    ASSERT_TRUE(t.d.press(t.canvas() + "/Ajuda_Paginas/Btn_Proxima_Pag"));
    EXPECT_EQ(t.ui()->menus->indexAjuda, 0);
    EXPECT_EQ(t.ui()->menus->ajudaAtaqueDefesa, 1);
}

}  // namespace
}  // namespace penalti::testing
