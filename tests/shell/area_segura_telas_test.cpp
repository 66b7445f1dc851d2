// A phone with a notch and a rounded corner: every screen lays its controls out inside
// the part of the screen they leave free, in either orientation, and back when it goes.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "support/driver.hpp"

using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {

bool dentro(const engine::Rect& r, const engine::Rect& quadro) {
    const float folga = 0.5f;
    return r.x >= quadro.x - folga && r.y >= quadro.y - folga && r.x + r.w <= quadro.x + quadro.w + folga &&
        r.y + r.h <= quadro.y + quadro.h + folga;
}

// The shown buttons of the screen's canvas for this orientation, by path, with their rectangles.
std::vector<std::pair<engine::GameObject*, engine::Rect>> botoes(Driver& d, bool paisagem) {
    std::vector<std::pair<engine::GameObject*, engine::Rect>> out;
    auto* canvas = d.find(paisagem ? "Canvas_L" : "Canvas_P");
    if (!canvas) return out;
    std::vector<engine::Button*> bs;
    canvas->collect_in_children(bs);
    for (auto* b : bs)
        if (b->object().active_in_hierarchy()) out.push_back({&b->object(), engine::rect_of(b->object()).rect()});
    return out;
}

TEST(AreaSeguraTelas, EveryScreenKeepsItsControlsInsideTheSafeArea) {
    for (const char* cena : {"Main_Menu", "Controles", "ClubePreferido"})
        for (bool paisagem : {false, true}) {
            SCOPED_TRACE(std::string(cena) + (paisagem ? " landscape" : " portrait"));
            DriverOptions o;
            o.scene = cena;
            if (paisagem) o.width = 960, o.height = 540;
            Driver d(o);
            d.seconds(2);  // past the screen's opening animations
            const float W = float(o.width), H = float(o.height);
            const engine::Rect tela{0, 0, W, H};
            auto antes = botoes(d, paisagem);
            ASSERT_FALSE(antes.empty());
            // 60 pixels of notch along the top (the platform counts y from the bottom) and
            // 30 of rounded corner on the left.
            engine::Screen::of(d.engine()).set_safe_area({30, 0, W - 30, H - 60});
            d.frames(2);
            const engine::Rect livre{30, 60, W - 30, H - 60};  // the same part, y from the top
            int movidos = 0;
            for (auto& [obj, r] : antes) {
                if (!dentro(r, tela)) continue;  // scrolled out of view before the notch came
                const engine::Rect agora = engine::rect_of(*obj).rect();
                EXPECT_TRUE(dentro(agora, livre)) << obj->name() << " at " << agora.x << ", " << agora.y;
                movidos += !(agora == r);
            }
            EXPECT_GT(movidos, 0);
            engine::Screen::of(d.engine()).clear_safe_area();
            d.frames(2);
            for (auto& [obj, r] : antes) EXPECT_EQ(engine::rect_of(*obj).rect(), r) << obj->name();
        }
}

}  // namespace
