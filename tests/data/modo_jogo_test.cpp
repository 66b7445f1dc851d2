// The mode records: each kind of match finds its mode, and each competition mode saves,
// restores and empties its own container and no other.
#include "data/modo_jogo.hpp"

#include <gtest/gtest.h>
#include <set>

#include "data/competicao/memorycard_load.hpp"
#include "support/competicoes_mundo.hpp"
#include "support/driver.hpp"

using namespace competicoes_teste;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

// The table covers both edges of the valid range, 0 and 4, and one value beyond each, 5 and -1,
// which must fall back to the friendly record instead of failing.
TEST(ModoJogo, EachMatchKindFindsItsModeAndItsScenes) {
    struct Caso {
        int tipo;
        const char *nome, *escalacao, *depois, *autosave;
        Competicao competicao;
    } casos[] = {
        {0, "friendly", "Amistoso_Escalacao", "Main_Menu", "", Competicao::Nenhuma},
        {1, "cup", "Copa_Formacao_Menu", "SimulaPartidas", "AutoSaveCopa", Competicao::Copa},
        {2, "league", "Campeonato_Formacao_Menu", "SimulaPartidasCampeonato", "AutoSaveCampeonato",
         Competicao::Campeonato},
        {3, "season", "Temporada_Formacao_Menu", "SimulaPartidasTemporada", "AutoSaveTemporada", Competicao::Nenhuma},
        {4, "group stage", "FG_Formacao_Menu", "SimulaPartidasFG", "AutoSaveFaseGrupo", Competicao::FaseGrupos},
        // Kinds outside 0..4 play as a friendly.
        {5, "friendly", "Amistoso_Escalacao", "Main_Menu", "", Competicao::Nenhuma},
        {-1, "friendly", "Amistoso_Escalacao", "Main_Menu", "", Competicao::Nenhuma},
    };
    for (const auto& c : casos) {
        const Modo_Jogo& m = Modo_Do_Tipo(c.tipo);
        EXPECT_EQ(m.nome, c.nome) << c.tipo;
        EXPECT_EQ(m.escalacao, c.escalacao) << c.tipo;
        EXPECT_EQ(m.Cena_Apos_Partida(), c.depois) << c.tipo;
        EXPECT_EQ(m.autosave, c.autosave) << c.tipo;
        EXPECT_EQ(m.competicao, c.competicao) << c.tipo;
        EXPECT_EQ(m.ordem, "Amistoso_Ordem") << c.tipo;
        EXPECT_EQ(m.partida, "Amistoso_Gameplay") << c.tipo;
        // For 5 and -1 the friendly record comes back, so its tipo cannot be expected to match the
        // number asked for.
        if (c.tipo >= 0 && c.tipo <= 4) {
            EXPECT_EQ(m.tipo, c.tipo);
        }
    }
    // Every scene belongs to one mode only, and is found back from its name.
    std::set<std::string_view> vistas;
    // Goes the other way, from scene name to mode. A name used twice, in one mode or in two, would
    // make the lookup ambiguous, so the set's insert must succeed for each one.
    for (const Modo_Jogo* m : Modos())
        for (auto s : {m->carrega, m->menu, m->simula, m->escalacao, m->fim}) {
            // A mode may leave a scene blank; several blanks would otherwise count as duplicates.
            if (s.empty()) continue;
            EXPECT_TRUE(vistas.insert(s).second) << s;
            EXPECT_EQ(Modo_Da_Cena(s), m) << s;
        }
    // The gameplay scene is shared as partida by the kinds tested above, yet its name leads back
    // to the friendly mode alone.
    EXPECT_EQ(Modo_Da_Cena("Amistoso_Gameplay"), &Modo_Amistoso());
    EXPECT_EQ(Modo_Da_Cena("Multiplayer_Gameplay"), &Modo_Online());
    // A scene can follow a match without belonging to a mode: the friendly returns to Main_Menu,
    // but the lookup gives null.
    EXPECT_EQ(Modo_Da_Cena("Main_Menu"), nullptr);
    ASSERT_EQ(Modos_Competicao().size(), 4u);
    for (const Modo_Jogo* m : Modos_Competicao()) EXPECT_TRUE(m->Competitivo()) << m->nome;
    for (const Modo_Jogo* m : {&Modo_Amistoso(), &Modo_Online(), &Modo_Treino(), &Modo_Tutorial()})
        EXPECT_FALSE(m->Competitivo()) << m->nome;
}

namespace {

// The header id of each mode's running container; -1 without a header.
int id_cabecalho(const Modo_Jogo& m) {
    // Modes are told apart by address, as each accessor returns one lasting record. A mode
    // matching none of the three tests is read as the season, so pass competition modes only. The
    // -1 keeps a missing header distinct from an emptied one, whose id is 0.
    if (&m == &Modo_Copa()) return Copa_Completa::copa ? Copa_Completa::copa->copa_id : -1;
    if (&m == &Modo_Campeonato())
        return Campeonato_Completo::campeonato ? Campeonato_Completo::campeonato->campeonato_id : -1;
    if (&m == &Modo_FaseGrupos())
        return FaseGrupos_Completo::faseGrupos ? FaseGrupos_Completo::faseGrupos->faseGrupos_id : -1;
    return Temporada_Completa::temporada ? Temporada_Completa::temporada->temporada_id : -1;
}

}  // namespace

// Each round fills all the containers, saves one mode, empties it, checks that the others kept
// their headers, then restores it and expects the earlier id back.
TEST(ModoJogo, EachCompetitionModeSavesRestoresAndEmptiesItsOwnContainer) {
    for (const Modo_Jogo* m : Modos_Competicao()) {
        DriverOptions o;
        o.game_setup = false;
        o.scene = "Boot";
        o.setup = [](engine::Engine& e) {
            e.scenes().add("Boot", [](engine::Scene& s) { MemoryCard_Load::Criar(s); });
        };
        Driver d(o);
        // The card is loaded over later frames, so the driver is stepped until it is ready; saving
        // needs the instance to exist.
        ASSERT_TRUE(d.run_until([] { return MemoryCard_Load::instance() && MemoryCard_Load::instance()->loaded; }));
        auto& card = *MemoryCard_Load::instance();
        Competicoes mundo;
        // Must be above 0, or the check for an id of 0 after Limpar would prove nothing.
        const int antes = id_cabecalho(*m);
        ASSERT_GT(antes, 0) << m->nome;
        // Waits for the save to finish before Limpar empties the container it was taken from.
        ASSERT_TRUE(m->Salvar(card).aguardar()) << m->nome;
        m->Limpar();
        // Expects 0 and not -1: emptying leaves a header in place with its id reset.
        EXPECT_EQ(id_cabecalho(*m), 0) << m->nome;
        // The other modes' containers are untouched.
        for (const Modo_Jogo* outro : Modos_Competicao())
            if (outro != m) {
                EXPECT_GT(id_cabecalho(*outro), 0) << m->nome << " / " << outro->nome;
            }
        // The container is empty at this point, so the id can come back only from the card.
        m->Restaurar(card);
        EXPECT_EQ(id_cabecalho(*m), antes) << m->nome;
        // A mode without a competition has nothing to save and nothing fails.
        EXPECT_TRUE(Modo_Amistoso().Salvar(card).aguardar());
    }
}

TEST(ModoJogo, AutosaveReadsTheModesKey) {
    DriverOptions o;
    o.game_setup = false;
    Driver d(o);
    EXPECT_FALSE(Modo_Copa().Autosave_Ligado());  // a missing key reads 0
    // Only the cup's key is set, so the league must still read as off. The friendly has an empty
    // autosave key and must report off as well.
    engine::settings().set_int("AutoSaveCopa", 1);
    EXPECT_TRUE(Modo_Copa().Autosave_Ligado());
    EXPECT_FALSE(Modo_Campeonato().Autosave_Ligado());
    EXPECT_FALSE(Modo_Amistoso().Autosave_Ligado());
}
