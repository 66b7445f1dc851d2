// Every test case starts with the game's process-wide records as a new process has them,
// whatever the case before it left (both cases dirty them; whichever runs second checks).
#include <gtest/gtest.h>

#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "data/dados_jogo.hpp"

namespace {

void comeca_limpo_e_suja() {
    using namespace data;
    EXPECT_FALSE(Campeonato_Completo::campeonato);
    EXPECT_FALSE(Copa_Completa::copa);
    EXPECT_FALSE(FaseGrupos_Completo::faseGrupos);
    EXPECT_FALSE(Temporada_Completa::temporada);
    EXPECT_TRUE(Copa_Completa::jogos.empty());
    EXPECT_TRUE(Temporada_Completa::campeonatos.empty());
    EXPECT_EQ(Dados_Jogo::tipo, 0);
    EXPECT_FALSE(Dados_Jogo::mandante);
    Campeonato_Completo::ClearAll();
    Copa_Completa::ClearAll();
    FaseGrupos_Completo::ClearAll();
    Temporada_Completa::ClearAll();
    Copa_Completa::jogos.push_back(std::make_shared<Jogo_Copa>());
    Temporada_Completa::campeonatos.push_back(std::make_shared<Campeonato_Completo_Temporada>());
    Dados_Jogo::tipo = 2;
    Dados_Jogo::mandante = std::make_shared<Clube_Copa>();
}

}  // namespace

TEST(EstadoJogo, ACaseStartsWithNoCompetition) { comeca_limpo_e_suja(); }
TEST(EstadoJogo, TheNextCaseToo) { comeca_limpo_e_suja(); }
