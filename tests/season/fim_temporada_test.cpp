// The end of a season as the player reaches it: a first season played out by the date
// simulation, then the end-of-season scene through the headless driver (the champions
// browsed, the user's titles counted once, the next season started once), and the rules
// under it.
#include "builders/fim_temporada.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <tuple>

#include "builders/cenas/cena_fim_temporada.hpp"
#include "data/competicao/calendario.hpp"
#include "data/competicao/instantaneo_save.hpp"
#include "data/competicao/memorycard_load.hpp"
#include "data/competicao/vista_competicao.hpp"
#include "data/modo_jogo.hpp"
#include "engine/localization.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "hubs/hub/jogo_do_hub.hpp"
#include "shell/localization_manager.hpp"
#include "shell/tela/paleta.hpp"
#include "support/driver.hpp"
#include "temporada_simulada.hpp"

using namespace temporada_teste;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {

void jogar_temporada(uint64_t semente) {
    engine::Random rng(semente);
    while (!season::Temporada_Encerrada()) season::Simular_Data(rng);
}

int usuario() { return T::temporada->clube_id; }

// The final's winner swapped, so that the user did not win it.
void sem_titulo(std::unique_ptr<Vista_Competicao> v) {
    const auto f = v ? v->Jogo_Decisivo() : std::nullopt;
    if (!f || f->Vencedor_ID() != usuario()) return;
    v->Escrever_Resultado(f->jogo_id, f->placar_visit, f->placar_mandt,
                          f->vencedor == Vencedor_Jogo::mandante ? Vencedor_Jogo::visitante : Vencedor_Jogo::mandante);
}

// After the season: the user won its league (every league game) and its country's
// supercup, and no other title.
void usuario_campeao_da_liga_e_supercopa() {
    const int u = usuario();
    auto liga = Vista(T::Campeonato());
    for (const auto& j : liga->Jogos())
        if (j.Joga(u)) {
            const bool casa = j.mandt_id == u;
            liga->Escrever_Resultado(j.jogo_id, casa ? 5 : 3, casa ? 3 : 5,
                                     casa ? Vencedor_Jogo::mandante : Vencedor_Jogo::visitante);
        }
    auto sup = T::Supercopa();
    if (sup->jogo->mandt_id != u && sup->jogo->vist_id != u) sup->jogo->mandt_id = u;
    if (!Vista(sup)->Clube(u)) sup->clubes.push_back(Vista(T::Campeonato())->Clube(u));
    const bool casa = sup->jogo->mandt_id == u;
    Vista(sup)->Escrever_Resultado(sup->jogo->jogo_id, casa ? 4 : 2, casa ? 2 : 4,
                                   casa ? Vencedor_Jogo::mandante : Vencedor_Jogo::visitante);
    sem_titulo(Vista(T::Copa()));
    for (const auto& fg : T::faseGrupos) sem_titulo(Vista(fg));
    sem_titulo(Vista(T::recopa, true));
}

// Every trophy-room row: (kind, ID, Quantity).
std::vector<std::tuple<int, int, int>> sala() {
    std::vector<std::tuple<int, int, int>> v;
    const auto& s = *T::trophyRoom;
    for (const auto& r : s.championships) v.emplace_back(1, r->ID, r->Quantity);
    for (const auto& r : s.cups) v.emplace_back(2, r->ID, r->Quantity);
    for (const auto& r : s.superCups) v.emplace_back(3, r->ID, r->Quantity);
    for (const auto& r : s.continentals) v.emplace_back(4, r->ID, r->Quantity);
    for (const auto& r : s.recopas) v.emplace_back(5, r->ID, r->Quantity);
    return v;
}

// A first season for a club of league 1, played to its last date.
class Fim : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(nova_temporada(4));
        jogar_temporada(11);
        ASSERT_EQ(T::temporada->data_atual, kDataUltimaJogada);
        ASSERT_EQ(builders::Pendencia_Fim(), "");
    }
    Temporada_Do_Teste limpa_;
};

// The scene in one orientation, over what the case put in the running season.
class Cena_Fim : public Fim {
protected:
    void abrir(std::function<void(engine::Engine&)> setup = {}, bool retrato = true) {
        DriverOptions o;
        o.scene = "Temporada_Fim";
        o.setup = std::move(setup);
        if (!retrato) o.width = 1280, o.height = 720;
        d = std::make_unique<Driver>(o);
        d->seconds(0.5);
        gm = engine::app().find_object_of_type<builders::Fim_Temporada>();
        ASSERT_NE(gm, nullptr);
    }
    bool press(const std::string& p) {
        const bool ok = d->press("Canvas_P/" + p);
        d->frames(2);
        return ok;
    }
    bool ativo(const std::string& p) { return d->find("Canvas_P/" + p)->get<engine::Button>()->interactable(); }
    std::string texto(const std::string& p) { return d->text("Canvas_P/" + p); }
    std::unique_ptr<Driver> d;
    builders::Fim_Temporada* gm = nullptr;
};

}  // namespace

TEST_F(Cena_Fim, ChampionsTitlesOnceNextSeasonOnceBackToTheHubSaved) {
    usuario_campeao_da_liga_e_supercopa();
    const auto antes = sala();
    const int ano = T::temporada->ano_atual;
    const auto liga = T::Campeonato()->campeonato;
    const int pais = Vista(T::Campeonato())->Clube(usuario())->pais_id;

    abrir([](engine::Engine& e) { e.settings().set_int("AutoSaveTemporada", 1); });

    // Opens on the user's league, with the user as its champion of this year.
    EXPECT_EQ(texto("Card/nomeTipo"), engine::tr("Modo.NomeTipo01"));
    EXPECT_EQ(texto("Card/nomeCamp"), shell::LocalizationManager::LocalizeNomeCamp(liga->campeonato_id));
    EXPECT_NE(gm->indexTrofeu, 0) << "country 8's league comes first; the user's is later";
    const auto clube = Vista(T::Campeonato())->Clube(usuario());
    EXPECT_EQ(texto("Card/nomeClube"),
              clube->nome_abrev + "\n" + engine::tr("Modo.Campeao") + "\n" + std::to_string(ano));

    // +1 on exactly the league and supercup rows.
    auto esperado = antes;
    for (auto& [tipo, id, n] : esperado)
        if ((tipo == 1 && id == liga->campeonato_id) || (tipo == 3 && id == pais)) ++n;
    EXPECT_EQ(sala(), esperado);
    EXPECT_EQ(T::temporada->data_atual, kDataTitulosContados);

    // Kinds wrap both ways; the recopa turns both trophy arrows off.
    for (int tipo : {2, 3, 4}) {
        ASSERT_TRUE(press("Card/Btn_NextTipo"));
        EXPECT_EQ(gm->tipoTrofeu, tipo);
        EXPECT_TRUE(ativo("Card/Btn_BackTrofeu") && ativo("Card/Btn_NextTrofeu"));
    }
    ASSERT_TRUE(press("Card/Btn_NextTipo"));
    EXPECT_EQ(texto("Card/nomeTipo"), engine::tr("Modo.NomeTipo05"));
    EXPECT_FALSE(ativo("Card/Btn_BackTrofeu"));
    EXPECT_FALSE(ativo("Card/Btn_NextTrofeu"));
    EXPECT_EQ(texto("Card/nomeCamp"), shell::LocalizationManager::LocalizeNomeRecopa(1));
    ASSERT_TRUE(press("Card/Btn_NextTipo"));
    EXPECT_EQ(gm->tipoTrofeu, 1);
    EXPECT_TRUE(ativo("Card/Btn_NextTrofeu"));
    ASSERT_TRUE(press("Card/Btn_BackTipo"));
    EXPECT_EQ(gm->tipoTrofeu, 5);
    ASSERT_TRUE(press("Card/Btn_BackTipo"));
    EXPECT_EQ(gm->tipoTrofeu, 4);
    EXPECT_TRUE(ativo("Card/Btn_BackTrofeu"));

    // Leagues: back from the first goes to the last, next from the last to the first.
    ASSERT_TRUE(press("Card/Btn_NextTipo") && press("Card/Btn_NextTipo"));  // 5, then 1
    while (gm->indexTrofeu != 0) ASSERT_TRUE(press("Card/Btn_BackTrofeu"));
    const std::string primeira = texto("Card/nomeCamp");
    ASSERT_TRUE(press("Card/Btn_BackTrofeu"));
    EXPECT_EQ(gm->indexTrofeu, 11);
    ASSERT_TRUE(press("Card/Btn_NextTrofeu"));
    EXPECT_EQ(texto("Card/nomeCamp"), primeira);

    // Back to the hub, then in again by the hub's advance: nothing more is counted.
    ASSERT_TRUE(press("Btn_Menu"));
    EXPECT_FALSE(press("Btn_Avanca")) << "the first way out makes both inert";
    ASSERT_TRUE(d->run_until_scene("Temporada_Menu", 5));
    EXPECT_EQ(T::temporada->ano_atual, ano);
    EXPECT_EQ(data::MemoryCard_Load::instance()->memoryCard->temporada->temporada->data_atual, kDataTitulosContados)
        << "saved with the titles counted";
    d->seconds(1.5);
    ASSERT_TRUE(press("Corpo/btnAvancar"));
    ASSERT_TRUE(d->run_until_scene("Temporada_Fim", 5));
    d->seconds(0.5);
    gm = engine::app().find_object_of_type<builders::Fim_Temporada>();  // the scene was built again
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(sala(), esperado);

    // Two presses of next season: one roll-over, then the hub on date 1 of the next year, saved.
    ASSERT_TRUE(press("Btn_Avanca"));
    EXPECT_FALSE(press("Btn_Avanca"));
    EXPECT_FALSE(press("Btn_Menu"));
    const auto linhas = T::ligaClubes;
    gm->AvancaTemporada();  // as a press that got past the inert button would
    EXPECT_EQ(T::ligaClubes, linhas) << "no promotion or relegation of the unplayed new season";
    EXPECT_EQ(T::temporada->ano_atual, ano + 1);
    EXPECT_EQ(T::temporada->data_atual, 1);
    EXPECT_EQ(texto("Card/nomeClube"),
              clube->nome_abrev + "\n" + engine::tr("Modo.Campeao") + "\n" + std::to_string(ano))
        << "the finished season's champion stays on show";
    ASSERT_TRUE(d->run_until_scene("Temporada_Menu", 5));
    EXPECT_EQ(T::temporada->ano_atual, ano + 1);
    const auto& salvo = data::MemoryCard_Load::instance()->memoryCard->temporada->temporada;
    EXPECT_EQ(salvo->ano_atual, ano + 1);
    EXPECT_EQ(salvo->data_atual, 1);
    EXPECT_EQ(sala(), esperado);
}

// An undecided final: "no champion" there, nothing counted for it, next season off with a
// log line; Back still returns to the hub, without saving when autosave is off.
TEST_F(Cena_Fim, AnUndecidedFinalShowsNoChampionAndKeepsNextSeasonOff) {
    const int recopa_de = Vista(T::recopa, true)->Campeao_ID();
    T::recopa->jogo->vencedor = Vencedor_Jogo::nao_decidido;
    T::temporada->clube_id = recopa_de;  // the recopa's winner, had it been decided
    const auto antes = sala();
    abrir();
    EXPECT_FALSE(ativo("Btn_Avanca"));
    // It reads as off at a glance: a flat grey face, not its own green a shade darker.
    const auto face = d->find("Canvas_P/Btn_Avanca")->get<engine::UiImage>()->color;
    EXPECT_NE(face, shell::paleta::botao);
    EXPECT_NEAR(face.r, face.g, 0.05f);
    EXPECT_NEAR(face.g, face.b, 0.05f);
    EXPECT_TRUE(d->log().contains("next season stays off: the recopa is undecided"));
    EXPECT_EQ(texto("panelAviso/txtAviso"), engine::tr("Fim.Pendente"));
    ASSERT_TRUE(press("Card/Btn_BackTipo"));
    EXPECT_EQ(texto("Card/nomeClube"), engine::tr("Modo.SemCampeao"));
    EXPECT_EQ(std::get<2>(sala().back()), std::get<2>(antes.back())) << "the recopa row";
    const int ano = T::temporada->ano_atual;
    ASSERT_TRUE(press("Btn_Menu"));
    ASSERT_TRUE(d->run_until_scene("Temporada_Menu", 5));
    EXPECT_EQ(T::temporada->ano_atual, ano);
    EXPECT_EQ(data::MemoryCard_Load::instance()->memoryCard->temporada->temporada->temporada_id, 0)
        << "autosave off: nothing saved";
}

// A save that cannot be written: the notice shows, the scene still reaches the hub, the
// next season goes on in memory.
TEST_F(Cena_Fim, AFailedSaveShowsANoticeAndPlayGoesOnInMemory) {
    const int ano = T::temporada->ano_atual;
    abrir([](engine::Engine& e) {
        e.settings().set_int("AutoSaveTemporada", 1);
        std::filesystem::create_directories(e.options().data_dir / "data");
        std::ofstream(e.options().data_dir / "data/MemoryCard") << "not a folder";
    });
    ASSERT_TRUE(press("Btn_Avanca"));
    ASSERT_TRUE(d->run_until([&] { return texto("panelAviso/txtAviso") == engine::tr("Modo.SalvarFalhou"); }, 3));
    ASSERT_TRUE(d->run_until_scene("Temporada_Menu", 6));
    EXPECT_EQ(T::temporada->ano_atual, ano + 1);
    EXPECT_EQ(T::temporada->data_atual, 1);
    EXPECT_TRUE(d->log().contains("play goes on from memory"));
}

// The scene in both orientations; written only when PENALTI_SCREENSHOTS names a folder.
TEST_F(Cena_Fim, Capturas) {
    const char* pasta = std::getenv("PENALTI_SCREENSHOTS");
    if (!pasta) GTEST_SKIP() << "set PENALTI_SCREENSHOTS to a folder to write the gallery";
    usuario_campeao_da_liga_e_supercopa();
    for (bool retrato : {true, false}) {
        abrir({}, retrato);
        d->seconds(1.0);
        std::filesystem::create_directories(pasta);
        engine::render_screenshot(
            d->engine(), std::string(pasta) + "/temporada_fim" + (retrato ? "_portrait" : "_landscape") + ".png");
        d.reset();
        T::temporada->data_atual = kDataUltimaJogada;
    }
}

// --- the rules under the scene ---------------------------------------------------------------

TEST(Fim_Regras, KindsWrapBothWays) {
    struct Caso {
        int tipo, seguinte, anterior;
    };
    for (const Caso& c : {Caso{1, 2, 5}, Caso{2, 3, 1}, Caso{4, 5, 3}, Caso{5, 1, 4}, Caso{0, 1, 5}, Caso{9, 1, 5}}) {
        EXPECT_EQ(builders::Tipo_Seguinte(c.tipo), c.seguinte) << c.tipo;
        EXPECT_EQ(builders::Tipo_Anterior(c.tipo), c.anterior) << c.tipo;
    }
}

// Titles are counted on the date "last date played" only, once: the mark is the season's
// date, so it survives a save and restore, and a season not yet over counts nothing.
TEST_F(Fim, TitlesAreCountedOnceAndTheMarkTravelsWithTheSave) {
    usuario_campeao_da_liga_e_supercopa();
    EXPECT_EQ(builders::Contar_Titulos(), 2);
    const auto contado = sala();
    const auto foto = Instantaneo_Save::Tirar<Temporada_Full>();
    T::ClearAll();
    Instantaneo_Save::Restaurar(foto);
    EXPECT_EQ(builders::Contar_Titulos(), 0);
    EXPECT_EQ(sala(), contado);
    for (int data : {1, 40, 64}) {
        T::temporada->data_atual = data;
        EXPECT_EQ(builders::Contar_Titulos(), 0) << data;
        EXPECT_EQ(T::temporada->data_atual, data);
        EXPECT_NE(builders::Pendencia_Fim(), "") << "no next season before the last date: " << data;
    }
    EXPECT_EQ(sala(), contado);
}

// Past the last date every reader agrees the season is over: the date does not move on,
// the hub offers no game and its advance leads to the end of the season.
TEST_F(Fim, EveryReaderTakesADateAbove64AsTheSeasonOver) {
    for (int data : {kDataUltimaJogada, kDataTitulosContados}) {
        T::temporada->data_atual = data;
        EXPECT_TRUE(data::Temporada_Encerrada());
        EXPECT_TRUE(hubs::Temporada_Encerrada());
        EXPECT_TRUE(season::Temporada_Encerrada());
        season::Avancar_Data();
        EXPECT_EQ(T::temporada->data_atual, data) << "the mark never moves on";
        EXPECT_FALSE(hubs::Proximo_Jogo_Do_Hub(data::Modo_Temporada()));
        // No calendar row names the date, so the header reads as on any date without games.
        EXPECT_EQ(hubs::Titulo_Do_Hub(data::Modo_Temporada()), engine::tr("Modo.DayOff"));
        EXPECT_TRUE(Ids_Na_Data(T::calendario, data, &Calendario_Temporada::campeonato_id).empty());
    }
    T::temporada->data_atual = kDatasTemporada;
    EXPECT_FALSE(data::Temporada_Encerrada());
}

// The entry a kind opens on, and the fallback to the first when the user's competition
// is not in the list; leagues keep the season's order within a country.
TEST_F(Fim, OpeningEntriesAndTheirFallback) {
    const auto ligas = builders::Trofeus_Do_Tipo(builders::kTipoLiga);
    ASSERT_EQ(ligas.size(), 12u);
    EXPECT_EQ(ligas[size_t(builders::Indice_Inicial(builders::kTipoLiga, ligas))].id,
              T::Campeonato()->campeonato->campeonato_id);
    std::vector<int> pais27;
    for (const auto& l : ligas) {
        if (l.pais_id == 27) pais27.push_back(l.id);
        EXPECT_TRUE(l.campeao) << "league " << l.id;
    }
    EXPECT_EQ(pais27, (std::vector<int>{1, 2, 3}));
    for (size_t i = 1; i < ligas.size(); ++i) EXPECT_LE(ligas[i - 1].pais_id, ligas[i].pais_id);
    const auto copas = builders::Trofeus_Do_Tipo(builders::kTipoCopa);
    EXPECT_EQ(copas[size_t(builders::Indice_Inicial(builders::kTipoCopa, copas))].id, T::Copa()->copa->copa_id);
    const auto fg = builders::Trofeus_Do_Tipo(builders::kTipoContinental);
    ASSERT_EQ(fg.size(), 2u);
    EXPECT_EQ(fg[size_t(builders::Indice_Inicial(builders::kTipoContinental, fg))].id,
              T::FaseGrupo()->faseGrupos->faseGrupos_id);
    EXPECT_EQ(builders::Indice_Inicial(builders::kTipoRecopa, builders::Trofeus_Do_Tipo(builders::kTipoRecopa)), 0);

    // A user whose club no competition names: every kind opens on its first entry.
    T::temporada->clube_id = 999999;
    for (int tipo = 1; tipo <= builders::kTiposTrofeu; ++tipo)
        EXPECT_EQ(builders::Indice_Inicial(tipo, builders::Trofeus_Do_Tipo(tipo)), 0) << tipo;
    EXPECT_EQ(builders::Indice_Inicial(builders::kTipoLiga, {}), 0);
}
