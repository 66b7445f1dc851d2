// The kicking-order model and the orders it writes for the match.
#include "preparation/ordem_modelo.hpp"

#include <gtest/gtest.h>

#include "data/dados_jogo.hpp"
#include "fixtures_preparacao.hpp"

using namespace preparation;
using prep_teste::jogador;

namespace {
// Ids and shirts both run from base + 1 in line-up order, so an expected order can be written as
// plain numbers. With n = 4 and base = 100 the ids are 101 to 104, and 101 is the "G".
data::Lista<data::Jogador> titulares(int n, int base = 0) {
    data::Lista<data::Jogador> out;
    for (int i = 0; i < n; ++i) out.push_back(jogador(base + i + 1, base + i + 1, i == 0 ? "G" : "M"));
    return out;
}
// Labels parallel to titulares(n), with "G" at index 0 in both. The check on n keeps out[0] from
// touching an empty vector.
std::vector<std::string> codigos(int n) {
    std::vector<std::string> out(n, "M");
    if (n) out[0] = "G";
    return out;
}
}  // namespace

TEST(ModeloOrdem, RowsRunFromTheLastSlotToTheKeeper) {
    Modelo_Ordem m(titulares(11), codigos(11));
    EXPECT_EQ(m.OrdemUsuario(), (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(m.linhas().back().codigo, "G");
}

// Rows are the line-up reversed: row 0 is shirt 11, row 3 is shirt 8 and row 10 is shirt 1.
TEST(ModeloOrdem, SelectionAndSwapCarryTheLabels) {
    Modelo_Ordem m(titulares(11), codigos(11));
    m.Clicar(0);
    // A second press on the same row makes no pair but keeps the row as first pick, so the single
    // press on row 10 is enough to allow a swap.
    m.Clicar(0);
    EXPECT_FALSE(m.PodeTrocar());
    m.Clicar(10);  // the keeper's row
    EXPECT_TRUE(m.PodeTrocar());
    EXPECT_EQ(m.detalhe->num_camisa, 1);
    m.Clicar(3);  // a third press: starts over
    EXPECT_EQ(m.selecao1, 3);
    EXPECT_FALSE(m.selecao2);
    m.Clicar(10);
    ASSERT_TRUE(m.Substituicao());
    EXPECT_EQ(m.linhas()[3].jogador->num_camisa, 1);
    EXPECT_EQ(m.linhas()[3].codigo, "G");  // the keeper's label moved with him
    EXPECT_EQ(m.linhas()[10].codigo, "M");
    EXPECT_FALSE(m.selecao1);
    EXPECT_FALSE(m.detalhe);
    EXPECT_FALSE(m.Substituicao());
}

TEST(ModeloOrdem, EmptyEntriesAreDropped) {
    auto t = titulares(11);
    t[4] = nullptr;
    Modelo_Ordem m(t, codigos(11));
    EXPECT_EQ(m.linhas().size(), 10u);
}

TEST(OrdemComputador, EachCoachStyleOrdersByItsAbilityKeepingTiesInLineUpOrder) {
    // Four starters; their abilities per style key, in line-up order.
    auto t = titulares(4);
    // One row per ability, one column per starter; higher values kick first. Style 1 reads {7, 9,
    // 7, 9}: starters 2 and 4 lead with 9, then 1 and 3 with 7, each pair in line-up order. Style
    // 4 is all ties, and styles outside 1 to 4 do not sort.
    int valores[4][4] = {{7, 9, 7, 9}, {3, 3, 8, 1}, {5, 6, 5, 6}, {2, 2, 2, 2}};
    for (int i = 0; i < 4; ++i) {
        t[i]->precisao_c = valores[0][i];
        t[i]->frieza_c = valores[1][i];
        t[i]->confianca_c = valores[2][i];
        t[i]->visao_c = valores[3][i];
    }
    struct Caso {
        int estilo;
        std::vector<int> ordem;
    } casos[] = {
        {1, {2, 4, 1, 3}}, {2, {3, 1, 2, 4}}, {3, {2, 4, 1, 3}},  {4, {1, 2, 3, 4}},
        {0, {1, 2, 3, 4}}, {5, {1, 2, 3, 4}}, {-1, {1, 2, 3, 4}},
    };
    for (auto& c : casos) EXPECT_EQ(Ordem_Computador(t, c.estilo), c.ordem) << "style " << c.estilo;
}

TEST(OrdemComputador, BuiltFromItsOwnStartersWhateverTheUsersCount) {
    prep_teste::LimpaDadosJogo limpa;
    using data::Dados_Jogo;
    // casaFora 1 puts the user at home, 2 away. The counts differ in both directions, so an order
    // sized from the wrong side fails.
    struct Caso {
        int casaFora, usuario, cpu;
    } casos[] = {{1, 11, 11}, {1, 9, 11}, {1, 11, 8}, {2, 10, 11}, {2, 11, 7}};
    for (auto& c : casos) {
        Dados_Jogo::ClearAll();
        Dados_Jogo::casaFora = c.casaFora;
        Dados_Jogo::mandante = prep_teste::clube(1, 11);
        Dados_Jogo::visitante = prep_teste::clube(2, 11);
        (c.casaFora == 1 ? Dados_Jogo::visitante : Dados_Jogo::mandante)->tec_estilo = 0;
        auto& usuarioLado = c.casaFora == 1 ? Dados_Jogo::escalaMdt : Dados_Jogo::escalaVis;
        auto& cpuLado = c.casaFora == 1 ? Dados_Jogo::escalaVis : Dados_Jogo::escalaMdt;
        usuarioLado = titulares(c.usuario);
        // Base 100 keeps the two sides' ids apart, so a user's id in the computer's order would
        // show up.
        cpuLado = titulares(c.cpu, 100);
        Modelo_Ordem m(usuarioLado, codigos(c.usuario));
        Preencher_Ordens(m);
        auto& u = c.casaFora == 1 ? Dados_Jogo::ordemMdt : Dados_Jogo::ordemVis;
        auto& cpu = c.casaFora == 1 ? Dados_Jogo::ordemVis : Dados_Jogo::ordemMdt;
        EXPECT_EQ(u, m.OrdemUsuario());
        ASSERT_EQ(int(cpu.size()), c.cpu);
        EXPECT_EQ(cpu.front(), 101);  // style 0: line-up order, the keeper first
        EXPECT_EQ(cpu.back(), 100 + c.cpu);
    }
}
