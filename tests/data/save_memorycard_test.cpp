// The save service through the headless driver: each Driver over the same data folder
// is a new run of the game.
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "competicao_fixtures.hpp"
#include "data/competicao/cobrancas.hpp"
#include "data/competicao/competicao_schema.hpp"
#include "data/competicao/instantaneo_save.hpp"
#include "data/competicao/jogos_grupo.hpp"
#include "data/competicao/memorycard_load.hpp"
#include "data/save_load.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "engine/paths.hpp"
#include "support/driver.hpp"
#include "support/save_grafo.hpp"
#include "support/save_temporada_exemplo.hpp"

using namespace competicao_teste;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using penalti::testing::TempDir;
using save_teste::diferenca;
namespace fs = std::filesystem;
using Arquivo = data::SaveLoad<data::Memory_Card>;

namespace {

// Builds the options for one run over `dir`. The setup registers two scenes: the start scene,
// whose builder creates the save service, and an empty one that gives a test somewhere else to go.
// Since the builder runs on each load of "Boot", loading that scene a second time asks for a
// second service.
DriverOptions boot(const fs::path& dir) {
    DriverOptions o;
    o.game_setup = false;
    o.data_dir = dir;
    o.scene = "Boot";
    o.setup = [](engine::Engine& e) {
        e.scenes().add("Boot", [](engine::Scene& s) { MemoryCard_Load::Criar(s); });
        e.scenes().add("Outra", [](engine::Scene&) {});
    };
    return o;
}

// A run of the game over `dir`, its save service loaded.
struct Execucao {
    // Drives frames until the service exists and reports itself loaded, so a test body can use
    // card() at once. The check is an EXPECT because a fatal gtest assertion cannot be used in a
    // constructor; if loading fails, the test carries on and card() may dereference null.
    explicit Execucao(const fs::path& dir) : driver(boot(dir)) {
        EXPECT_TRUE(
            driver.run_until([] { return MemoryCard_Load::instance() && MemoryCard_Load::instance()->loaded; }));
    }
    // Looked up through the static instance on each call. The reference belongs to the current
    // run, so take it again after a new Execucao.
    MemoryCard_Load& card() { return *MemoryCard_Load::instance(); }
    Driver driver;
};

// The running container's own objects, seen as a twin (no copy).
template <class Twin>
std::shared_ptr<Twin> em_jogo() {
    // Each entry of Ponte<Twin>::campos pairs a member of the twin with the address of the
    // container's field, and the fold assigns them one by one. Shared pointers are copied, not
    // what they point to, so the result refers to the very objects in play. That is what the
    // compartilham checks need: a deep copy here would make them pass whatever the snapshot held.
    auto t = std::make_shared<Twin>();
    std::apply([&](const auto&... p) { ((*t.*p.first = *p.second), ...); }, Ponte<Twin>::campos);
    return t;
}

// Spelled out here instead of asking the service, so that a change of folder or file name shows up
// as a failing test.
fs::path arquivo(const fs::path& dir) { return dir / "data" / "MemoryCard" / "saveData.zvt"; }

// Reads the file past the service, to see what is on disk and not what the card in memory says.
// Returns null both when the file cannot be read and when its bytes do not parse as a Memory_Card.
std::shared_ptr<Memory_Card> ler(const fs::path& dir) {
    std::string bytes;
    if (!engine::paths::read_file(arquivo(dir), bytes)) return nullptr;
    auto r = engine::nrbf::read_shared<Memory_Card>(bytes);
    return r ? r.value() : nullptr;
}

// Small running competitions for the three competition modes.
void montar_liga() {
    // The containers are static, so whatever an earlier builder left has to go first. Several
    // tests count on the numbers below: header id 3, four clubs, three games, six kicks, and a
    // third game built with no score or winner, which reads back as 0.
    Campeonato_Completo::ClearAll();
    auto& c = *Campeonato_Completo::campeonato;
    c.campeonato_id = 3;
    c.nome = "Liga";
    c.pais_ID = 27;
    c.pais_nome = "BRA";
    c.clube_id = 2;
    Campeonato_Completo::clubes = {clube(1), clube(2), clube(3), clube(4)};
    Campeonato_Completo::rodadas = periodos<Rodada>({1, 2, 3});
    Campeonato_Completo::jogos = {jl(1, 1, 1, 2, 3, 2, 1), jl(2, 1, 3, 4, 1, 1, 3), jl(3, 2, 2, 3)};
    // Kicks alternate between games 1 and 2, three each, while takers and results cycle at their
    // own pace. For i = 5 that gives game 2, taker batedor(2) and result 3.
    for (int i = 0; i < 6; ++i) {
        Cobranca k;
        k.jogo_id = 1 + i % 2;
        k.atacante_id = batedor(1 + i % 4);
        k.goleiro_id = goleiro(2);
        k.resultado = i % 3 + 1;
        Adicionar_Cobranca(Campeonato_Completo::cobrancas, k);
    }
}

void montar_copa() {
    // The tests count on header id 1 and three games. The third game is given 0 as its last club,
    // so a cup with an unfilled place goes through the save as well.
    Copa_Completa::ClearAll();
    Copa_Completa::copa->copa_id = 1;
    Copa_Completa::copa->nome = "Copa";
    Copa_Completa::copa->pais_ID = 8;
    Copa_Completa::clubes = {clube(5), clube(6), clube(7), clube(8)};
    Copa_Completa::fases = periodos<Fase>({1, 2});
    Copa_Completa::fases[1]->nome = "Final";
    Copa_Completa::jogos = {jc(1, 1, 5, 6, 4, 3, 1), jc(2, 1, 7, 8), jc(3, 2, 5, 0)};
    Cobranca k;
    k.jogo_id = 1;
    k.atacante_id = batedor(6);
    k.goleiro_id = goleiro(5);
    k.resultado = Resultado_Cobranca::defesa;
    Adicionar_Cobranca(Copa_Completa::cobrancas, k);
}

void montar_fg() {
    FaseGrupos_Completo::ClearAll();
    FaseGrupos_Completo::faseGrupos->faseGrupos_id = 1;
    FaseGrupos_Completo::faseGrupos->nome = "Libertadores";
    FaseGrupos_Completo::faseGrupos->clube_id = 11;
    FaseGrupos_Completo::fases = periodos<Fase>({1, 2});
    // Group 1 gets clubs 11 and 12, group 2 gets clubs 13 and 14. The same club pointers go into
    // the group and into the container's overall list, so this mode has sharing that a restore
    // must rebuild.
    for (int g = 1; g <= 2; ++g) {
        auto grupo = std::make_shared<Grupo_Completo>();
        grupo->grupo = std::make_shared<data::Grupo>();
        grupo->grupo->grupo_id = g;
        grupo->grupo->nome = g == 1 ? "Grupo A" : "Grupo B";
        grupo->rodadas = periodos<RodadaGrupo>({1, 2});
        grupo->clubes = {clube(10 + 2 * g - 1), clube(10 + 2 * g)};
        for (auto& c : grupo->clubes) FaseGrupos_Completo::clubes.push_back(c);
        FaseGrupos_Completo::grupos.push_back(grupo);
    }
    auto j = Jogos_Grupo::Modo();
    // Counts on across the groups, so group 1 has games 1 and 2 and group 2 has games 3 and 4,
    // with no id used twice.
    int id = 0;
    for (int g = 1; g <= 2; ++g) {
        const auto& cl = FaseGrupos_Completo::grupos[g - 1]->clubes;
        for (int r = 1; r <= 2; ++r) {
            Jogo_Campeonato jogo;
            jogo.jogo_id = ++id;
            jogo.rodada_id = r;
            jogo.campeonato_id = g;
            // The two clubs swap sides between rounds: r = 1 picks cl[0] against cl[1], r = 2
            // picks cl[1] against cl[0].
            jogo.mandt_id = cl[r - 1]->clube_ID;
            jogo.vist_id = cl[2 - r]->clube_ID;
            j.Criar(jogo);
        }
        // After the inner loop `id` is the group's second game, so id - 1 is its first: game 1 for
        // group 1, game 3 for group 2. That one gets a kick and a 1-0 home win; the second stays
        // unplayed.
        j.Adicionar_Cobranca(id - 1, batedor(cl[0]->clube_ID), goleiro(cl[1]->clube_ID), 1);
        j.Escrever_Resultado(id - 1, 1, 0, Vencedor_Jogo::mandante);
    }
    // A game outside the groups, put straight into the container's own list with the next free id,
    // 5. Its kick goes through the same helper as the group kicks, so both kinds are in the saved
    // data.
    FaseGrupos_Completo::jogos.push_back(jc(5, 2, 11, 13));
    j.Adicionar_Cobranca(5, batedor(11), goleiro(13), Resultado_Cobranca::defesa);
}

void montar_temporada() {
    // The seed is fixed so that the season does not change from one run of the tests to the next.
    engine::Random rnd(7);
    save_exemplo::montar_temporada(rnd, 0.5f);
}

// One competition mode as the save service sees it.
struct Modo {
    // The functions hide the twin's type behind shared_ptr<void>, which lets four modes with
    // different container types sit in one list and go through the same test loop.
    const char* nome;
    std::function<void()> montar;
    std::function<Salvamento(MemoryCard_Load&)> salvar;
    std::function<void(MemoryCard_Load&)> restaurar;
    std::function<void()> limpar;
    std::function<std::shared_ptr<void>()> vista;  // deep copy of the running container
    // Gives an empty string when the two are equal, otherwise a description. Both arguments must
    // come from `vista` of this same mode, because they are cast back to its twin type without a
    // check.
    std::function<std::string(const std::shared_ptr<void>&, const std::shared_ptr<void>&)> comparar;
    std::function<int()> id_cabecalho;  // the running container's header id
    // Reads the header id from a card instead of from play, so a test can tell what was stored
    // apart from what is running.
    std::function<int(const Memory_Card&)> id_salvo;
};

// Builds a Modo from the twin type and the service's member functions. Twin is not deducible from
// the arguments, so the caller names it, and it has to match the container that the other
// arguments work on; the compiler does not check that pairing.
template <class Twin>
Modo modo(const char* nome, std::function<void()> montar, Salvamento (MemoryCard_Load::*salvar)(),
          void (MemoryCard_Load::*restaurar)(), void (*limpar)(), std::function<int()> id_cabecalho,
          std::function<int(const Memory_Card&)> id_salvo) {
    return {nome,
            std::move(montar),
            [salvar](MemoryCard_Load& m) { return (m.*salvar)(); },
            [restaurar](MemoryCard_Load& m) { (m.*restaurar)(); },
            limpar,
            [] { return std::static_pointer_cast<void>(Instantaneo_Save::Tirar<Twin>()); },
            [](const std::shared_ptr<void>& a, const std::shared_ptr<void>& b) {
                return diferenca(std::static_pointer_cast<Twin>(a), std::static_pointer_cast<Twin>(b));
            },
            std::move(id_cabecalho),
            std::move(id_salvo)};
}

// The order matters: the restore test pairs this list with its saved copies by index and takes
// entry 3 to be the season. Add a new mode at the end, or adjust those indexes.
std::vector<Modo> modos() {
    return {
        modo<CampeonatoFull>(
            "league", montar_liga, &MemoryCard_Load::SetCampeonato, &MemoryCard_Load::GetCampeonato,
            &Campeonato_Completo::ClearAll, [] { return Campeonato_Completo::campeonato->campeonato_id; },
            [](const Memory_Card& m) { return m.campeonato->campeonato->campeonato_id; }),
        modo<CopaFull>(
            "cup", montar_copa, &MemoryCard_Load::SetCopa, &MemoryCard_Load::GetCopa, &Copa_Completa::ClearAll,
            [] { return Copa_Completa::copa->copa_id; }, [](const Memory_Card& m) { return m.copa->copa->copa_id; }),
        modo<FaseGrupos_Full>(
            "group stage", montar_fg, &MemoryCard_Load::SetFG, &MemoryCard_Load::GetFG, &FaseGrupos_Completo::ClearAll,
            [] { return FaseGrupos_Completo::faseGrupos->faseGrupos_id; },
            [](const Memory_Card& m) { return m.faseGrupo->faseGrupos->faseGrupos_id; }),
        modo<Temporada_Full>(
            "season", montar_temporada, &MemoryCard_Load::SetTemporada, &MemoryCard_Load::GetTemporada,
            &Temporada_Completa::ClearAll, [] { return Temporada_Completa::temporada->temporada_id; },
            [](const Memory_Card& m) { return m.temporada->temporada->temporada_id; }),
    };
}

// The running containers are static and outlive a Driver, so ending a run does not empty them.
// Tests call this between runs, so that data found afterwards must have come from the save, and at
// the end, so that the next test does not inherit it.
void limpar_tudo() {
    for (auto& m : modos()) m.limpar();
}

TEST(SaveMemoryCard, FirstRunWritesTheMarkAndAnEmptyCard) {
    TempDir dir;
    {
        Execucao run(dir.path());
        EXPECT_EQ(run.card().GetClube(), 0);
        EXPECT_EQ(run.card().GetIdioma(), 0);
        EXPECT_FALSE(run.card().salvo);
        EXPECT_EQ(run.card().memoryVersion, PENALTI_VERSION);
        EXPECT_EQ(run.driver.engine().settings().get_string("Memory_Version"), PENALTI_VERSION);
        EXPECT_EQ(run.driver.engine().find_with_tag("MemoryCard"), &run.card().object());
        // Gives the service one more frame before the run ends; the file is read after the block,
        // once the driver is gone.
        run.driver.frames(1);
    }
    auto card = ler(dir.path());
    ASSERT_NE(card, nullptr);
    // An empty card is not made of nulls: each mode has its container and a header with id 0, and
    // the season has a recopa with a game inside. The trophy room is the exception and stays null.
    EXPECT_EQ(card->temporada->temporada->temporada_id, 0);
    EXPECT_TRUE(card->temporada->clubes.empty());
    ASSERT_NE(card->temporada->recopa, nullptr);
    ASSERT_NE(card->temporada->recopa->jogo, nullptr);
    EXPECT_EQ(card->temporada->trophyRoom, nullptr);
    EXPECT_EQ(card->campeonato->campeonato->campeonato_id, 0);
    EXPECT_EQ(card->copa->copa->copa_id, 0);
    EXPECT_EQ(card->faseGrupo->faseGrupos->faseGrupos_id, 0);
    EXPECT_TRUE(card->faseGrupo->grupos.empty());
}

TEST(SaveMemoryCard, EachModeRestoresInANewRunWithItsSharingKept) {
    TempDir dir;
    std::vector<std::shared_ptr<void>> salvos;
    {
        Execucao run(dir.path());
        for (auto& m : modos()) {
            m.montar();
            // Copied from play before the save, so the later comparison is with what the builder
            // made and not with what the service kept.
            salvos.push_back(m.vista());
            EXPECT_TRUE(m.salvar(run.card()).aguardar()) << m.nome;
            EXPECT_TRUE(run.card().salvo);
        }
    }
    limpar_tudo();
    Execucao run(dir.path());
    auto lista = modos();
    for (std::size_t i = 0; i < lista.size(); ++i) {
        auto& m = lista[i];
        // Emptied right before the restore, so that a restore which does nothing fails the id
        // check below.
        m.limpar();
        m.restaurar(run.card());
        EXPECT_NE(m.id_cabecalho(), 0) << m.nome;
        EXPECT_EQ(m.comparar(salvos[i], m.vista()), "") << m.nome;
    }
    // Sharing inside the restored season, as the builders made it.
    using TC = Temporada_Completa;
    ASSERT_FALSE(TC::clubes.empty());
    // These compare pointers, not values. Two equal copies would pass a value check, yet an edit
    // to a club through one list would then no longer show in the other.
    EXPECT_EQ(TC::ligas[0]->clubes[0], TC::clubes[0]);
    EXPECT_EQ(TC::campeonatos[0]->clubes[5], TC::clubes[5]);
    // The builder lists 25 players per club in club order, so the fifth player of the club at
    // index 2 sits at 2 * 25 + 4 = 54 in the overall list.
    EXPECT_EQ(TC::clubes[2]->elenco[4], TC::jogadores[2 * 25 + 4]);
    EXPECT_EQ(TC::clubes[2]->escalacao, TC::escalacoes[2]);
    auto& fg = *TC::faseGrupos[0];
    EXPECT_EQ(fg.grupos[0]->cobrancas[0], fg.cobrancas[0]) << "a group kick is one record in both lists";
    EXPECT_EQ(fg.grupos[0]->clubes[0], fg.clubes[0]);
    EXPECT_EQ(TC::Campeonato(), TC::campeonatos[0]);
    EXPECT_EQ(FaseGrupos_Completo::grupos[0]->cobrancas[0], FaseGrupos_Completo::cobrancas[0]);
    // The comparison is not blind: a share broken or a value changed is seen.
    TC::ligas[0]->clubes[0] = std::make_shared<Clube_Copa>(*TC::clubes[0]);
    // The copy above has the same values as the original, so the difference reported here must be
    // about sharing.
    EXPECT_NE(lista[3].comparar(salvos[3], lista[3].vista()).find("sharing"), std::string::npos);
    // Puts the shared pointer back first, so that the next comparison fails because of the changed
    // value alone. Flipping the lowest bit of the result is certain to give a different number.
    TC::ligas[0]->clubes[0] = TC::clubes[0];
    TC::campeonatos[4]->cobrancas[9]->resultado ^= 1;
    EXPECT_NE(lista[3].comparar(salvos[3], lista[3].vista()), "");
    limpar_tudo();
}

TEST(SaveMemoryCard, SavingOneModeKeepsTheOthersAcrossRuns) {
    TempDir dir;
    {
        Execucao run(dir.path());
        montar_liga();
        ASSERT_TRUE(run.card().SetCampeonato().aguardar());
        run.card().SetClube(42).aguardar();
    }
    limpar_tudo();
    {
        // This run saves the cup without restoring the league. The file holds the whole card, so
        // the write must carry along the league and the club code that were loaded at start.
        Execucao run(dir.path());
        montar_copa();
        ASSERT_TRUE(run.card().SetCopa().aguardar());
    }
    limpar_tudo();
    Execucao run(dir.path());
    EXPECT_EQ(run.card().GetClube(), 42);
    EXPECT_EQ(run.card().memoryCard->campeonato->campeonato->campeonato_id, 3);
    EXPECT_EQ(run.card().memoryCard->copa->copa->copa_id, 1);
    run.card().GetCampeonato();
    EXPECT_EQ(Campeonato_Completo::jogos.size(), 3u);
    EXPECT_EQ(Campeonato_Completo::Tabela().size(), 4u);
    run.card().GetCopa();
    EXPECT_EQ(Copa_Completa::jogos.size(), 3u);
    limpar_tudo();
}

TEST(SaveMemoryCard, ASaveFileDeletedWhileRunningIsWrittenBackFromMemory) {
    TempDir dir;
    {
        Execucao run(dir.path());
        montar_liga();
        ASSERT_TRUE(run.card().SetCampeonato().aguardar());
        run.card().SetClube(42).aguardar();
        // Both saves have been waited for, so no earlier write can put the file back after it is
        // removed.
        std::filesystem::remove(Arquivo::GetFilePath(run.card().memoryFolder, run.card().memoryFile));
        limpar_tudo();
        // Asking for a restore is what brings the file back: the service finds it missing, writes
        // the card from memory and still fills the running league. The new run further down proves
        // that the rewritten file holds the club code too.
        run.card().GetCampeonato();
        EXPECT_EQ(Campeonato_Completo::jogos.size(), 3u);
        EXPECT_EQ(run.card().GetClube(), 42);
        EXPECT_TRUE(Arquivo::ExistFile(run.card().memoryFolder, run.card().memoryFile));
    }
    limpar_tudo();
    Execucao run(dir.path());
    EXPECT_EQ(run.card().GetClube(), 42);
    EXPECT_EQ(run.card().memoryCard->campeonato->campeonato->campeonato_id, 3);
    limpar_tudo();
}

TEST(SaveMemoryCard, ANeverSavedModeRestoresEmpty) {
    TempDir dir;
    Execucao run(dir.path());
    for (auto& m : modos()) {
        m.montar();  // whatever was running is replaced
        m.limpar();
        m.restaurar(run.card());
        EXPECT_EQ(m.id_cabecalho(), 0) << m.nome;
        // Checks the card itself as well as play: restoring an empty mode must not store anything
        // in it.
        EXPECT_EQ(m.id_salvo(*run.card().memoryCard), 0) << m.nome;
    }
    EXPECT_TRUE(Campeonato_Completo::jogos.empty());
    EXPECT_TRUE(Copa_Completa::clubes.empty());
    EXPECT_TRUE(FaseGrupos_Completo::grupos.empty());
    EXPECT_TRUE(Temporada_Completa::campeonatos.empty());
    // Matches the empty card of a first run: no trophy room, but a recopa whose game can be read
    // without a null check.
    EXPECT_EQ(Temporada_Completa::trophyRoom, nullptr);
    ASSERT_NE(Temporada_Completa::recopa, nullptr);
    EXPECT_EQ(Temporada_Completa::recopa->jogo->vencedor, 0);
    limpar_tudo();
}

TEST(SaveMemoryCard, PlayAfterASaveNeverLeaksIntoTheFile) {
    TempDir dir;
    {
        Execucao run(dir.path());
        montar_liga();
        ASSERT_TRUE(run.card().SetCampeonato().aguardar());
        // Refers to the snapshot held by the card. It stays good here because the league is not
        // saved again while it is in use.
        auto& salvo = *run.card().memoryCard->campeonato;
        EXPECT_FALSE(save_teste::compartilham(run.card().memoryCard->campeonato, em_jogo<CampeonatoFull>()));
        // Play goes on: a header edit, a score, a kick.
        Campeonato_Completo::campeonato->nome = "Outra";
        Campeonato_Completo::jogos[2]->placar_mandt = 5;
        Campeonato_Completo::jogos[2]->vencedor = 1;
        Campeonato_Completo::clubes[0]->nome = "Renamed";
        Campeonato_Completo::cobrancas.push_back(chute<Cobranca>(7, 3, batedor(2), goleiro(3), 1));
        EXPECT_EQ(salvo.campeonato->nome, "Liga");
        EXPECT_EQ(salvo.jogos[2]->placar_mandt, 0);
        EXPECT_EQ(salvo.clubes[0]->nome, "Clube 1");
        // Any setter writes the whole card, so this is the moment when edits made in play would
        // reach the file if the snapshot shared objects with it.
        ASSERT_TRUE(run.card().SetClube(9).aguardar());  // an unrelated save
        ASSERT_TRUE(run.card().SetIdioma(3).aguardar());
    }
    limpar_tudo();
    {
        Execucao run(dir.path());
        EXPECT_EQ(run.card().GetClube(), 9);
        run.card().GetCampeonato();
        EXPECT_EQ(Campeonato_Completo::campeonato->nome, "Liga");
        EXPECT_EQ(Campeonato_Completo::jogos[2]->vencedor, 0);
        EXPECT_EQ(Campeonato_Completo::clubes[0]->nome, "Clube 1");
        EXPECT_EQ(Campeonato_Completo::cobrancas.size(), 6u);
        // Play after a restore does not reach the card in memory either.
        EXPECT_FALSE(save_teste::compartilham(run.card().memoryCard->campeonato, em_jogo<CampeonatoFull>()));
        Campeonato_Completo::jogos[2]->vencedor = 2;
        Campeonato_Completo::cobrancas.push_back(chute<Cobranca>(7, 3, batedor(2), goleiro(3), 1));
        EXPECT_EQ(run.card().memoryCard->campeonato->jogos[2]->vencedor, 0);
        // The same check for the other direction: this write comes after a restore, so it would
        // carry the new winner and the seventh kick if the restore had handed out the card's own
        // objects.
        ASSERT_TRUE(run.card().SetClube(10).aguardar());
    }
    limpar_tudo();
    Execucao run(dir.path());
    run.card().GetCampeonato();
    EXPECT_EQ(Campeonato_Completo::jogos[2]->vencedor, 0);
    EXPECT_EQ(Campeonato_Completo::cobrancas.size(), 6u);
    limpar_tudo();
}

// Saved after every change of play, the season's snapshot takes over what did not change
// from the snapshot before, yet always says exactly what a fresh copy says (values, the
// shape of sharing and the bytes written), shares nothing with play and leaves the
// earlier snapshots as they were.
TEST(SaveMemoryCard, EachSeasonSnapshotCopiesOnlyWhatChanged) {
    using TC = Temporada_Completa;
    TempDir dir;
    Execucao run(dir.path());
    montar_temporada();
    auto& card = run.card();
    // Looked up on each call, because clearing and restoring replaces the season's objects. A
    // pointer kept from before would edit a league that is no longer in play.
    auto liga = [] { return TC::campeonatos[0]; };
    struct Mudanca {
        const char* nome;
        std::function<void()> fazer;
        // Clears play and restores it before the change, so the next save meets new objects
        // holding the old values.
        bool restaurar_antes = false;
    };
    // The changes pile up: none is undone, so each row starts from the season the row before left
    // behind.
    const std::vector<Mudanca> mudancas = {
        {"nothing", [] {}},
        {"a game's score", [&] { liga()->jogos[3]->placar_mandt += 1; }},
        {"a kick appended",
         [&] { liga()->cobrancas.push_back(std::make_shared<Cobranca_Camp>(*liga()->cobrancas[0])); }},
        {"a shared player renamed", [] { TC::jogadores[5]->nome = "Outro Nome"; }},
        {"a line-up's starter", [] { TC::escalacoes[2]->titulares[4] = TC::escalacoes[2]->reservas[0]; }},
        {"a player replaced by an equal new object",
         [] {
             auto& c = TC::clubes[1];
             auto novo = std::make_shared<Jogador>(*c->elenco[0]);
             // The new object must take the old one's place in both lists, or the sharing would
             // change as well. The club's entry is replaced last because the loop compares against
             // it.
             for (auto& j : TC::jogadores)
                 if (j == c->elenco[0]) j = novo;
             c->elenco[0] = novo;
         }},
        {"a game's kicks removed", [&] { Remover_Cobrancas_Jogo(liga()->cobrancas, liga()->cobrancas[0]->jogo_id); }},
        {"two clubs swapped", [&] { std::swap(liga()->clubes[0], liga()->clubes[1]); }},
        {"the date and the recopa",
         [] {
             TC::temporada->data_atual += 1;
             TC::recopa->jogo->vist_id = 30;
         }},
        {"the trophy room", [] { TC::trophyRoom->cups.push_back(std::make_shared<Cup>()); }},
        {"a restore, then a score", [&] { liga()->jogos[4]->vencedor = 3; }, true},
        {"a restore alone", [] {}, true},
    };
    // A first save, so that the first row already has a season snapshot to take things over from.
    ASSERT_TRUE(card.SetTemporada().aguardar());
    std::vector<std::pair<std::shared_ptr<Temporada_Full>, std::shared_ptr<Temporada_Full>>> tirados;  // and a copy
    for (const auto& m : mudancas) {
        SCOPED_TRACE(m.nome);
        auto antes = card.memoryCard->temporada;
        // Keeps the earlier snapshot alive together with a deep copy of it as it is now. They are
        // compared after the loop, which shows whether a later save altered a snapshot already
        // taken.
        tirados.emplace_back(antes, Copia_Profunda().copiar(antes));
        if (m.restaurar_antes) {
            TC::ClearAll();
            card.GetTemporada();
        }
        m.fazer();
        ASSERT_TRUE(card.SetTemporada().aguardar());
        auto agora = card.memoryCard->temporada;
        auto fresca = Instantaneo_Save::Tirar<Temporada_Full>();
        EXPECT_EQ(diferenca(agora, fresca), "");
        EXPECT_FALSE(save_teste::compartilham(agora, em_jogo<Temporada_Full>()));
        // Copying the card copies its pointers, so the two cards differ in the season alone and
        // any difference in the bytes comes from there.
        Memory_Card com_fresca = *card.memoryCard;
        com_fresca.temporada = fresca;
        EXPECT_EQ(engine::nrbf::write(*card.memoryCard), engine::nrbf::write(com_fresca));
        // Not a full copy in disguise: a club nothing touched is the earlier snapshot's.
        EXPECT_EQ(agora->clubes.back(), antes->clubes.back());
    }
    for (const auto& [tirado, copia] : tirados) EXPECT_EQ(diferenca(tirado, copia), "");
    // What changed is new, what holds it is new, the rest is taken over.
    auto antes = card.memoryCard->temporada;
    // Player 7 is in the first club's block of 25. The change must give that player a new object,
    // while player 8 and the last championship keep the pointers of the snapshot before.
    TC::jogadores[7]->visao_c += 1;
    ASSERT_TRUE(card.SetTemporada().aguardar());
    auto agora = card.memoryCard->temporada;
    EXPECT_NE(agora->jogadores[7], antes->jogadores[7]);
    EXPECT_EQ(agora->jogadores[8], antes->jogadores[8]);
    EXPECT_EQ(agora->campeonatos.back(), antes->campeonatos.back());
    limpar_tudo();
}

TEST(SaveMemoryCard, TheSeasonSnapshotHasItsOwnRecopaAndTrophyRoom) {
    TempDir dir;
    Execucao run(dir.path());
    montar_temporada();
    // Set before the save, so the snapshot must have 12. The away club is set after it and must
    // still read 0 there, just as the date stays at the builder's 60 while play moves to 61.
    Temporada_Completa::recopa->jogo->mandt_id = 12;
    ASSERT_TRUE(run.card().SetTemporada().aguardar());
    auto& salvo = *run.card().memoryCard->temporada;
    EXPECT_NE(salvo.recopa, Temporada_Completa::recopa);
    EXPECT_NE(salvo.recopa->jogo, Temporada_Completa::recopa->jogo);
    EXPECT_EQ(salvo.recopa->jogo->mandt_id, 12);
    EXPECT_NE(salvo.trophyRoom, Temporada_Completa::trophyRoom);
    EXPECT_EQ(salvo.trophyRoom->championships.size(), Temporada_Completa::trophyRoom->championships.size());
    Temporada_Completa::recopa->jogo->vist_id = 30;
    Temporada_Completa::temporada->data_atual = 61;
    EXPECT_EQ(salvo.recopa->jogo->vist_id, 0);
    EXPECT_EQ(salvo.temporada->data_atual, 60);
    limpar_tudo();
}

TEST(SaveMemoryCard, AReadableSaveSurvivesAMissingFirstRunMark) {
    TempDir dir;
    {
        Execucao run(dir.path());
        montar_copa();
        run.card().SetCopa().aguardar();
        run.card().SetClube(77).aguardar();
        run.card().SetIdioma(2).aguardar();
    }
    // Settings wiped while the save file stays.
    ASSERT_TRUE(fs::remove(dir.path() / "settings.json"));
    Execucao run(dir.path());
    EXPECT_EQ(run.card().GetClube(), 77);
    EXPECT_EQ(run.card().GetIdioma(), 2);
    EXPECT_EQ(run.card().memoryCard->copa->copa->copa_id, 1);
    // A readable file wins over the missing mark: the card is loaded instead of being started
    // afresh, the event is logged, and the mark is written again.
    EXPECT_TRUE(run.driver.log().contains("first-run mark was missing"));
    EXPECT_EQ(run.driver.engine().settings().get_string("Memory_Version"), PENALTI_VERSION);
    limpar_tudo();
}

TEST(SaveMemoryCard, ADamagedSaveGivesAFreshUsableCardAndIsKeptAside) {
    std::string valido;
    {
        TempDir d;
        {
            Execucao run(d.path());
            montar_liga();
            run.card().SetCampeonato().aguardar();
            run.card().SetClube(5).aguardar();
        }
        // Has to be read before `d` goes out of scope, since the temporary folder goes with it.
        engine::paths::read_file(arquivo(d.path()), valido);
    }
    // Makes sure there is a real save to cut in half; with an empty string the truncated case
    // would just repeat the empty one.
    ASSERT_GT(valido.size(), 100u);
    std::string outro_tipo;
    {
        // Bytes that are well formed but hold a Database at the root, so the reader must reject
        // the type and not the format.
        Database db;
        outro_tipo = engine::nrbf::write(db);
    }
    const struct {
        const char* nome;
        std::string bytes;
    } casos[] = {
        {"garbage", "not an object graph at all"},
        {"empty", ""},
        {"truncated", valido.substr(0, valido.size() / 2)},
        {"another root class", outro_tipo},
    };
    for (const auto& c : casos) {
        TempDir dir;
        // No run has used this folder yet, so the test creates the path itself. The stream is a
        // temporary and is closed at the end of its statement, before the service opens the file.
        fs::create_directories(arquivo(dir.path()).parent_path());
        { std::ofstream(arquivo(dir.path()), std::ios::binary) << c.bytes; }
        limpar_tudo();
        Execucao run(dir.path());
        EXPECT_TRUE(run.card().loaded) << c.nome;
        EXPECT_EQ(run.card().GetClube(), 0) << c.nome;
        EXPECT_TRUE(run.driver.log().contains("could not be read")) << c.nome;
        // Counts the files whose name starts with the prefix; rfind with position 0 matches only
        // at the beginning. There must be exactly one, holding the damaged bytes unchanged.
        int aside = 0;
        for (auto& f : fs::directory_iterator(arquivo(dir.path()).parent_path()))
            if (f.path().filename().string().rfind("saveData.zvt.corrupt-", 0) == 0) {
                ++aside;
                std::string kept;
                engine::paths::read_file(f.path(), kept);
                EXPECT_EQ(kept, c.bytes) << c.nome;
            }
        EXPECT_EQ(aside, 1) << c.nome;
        // The new card is written in the background, so the test has to wait before it reads the
        // file.
        EXPECT_TRUE(run.card().Aguardar()) << c.nome << ": the fresh card's write, on the worker";
        ASSERT_NE(ler(dir.path()), nullptr) << c.nome << ": a fresh card is written";
        // The card works: a save and a restore.
        montar_copa();
        EXPECT_TRUE(run.card().SetCopa().aguardar()) << c.nome;
        Copa_Completa::ClearAll();
        run.card().GetCopa();
        EXPECT_EQ(Copa_Completa::jogos.size(), 3u) << c.nome;
    }
    limpar_tudo();
}

TEST(SaveMemoryCard, AFailedWriteIsReportedAndTheEarlierFileStays) {
    TempDir dir;
    Execucao run(dir.path());
    montar_liga();
    ASSERT_TRUE(run.card().SetCampeonato().aguardar());
    ASSERT_TRUE(run.card().SetClube(3).aguardar());
    std::string antes;
    engine::paths::read_file(arquivo(dir.path()), antes);
    // Something in the way of the temporary file the save writes first.
    const fs::path bloqueio = arquivo(dir.path()).parent_path() / (".saveData.zvt.tmp-" + std::to_string(::getpid()));
    // The child "x" makes the blocking directory non-empty, so a plain remove cannot clear it
    // away. The process id is part of the name because the save uses it for its temporary file.
    fs::create_directories(bloqueio / "x");
    EXPECT_FALSE(run.card().SetClube(4).aguardar());
    Campeonato_Completo::campeonato->nome = "Nova";
    EXPECT_FALSE(run.card().SetCampeonato().aguardar());
    // So `salvo` means that the save has ended, not that it worked; success is told by the result
    // of aguardar().
    EXPECT_TRUE(run.card().salvo) << "a screen waiting for the save is not left hanging";
    EXPECT_TRUE(run.driver.log().contains("could not be written"));
    std::string depois;
    engine::paths::read_file(arquivo(dir.path()), depois);
    EXPECT_EQ(depois, antes);

    // The card in memory holds the unwritten snapshot; a later write that works keeps it.
    EXPECT_EQ(run.card().memoryCard->campeonato->campeonato->nome, "Nova");
    fs::remove_all(bloqueio);
    // Saving the club code writes the whole card, so the league name from the failed save reaches
    // the file along with it.
    EXPECT_TRUE(run.card().SetClube(4).aguardar());
    EXPECT_EQ(ler(dir.path())->clube_id, 4);
    EXPECT_EQ(ler(dir.path())->campeonato->campeonato->nome, "Nova");

    // A restore while the file is behind the card reads the file again.
    fs::create_directories(bloqueio / "x");
    Campeonato_Completo::campeonato->nome = "Outra";
    EXPECT_FALSE(run.card().SetCampeonato().aguardar());
    Campeonato_Completo::ClearAll();
    // The card says "Outra" but the file still says "Nova", and the restore gives the file's
    // version. Memory steps in when the file is gone, as the deletion test shows, not when it is
    // merely older.
    run.card().GetCampeonato();
    EXPECT_EQ(Campeonato_Completo::campeonato->nome, "Nova") << "what the file holds";
    fs::remove_all(bloqueio);
    limpar_tudo();
}

TEST(SaveMemoryCard, SetIdiomaSwitchesTheLanguageAndStoresTheCode) {
    const struct {
        int codigo;
        // Codes 0, 1 and 7 all select Portuguese, yet the code is stored as given: setting 7 reads
        // back as 7.
        const char* nome;
    } casos[] = {{0, "Portuguese"}, {1, "Portuguese"}, {2, "Spanish"}, {3, "English"}, {7, "Portuguese"}};
    TempDir dir;
    std::string atual;
    // The hook is static and captures a local by reference, so it must be reset before this test
    // returns; otherwise a later language change would write to a string that no longer exists.
    MemoryCard_Load::trocar_idioma = [&](const std::string& n) { atual = n; };
    for (const auto& c : casos) {
        {
            Execucao run(dir.path());
            // Codes 0 and 1 expect the same name, so without this the second case could pass on
            // what the first one left.
            atual.clear();
            EXPECT_TRUE(run.card().SetIdioma(c.codigo).aguardar());
            EXPECT_EQ(atual, c.nome) << c.codigo;
            EXPECT_EQ(run.card().GetIdioma(), c.codigo);
        }
        Execucao run(dir.path());
        EXPECT_EQ(run.card().GetIdioma(), c.codigo) << "written to the file";
    }
    MemoryCard_Load::trocar_idioma = nullptr;
}

TEST(SaveMemoryCard, ALaterCopyOfTheServiceGoesAwayAndTheFirstSurvivesSceneChanges) {
    TempDir dir;
    Execucao run(dir.path());
    auto* primeiro = &run.card();
    run.card().SetClube(8).aguardar();
    // Runs the boot scene's builder again while the first service is alive. The frames that follow
    // give the extra copy time to go away before the objects with the tag are counted.
    run.driver.engine().scenes().load("Boot");  // the boot scene again: a second copy
    run.driver.frames(3);
    EXPECT_EQ(MemoryCard_Load::instance(), primeiro);
    EXPECT_EQ(run.driver.engine().find_all_with_tag("MemoryCard").size(), 1u);
    // The other scene creates no service, so one found after this load must have survived the
    // change, with its club code intact.
    run.driver.engine().scenes().load("Outra");
    run.driver.frames(3);
    EXPECT_EQ(MemoryCard_Load::instance(), primeiro);
    EXPECT_EQ(primeiro->GetClube(), 8);
}

}  // namespace
