// The scene order: the friendly chain one after another, and each competition mode's
// loader, hub, simulation and line-up (the season's end-of-season scene after them) in a
// row, so the hubs' offsets land where they must.
#include <gtest/gtest.h>

#include "support/driver.hpp"

TEST(OrdemCenas, OffsetsOfEveryModeHold) {
    penalti::testing::Driver d;
    auto& s = d.engine().scenes();
    auto at = [&](const char* nome, int delta) { return s.name_at(s.index_of(nome) + delta); };
    EXPECT_EQ(at("Amistoso_Selecao", 1), "Amistoso_Escalacao");
    EXPECT_EQ(at("Amistoso_Selecao", 2), "Amistoso_Ordem");
    EXPECT_EQ(at("Amistoso_Selecao", 3), "Amistoso_Gameplay");
    struct Modo {
        const char *loader, *simulacao, *escalacao;
    } modos[] = {{"Carrega_Copa", "SimulaPartidas", "Copa_Formacao_Menu"},
                 {"Carrega_Campeonato", "SimulaPartidasCampeonato", "Campeonato_Formacao_Menu"},
                 {"Carrega_FG", "SimulaPartidasFG", "FG_Formacao_Menu"},
                 {"Carrega_Temporada", "SimulaPartidasTemporada", "Temporada_Formacao_Menu"}};
    for (auto& m : modos) {
        int hub = s.index_of(m.loader) + 1;
        ASSERT_GT(hub, 0) << m.loader;
        EXPECT_EQ(s.name_at(hub + 1), m.simulacao);
        EXPECT_EQ(s.name_at(hub + 2), m.escalacao);
    }
    int hubTemporada = s.index_of("Carrega_Temporada") + 1;
    EXPECT_EQ(s.name_at(hubTemporada + 3), "Temporada_Fim");
    // The online chain stands in a row after its lobby.
    int lobby = s.index_of("Multiplayer_Lobby");
    ASSERT_GE(lobby, 0);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(s.name_at(lobby + i).empty()) << "online scene " << i;
    EXPECT_EQ(s.name_at(lobby + 4), "Multiplayer_Gameplay");
    for (const char* rota :
         {"Amistoso_Selecao", "Carrega_Copa", "Carrega_Campeonato", "Carrega_FG", "Carrega_Temporada",
          "Multiplayer_Lobby", "Treino", "Tutorial", "Controles", "Edit_Mode", "ClubePreferido"})
        EXPECT_GE(s.index_of(rota), 0) << rota;
}
