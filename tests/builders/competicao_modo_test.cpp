// A new competition in its mode's container holds its own clubs, squads and line-ups:
// editing them never reaches the game database; a tournament's groups share its records;
// a new cup leaves nothing of the one before.
#include "builders/competicao_modo.hpp"

#include <gtest/gtest.h>

#include "builders/nova_copa.hpp"
#include "builders/nova_fase_grupos.hpp"
#include "builders/novo_campeonato.hpp"
#include "data/competicao/modos.hpp"
#include "mundo_enviado.hpp"

using builders_teste::banco;

namespace {

// The three containers are static and outlive a test, so the destructor empties them when the test
// body is left, also when a failed ASSERT returns early. Without it the next test would start with
// this one's clubs.
struct Limpa {
    ~Limpa() {
        data::Campeonato_Completo::ClearAll();
        data::Copa_Completa::ClearAll();
        data::FaseGrupos_Completo::ClearAll();
    }
};

// The club's record in the database is untouched by an edit of the competition's copy.
void confere_copia(const std::shared_ptr<data::Clube_Copa>& copia) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(copia);
    auto original = builders::Clube_Por_Id(banco().clubes, copia->clube_ID);
    ASSERT_TRUE(original && original->escalacao && copia->escalacao && !copia->elenco.empty());
    EXPECT_NE(copia, original);
    EXPECT_NE(copia->escalacao, original->escalacao);
    EXPECT_NE(copia->elenco[0], original->elenco[0]);
    // The old values are noted before the copy is edited. Different pointers alone would not show
    // that the numbers stay apart, and the database object is shared by the whole test program, so
    // a leaked edit would reach later tests too.
    const int titular = original->escalacao->titulares[0];
    const int camisa = original->elenco[0]->num_camisa;
    copia->escalacao->titulares[0] = -1;
    copia->elenco[0]->num_camisa = 99;
    EXPECT_EQ(original->escalacao->titulares[0], titular);
    EXPECT_EQ(original->elenco[0]->num_camisa, camisa);
}

}  // namespace

TEST(CompeticaoModo, EachModeHoldsItsOwnCopyOfTheClubs) {
    Limpa limpa;
    const auto l = builders::Selects(banco());
    engine::Random rng(2);
    auto liga = builders::NovoCampeonato(l, 1, rng);
    auto copa = builders::NovaCopa(l, banco().paises, 4, 0, rng);
    auto fg = builders::NovaFaseGrupos(l.listClubes, 5, rng);
    ASSERT_TRUE(liga && copa && fg);
    builders::Colocar_Campeonato(std::move(*liga));
    builders::Colocar_Copa(std::move(*copa));
    builders::Colocar_FaseGrupos(std::move(*fg));
    ASSERT_EQ(data::Campeonato_Completo::clubes.size(), 20u);
    ASSERT_EQ(data::Copa_Completa::clubes.size(), 16u);
    ASSERT_EQ(data::FaseGrupos_Completo::clubes.size(), 32u);
    confere_copia(data::Campeonato_Completo::clubes[3]);
    confere_copia(data::Copa_Completa::clubes[5]);
    confere_copia(data::FaseGrupos_Completo::clubes[0]);
    // The flat list runs group by group, four clubs each: member 1 of group 2 is clubes[9].
    // Pointers are compared, so an equal copy would fail.
    for (std::size_t g = 0; g < 8; ++g)
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(data::FaseGrupos_Completo::grupos[g]->clubes[k], data::FaseGrupos_Completo::clubes[g * 4 + k]);
}

TEST(CompeticaoModo, ANewCupReplacesEverythingOfTheOneBefore) {
    Limpa limpa;
    const auto l = builders::Selects(banco());
    engine::Random rng(3);
    auto grande = builders::NovaCopa(l, banco().paises, 1, 0, rng);
    auto pequena = builders::NovaCopa(l, banco().paises, 9, 0, rng);
    ASSERT_TRUE(grande && pequena);
    builders::Colocar_Copa(std::move(*grande));
    // A kick record is added by hand so that the second placement has something to clear; the
    // smaller cup must then show 8 clubs, 4 + 2 + 1 = 7 games in 3 phases, and no kicks.
    data::Copa_Completa::cobrancas.push_back(std::make_shared<data::Cobranca>());
    builders::Colocar_Copa(std::move(*pequena));
    EXPECT_EQ(data::Copa_Completa::copa->pais_ID, 149);
    EXPECT_EQ(data::Copa_Completa::jogos.size(), 7u);
    EXPECT_EQ(data::Copa_Completa::fases.size(), 3u);
    EXPECT_EQ(data::Copa_Completa::clubes.size(), 8u);
    EXPECT_TRUE(data::Copa_Completa::cobrancas.empty());
}
