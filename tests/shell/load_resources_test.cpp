// Resource paths: every loader asks the store for its folder and padded id.
#include "shell/load_resources.hpp"

#include <climits>
#include <functional>
#include <gtest/gtest.h>

#include "shell/formato_id.hpp"
#include "support/driver.hpp"

using namespace shell;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {
// A provider registered on the exact expected path is the longest prefix the store
// can match, so the loader reaches it only when it builds that very path. It answers
// with sprites named after the path it was asked for.
void answer_at(const std::string& path, std::vector<std::string> frames = {}) {
    // The list is captured by copy because the store keeps the lambda after answer_at has
    // returned; a reference to the parameter would dangle by the time a loader runs.
    engine::resources().add_sheet_provider(path, [frames](std::string_view p) {
        std::vector<engine::Sprite> out;
        // An empty list means one sprite that carries the requested path as its name. With frame
        // names given, the sheet holds one sprite per name in that order, and the path is not
        // recorded.
        if (frames.empty()) {
            engine::Sprite s;
            s.name = std::string(p);
            out.push_back(s);
        }
        for (auto& f : frames) {
            engine::Sprite s;
            s.name = f;
            out.push_back(s);
        }
        return out;
    });
}
}  // namespace

// The width counts digits only, so the minus sign comes on top: -7 at 3 digits gives "-007", four
// characters. INT_MIN is in the table because its magnitude does not fit an int, so an
// implementation that simply negates the id would overflow.
TEST(FormatoId, PadsToAMinimumAndNeverCuts) {
    struct Case {
        int id, digits;
        const char* out;
    } cases[] = {{7, 3, "007"},
                 {25, 3, "025"},
                 {1234, 3, "1234"},
                 {1000, 3, "1000"},
                 {3, 2, "03"},
                 {0, 3, "000"},
                 {12, 2, "12"},
                 {5, 1, "5"},
                 {-7, 3, "-007"},
                 {INT_MIN, 3, "-2147483648"},
                 {INT_MAX, 3, "2147483647"}};
    for (auto c : cases) EXPECT_EQ(Pad(c.id, c.digits), c.out) << c.id;
}

TEST(LoadResources, EverySpriteLoaderAsksForItsPath) {
    Driver d(penalti::testing::engine_only());
    // Drops sprites that an earlier test may have loaded under the same paths; a cached one would
    // be returned without asking the providers below.
    engine::resources().clear_cache();
    using Fn = std::function<engine::SpritePtr()>;
    struct Case {
        const char* path;
        Fn load;
    };
    // The help loaders take the id first and the folder second: HelpAtaque_P(5, 1) must ask for
    // "P/Ataque/1/05", with the id padded to two digits and the folder left bare. The other ids
    // here pad to three, and 1000 passes through uncut.
    std::vector<Case> cases = {
        {"Sprites/Emblemas/Real/007", [] { return LoadResources::Emblema(7); }},
        {"Sprites/Pais/027", [] { return LoadResources::Pais(27); }},
        {"Sprites/BannerGame/201", [] { return LoadResources::BannerGame(201); }},
        {"Sprites/Trofeus/Generico/000", [] { return LoadResources::TrofeuGenerico(); }},
        {"Sprites/Trofeus/Liga/012", [] { return LoadResources::TrofeuCampeonato(12); }},
        {"Sprites/Trofeus/Copa/060", [] { return LoadResources::TrofeuCopa(60); }},
        {"Sprites/Trofeus/Supercopa/008", [] { return LoadResources::TrofeuSupercopa(8); }},
        {"Sprites/Trofeus/Continental/002", [] { return LoadResources::TrofeuContinental(2); }},
        {"Sprites/Trofeus/Recopa/001", [] { return LoadResources::TrofeuRecopa(1); }},
        {"Sprites/Estadios/Background/1000", [] { return LoadResources::BackgroundEstadio(1000); }},
        {"Sprites/Estadios/PreJogo/045", [] { return LoadResources::PreJogoEstadio(45); }},
        {"Sprites/Kits/Casa/101", [] { return LoadResources::KitCasa(101); }},
        {"Sprites/Kits/Fora/009", [] { return LoadResources::KitFora(9); }},
        {"Sprites/Kits/Player/Celebrate/Casa/004", [] { return LoadResources::KitsCelebrateCasa(4); }},
        {"Sprites/Kits/Player/Celebrate/Fora/004", [] { return LoadResources::KitsCelebrateFora(4); }},
        {"Sprites/Help/P/Ataque/1/05", [] { return LoadResources::HelpAtaque_P(5, 1); }},
        {"Sprites/Help/L/Ataque/2/03", [] { return LoadResources::HelpAtaque_L(3, 2); }},
        {"Sprites/Help/P/Defesa/3/10", [] { return LoadResources::HelpDefesa_P(10, 3); }},
        {"Sprites/Help/L/Defesa/1/00", [] { return LoadResources::HelpDefesa_L(0, 1); }},
        {"Sprites/Logo/000", [] { return LoadResources::LogoVarnesk(); }},
    };
    // All paths are registered before the first load, so a loader that builds another row's path
    // still gets a sprite, but one with the wrong name, and the comparison below shows which path
    // it took.
    for (auto& c : cases) answer_at(c.path);
    for (auto& c : cases) {
        auto s = c.load();
        // Stops the test on a null sprite, since the next line dereferences it.
        ASSERT_TRUE(s) << c.path;
        EXPECT_EQ(s->name, c.path);
    }
}

// An absent or zero DB_Real selects the Real folder and a nonzero one selects Generico. The path
// is worked out at each call, so a changed setting takes effect at once, without clearing the
// cache.
TEST(LoadResources, CrestSetFollowsTheDbRealSetting) {
    Driver d(penalti::testing::engine_only());
    engine::resources().clear_cache();
    answer_at("Sprites/Emblemas/Real/007");
    answer_at("Sprites/Emblemas/Generico/007");
    EXPECT_EQ(LoadResources::PathEmblema(7), "Sprites/Emblemas/Real/007");  // absent
    d.engine().settings().set_int("DB_Real", 0);
    EXPECT_EQ(LoadResources::PathEmblema(7), "Sprites/Emblemas/Real/007");
    d.engine().settings().set_int("DB_Real", 1);
    EXPECT_EQ(LoadResources::PathEmblema(7), "Sprites/Emblemas/Generico/007");
    EXPECT_EQ(LoadResources::Emblema(7)->name, "Sprites/Emblemas/Generico/007");
    // A negative value counts as nonzero, so a test for "greater than 0" in the loader would fail
    // here.
    d.engine().settings().set_int("DB_Real", -3);
    EXPECT_EQ(LoadResources::PathEmblema(7), "Sprites/Emblemas/Generico/007");
}

TEST(LoadResources, SheetLoadersAndFrameLookups) {
    Driver d(penalti::testing::engine_only());
    engine::resources().clear_cache();
    using Fn = std::function<std::vector<engine::SpritePtr>()>;
    struct Case {
        const char* path;
        Fn load;
    };
    // Padding differs by part: Body, Eyebrown and Boot use two digits, Hair and Beard three.
    // GK_Kits and the Player loaders take the rest of the path as text and append it unchanged.
    std::vector<Case> cases = {
        {"Sprites/GK/Body/Body_04", [] { return LoadResources::GK_Body(4); }},
        {"Sprites/GK/Hair/Hair_004", [] { return LoadResources::GK_Hair(4); }},
        {"Sprites/GK/Eyebrown/Eye_04", [] { return LoadResources::GK_Eyebrown(4); }},
        {"Sprites/GK/Beard/Beard_004", [] { return LoadResources::GK_Beard(4); }},
        {"Sprites/GK/Boot/Boot_04", [] { return LoadResources::GK_Boot(4); }},
        {"Sprites/GK/Kits/Casa/Kit_007", [] { return LoadResources::GK_Kits("Casa/Kit_007"); }},
        {"Sprites/Players/Accessory/D/Acc_001", [] { return LoadResources::Player_Acc("D/Acc_001"); }},
        {"Sprites/Players/Beard/x", [] { return LoadResources::Player_Beard("x"); }},
        {"Sprites/Players/Body/x", [] { return LoadResources::Player_Body("x"); }},
        {"Sprites/Players/Boot/x", [] { return LoadResources::Player_Boot("x"); }},
        {"Sprites/Players/Border/x", [] { return LoadResources::Player_Border("x"); }},
        {"Sprites/Players/Eyebrown/x", [] { return LoadResources::Player_Eyebrown("x"); }},
        {"Sprites/Players/Gloves/x", [] { return LoadResources::Player_Glove("x"); }},
        {"Sprites/Players/Hair/x", [] { return LoadResources::Player_Hair("x"); }},
        {"Sprites/Players/Kits/x", [] { return LoadResources::Player_Kit("x"); }},
        {"Sprites/Players/Number/x", [] { return LoadResources::Player_Number("x"); }},
    };
    for (auto& c : cases) answer_at(c.path);
    for (auto& c : cases) {
        auto all = c.load();
        // answer_at without frame names yields a one-sprite sheet, so any other size means the
        // sheet came from elsewhere or was altered on the way.
        ASSERT_EQ(all.size(), 1u) << c.path;
        EXPECT_EQ(all[0]->name, c.path);
    }

    engine::resources().clear_cache();
    // Each sheet has four frames and the lookups must return "031", at index 2, so a lookup that
    // takes the first or the last frame fails.
    for (auto p : {"Sprites/GK/Body/Body_07", "Sprites/GK/Hair/Hair_007", "Sprites/GK/Eyebrown/Eye_07",
                   "Sprites/GK/Beard/Beard_007", "Sprites/GK/Boot/Boot_07", "Sprites/GK/Kits/Fora/Kit_012"})
        answer_at(p, {"000", "015", "031", "040"});
    for (auto s : {LoadResources::GetBody(7), LoadResources::GetHair(7), LoadResources::GetEye(7),
                   LoadResources::GetBeard(7), LoadResources::GetBoot(7), LoadResources::GetKit("Fora", 12)}) {
        ASSERT_TRUE(s);
        EXPECT_EQ(s->name, "031");
    }
    // Only Body_07 was registered above, and it is no prefix of Body_08, so the lookup has no
    // frames to pick from and must return null.
    EXPECT_FALSE(LoadResources::GetBody(8));  // no such sheet
}

TEST(LoadResources, MissesGiveNothingAndNetMaterialFallsBack) {
    Driver d(penalti::testing::engine_only());
    engine::resources().clear_cache();
    EXPECT_FALSE(LoadResources::Pais(999));
    // This miss has to come before the "Sounds/Torcidas/" provider is added below, because that
    // one answers every path under its prefix, Generico/987 included.
    EXPECT_TRUE(LoadResources::TorcidasSFX_Generico(987).empty());

    // The provider writes to this log by reference, so it must not be called after the test has
    // returned. The same holds for clip_paths.
    std::vector<std::string> asked;
    engine::resources().add_material_provider("Material/Net/", [&asked](std::string_view p) -> engine::MaterialPtr {
        asked.emplace_back(p);
        // Returning null for any other id is what makes the loader fall back.
        if (p != "Material/Net/000" && p != "Material/Net/003") return nullptr;
        auto m = std::make_shared<engine::Material>();
        m->name = std::string(p);
        return m;
    });
    EXPECT_EQ(LoadResources::GetMaterial(3)->name, "Material/Net/003");
    EXPECT_EQ(LoadResources::GetMaterial(12)->name, "Material/Net/000");
    // Id 3 is found at once and costs one request; id 12 misses and is followed by 000. The exact
    // list also proves that the fallback is not requested when the first path succeeds.
    EXPECT_EQ(asked, (std::vector<std::string>{"Material/Net/003", "Material/Net/012", "Material/Net/000"}));

    std::vector<std::string> clip_paths;
    engine::resources().add_clips_provider("Sounds/Torcidas/", [&clip_paths](std::string_view p) {
        clip_paths.emplace_back(p);
        return std::vector<engine::ClipPtr>{std::make_shared<engine::AudioClip>()};
    });
    EXPECT_EQ(LoadResources::TorcidasSFX(25).size(), 1u);
    LoadResources::TorcidasSFX_Generico(2);
    // One provider on the shared prefix sees both loaders, so the log shows the folder and the
    // three-digit padding of each, in call order.
    EXPECT_EQ(clip_paths, (std::vector<std::string>{"Sounds/Torcidas/025", "Sounds/Torcidas/Generico/002"}));
}
