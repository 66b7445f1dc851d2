/*
 * Turns the ids in the shipped tables into resource paths, asks the shared store for each one and
 * checks the sheets, clips and materials that come back. The fixture registers the providers and
 * empties the cache around its tests, so a lookup draws its resource afresh instead of meeting one
 * left by another test. The walk over the catalogue proves that paths resolve; the tests after it
 * look closer at padding, repeatability, mirrored feet and trimmed storage. The source of club
 * looks is state shared by the whole process, so the test that replaces it puts the old one back.
 * The last test checks plain lookup tables and needs no store.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/paths.hpp"
#include "engine/resources.hpp"
#include "shell/art/figure_frames.hpp"
#include "shell/art/figures.hpp"
#include "shell/art/looks.hpp"
#include "shell/art_and_sound.hpp"
#include "shell/resource_catalogue.hpp"

namespace penalti {
namespace {

// Parses the table file as one string. The parser throws on empty or broken text, so bad data
// fails the calling test at once instead of giving it empty id lists to walk.
nlohmann::json shipped_tables() {
    auto file = engine::paths::assets() / "data" / "tabelas_base.json";
    std::string text;
    engine::paths::read_file(file, text);
    return nlohmann::json::parse(text);
}

bool visible(const engine::Image& img) {
    // The alpha bytes sit at 3, 7, 11 and so on, four bytes to a pixel. One non-zero alpha is
    // enough, and an image without bytes counts as blank.
    for (size_t i = 3; i < img.rgba.size(); i += 4)
        if (img.rgba[i] != 0) return true;
    return false;
}

class ArtResources : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing the cache drops resources already made but leaves the providers in place; the
        // tests below clear it half way and still load. So the two calls leave a store that knows
        // how to draw and has nothing drawn yet.
        register_art_and_sound_providers();
        engine::resources().clear_cache();
    }
    // Releases the pictures and sounds this test made, so that later tests in the same process
    // neither find them nor pay for their memory.
    void TearDown() override { engine::resources().clear_cache(); }
};

// Walks every path family for every id of the shipped content: each gives a
// resource, each sheet has frames with pixels, and every figure sheet holds the
// frame names of its family in their order.
TEST_F(ArtResources, EveryPathOfTheContentResolves) {
    ContentIds ids = content_ids_from_tables(shipped_tables());
    // A floor under the walk: with short or empty id lists the loop would check little and still
    // pass.
    ASSERT_GE(ids.clubs.size(), 161u);
    ASSERT_FALSE(ids.stadiums.empty());
    ASSERT_FALSE(ids.countries.empty());
    auto& store = engine::resources();
    // Indexing the map creates a zero for a family that was not met, so a family missing from the
    // catalogue fails its count at the end instead of going unnoticed.
    std::map<std::string, int> per_family;
    // Ids of the pictures already scanned for visible pixels, so entries that share one picture
    // scan it once.
    std::set<uint64_t> checked_images;
    int n = 0;
    for (const ResourceEntry& e : resource_catalogue(ids)) {
        ++per_family[e.family];
        switch (e.kind) {
            case ResourceKind::Sheet: {
                auto frames = store.sprites(e.path);
                ASSERT_FALSE(frames.empty()) << "no sheet at " << e.path;
                for (auto& f : frames) {
                    ASSERT_TRUE(f && f->image && !f->image->empty()) << e.path;
                    ASSERT_GT(f->width(), 0) << e.path;
                }
                // Figure sheets are animation parts whose frames are looked up by name, so names
                // and order matter here; other sheets are checked for a picture that is not blank.
                if (e.figure) {
                    const auto& names = art::frame_names(*e.figure);
                    // Must stop the test on a mismatch: the loop below indexes the frames up to
                    // the number of names and would run past a shorter sheet.
                    ASSERT_EQ(frames.size(), names.size()) << e.path;
                    // Compares position by position, so two swapped frames fail even though both
                    // names exist.
                    for (size_t i = 0; i < names.size(); ++i) ASSERT_EQ(frames[i]->name, names[i]) << e.path;
                } else if (checked_images.insert(frames.front()->image->id).second) {
                    ASSERT_TRUE(visible(*frames.front()->image)) << "blank picture at " << e.path;
                }
                break;
            }
            case ResourceKind::Clips: {
                auto clips = store.clips(e.path);
                ASSERT_FALSE(clips.empty()) << "no clips at " << e.path;
                for (auto& c : clips) {
                    ASSERT_EQ(c->sample_rate, 44100) << e.path;
                    // At 44100 samples a second, 0.02 s is 882 samples; a clip of a few stray
                    // samples does not count as a sound.
                    ASSERT_GT(c->length(), 0.02f) << e.path;
                }
                break;
            }
            case ResourceKind::Material: {
                auto m = store.material(e.path);
                ASSERT_TRUE(m && m->texture && !m->texture->empty()) << "no material at " << e.path;
                break;
            }
        }
        // Runs after the switch, when the local handles to this entry's resources are gone, so the
        // clear can free them. It happens at entries 200, 400, 600 and so on.
        if (++n % 200 == 0) store.clear_cache();  // keep the walk's memory flat
    }
    // The families of the loader and of the appearance parts are all walked.
    for (const char* f : {"Sprites/Emblemas/Real",
                          "Sprites/Emblemas/Generico",
                          "Sprites/Pais",
                          "Sprites/BannerGame",
                          "Sprites/Trofeus/Generico",
                          "Sprites/Trofeus/Liga",
                          "Sprites/Trofeus/Copa",
                          "Sprites/Trofeus/Supercopa",
                          "Sprites/Trofeus/Continental",
                          "Sprites/Trofeus/Recopa",
                          "Sprites/Estadios/Background",
                          "Sprites/Estadios/PreJogo",
                          "Sprites/Estadios/Intro",
                          "Sprites/Kits/Casa",
                          "Sprites/Kits/Fora",
                          "Sprites/Kits/Player/Normal",
                          "Sprites/Kits/Player/Celebrate",
                          "Sprites/Help/P/Ataque",
                          "Sprites/Help/L/Ataque",
                          "Sprites/Help/P/Defesa",
                          "Sprites/Help/L/Defesa",
                          "Sprites/GK/Body",
                          "Sprites/GK/Hair",
                          "Sprites/GK/Eyebrown",
                          "Sprites/GK/Beard",
                          "Sprites/GK/Boot",
                          "Sprites/GK/Gloves",
                          "Sprites/GK/Border",
                          "Sprites/GK/Kits",
                          "Sprites/Players/Body",
                          "Sprites/Players/Eyebrown",
                          "Sprites/Players/Beard",
                          "Sprites/Players/Hair",
                          "Sprites/Players/Boot",
                          "Sprites/Players/Accessory",
                          "Sprites/Players/Gloves",
                          "Sprites/Players/Number",
                          "Sprites/Players/Border",
                          "Sprites/Players/Kits",
                          "Sprites/Bola",
                          "Sprites/Torcidas",
                          "Sprites/Logo",
                          "Material/Net",
                          "Sounds/Torcidas",
                          "Sounds/Torcidas/Generico",
                          "Sounds/Musica/Menu",
                          "Sounds"})
        EXPECT_GT(per_family[f], 0) << f;
}

TEST_F(ArtResources, StadiumFolderHoldsEveryBackground) {
    // Asking for the folder instead of one picture gives its sprites together, one for each
    // stadium id of the tables. Their names are three characters long, the width of a padded id
    // such as 007.
    auto all = engine::resources().sprites("Sprites/Estadios/Background");
    EXPECT_EQ(all.size(), content_ids_from_tables(shipped_tables()).stadiums.size());
    for (auto& s : all) EXPECT_EQ(s->name.size(), 3u);
}

// The loader pads ids to a fixed width; a wrongly padded path is a miss, not a look-alike.
TEST_F(ArtResources, PathsMustBePaddedAsTheLoaderWritesThem) {
    auto& r = engine::resources();
    // The width belongs to the family: Body takes two digits, so 04 is found and 004 is not, while
    // Hair takes three and turns that round. Padding is a minimum width, so the four-digit 1234 is
    // found as it stands. Some misses have the right width but a wrong folder or a number the
    // family lacks, such as Help 07.
    struct Case {
        const char* path;
        bool found;
    } cases[] = {
        {"Sprites/Emblemas/Real/007", true},
        {"Sprites/Emblemas/Real/7", false},
        {"Sprites/Emblemas/Real/0007", false},
        {"Sprites/Emblemas/Real/1234", true},
        {"Sprites/Emblemas/Outro/007", false},
        {"Sprites/GK/Body/Body_04", true},
        {"Sprites/GK/Body/Body_004", false},
        {"Sprites/GK/Hair/Hair_004", true},
        {"Sprites/GK/Hair/Hair_04", false},
        {"Sprites/Players/Body/D/Body_04", true},
        {"Sprites/Players/Body/X/Body_04", false},
        {"Sprites/Players/Kits/GK/Fora/E/Kit_007", true},
        {"Sprites/Players/Kits/Player/Away/D/Kit_007", false},
        {"Sprites/Help/L/Ataque/2/03", true},
        {"Sprites/Help/L/Ataque/2/3", false},
        {"Sprites/Help/L/Ataque/2/07", false},
        {"Sprites/Bola/Bola_04", true},
        {"Sprites/Bola/Bola_05", false},
        {"Sprites/Trofeus/Generico/000", true},
        {"Sprites/Trofeus/Generico/001", false},
        {"Sprites/Kits/Player/Celebrate/Casa/007", true},
        {"Sprites/Nada/000", false},
    };
    // A miss comes back as an empty list, which is what the comparison turns into false.
    for (auto c : cases) EXPECT_EQ(!r.sprites(c.path).empty(), c.found) << c.path;
    EXPECT_TRUE(r.material("Material/Net/000"));
    EXPECT_FALSE(r.material("Material/Net/0"));
    EXPECT_FALSE(r.clips("Sounds/Torcidas/Generico/002").size());
    EXPECT_EQ(r.clips("Sounds/Torcidas/25").size(), 0u);
    // The same crowd id is a miss as 25 and gives three clips as 025, so the rule on padding holds
    // for sounds as well as sheets.
    EXPECT_EQ(r.clips("Sounds/Torcidas/025").size(), 3u);
}

// The same path draws the same pixels and makes the same samples on every run.
TEST_F(ArtResources, DrawingIsDeterministic) {
    auto& r = engine::resources();
    for (const char* path :
         {"Sprites/Players/Kits/Player/Casa/D/Kit_001", "Sprites/Emblemas/Real/042", "Sprites/Torcidas/Torcida_009"}) {
        // This handle stays alive across the clear, so the first picture's memory cannot be reused
        // for the second and the pointer comparison below means something.
        auto a = r.sprites(path);
        r.clear_cache();
        auto b = r.sprites(path);
        ASSERT_FALSE(a.empty());
        // Different objects show that the picture was really drawn again. Without this, equal
        // pixels could come from comparing a cached picture with itself.
        EXPECT_NE(a.front()->image.get(), b.front()->image.get());
        EXPECT_EQ(a.front()->image->rgba, b.front()->image->rgba) << path;
    }
    auto c1 = r.clip("Sounds/SFX/Apito_Final");
    r.clear_cache();
    auto c2 = r.clip("Sounds/SFX/Apito_Final");
    ASSERT_TRUE(c1 && c2);
    EXPECT_EQ(c1->samples, c2->samples);
}

// A left-footed sheet is the right-footed one mirrored, frame by frame.
TEST_F(ArtResources, LeftFootSheetsMirrorTheRightFoot) {
    auto& r = engine::resources();
    // Takes the same frame from the D and the E sheet, so the two differ by the foot and not by
    // the moment of the movement.
    auto d = r.frame("Sprites/Players/Boot/D/Boot_03", "012"), e = r.frame("Sprites/Players/Boot/E/Boot_03", "012");
    ASSERT_TRUE(d && e);
    int w = int(d->width()), h = int(d->height());
    ASSERT_EQ(w, int(e->width()));
    int diff = 0, seen = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Column x of one frame meets column w - 1 - x of the other: in a frame 100 wide, 0
            // meets 99 and 30 meets 69. The comparison is on alpha, so it is about shape and not
            // colour.
            int a = d->pixel(x, y)[3], b = e->pixel(w - 1 - x, y)[3];
            // Adds one when the alphas are more than 40 apart: 200 against 170 passes as a soft
            // edge, 200 against 150 counts as a difference.
            diff += std::abs(a - b) > 40;
            seen += a > 40;
        }
    // Two blank frames would mirror each other perfectly, so some solid pixels are required first.
    // The limit below is half a percent of the frame, for example 50 pixels out of 10000.
    EXPECT_GT(seen, 20);
    EXPECT_LT(diff, w * h / 200);
}

// A match holds a kicker's ten part sheets and a keeper's eight at once, each frame sized
// for the whole figure: the sheets keep only each frame's visible part, so together
// they stay a small part of the whole frames, while every frame keeps the whole size.
TEST_F(ArtResources, FigureSheetsKeepOnlyTheirVisiblePart) {
    auto& r = engine::resources();
    const char* parts[] = {"Sprites/Players/Body/D/Body_01",
                           "Sprites/Players/Kits/Player/Casa/D/Kit_001",
                           "Sprites/Players/Number/D/Number_010",
                           "Sprites/Players/Boot/D/Boot_01",
                           "Sprites/Players/Accessory/D/Acc_002",
                           "Sprites/Players/Gloves/D/Gloves_000",
                           "Sprites/Players/Eyebrown/D/Eye_01",
                           "Sprites/Players/Beard/D/Beard_000",
                           "Sprites/Players/Hair/D/Hair_010",
                           "Sprites/Players/Border/Player/D/Border_003",
                           "Sprites/GK/Body/Body_01",
                           "Sprites/GK/Kits/Casa/Kit_001",
                           "Sprites/GK/Boot/Boot_01",
                           "Sprites/GK/Gloves/Gloves_001",
                           "Sprites/GK/Eyebrown/Eye_01",
                           "Sprites/GK/Beard/Beard_003",
                           "Sprites/GK/Hair/Hair_010",
                           "Sprites/GK/Border/Border_003"};
    // Bytes really held by the sheets, against the bytes their frames would take if each were
    // stored at full size.
    size_t stored = 0, whole = 0;
    for (const char* path : parts) {
        auto sheet = r.sprites(path);
        ASSERT_FALSE(sheet.empty()) << path;
        for (auto& f : sheet) {
            // The frames of a sheet share one image. That is why the stored size below is added
            // once for each sheet and not once for each frame.
            ASSERT_EQ(f->image, sheet.front()->image) << path;
            EXPECT_EQ(f->width(), float(art::kFigureFrame)) << path;
            EXPECT_EQ(f->height(), float(art::kFigureFrame)) << path;
            // Four bytes a pixel at the size the frame reports, which is the whole figure's and
            // not that of the trimmed part.
            whole += size_t(f->width() * f->height()) * 4;
        }
        stored += sheet.front()->image->rgba.size();
    }
    // The stored bytes must be under a quarter of the whole: for 1000000 bytes of full frames,
    // fewer than 250000.
    EXPECT_LT(stored * 4, whole) << stored << " bytes stored for " << whole << " bytes of whole frames";
    // The standing kicker's head is where the whole frame drew it: in the middle, near the top.
    auto body = r.frame("Sprites/Players/Body/D/Body_01", "000");
    ASSERT_TRUE(body);
    // Pixels are asked for in whole-frame coordinates although the sheet is trimmed, so a lost
    // trim offset would move the head away from this spot. The corner, where nothing is drawn,
    // must still answer with alpha 0.
    EXPECT_GT(body->pixel(art::kFigureFrame / 2, 27)[3], 200);
    EXPECT_EQ(body->pixel(0, 0)[3], 0);
}

// Club looks come from the injected source; clubs it does not know still get a look.
TEST_F(ArtResources, LooksComeFromTheTables) {
    // The smallest tables that tie the three kinds together: club 7 names city 3 and stadium 70,
    // and city 3 names country 27.
    nlohmann::json t = {
        {"Cidade_SO", {{{"cidade_id", 3}, {"nome", "X"}, {"pais_id", 27}}}},
        {"Clube_SO",
         {{{"clube_id", 7},
           {"nome", "Alvorada FC"},
           {"nome_abrev", "ALV"},
           {"cidade_id", 3},
           {"cor1", 4},
           {"cor2", 6},
           {"cor3", 0},
           {"uniforme1", 4},
           {"uniforme2", 6},
           {"uniformeNum1", 2},
           {"uniformeNum2", 1},
           {"estadio_id", 70}}}},
        {"Estadios_SO", {{{"estadio_id", 70}, {"nome", "Arena"}, {"capacidade", 50000}}}},
    };
    // Kept so that the shared source can be put back at the end; later tests draw clubs from it.
    auto saved = art::look_source();
    art::set_look_source(art::look_source_from_tables(t));
    art::ClubLook c = art::club_look(7);
    EXPECT_EQ(c.initials, "ALV");
    EXPECT_EQ(c.cor1, 4);
    EXPECT_EQ(c.cor2, 6);
    // The club row holds no country: 27 is reached through its city, 3.
    EXPECT_EQ(c.pais_id, 27);
    // Found backwards: the stadium row names no club, but club 7 names stadium 70 as its own.
    EXPECT_EQ(art::stadium_look(70).home_club, 7);
    EXPECT_EQ(art::stadium_look(70).capacity, 50000);
    // Id 999 is in no row, yet the look keeps the id, has initials to draw and two colours that
    // differ, so its crest and kit can still be told apart.
    art::ClubLook unknown = art::club_look(999);
    EXPECT_EQ(unknown.id, 999);
    EXPECT_FALSE(unknown.initials.empty());
    EXPECT_NE(unknown.cor1, unknown.cor2);
    // The checks above are of the kind that carries on after a failure, so a failed one does not
    // skip this restore.
    art::set_look_source(saved);
}

// The pairs sit on the edges of the bands: 48 still gives 0 and 49 gives 1, 55 gives 1 and 56
// gives 2. The outline does not simply grow with the hair code, since 241 gives 17 and 242 drops
// back to 7.
TEST(ArtTables, BorderBandsAndColourCodes) {
    struct {
        int hair, outline;
    } bands[] = {{0, 0},   {48, 0},  {49, 1},   {55, 1},   {56, 2},  {83, 3},
                 {152, 7}, {153, 8}, {220, 14}, {241, 17}, {242, 7}, {248, 7}};
    for (auto b : bands) EXPECT_EQ(art::tabela_border(b.hair), b.outline) << b.hair;
    EXPECT_EQ(art::tabela_border(249, 12), 12);  // above the table the previous outline stays
    EXPECT_EQ(art::tabela_cores(1), engine::Color::black());
    // Codes 13 and -2 give the same black as code 1, so even a negative code yields a colour.
    EXPECT_EQ(art::tabela_cores(13), engine::Color::black());
    EXPECT_EQ(art::tabela_cores(-2), engine::Color::black());
    // Colours are held as fractions of one, so the 235 and 4 of a byte colour become about 0.92
    // and 0.016: yellow.
    EXPECT_EQ(art::tabela_cores(6), (engine::Color{1, 235 / 255.f, 4 / 255.f}));
    EXPECT_EQ(art::tabela_cores(2), engine::Color::white());
}

}  // namespace
}  // namespace penalti
