// The match controls as a player sees them, in both orientations: no control lies
// over another, the joystick keeps off the kicker and the power bar off the ball, the
// automatic keeper's dot sits beside its label, and the spin button names its spin.
#include <gtest/gtest.h>
#include <vector>

#include "engine/localization.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/view3d/camera.hpp"
#include "match/bola_amistoso.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/sprite_figura.hpp"
#include "tests/match/partida_fixture.hpp"

namespace penalti::testing {
namespace {

using engine::Rect;

bool cruzam(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool dentro_de(engine::GameObject* o, engine::GameObject* pai) {
    for (; o; o = o->parent())
        if (o == pai) return true;
    return false;
}

// Every shown control of the canvas (buttons, sliders, the joystick) with its screen rectangle.
std::vector<std::pair<engine::GameObject*, Rect>> controles(engine::GameObject& canvas) {
    std::vector<std::pair<engine::GameObject*, Rect>> out;
    auto junta = [&](auto* c) {
        if (c->object().active_in_hierarchy()) out.push_back({&c->object(), engine::rect_of(c->object()).rect()});
    };
    std::vector<engine::Button*> bs;
    canvas.collect_in_children(bs);
    for (auto* b : bs) junta(b);
    std::vector<engine::Slider*> ss;
    canvas.collect_in_children(ss);
    for (auto* s : ss) junta(s);
    std::vector<engine::Joystick*> js;
    canvas.collect_in_children(js);
    for (auto* j : js) junta(j);
    return out;
}

class InterfacePartida : public ::testing::TestWithParam<bool> {};

TEST_P(InterfacePartida, ControlsKeepClearOfEachOtherTheKickerAndTheBall) {
    const bool paisagem = GetParam();
    amistoso_teste();
    auto o = opcoes_partida(5, paisagem);
    o.setup = [](engine::Engine& e) {
        if (e.scenes().index_of("Main_Menu") < 0)
            e.scenes().add("Main_Menu", [](engine::Scene& s) { s.object("Menu"); });
        e.settings().set_int("JoystickType", 0);  // the fixed joystick, shown
        e.settings().set_float("JoystickSpeed", 20);
    };
    Driver d(o);
    d.engine().scenes().load_now("Amistoso_Gameplay");
    engine::localization().set_language("English");
    Partida p(d);
    Jogador_Roteiro r;
    ASSERT_TRUE(p.ate_o_jogo());
    bool chutou = false, defendeu = false;
    for (int turno = 0; turno < 4 && !(chutou && defendeu); ++turno) {
        ASSERT_TRUE(d.run_until([&] { return p.gm()->autorizado; }, 10));
        d.frames(2);
        auto* canvas = d.find(p.canvas());
        ASSERT_TRUE(canvas);
        auto cs = controles(*canvas);
        for (size_t i = 0; i < cs.size(); ++i)
            for (size_t j = i + 1; j < cs.size(); ++j) {
                if (dentro_de(cs[i].first, cs[j].first) || dentro_de(cs[j].first, cs[i].first)) continue;
                EXPECT_FALSE(cruzam(cs[i].second, cs[j].second))
                    << cs[i].first->name() << " lies over " << cs[j].first->name()
                    << (p.gm()->statusBatendo ? " kicking" : " keeping");
            }
        const engine::Camera& cam = *p.gm()->cameraGame;
        auto* batedor = p.gm()->Batedor();
        ASSERT_TRUE(batedor && batedor->body);
        // The kicker from his boots to his head, on screen.
        engine::Vec3 pes = batedor->transform().position();
        float alto = batedor->body->get<match::SpriteFigura>()->world_size().y * 0.85f;
        engine::Vec3 a = cam.world_to_screen_point(pes), b = cam.world_to_screen_point(pes + engine::Vec3{0, alto, 0});
        engine::Vec3 bola = cam.world_to_screen_point(p.gm()->Bola()->transform().position());
        // His whole figure, boots to head and hand to hand, stays clear of every control (the
        // drawn figure fills the middle 44% of its sprite's width).
        const float meia = batedor->body->get<match::SpriteFigura>()->world_size().x * 0.22f * (a.y - b.y) / alto;
        const Rect figura{a.x - meia, b.y, 2 * meia, a.y - b.y};
        for (auto& [obj, rect] : cs)
            EXPECT_FALSE(cruzam(rect, figura))
                << obj->name() << " covers the kicker" << (p.gm()->statusBatendo ? " kicking" : " keeping");
        for (auto& [obj, rect] : cs) {
            if (obj->name() == "Joystick") {
                // The boots and the chest of the kicker stay out of the joystick's square.
                EXPECT_FALSE(rect.contains({a.x, a.y - 2})) << "the joystick covers the kicker's boots";
                EXPECT_FALSE(rect.contains({a.x, (a.y + b.y) / 2})) << "the joystick covers the kicker";
            }
            if (obj->name() == "Forca") {
                EXPECT_FALSE(rect.contains({bola.x, bola.y})) << "the power bar covers the ball";
            }
        }
        if (p.gm()->statusBatendo) {
            chutou = true;
            // The spin button names each spin as it cycles.
            const std::string rotulo = p.canvas() + "/Ataque/Efeito_Rotulo";
            EXPECT_EQ(d.text(rotulo), "No spin");
            for (const char* nome : {"Curls right", "Curls left", "Dipping", "No spin"}) {
                ASSERT_TRUE(d.press(p.canvas() + "/Ataque/Btn_Efeito"));
                d.frames(1);
                EXPECT_EQ(d.text(rotulo), nome);
            }
        } else {
            defendeu = true;
            auto* botao = d.find(p.canvas() + "/Defesa/Btn_AutoGK");
            ASSERT_TRUE(botao);
            Rect ponto = engine::rect_of(*botao->child("Icone")).rect(),
                 texto = engine::rect_of(*botao->child("Text")).rect();
            EXPECT_FALSE(cruzam(ponto, texto)) << "the automatic keeper's dot covers its label";
        }
        ASSERT_TRUE(p.um_turno(r));
        ASSERT_TRUE(d.press(p.canvas() + "/Btn_Next"));
    }
    EXPECT_TRUE(chutou && defendeu);
    engine::localization().set_language("Portuguese");
}

INSTANTIATE_TEST_SUITE_P(Orientacoes, InterfacePartida, ::testing::Bool(),
                         [](const auto& i) { return i.param ? std::string("Paisagem") : std::string("Retrato"); });

}  // namespace
}  // namespace penalti::testing
