// The scout button while the user keeps goal: with a scout of level 5 or more it is
// usable and reads as the other buttons; below that it cannot be used, looks off and
// says why (the scout's level is too low).
#include <gtest/gtest.h>

#include "engine/localization.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "tests/match/partida_fixture.hpp"

namespace penalti::testing {
namespace {

TEST(OlheiroBotao, UsableWithAGoodScoutOffAndExplainedWithAWeakOne) {
    struct Caso {
        int nivel;
        bool usavel;
    };
    engine::localization().set_language("English");
    for (auto c : {Caso{3, false}, Caso{4, false}, Caso{5, true}}) {
        amistoso_teste();
        data::Dados_Jogo::mandante->olheiro = c.nivel;  // the user's club, keeping against the visitors
        Driver d(opcoes_partida(21));
        d.engine().scenes().load_now("Amistoso_Gameplay");
        Partida p(d);
        Jogador_Roteiro r;
        ASSERT_TRUE(p.ate_o_jogo());
        ASSERT_TRUE(p.ate_defesa_do_usuario(r));
        ASSERT_FALSE(p.gm()->statusBatendo);
        d.frames(2);
        auto* b = p.gm()->btnOlheiro.shown();
        ASSERT_TRUE(b && b->object().active_in_hierarchy());
        EXPECT_EQ(b->interactable(), c.usavel) << "level " << c.nivel;
        auto* rotulo = b->object().child("Text")->get<engine::Text>();
        auto* motivo = b->object().child("Motivo");
        if (c.usavel) {
            EXPECT_EQ(rotulo->state_tint.a, 1.f);
            EXPECT_FALSE(motivo->active_in_hierarchy());
        } else {
            EXPECT_LT(rotulo->state_tint.a, 0.75f) << "level " << c.nivel << ": the button looks off";
            ASSERT_TRUE(motivo->active_in_hierarchy()) << "level " << c.nivel << ": the button says why";
            EXPECT_EQ(d.text(p.canvas() + "/Defesa/Btn_Olheiro/Motivo"), "Too weak: level " + std::to_string(c.nivel));
            // Its reason and its label do not overlap.
            auto a = engine::rect_of(rotulo->object()).rect(), m = engine::rect_of(*motivo).rect();
            EXPECT_TRUE(a.y + a.h <= m.y + 0.5f || m.y + m.h <= a.y + 0.5f);
        }
    }
    engine::localization().set_language("Portuguese");
}

}  // namespace
}  // namespace penalti::testing
