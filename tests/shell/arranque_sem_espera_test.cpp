// The boot and the first-run club picker as a player meets them: none of their frames reads
// the football tables or paints a stadium or a crest on the main thread. What the worker
// makes arrives at the next frame (a headless run steps in lockstep), so runs stay the same.
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

#include "data/db_load.hpp"
#include "data/db_load_original.hpp"
#include "engine/resources.hpp"
#include "engine/ui/image.hpp"
#include "shell/art_and_sound.hpp"
#include "shell/clube_preferido/gm_clube_preferido.hpp"
#include "shell/load_resources.hpp"
#include "support/driver.hpp"

using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {

// Stadium and crest pictures that count where they are painted; each frame is named by its path.
struct Pinturas {
    std::atomic<int> no_quadro{0}, fora{0};
};

DriverOptions primeira_execucao(std::shared_ptr<Pinturas> p) {
    DriverOptions o;
    o.scene = "Cena_Inicial";
    const auto principal = std::this_thread::get_id();
    o.setup = [p, principal](engine::Engine&) {
        engine::resources().clear_cache();
        auto pinta = [p, principal](std::string_view caminho) {
            (std::this_thread::get_id() == principal ? p->no_quadro : p->fora)++;
            engine::Sprite s;
            s.name = std::string(caminho);
            s.image = std::make_shared<engine::Image>(2, 2);
            return std::vector<engine::Sprite>{s};
        };
        engine::resources().add_sheet_provider("Sprites/Estadios/", pinta);
        engine::resources().add_sheet_provider("Sprites/Emblemas/", pinta);
    };
    return o;
}

std::string mostrado(Driver& d, const char* caminho) {
    auto* o = d.find(caminho);
    auto* img = o ? o->get<engine::UiImage>() : nullptr;
    return img && img->sprite ? img->sprite->name : std::string();
}

}  // namespace

TEST(ArranqueSemEspera, TheBootAndTheClubPickerPaintAndReadTheTablesOffTheirFrames) {
    auto p = std::make_shared<Pinturas>();
    {
        Driver d(primeira_execucao(p));
        EXPECT_EQ(mostrado(d, "Canvas_P/Estadio"), "") << "the splash's stadium was painted in its build";
        d.frames(1);
        auto* banco = data::DB_Load::instance();
        auto* original = data::DB_Load_Original::instance();
        ASSERT_TRUE(banco && original);
        EXPECT_FALSE(banco->loaded || original->loaded) << "the first frame waited for the tables";
        EXPECT_TRUE(banco->clubes.empty());
        d.frames(1);
        EXPECT_TRUE(banco->loaded && original->loaded);
        EXPECT_GE(banco->clubes.size(), 161u);  // the shipped world, read on the worker
        EXPECT_EQ(banco->clubes.size(), original->clubes.size());
        EXPECT_EQ(mostrado(d, "Canvas_P/Estadio"), shell::LoadResources::PathBackgroundEstadio(1));

        // The club picker: each club's crest and stadium, and next's and back's ahead.
        ASSERT_TRUE(d.run_until_scene("ClubePreferido", 20));
        d.seconds(0.6);
        ASSERT_TRUE(d.press("Canvas_P/panelIdioma/Card/Btn_English"));
        d.seconds(1);
        auto* gm = d.engine().find_object_of_type<shell::GM_Clube_Preferido>();
        ASSERT_TRUE(gm && gm->clube);
        const auto emblema = [&] { return shell::LoadResources::PathEmblema(gm->clube->clube_ID); };
        EXPECT_EQ(mostrado(d, "Canvas_P/panelMdt/clubeMdt/Emblema"), emblema());
        for (const char* botao : {"Btn_NextMdt", "Btn_NextMdt", "Btn_BackMdt", "Btn_BackMdt", "Btn_BackMdt"}) {
            ASSERT_TRUE(d.press(std::string("Canvas_P/panelMdt/") + botao));
            // Painted while the club before was on show: there at once.
            EXPECT_EQ(mostrado(d, "Canvas_P/panelMdt/clubeMdt/Emblema"), emblema()) << botao;
            EXPECT_EQ(mostrado(d, "Canvas_P/panelEstadio"),
                      shell::LoadResources::PathBackgroundEstadio(gm->clube->estadio_ID))
                << botao;
            d.frames(1);
        }
        // Faster than the worker (three presses in one frame, past the clubs painted so far):
        // no crest meanwhile, never a wrong one, and the right one at the next frame.
        for (int i = 0; i < 3; ++i) d.press("Canvas_P/panelMdt/Btn_BackMdt");
        EXPECT_EQ(mostrado(d, "Canvas_P/panelMdt/clubeMdt/Emblema"), "");
        d.frames(1);
        EXPECT_EQ(mostrado(d, "Canvas_P/panelMdt/clubeMdt/Emblema"), emblema());
        EXPECT_EQ(p->no_quadro.load(), 0) << "a frame of the boot or the picker painted a picture";
        EXPECT_GT(p->fora.load(), 8);
    }
    engine::resources().clear_cache();
    penalti::register_art_and_sound_providers();
}
