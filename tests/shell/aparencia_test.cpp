// Appearance parts: sheet names, loading only on a change, the frame swap, the two tables.
#include <gtest/gtest.h>
#include <thread>

#include "data/dados_jogo.hpp"
#include "shell/aparencia/sprite_swap.hpp"
#include "shell/aparencia/tabelas_aparencia.hpp"
#include "support/driver.hpp"

using namespace shell;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {
// A widget image that records what it was given.
struct FakeAlvo : engine::UiImage {
    // Both references are aliases of the base image's own fields, so a test sets the animation's
    // frame and reads back what the part wrote through them.
    engine::SpritePtr& s = sprite;
    engine::Color& cor = color;
};

engine::SpritePtr frame(const std::string& nome, const std::string& origem = "anim") {
    auto s = std::make_shared<engine::Sprite>();
    s->name = nome;
    // A swapped frame keeps its name, so the scale is what tells the two apart: 1 came from the
    // animation, 2 from a sheet.
    s->pixels_per_unit = origem == "anim" ? 1 : 2;  // tells the sheets' frames from the animation's
    return s;
}

// Sheets at exact paths, so only the path the part builds reaches them.
void folha_em(const std::string& path, std::vector<std::string> nomes, int* pedidos = nullptr) {
    // The names are captured by value because the provider runs after this call has returned.
    // `pedidos` is a bare pointer, so the caller's counter must live as long as the provider can
    // be asked.
    engine::resources().add_sheet_provider(path, [nomes, pedidos](std::string_view) {
        if (pedidos) ++*pedidos;
        std::vector<engine::Sprite> out;
        for (auto& n : nomes) {
            engine::Sprite s;
            s.name = n;
            s.pixels_per_unit = 2;
            out.push_back(s);
        }
        return out;
    });
}

// An empty scene under the given name, without the game's own setup, so the parts a test adds are
// what runs. The name matters to parts that choose their data by scene.
DriverOptions cena(std::string nome) {
    DriverOptions o;
    o.game_setup = false;
    o.setup = [nome](engine::Engine& e) { e.scenes().add(nome, [](engine::Scene&) {}); };
    o.scene = nome;
    return o;
}
}  // namespace

TEST(TabelaCores, EveryCode) {
    struct Case {
        int code;
        // Codes 2 to 12 have a colour; the rows after them show that codes on either side,
        // negative ones included, give black.
        engine::Color c;
    } cases[] = {{2, {1, 1, 1}},
                 {3, {1, 0, 0}},
                 {4, {0, 0, 1}},
                 {5, {0.08f, 0.45f, 0.18f}},
                 {6, {1, 235.f / 255, 4.f / 255}},
                 {7, {0.59f, 0.59f, 0.59f}},
                 {8, {0.51f, 0.11f, 0.1f}},
                 {9, {1, 0.51f, 0}},
                 {10, {1, 0, 1}},
                 {11, {0.41f, 0.05f, 0.67f}},
                 {12, {0.29f, 0.21f, 0.13f}},
                 {0, {0, 0, 0}},
                 {1, {0, 0, 0}},
                 {13, {0, 0, 0}},
                 {-4, {0, 0, 0}}};
    for (auto c : cases) EXPECT_EQ(Tabela_Cores(c.code), c.c) << c.code;
}

TEST(TabelaBorder, BandEdges) {
    struct Case {
        // Bands are listed by their first and last code, so a limit moved by one fails: 55 still
        // gives 1 and 56 gives 2, 62 gives 2 and 63 gives 3. From 242 up the answer returns to 7,
        // the value of the 126 to 152 band.
        int hair, outline;
    } cases[] = {{-1, 0},   {0, 0},    {48, 0},   {49, 1},   {55, 1},   {56, 2},   {62, 2},   {63, 3},   {83, 3},
                 {84, 4},   {104, 4},  {105, 5},  {118, 5},  {119, 6},  {125, 6},  {126, 7},  {152, 7},  {153, 8},
                 {166, 8},  {167, 9},  {172, 9},  {173, 10}, {186, 10}, {187, 11}, {199, 11}, {200, 12}, {206, 12},
                 {207, 13}, {213, 13}, {214, 14}, {220, 14}, {221, 15}, {227, 15}, {228, 16}, {234, 16}, {235, 17},
                 {241, 17}, {242, 7},  {248, 7},  {249, 7},  {900, 7}};
    for (auto c : cases) EXPECT_EQ(Tabela_Border(c.hair), c.outline) << c.hair;
    // The second argument is what comes back for codes past the last band, which ends at 248. At
    // 248 the band still wins over it.
    EXPECT_EQ(Tabela_Border(249, 11), 11);  // the editor keeps what it held
    EXPECT_EQ(Tabela_Border(248, 11), 7);
}

TEST(SpriteSwap, SheetNamesOfEveryMember) {
    Driver d(cena("Teste"));
    auto& o = d.engine().create("Figura");
    // The full path is the folder plus the sheet name, and SetStyle alone sets the latter, so no
    // frame has to run and no sheet has to exist here.
    auto name = [](SpriteSwap& s) { return s.pasta() + s.SpriteSheetName; };
    auto& body = o.add<SpriteSwap_Body>();
    body.SetStyle("D", 4);
    // The padding depends on the part: body, eyebrow, boot and ball numbers take two digits, the
    // others three.
    EXPECT_EQ(name(body), "Sprites/Players/Body/D/Body_04");
    auto& hair = o.add<SpriteSwap_Hair>();
    hair.SetStyle("D", 4);
    EXPECT_EQ(name(hair), "Sprites/Players/Hair/D/Hair_004");
    auto& eye = o.add<SpriteSwap_Eyebrown>();
    eye.SetStyle("E", 12);
    EXPECT_EQ(name(eye), "Sprites/Players/Eyebrown/E/Eye_12");
    auto& beard = o.add<SpriteSwap_Beard>();
    beard.SetStyle("E", 3);
    EXPECT_EQ(name(beard), "Sprites/Players/Beard/E/Beard_003");
    auto& boot = o.add<SpriteSwap_Boot>();
    boot.SetStyle("D", 1);
    EXPECT_EQ(name(boot), "Sprites/Players/Boot/D/Boot_01");
    auto& acc = o.add<SpriteSwap_Accessory>();
    acc.SetStyle("D", 2);
    EXPECT_EQ(name(acc), "Sprites/Players/Accessory/D/Acc_002");
    auto& gloves = o.add<SpriteSwap_Gloves>();
    gloves.SetStyle("D", 2);
    EXPECT_EQ(name(gloves), "Sprites/Players/Gloves/D/Gloves_002");
    auto& border = o.add<SpriteSwap_Border>();
    border.SetStyle("G", "D", 7);
    EXPECT_EQ(name(border), "Sprites/Players/Border/GK/D/Border_007");
    // "G" selects the GK folder and "A" the Player one. The kit below shows that an unlisted
    // letter such as "Z" also lands in Player.
    border.SetStyle("A", "E", 17);
    EXPECT_EQ(name(border), "Sprites/Players/Border/Player/E/Border_017");
    auto& kit = o.add<SpriteSwap_Kit>();
    kit.SetStyle("G", "Fora", "E", 7);
    EXPECT_EQ(name(kit), "Sprites/Players/Kits/GK/Fora/E/Kit_007");
    // The padding is a minimum width, so 1234 is written whole and not cut to three digits.
    kit.SetStyle("Z", "Casa", "D", 1234);
    EXPECT_EQ(name(kit), "Sprites/Players/Kits/Player/Casa/D/Kit_1234");
    FakeAlvo num_alvo;
    auto& num = o.add<SpriteSwap_Number>();
    // The target must be set before SetStyle, which writes the colour to it at once; no frame runs
    // before the colour is checked.
    num.spriteRenderer = &num_alvo;
    num.SetStyle("D", 9, Tabela_Cores(3));
    EXPECT_EQ(name(num), "Sprites/Players/Number/D/Number_009");
    EXPECT_EQ(num_alvo.cor, engine::Color(1, 0, 0));

    struct Ind {
        // These parts share a SetStyle that takes just an index, so one loop over the base pointer
        // covers them. The Titulo parts read the same GK folders as the goalkeeper's.
        SpriteSwap_Indice* p;
        int i;
        const char* out;
    } ind[] = {
        {&o.add<SpriteSwap_GK_Body>(), 4, "Sprites/GK/Body/Body_04"},
        {&o.add<SpriteSwap_GK_Eyebrown>(), 4, "Sprites/GK/Eyebrown/Eye_04"},
        {&o.add<SpriteSwap_GK_Beard>(), 4, "Sprites/GK/Beard/Beard_004"},
        {&o.add<SpriteSwap_GK_Hair>(), 4, "Sprites/GK/Hair/Hair_004"},
        {&o.add<SpriteSwap_GK_Border>(), 4, "Sprites/GK/Border/Border_004"},
        {&o.add<SpriteSwap_GK_Boot>(), 4, "Sprites/GK/Boot/Boot_04"},
        {&o.add<SpriteSwap_GK_Gloves>(), 4, "Sprites/GK/Gloves/Gloves_004"},
        {&o.add<SpriteSwap_Titulo_Body>(), 5, "Sprites/GK/Body/Body_05"},
        {&o.add<SpriteSwap_Titulo_Eye>(), 5, "Sprites/GK/Eyebrown/Eye_05"},
        {&o.add<SpriteSwap_Titulo_Beard>(), 5, "Sprites/GK/Beard/Beard_005"},
        {&o.add<SpriteSwap_Titulo_Hair>(), 5, "Sprites/GK/Hair/Hair_005"},
        {&o.add<SpriteSwap_Titulo_Boot>(), 5, "Sprites/GK/Boot/Boot_05"},
        {&o.add<SpriteSwap_Titulo_Gloves>(), 5, "Sprites/GK/Gloves/Gloves_005"},
        {&o.add<SpriteSwap_Bola>(), 3, "Sprites/Bola/Bola_03"},
    };
    for (auto c : ind) {
        c.p->SetStyle(c.i);
        EXPECT_EQ(name(*c.p), c.out);
    }
    auto& gkkit = o.add<SpriteSwap_GK_Kit>();
    gkkit.SetStyle("Casa", 42);
    EXPECT_EQ(name(gkkit), "Sprites/GK/Kits/Casa/Kit_042");
    auto& tk = o.add<SpriteSwap_Titulo_Kit>();
    // The flag changes the file name as well as the source: true gives "Kit_042" as in the
    // goalkeeper's kits, false the bare "042" of the player pictures.
    tk.SetStyle("Fora", 42, true);
    EXPECT_EQ(tk.SpriteSheetName, "Fora/Kit_042");
    tk.SetStyle("Fora", 42, false);
    EXPECT_EQ(tk.SpriteSheetName, "Fora/042");
}

TEST(SpriteSwap, LoadsOnlyOnANewNameAndSwapsFramesByName) {
    Driver d(cena("Teste"));
    // Sheets cached by an earlier test would be served without asking the provider, and the
    // request count below would be wrong.
    engine::resources().clear_cache();
    int pedidos = 0;
    folha_em("Sprites/Players/Body/D/Body_04", {"000", "031"}, &pedidos);
    folha_em("Sprites/Players/Body/E/Body_04", {"000"});
    auto& o = d.engine().create("Kicker");
    FakeAlvo alvo;
    alvo.s = frame("031");
    auto& body = o.add<SpriteSwap_Body>();
    body.spriteRenderer = &alvo;
    body.SetStyle("D", 4);
    // The same style again builds the same sheet name, so neither this call nor the three frames
    // may load a second time.
    body.SetStyle("D", 4);
    d.frames(3);
    EXPECT_EQ(body.cargas(), 1);
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(body.LoadedSpriteSheetName, "D/Body_04");
    // The swap looks the current frame's name up in the sheet, so the name stays "031" while the
    // picture behind it changes.
    EXPECT_EQ(alvo.s->name, "031");
    EXPECT_EQ(alvo.s->pixels_per_unit, 2);  // the sheet's frame, not the animation's

    // The animation moves on to a frame the new sheet lacks: its own sprite stays.
    body.SetStyle("E", 4);
    alvo.s = frame("031");
    d.frames(1);
    EXPECT_EQ(body.cargas(), 2);
    EXPECT_EQ(alvo.s->pixels_per_unit, 1);
    alvo.s = frame("000");
    d.frames(1);
    EXPECT_EQ(alvo.s->pixels_per_unit, 2);

    // A missing sheet is an empty sheet, not a failure.
    body.SetStyle("D", 99);
    alvo.s = frame("000");
    d.frames(1);
    EXPECT_TRUE(body.spriteSheet.empty());
    EXPECT_EQ(alvo.s->pixels_per_unit, 1);
}

// A match figure's part never holds a frame for its painting: the sheet is made on the
// worker queue, the part shows nothing meanwhile, and the sheet's frame once it is there.
TEST(SpriteSwap, AMatchFiguresPartIsHiddenWhileItsSheetIsPaintedOffTheFrame) {
    Driver d(cena("Teste"));
    engine::resources().clear_cache();
    int pedidos = 0;
    std::thread::id pintor;
    // The lambda writes to this test's locals by reference, from another thread; they are read
    // back once the worker's result has been taken in.
    engine::resources().add_sheet_provider("Sprites/Players/Body/D/Body_05", [&](std::string_view) {
        ++pedidos;
        pintor = std::this_thread::get_id();
        engine::Sprite s;
        s.name = "031";
        s.pixels_per_unit = 2;
        return std::vector<engine::Sprite>{s};
    });
    auto& o = d.engine().create("Kicker");
    FakeAlvo alvo;
    auto& body = o.add<SpriteSwap_Body>();
    body.spriteRenderer = &alvo;
    // Set before the first frame, since that is when the part asks for its sheet.
    body.folha_no_worker = true;
    body.SetStyle("D", 5);
    alvo.s = frame("031");  // the animation's frame, set again every frame as the animator does
    d.frames(1);
    // The part clears the target instead of leaving the animation's bare frame visible, and counts
    // no load until the sheet has arrived.
    EXPECT_EQ(alvo.s, nullptr) << "shown before its sheet was painted";
    EXPECT_EQ(body.cargas(), 0);
    // The part emptied the target in the last frame, so the animation's frame must be put back for
    // the swap to have a name to look up.
    alvo.s = frame("031");
    d.frames(1);  // the worker's result comes back at this frame's start
    // An id that was never assigned would differ from this thread too; the request count of 1
    // below is what proves that the provider ran.
    EXPECT_NE(pintor, std::this_thread::get_id()) << "painted on the frame's own thread";
    ASSERT_NE(alvo.s, nullptr);
    EXPECT_EQ(alvo.s->pixels_per_unit, 2);  // the sheet's frame
    EXPECT_EQ(body.cargas(), 1);
    EXPECT_EQ(pedidos, 1);  // painted once, not again on the main thread
}

TEST(SpriteSwap, TitleKitRenamesCopiesNotTheStoredPictures) {
    Driver d(cena("Teste"));
    engine::resources().clear_cache();
    // The player kit comes as two single pictures in separate folders, the goalkeeper's as one
    // sheet with several frames.
    folha_em("Sprites/Kits/Player/Normal/Casa/008", {"normal"});
    folha_em("Sprites/Kits/Player/Celebrate/Casa/008", {"festa"});
    folha_em("Sprites/GK/Kits/Casa/Kit_008", {"000", "031", "044"});
    auto& o = d.engine().create("Titulo");
    auto& tk = o.add<SpriteSwap_Titulo_Kit>();
    tk.SetStyle("Casa", 8, false);
    tk.LoadSpriteSheet();
    ASSERT_EQ(tk.spriteSheet.size(), 2u);
    // With the flag false the two pictures are filed under the animation's frame names, "000" and
    // "031", because the swap finds frames by name.
    EXPECT_TRUE(tk.spriteSheet.count("000") && tk.spriteSheet.count("031"));
    // The stored sprite is shared through the resource cache. Renaming it in place would change it
    // for other users, such as the part below that expects "normal" and "festa".
    EXPECT_EQ(engine::resources().sprite("Sprites/Kits/Player/Normal/Casa/008")->name, "normal");
    tk.SetStyle("Casa", 8, true);
    tk.LoadSpriteSheet();
    // With the flag true the three-frame sheet replaces the two pictures, and its names are kept
    // as they are.
    EXPECT_EQ(tk.spriteSheet.size(), 3u);

    auto& kt = o.add<SpriteSwap_Kit_Titulo>();
    kt.SetStyle("Casa", 8);
    kt.LoadSpriteSheet();
    EXPECT_TRUE(kt.spriteSheet.count("normal") && kt.spriteSheet.count("festa"));
}

TEST(SpriteSwap, SceneryFollowsTheMatchRecordOfTheScene) {
    // The two records hold different clubs, colours and stadiums, so a part that reads the wrong
    // one gives a visibly wrong result.
    auto mandante = std::make_shared<data::Clube_Copa>();
    mandante->clube_ID = 12;
    mandante->cor1 = 3;
    mandante->cor2 = 4;
    auto online = std::make_shared<data::Clube_Copa>();
    online->clube_ID = 77;
    online->cor1 = 5;
    online->cor2 = 6;
    data::Dados_Jogo::mandante = mandante;
    data::Dados_Jogo::estadio = 30;
    data::Dados_Jogo_Multiplayer::mandante = online;
    data::Dados_Jogo_Multiplayer::estadio = 9;

    struct Case {
        const char* cena;
        const char* torcida;
        const char* estadio;
        const char* torcida_estadio;
        engine::Color cor_a, cor_b;
    } cases[] = {
        {"Amistoso_Gameplay", "012", "012", "030", Tabela_Cores(3), Tabela_Cores(4)},
        {"Treino", "077", "077", "009", Tabela_Cores(5), Tabela_Cores(6)},
        {"Multiplayer_Gameplay", "077", "077", "009", Tabela_Cores(5), Tabela_Cores(6)},
    };
    for (auto c : cases) {
        Driver d(cena(c.cena));
        auto& cenario = d.engine().create("Cenario");
        auto& t = cenario.add<SpriteSwap_Torcida>();
        auto& e = cenario.add<SpriteSwap_Estadio>();
        // The two crowd parts are of the same type and differ by their object's name: Torcida_A
        // takes the club's cor1 and Torcida_B its cor2.
        auto& a = cenario.create_child("Torcida_A");
        FakeAlvo alvo_a, alvo_b;
        auto& ta = a.add<SpriteSwap_TorcidaEstadio>();
        ta.spriteRenderer = &alvo_a;
        auto& b = cenario.create_child("Torcida_B");
        auto& tb = b.add<SpriteSwap_TorcidaEstadio>();
        tb.spriteRenderer = &alvo_b;
        d.frames(1);
        EXPECT_EQ(t.LoadedSpriteSheetName, c.torcida) << c.cena;
        EXPECT_EQ(e.LoadedSpriteSheetName, c.estadio) << c.cena;
        EXPECT_EQ(ta.LoadedSpriteSheetName, c.torcida_estadio) << c.cena;
        EXPECT_EQ(alvo_a.cor, c.cor_a) << c.cena;
        EXPECT_EQ(alvo_b.cor, c.cor_b) << c.cena;
    }

    // No home club in the record: the scenery keeps its own frames and nothing breaks.
    data::Dados_Jogo::mandante = nullptr;
    Driver d(cena("Amistoso_Gameplay"));
    auto& t = d.engine().create("Cenario").add<SpriteSwap_Torcida>();
    d.frames(2);
    EXPECT_TRUE(t.spriteSheet.empty());
    // Drops the other static home club as well, so that later tests don't find this one's.
    data::Dados_Jogo_Multiplayer::mandante = nullptr;
}
