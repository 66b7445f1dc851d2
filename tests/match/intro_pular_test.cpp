// The line-up panels of the match intro: between its slides a panel is wholly on the
// screen or wholly off it, and skipping the intro at any moment leaves none of it drawn,
// in portrait, in landscape and in a wide window.
#include <algorithm>
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.hpp"
#include "tests/match/partida_fixture.hpp"

namespace penalti::testing {
namespace {

struct Janela {
    const char* nome;
    int largura, altura;
};

// How much of the panel's width is drawn on the screen, 0 to 1.
float parte_visivel(engine::GameObject* painel, int largura, int altura) {
    if (!painel || !painel->active_in_hierarchy()) return 0;
    engine::Rect r = engine::rect_of(*painel).rect();
    if (r.w <= 0 || r.y >= float(altura) || r.y + r.h <= 0) return 0;
    float dentro = std::min(r.x + r.w, float(largura)) - std::max(r.x, 0.f);
    return std::max(dentro, 0.f) / r.w;
}

class IntroPular : public ::testing::TestWithParam<Janela> {};

TEST_P(IntroPular, NoSliverOfALineUpPanelAtRestOrAfterASkip) {
    const Janela j = GetParam();
    auto abre = [&](Driver*& d, std::unique_ptr<Driver>& dono) {
        amistoso_teste();
        auto o = opcoes_partida(3);
        o.width = j.largura, o.height = j.altura;
        dono = std::make_unique<Driver>(o);
        d = dono.get();
        d->engine().scenes().load_now("Amistoso_Gameplay");
        d->frames(1);
    };
    auto painel = [](Driver&) -> engine::GameObject* {
        auto* gm = match::gerente_partida();
        return gm && gm->uiManager ? gm->uiManager->Atual().panelFormacao : nullptr;
    };

    {
        Driver* d;
        std::unique_ptr<Driver> dono;
        abre(d, dono);
        // The whole intro, sampled: a panel that has stopped moving is on or off, never cut.
        float x_antes = -1e9f;
        bool viu_inteiro = false;
        for (int i = 0; i < 170; ++i) {
            d->seconds(0.1);
            auto* pn = painel(*d);
            if (!pn || !pn->active_in_hierarchy()) break;
            float x = engine::rect_of(*pn).rect().x;
            float v = parte_visivel(pn, j.largura, j.altura);
            if (x == x_antes) {
                EXPECT_TRUE(v < 0.001f || v > 0.999f)
                    << j.nome << ": a panel at rest shows " << v << " of itself at " << 0.1 * (i + 1) << " s";
            }
            viu_inteiro = viu_inteiro || v > 0.999f;
            x_antes = x;
        }
        EXPECT_TRUE(viu_inteiro) << "the line-ups were shown";
    }
    // Skips while a panel slides in, while it is shown, while it slides out and between the two.
    for (double quando : {6.3, 8.0, 10.3, 11.0, 11.3}) {
        Driver* d;
        std::unique_ptr<Driver> dono;
        abre(d, dono);
        Partida p(*d);
        d->seconds(quando);
        ASSERT_TRUE(d->press(p.canvas() + "/Intro/Btn_Skip"));
        for (int f = 0; f < 40; ++f) {
            d->frames(1);
            EXPECT_EQ(parte_visivel(painel(*d), j.largura, j.altura), 0.f)
                << j.nome << ": skipped at " << quando << " s, frame " << f;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Janelas, IntroPular,
                         ::testing::Values(Janela{"Retrato", 540, 960}, Janela{"Paisagem", 960, 540},
                                           Janela{"Larga", 1280, 540}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace penalti::testing
