// The scene table is made from the mode records: every scene a record names is in the
// build order, and the places the hubs and loaders count from hold the named scenes.
#include <gtest/gtest.h>

#include "data/modo_jogo.hpp"
#include "support/driver.hpp"

TEST(TabelaCenas, EveryModesScenesStandWhereItsOffsetsLead) {
    penalti::testing::Driver d;
    auto& s = d.engine().scenes();
    for (const data::Modo_Jogo* m : data::Modos())
        for (auto cena : {m->carrega, m->menu, m->simula, m->escalacao, m->fim, m->ordem, m->partida})
            if (!cena.empty()) {
                EXPECT_GE(s.index_of(cena), 0) << m->nome << ": " << cena;
            }
    for (const data::Modo_Jogo* m : data::Modos_Competicao()) {
        const int carrega = s.index_of(m->carrega);
        EXPECT_EQ(s.index_of(m->menu), carrega + 1) << m->nome;
        EXPECT_EQ(s.index_of(m->simula), carrega + 2) << m->nome;
        EXPECT_EQ(s.index_of(m->escalacao), carrega + 3) << m->nome;
        if (!m->fim.empty()) {
            EXPECT_EQ(s.index_of(m->fim), carrega + 4) << m->nome;
        }
    }
    const auto& a = data::Modo_Amistoso();
    const int selecao = s.index_of(a.carrega);
    EXPECT_EQ(s.index_of(a.escalacao), selecao + 1);
    EXPECT_EQ(s.index_of(a.ordem), selecao + 2);
    EXPECT_EQ(s.index_of(a.partida), selecao + 3);
}
