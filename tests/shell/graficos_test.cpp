// The shell's pictures keep their proportions: the cover crop, and every large
// picture of every shell screen in both orientations.
#include "shell/ui/graficos.hpp"

#include <cmath>
#include <gtest/gtest.h>

#include "engine/localization.hpp"
#include "engine/ui/image.hpp"
#include "support/driver.hpp"

using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using shell::ImagemCobre;

TEST(ImagemCobre, CropsThePictureToTheBoxAspectAroundItsFocus) {
    struct Caso {
        engine::Rect fonte;
        float aspecto;
        engine::Vec2 foco;
        engine::Rect esperado;
    } casos[] = {
        // A 2:1 sky in a portrait box (9:16): the full height, a centred or edge strip of the width.
        {{0, 0, 1024, 512}, 0.5625f, {0.5f, 0.5f}, {368, 0, 288, 512}},
        {{0, 0, 1024, 512}, 0.5625f, {0, 0.5f}, {0, 0, 288, 512}},
        {{0, 0, 1024, 512}, 0.5625f, {1, 0.5f}, {736, 0, 288, 512}},
        // A 2:1 stadium in a wider box: the full width; the focus at the bottom keeps the pitch.
        {{0, 0, 1024, 512}, 4, {0.5f, 0}, {0, 256, 1024, 256}},
        {{0, 0, 1024, 512}, 4, {0.5f, 1}, {0, 0, 1024, 256}},
        // A frame of a sheet: the crop stays inside the frame.
        {{100, 50, 200, 100}, 1, {0.5f, 0}, {150, 50, 100, 100}},
        // The same aspect, or nothing to go by: untouched.
        {{0, 0, 1024, 512}, 2, {0.2f, 0.9f}, {0, 0, 1024, 512}},
        {{0, 0, 1024, 512}, 0, {0.5f, 0.5f}, {0, 0, 1024, 512}},
        // A focus out of range is held at the edge.
        {{0, 0, 1024, 512}, 0.5625f, {3, 0.5f}, {736, 0, 288, 512}},
    };
    for (auto& c : casos) {
        engine::Rect r = ImagemCobre::recorte(c.fonte, c.aspecto, c.foco);
        EXPECT_NEAR(r.x, c.esperado.x, 0.5f) << c.aspecto;
        EXPECT_NEAR(r.y, c.esperado.y, 0.5f) << c.aspecto;
        EXPECT_NEAR(r.w, c.esperado.w, 0.5f) << c.aspecto;
        EXPECT_NEAR(r.h, c.esperado.h, 0.5f) << c.aspecto;
    }
}

// Every picture drawn over more than a twentieth of the screen either crops to cover
// (ImagemCobre) or is drawn in the sprite's own proportions.
TEST(ImagensShell, NoLargePictureOfAShellScreenIsStretched) {
    struct Tela {
        const char* cena;
        std::vector<const char*> botoes;
    } telas[] = {
        {"Cena_Inicial", {}},
        {"Main_Menu", {}},
        {"Main_Menu", {"%/Menu/Btn_Estadios"}},
        {"ClubePreferido", {"%/panelIdioma/Card/Btn_Portugues"}},
        {"Controles", {}},
        {"Carrega_Copa", {}},
    };
    for (bool p : {true, false})
        for (auto& t : telas) {
            engine::localization().set_language("Portuguese");
            DriverOptions o;
            o.scene = t.cena;
            if (!p) std::swap(o.width, o.height);
            o.setup = [p](engine::Engine& e) {
                e.settings().set_int("LockOrientation", 1);
                e.settings().set_int("DefaultOrientation", p ? 0 : 2);
                e.settings().set_int("TutorialCheck", 1);
            };
            Driver d(o);
            d.seconds(1.2);
            for (std::string b : t.botoes) {
                b.replace(0, 1, p ? "Canvas_P" : "Canvas_L");
                if (!p && b.find("/Menu/") != std::string::npos) b.replace(b.find("/Menu/"), 6, "/Menu/Coluna2/");
                EXPECT_TRUE(d.press(b)) << b;
                d.seconds(1.5);
            }
            float tela = float(o.width * o.height);
            int vistas = 0;
            for (auto* img : d.engine().find_objects_of_type<engine::UiImage>()) {
                if (!img->sprite || !img->sprite->image || !img->active_and_enabled()) continue;
                engine::Rect caixa = img->drawn_rect(engine::rect_of(img->object()).rect());
                if (caixa.w * caixa.h < tela / 20) continue;
                ++vistas;
                if (dynamic_cast<ImagemCobre*>(img)) continue;
                float proprio = img->sprite->width() / img->sprite->height();
                EXPECT_NEAR(caixa.w / caixa.h / proprio, 1, 0.03f)
                    << t.cena << (p ? " P " : " L ") << img->object().name() << " " << caixa.w << "x" << caixa.h;
            }
            EXPECT_GT(vistas, 0) << t.cena << (p ? " P" : " L");
        }
}
