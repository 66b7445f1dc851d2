// The loading scenes of the league, cup, group-stage and season modes, played through the scene
// as a user would, one table over the four modes: Load only with a saved competition,
// New on the favourite club, pickers that wrap, Create after its time with the mode's
// container built, its autosave on and the file holding it, Load restoring it, Back
// leaving the file alone, one build per press, and a failed save that lets play go on.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

#include "builders/cenas/connection_db_modos.hpp"
#include "builders/cenas/gm_carrega.hpp"
#include "builders/tabelas_fixas.hpp"
#include "data/competicao/memorycard_load.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "data/db_load.hpp"
#include "data/save_load.hpp"
#include "engine/localization.hpp"
#include "engine/screen.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "shell/localization_manager.hpp"
#include "support/driver.hpp"

using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using penalti::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// One row of the table that drives the shared tests: each TEST_P runs once for each row, and reads
// here whatever differs between the modes.
struct Modo {
    const char* cena;
    const char* hub;
    const char* autosave;
    // Used as a window and not as an exact time: the tests look a little before and a little after
    // it.
    double novo;   // seconds from Create to the hub
    // 0 means that no club is fixed here and favorito() looks one up.
    int favorito;  // a club the mode can be played with
    // The size the container's club list must have after a build.
    std::size_t clubes;
    // The saved competition's id, 0 when the card holds none.
    int (*salvo)(const data::Memory_Card&);
    // What identifies the running competition: its id, its games and clubs.
    std::vector<int> (*assinatura)();
    // Points at the container's own static list, so its size is read when the test asks and shows
    // the latest build.
    const data::Lista<data::Clube_Copa>* lista_clubes;  // the mode container's clubs
    const char* nome;
};

// Flattens a competition into one list of numbers, so two states can be compared with ==. The
// order counts too: the id, five numbers for each game, then one for each club. Two games and
// three clubs give 1 + 2 * 5 + 3 = 14 numbers.
template <class L>
std::vector<int> ids(const L& jogos, const data::Lista<data::Clube_Copa>& clubes, int id) {
    std::vector<int> v{id};
    for (const auto& j : jogos) v.insert(v.end(), {j->jogo_id, j->mandt_id, j->vist_id, j->horario, j->clima});
    for (const auto& c : clubes) v.push_back(c->clube_ID);
    return v;
}

// The season: its header, every competition's games and clubs, its calendar and trophies.
std::vector<int> assinatura_temporada() {
    using T = data::Temporada_Completa;
    const auto& h = T::temporada;
    // With no season running the lists below are not touched, and the single 0 differs from the
    // signature of any built season.
    if (!h || h->temporada_id == 0) return {0};
    std::vector<int> v{h->temporada_id, h->clube_id, h->data_atual, h->ano_inicio};
    auto junta = [&](const std::vector<int>& w) { v.insert(v.end(), w.begin(), w.end()); };
    for (const auto& c : T::campeonatos) junta(ids(c->jogos, c->clubes, c->campeonato->campeonato_id));
    for (const auto& c : T::copas) junta(ids(c->jogos, c->clubes, c->copa->clube_id));
    for (const auto& f : T::faseGrupos) junta(ids(f->jogos, f->clubes, f->faseGrupos->clube_id));
    // A super cup has a single game, so it is wrapped in a list of one to go through ids() like
    // the others.
    for (const auto& s : T::supercopas)
        junta(ids(data::Lista<data::Jogo_Copa>{s->jogo}, s->clubes, s->supercopa->pais_ID));
    // The calendar's length takes the place of the id here, so a season restored with calendar
    // rows lost or added gives another signature.
    junta(ids(data::Lista<data::Jogo_Copa>{T::recopa->jogo}, T::clubes, int(T::calendario.size())));
    for (const auto& r : T::trophyRoom->championships) junta({r->ID, r->Quantity});
    for (const auto& r : T::trophyRoom->recopas) junta({r->ID, r->Quantity});
    return v;
}

// Values follow the order of the fields in Modo. The league row, for example, expects its hub 8
// seconds after Create, plays with club 1 and ends up with 20 clubs.
const Modo modos[] = {
    {"Carrega_Campeonato", "Campeonato_Menu", "AutoSaveCampeonato", 8, 1, 20,
     [](const data::Memory_Card& m) {
         // Either level may be null on a card without this competition, so both are tested before
         // the id is read.
         return m.campeonato && m.campeonato->campeonato ? m.campeonato->campeonato->campeonato_id : 0;
     },
     [] {
         using C = data::Campeonato_Completo;
         return ids(C::jogos, C::clubes, C::campeonato ? C::campeonato->campeonato_id : 0);
     },
     &data::Campeonato_Completo::clubes, "League"},
    {"Carrega_Copa", "Copa_Menu", "AutoSaveCopa", 6, 0, 16,
     [](const data::Memory_Card& m) { return m.copa && m.copa->copa ? m.copa->copa->copa_id : 0; },
     [] {
         using C = data::Copa_Completa;
         // This field need not match the one read from the card above: the card's number is only
         // tested against 0, and a signature is only compared with another signature of the same
         // mode.
         return ids(C::jogos, C::clubes, C::copa ? C::copa->pais_ID : 0);
     },
     &data::Copa_Completa::clubes, "Cup"},
    {"Carrega_FG", "FG_Menu", "AutoSaveFaseGrupo", 6, 5, 32,
     [](const data::Memory_Card& m) {
         return m.faseGrupo && m.faseGrupo->faseGrupos ? m.faseGrupo->faseGrupos->faseGrupos_id : 0;
     },
     [] {
         using C = data::FaseGrupos_Completo;
         return ids(C::jogos, C::clubes, C::faseGrupos ? C::faseGrupos->clube_id : 0);
     },
     &data::FaseGrupos_Completo::clubes, "GroupStage"},
    {"Carrega_Temporada", "Temporada_Menu", "AutoSaveTemporada", 8, 3, 148,
     [](const data::Memory_Card& m) {
         return m.temporada && m.temporada->temporada ? m.temporada->temporada->temporada_id : 0;
     },
     assinatura_temporada, &data::Temporada_Completa::clubes, "Season"},
};

// A club of league 4 (a 16-club cup) for the cup, else the mode's own favourite.
int favorito(const Modo& m) {
    if (m.favorito) return m.favorito;
    // Takes the first match in table order, so repeated calls within a test give the same club.
    for (const auto& r : data::DB_Load::instance()->ligaClube)
        if (r->liga == 4) return r->clube;
    return 0;
}

std::string nome_abrev(int clube) {
    for (const auto& c : data::DB_Load::instance()->clubes)
        if (c->clube_ID == clube) return c->nome_abrev;
    return "";
}

// Reads in binary mode, so the comparison is byte for byte with no line ending translated. A file
// that cannot be opened gives an empty string, which is why a test that compares two readings
// first checks that one is not empty.
std::string bytes(const std::string& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string arquivo_save() { return data::save_load::file_path("MemoryCard", "saveData"); }

// Starts every test in the mode's loading scene with the favourite club already set. The helpers
// follow the order of the panels: abrir_seletor() opens the picker, and criar() needs that picker
// open.
class CarregaCenas : public ::testing::TestWithParam<Modo> {
protected:
    void SetUp() override {
        DriverOptions o;
        o.scene = GetParam().cena;
        d = std::make_unique<Driver>(o);
        d->frames(3);
        // The frames above have to run first: both instances come up with the scene.
        ASSERT_TRUE(data::MemoryCard_Load::instance() && data::DB_Load::instance());
        // Setting the club also saves the card, so the call is waited for before a test touches
        // the file.
        data::MemoryCard_Load::instance()->SetClube(favorito(GetParam())).aguardar();
        d->seconds(1);
    }

    // A path that finds nothing counts as hidden, just like an object that is inactive.
    bool visivel(const std::string& caminho) {
        auto* o = d->find(caminho);
        return o && o->active_in_hierarchy();
    }

    // New, then the picker on show.
    void abrir_seletor() {
        ASSERT_TRUE(d->press("Canvas_P/panel_configs/Botoes/BtnNew"));
        d->seconds(1);
    }

    // Confirm the club on show and press Create; back with the scene loads before it.
    int criar() {
        EXPECT_TRUE(d->press("Canvas_P/panelMdt/Selecionar"));
        d->seconds(1);
        // Counted before the press, so the caller can tell how many scene loads Create itself
        // caused. The presses here use EXPECT because a GoogleTest ASSERT cannot be used in a
        // function that returns a value.
        const int cargas = d->engine().scenes().loads_done();
        EXPECT_TRUE(d->press("Canvas_P/panelConfirma/BtnCriar"));
        return cargas;
    }

    // Held by pointer so that a test can end one run with reset() and start another on different
    // data.
    std::unique_ptr<Driver> d;
};

}  // namespace

TEST_P(CarregaCenas, NewOnTheFavouriteClubWithWrappingPickers) {
    const Modo& m = GetParam();
    // SetUp has already saved a card with the favourite club, so Load must depend on a saved
    // competition and not on the file being there.
    EXPECT_FALSE(visivel("Canvas_P/panel_configs/Botoes/btnLoad")) << "no saved competition";
    abrir_seletor();
    const int fav = favorito(m);
    EXPECT_EQ(d->text("Canvas_P/panelMdt/Clube"), nome_abrev(fav));
    const std::string liga = d->text("Canvas_P/panelMdt/Liga");
    EXPECT_FALSE(liga.empty());

    // Clubs wrap: Back then Next comes back to the favourite, and so does a full turn.
    ASSERT_TRUE(d->press("Canvas_P/panelMdt/Back"));
    const std::string antes = d->text("Canvas_P/panelMdt/Clube");
    EXPECT_NE(antes, nome_abrev(fav));
    ASSERT_TRUE(d->press("Canvas_P/panelMdt/Next"));
    EXPECT_EQ(d->text("Canvas_P/panelMdt/Clube"), nome_abrev(fav));
    std::set<std::string> vistos;
    // insert() reports false at the first name seen before, which ends the loop with that name
    // still on show. With clubs A, B and C there are three presses, and the fourth insert stops on
    // A. The limit of 40 ends the loop if the picker never comes round.
    for (int i = 0; i < 40 && vistos.insert(d->text("Canvas_P/panelMdt/Clube")).second; ++i)
        d->press("Canvas_P/panelMdt/Next");
    // Stopping on a repeated name is not enough: it has to be the favourite, or the picker would
    // be turning in a smaller circle that leaves it out.
    EXPECT_EQ(d->text("Canvas_P/panelMdt/Clube"), nome_abrev(fav)) << "a full turn of the league";

    // Leagues wrap too, each opening on its first club.
    std::set<std::string> ligas;
    for (int i = 0; i < 30 && ligas.insert(d->text("Canvas_P/panelMdt/Liga")).second; ++i)
        ASSERT_TRUE(d->press("Canvas_P/panelMdt/NextLiga"));
    // The loop stops at the first league name that repeats, and this makes sure it is the one the
    // picker opened on.
    EXPECT_EQ(d->text("Canvas_P/panelMdt/Liga"), liga);
    EXPECT_GT(ligas.size(), 1u);
    ASSERT_TRUE(d->press("Canvas_P/panelMdt/BackLiga"));
    // One step back from the opening league must land on another one, which holds only because
    // more than one league was counted above.
    EXPECT_NE(d->text("Canvas_P/panelMdt/Liga"), liga);
}

TEST_P(CarregaCenas, CreateBuildsOnceSavesAndOpensTheHubOnTime) {
    const Modo& m = GetParam();
    // Starting from 0 means that the 1 expected further down can only have been written by Create.
    d->engine().settings().set_int(m.autosave, 0);  // switched off by the user before
    abrir_seletor();
    const int cargas = criar();
    EXPECT_FALSE(d->press("Canvas_P/panelConfirma/BtnCriar")) << "a second press builds nothing";
    EXPECT_FALSE(d->press("Canvas_P/Out")) << "nor leaves";
    // Together with the 0.4 seconds below this brackets the change of scene: for the league, still
    // loading at about 7.8 seconds and in the hub by about 8.2.
    d->seconds(m.novo - 0.2);
    EXPECT_EQ(d->scene(), m.cena);
    EXPECT_TRUE(visivel("Canvas_P/panel_load"));
    d->seconds(0.4);
    ASSERT_EQ(d->scene(), m.hub);
    // Exactly one more load than before Create, so a second load of the hub would be noticed even
    // though the scene's name would be the same.
    EXPECT_EQ(d->engine().scenes().loads_done(), cargas + 1);

    EXPECT_EQ(d->engine().settings().get_int(m.autosave, 0), 1);
    EXPECT_EQ(m.lista_clubes->size(), m.clubes);
    // The file holds the new competition: a fresh read of it gives the same one back.
    auto* card = data::MemoryCard_Load::instance();
    EXPECT_NE(m.salvo(*card->memoryCard), 0);
    // Replaces the card in memory with what the file holds, so the same check before and after it
    // tells a build that failed from a save that failed.
    card->LoadData();
    EXPECT_NE(m.salvo(*card->memoryCard), 0);
}

TEST_P(CarregaCenas, LoadRestoresTheSavedCompetitionAndBackLeavesTheFileAlone) {
    const Modo& m = GetParam();
    abrir_seletor();
    criar();
    ASSERT_TRUE(d->run_until_scene(m.hub, 10));
    // Taken by value in the hub, so it keeps the competition as built while the scenes change
    // below.
    const auto construido = m.assinatura();

    d->engine().scenes().load(m.cena);
    d->seconds(1);
    const std::string antes = bytes(arquivo_save());
    // Two unreadable files would compare as equal, so the first reading must have content.
    ASSERT_FALSE(antes.empty());
    ASSERT_TRUE(visivel("Canvas_P/panel_configs/Botoes/btnLoad"));
    ASSERT_TRUE(d->press("Canvas_P/Out"));
    // Once Out is pressed the scene is leaving, and Load must not start a second way out.
    EXPECT_FALSE(d->press("Canvas_P/panel_configs/Botoes/btnLoad"));
    // The menu opens about one second after Out: not yet at 0.9, there by 1.1.
    d->seconds(0.9);
    EXPECT_EQ(d->scene(), m.cena);
    d->seconds(0.2);
    ASSERT_EQ(d->scene(), "Main_Menu");
    EXPECT_EQ(bytes(arquivo_save()), antes);
    // Going back to the menu must not clear the running competition, which lives in static
    // containers and not in the scene.
    EXPECT_EQ(m.assinatura(), construido);

    d->engine().scenes().load(m.cena);
    d->seconds(1);
    ASSERT_TRUE(d->press("Canvas_P/panel_configs/Botoes/btnLoad"));
    EXPECT_FALSE(d->press("Canvas_P/panel_configs/Botoes/btnLoad"));
    EXPECT_FALSE(d->press("Canvas_P/panel_configs/Botoes/BtnNew"));
    // Load has one waiting time for all modes, unlike Create: the hub opens between about 6.8 and
    // 7.2 seconds after the press.
    d->seconds(6.8);
    EXPECT_EQ(d->scene(), m.cena);
    d->seconds(0.4);
    ASSERT_EQ(d->scene(), m.hub);
    EXPECT_EQ(m.assinatura(), construido);
    // Loading only reads, so the file must still have the bytes it had before Out was pressed.
    EXPECT_EQ(bytes(arquivo_save()), antes);
}

TEST_P(CarregaCenas, AFailedSaveSaysSoAndPlayGoesOnInMemory) {
    const Modo& m = GetParam();
    abrir_seletor();
    const auto arquivo = arquivo_save();
    // SetUp left a real file at this path. It has to go first, because a folder of the same name
    // cannot be made over it.
    std::filesystem::remove(arquivo);
    std::filesystem::create_directories(arquivo);  // nothing can be written there now
    criar();
    // Looks 2.5 seconds before the hub is due, while the loading panel is still on show: for the
    // league that is 5.5 seconds after Create.
    d->seconds(m.novo - 2.5);
    EXPECT_NE(d->text("Canvas_P/panel_load/Card/txtLoad").find(engine::localization().get("Carrega.FalhaSalvar")),
              std::string::npos);
    ASSERT_TRUE(d->run_until_scene(m.hub, 5));
    // The container is full although nothing reached the disk, so the hub has a competition to
    // play.
    EXPECT_EQ(m.lista_clubes->size(), m.clubes);
    EXPECT_TRUE(d->log().contains("was not saved"));
    // Removes the folder that stood in for the file, so the path is free again.
    std::filesystem::remove_all(arquivo);
}

// Names each run after its mode, such as League, in place of a number. GoogleTest accepts only
// letters, digits and underscores here, so a new row's nome must have no spaces.
INSTANTIATE_TEST_SUITE_P(Modos, CarregaCenas, ::testing::ValuesIn(modos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(CarregaFG, AFavouriteClubOutsideTheTournamentOpensOnItsCountrysFirstLeague) {
    DriverOptions o;
    o.scene = "Carrega_FG";
    Driver d(o);
    d.frames(3);
    const auto torneio = builders::Clubes_Dos_Grupos(builders::Grupos_Iniciais_Libertadores());
    auto no_torneio = [&](int id) { return std::find(torneio.begin(), torneio.end(), id) != torneio.end(); };
    // A second-division club of country 27: that league is never listed, and the club is
    // not one of the 32; the first listed league of its country is its first division.
    int fora = 0;
    // The test on fora keeps the first club that fits and skips the rest of the table.
    for (const auto& r : data::DB_Load::instance()->ligaClube)
        if (!fora && r->liga == 2 && !no_torneio(r->clube)) fora = r->clube;
    ASSERT_NE(fora, 0);
    data::MemoryCard_Load::instance()->SetClube(fora).aguardar();
    d.seconds(1);
    ASSERT_TRUE(d.press("Canvas_P/panel_configs/Botoes/BtnNew"));
    d.seconds(1);
    EXPECT_EQ(d.text("Canvas_P/panelMdt/Liga"), shell::LocalizationManager::LocalizeNomeCamp(1));
    // Collected in the order of the league's own club list, because the loop below expects the
    // picker to show them in that same order.
    std::vector<std::string> elegiveis;
    for (const auto& l : data::DB_Load::instance()->ligas)
        if (l->liga == 1)
            for (const auto& c : l->clubes)
                if (no_torneio(c->clube_ID)) elegiveis.push_back(c->nome_abrev);
    ASSERT_FALSE(elegiveis.empty());
    // Its first eligible club, and only eligible ones on a full turn.
    for (const auto& nome : elegiveis) {
        // One press for each name, so after the last one the picker must have wrapped round to the
        // first. A club outside the tournament anywhere in the turn would shift the names and fail
        // here.
        EXPECT_EQ(d.text("Canvas_P/panelMdt/Clube"), nome);
        ASSERT_TRUE(d.press("Canvas_P/panelMdt/Next"));
    }
    EXPECT_EQ(d.text("Canvas_P/panelMdt/Clube"), elegiveis.front());
}

// With PENALTI_SCREENSHOTS=DIR: the start panel and the picker of each loading scene in
// both orientations, for the docs.
TEST(CarregaCapturas, StartPanelAndPicker) {
    const char* dir = std::getenv("PENALTI_SCREENSHOTS");
    if (!dir) GTEST_SKIP() << "set PENALTI_SCREENSHOTS to a folder";
    std::filesystem::create_directories(dir);
    for (const Modo& m : modos) {
        for (bool retrato : {true, false}) {
            // A new driver for each set of pictures, so neither the orientation nor the panels of
            // one set carry over to the next.
            Driver d;
            d.frames(1);
            // The turn comes before the scene is loaded, because a loading scene picks its
            // portrait or landscape canvas at its start and keeps it.
            if (!retrato) {
                engine::screen().request_orientation(engine::Orientation::LandscapeLeft);
                d.frames(3);
            }
            d.engine().scenes().load(m.cena);
            d.frames(3);
            data::MemoryCard_Load::instance()->SetClube(favorito(m)).aguardar();
            d.seconds(1.5);
            // Gives names such as Carrega_Copa_P_inicio.png, with _P for portrait and _L for
            // landscape.
            const std::string base = std::string(dir) + "/" + m.cena + (retrato ? "_P" : "_L");
            engine::render_screenshot(d.engine(), base + "_inicio.png");
            ASSERT_TRUE(d.press(std::string(retrato ? "Canvas_P" : "Canvas_L") + "/panel_configs/Botoes/BtnNew"));
            d.seconds(1.5);
            engine::render_screenshot(d.engine(), base + "_clube.png");
            ASSERT_TRUE(d.press(std::string(retrato ? "Canvas_P" : "Canvas_L") + "/panelMdt/Selecionar"));
            d.seconds(1.5);
            engine::render_screenshot(d.engine(), base + "_confirma.png");
        }
    }
}

TEST(CarregaFG, TheBuilderIsReadyOnlyWithTheTournamentsClubs) {
    DriverOptions o;
    o.scene = "Carrega_FG";
    Driver d(o);
    d.frames(2);
    auto* obj = engine::app().find_with_tag(builders::ConnectionDB_Carrega::tag);
    ASSERT_TRUE(obj);
    auto* c = obj->get<builders::ConnectionDB_CarregaFaseGrupos>();
    ASSERT_TRUE(c && c->select_dados);
    EXPECT_EQ(c->listClubes.size(), 32u);
    // As a set it serves the lookups below, and its size of 32 also shows that no club is listed
    // twice.
    const std::set<int> torneio(c->list_clubes.begin(), c->list_clubes.end());
    EXPECT_EQ(torneio.size(), 32u);
    for (const auto& l : c->listLigas) {
        EXPECT_NE(l->liga, 2);
        EXPECT_NE(l->liga, 3);
        for (const auto& k : l->clubes) EXPECT_TRUE(torneio.count(k->clube_ID)) << k->clube_ID;
    }
    for (const auto& r : c->listLigaClube) EXPECT_TRUE(torneio.count(r->clube));
    // 0 is the answer for a card that holds no competition of this mode.
    EXPECT_EQ(c->Id_Salvo(), 0);
}

TEST(CarregaCopa, TheCupOfThePickedLeagueForThePickedClub) {
    DriverOptions o;
    o.scene = "Carrega_Copa";
    Driver d(o);
    d.frames(3);
    data::MemoryCard_Load::instance()->SetClube(1).aguardar();
    d.seconds(1);
    ASSERT_TRUE(d.press("Canvas_P/panel_configs/Botoes/BtnNew"));
    d.seconds(1);
    const std::string liga_favorito = d.text("Canvas_P/panelMdt/Liga");
    // Moves one league and then one club on from the favourite, so a build that used the favourite
    // in place of the pick would give another cup and fail below.
    ASSERT_TRUE(d.press("Canvas_P/panelMdt/NextLiga"));
    ASSERT_TRUE(d.press("Canvas_P/panelMdt/Next"));
    const std::string liga = d.text("Canvas_P/panelMdt/Liga");
    const std::string clube = d.text("Canvas_P/panelMdt/Clube");
    EXPECT_NE(liga, liga_favorito);
    ASSERT_TRUE(d.press("Canvas_P/panelMdt/Selecionar"));
    d.seconds(1);
    // Arrows of a closed picker change nothing: the confirmed club is built for.
    d.press("Canvas_P/panelMdt/Next");
    ASSERT_TRUE(d.press("Canvas_P/panelConfirma/BtnCriar"));
    ASSERT_TRUE(d.run_until_scene("Copa_Menu", 8));
    // Goes from the name on screen back to the league record by localizing each league's number
    // and comparing. Null means that no league has that name.
    auto* escolhida = [&]() -> const data::Liga* {
        for (const auto& l : data::DB_Load::instance()->ligas)
            if (shell::LocalizationManager::LocalizeNomeCamp(l->liga) == liga) return l.get();
        return nullptr;
    }();
    ASSERT_TRUE(escolhida);
    const auto* copa = builders::Copa_Da_Liga(escolhida->liga);
    ASSERT_TRUE(copa);
    ASSERT_TRUE(data::Copa_Completa::copa);
    EXPECT_EQ(data::Copa_Completa::copa->pais_ID, copa->pais_ID);
    bool achou = false;
    // The cup keeps an id and the screen showed a name, so the club with that id is looked up
    // among the cup's clubs and its short name compared. If the club does not play in the cup,
    // achou stays false.
    for (const auto& c : data::Copa_Completa::clubes)
        if (c->clube_ID == data::Copa_Completa::copa->clube_id) achou = c->nome_abrev == clube;
    EXPECT_TRUE(achou) << "the cup is marked with the picked club, which plays in it";
}

TEST(CarregaCampeonato, TheBackKeyStepsBackAndATurnedPhoneChangesNothing) {
    using Etapa = builders::GM_Carrega::Etapa;
    DriverOptions o;
    o.scene = "Carrega_Campeonato";
    Driver d(o);
    d.frames(3);
    data::MemoryCard_Load::instance()->SetClube(1).aguardar();
    d.seconds(1);
    auto* gm = engine::app().find_object_of_type<builders::GM_Carrega>();
    ASSERT_TRUE(gm);
    // Turned only after the scene has started, which must not swap the canvas in use. The presses
    // that follow therefore still go to Canvas_P.
    engine::screen().request_orientation(engine::Orientation::LandscapeLeft);
    d.frames(3);
    EXPECT_TRUE(d.find("Canvas_P") && d.find("Canvas_P")->active_in_hierarchy()) << "the copy chosen at start stays";
    ASSERT_TRUE(d.press("Canvas_P/panel_configs/Botoes/BtnNew"));
    d.seconds(1);
    ASSERT_TRUE(d.press("Canvas_P/panelMdt/Selecionar"));
    d.seconds(1);
    ASSERT_EQ(gm->etapa(), Etapa::Confirmacao);
    // Each Escape goes back one stage: from confirmation to picker, from picker to start panel,
    // and from there to the main menu.
    d.key(engine::Key::Escape);
    d.seconds(1);
    EXPECT_EQ(gm->etapa(), Etapa::Seletor);
    EXPECT_EQ(gm->clubeEscolhido, nullptr) << "back from the confirmation forgets the club";
    d.key(engine::Key::Escape);
    d.seconds(1);
    EXPECT_EQ(gm->etapa(), Etapa::Inicio);
    d.key(engine::Key::Escape);
    ASSERT_TRUE(d.run_until_scene("Main_Menu", 3));
}

TEST(CarregaFG, ABuildTheDataCannotMakeSaysSoAndLeavesEverythingAsItWas) {
    DriverOptions o;
    o.scene = "Carrega_FG";
    Driver d(o);
    d.frames(3);
    data::MemoryCard_Load::instance()->SetClube(5).aguardar();
    d.seconds(1);
    auto* c = engine::app()
                  .find_with_tag(builders::ConnectionDB_Carrega::tag)
                  ->get<builders::ConnectionDB_CarregaFaseGrupos>();
    // Only the builder's own list loses the club, and only after the scene has filled it. The
    // pickers still work, and the shortage shows when Create needs all 32.
    std::erase_if(c->listClubes, [](const auto& k) { return k->clube_ID == 130; });  // one of the 32 gone
    // Read after the favourite club was saved, so any later difference would come from the failed
    // build.
    const std::string antes = bytes(arquivo_save());
    ASSERT_TRUE(d.press("Canvas_P/panel_configs/Botoes/BtnNew"));
    d.seconds(1);
    ASSERT_TRUE(d.press("Canvas_P/panelMdt/Selecionar"));
    d.seconds(1);
    ASSERT_TRUE(d.press("Canvas_P/panelConfirma/BtnCriar"));
    // Long enough for the failure to be shown; the scene must still be the loading one, with no
    // hub opened.
    d.seconds(3);
    EXPECT_EQ(d.scene(), "Carrega_FG");
    EXPECT_EQ(d.text("Canvas_P/txtAviso"), engine::localization().get("Carrega.FalhaCriar"));
    EXPECT_EQ(bytes(arquivo_save()), antes);
    EXPECT_EQ(d.engine().settings().get_int("AutoSaveFaseGrupo", 0), 0);
    EXPECT_TRUE(d.press("Canvas_P/panel_configs/Botoes/BtnNew")) << "the start panel takes presses again";
}

// A save damaged on disk between two runs: the next run loads its last good copy, the
// mode's loading scene says so once, and Load restores the competition that copy holds.
TEST_P(CarregaCenas, ADamagedSaveLoadsItsLastGoodCopyAndTheLoadingSceneSaysSo) {
    const Modo& m = GetParam();
    abrir_seletor();
    criar();
    ASSERT_TRUE(d->run_until_scene(m.hub, 10));
    const auto construido = m.assinatura();
    // One more save: the competition is now in both the file and its last good copy.
    ASSERT_TRUE(data::MemoryCard_Load::instance()->SetClube(favorito(m)).aguardar());
    TempDir dir;
    // Copied while the first run is still alive, so the second has a folder of its own, whatever
    // happens to the first one's data when its driver ends.
    fs::copy(d->data_dir(), dir.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    d.reset();
    const fs::path save = dir.path() / "data/MemoryCard/saveData.zvt";
    std::string b = bytes(save.string());
    // Makes sure there is real content, so the byte changed in the middle belongs to the save.
    ASSERT_GT(b.size(), 100u);
    // Flips a single bit and leaves the length alone, so the damage shows only in the content: a
    // byte of 0x41, for example, becomes 0x51.
    b[b.size() / 2] = char(b[b.size() / 2] ^ 0x10);
    // The temporary stream closes at the end of this statement, so the damaged bytes are written
    // out before the next driver reads them.
    std::ofstream(save, std::ios::binary | std::ios::trunc) << b;

    DriverOptions o;
    o.scene = m.cena;
    o.data_dir = dir.path();
    d = std::make_unique<Driver>(o);
    d->seconds(1);
    EXPECT_TRUE(d->log().contains("Loaded the last good copy of " + save.string()));
    EXPECT_EQ(d->text("Canvas_P/txtAviso"), engine::localization().get("Carrega.CopiaRecuperada"));
    ASSERT_TRUE(d->press("Canvas_P/panel_configs/Botoes/btnLoad"));
    // Load takes about 7 seconds to reach the hub, so 12 leaves room to spare.
    ASSERT_TRUE(d->run_until_scene(m.hub, 12));
    EXPECT_EQ(m.assinatura(), construido);
    // Told once: the next visit of a loading scene is quiet.
    d->engine().scenes().load(m.cena);
    d->seconds(1);
    EXPECT_EQ(d->text("Canvas_P/txtAviso"), "");
}
