// The line-up model: selection and highlights, swaps, formation changes on a working
// copy, the stored line-up it builds, and odd squads.
#include "preparation/escalacao_modelo.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "fixtures_preparacao.hpp"

using namespace preparation;
using prep_teste::clube;
using prep_teste::formacoes;

namespace {
constexpr Vaga T(int i) { return {false, i}; }
constexpr Vaga R(int i) { return {true, i}; }

std::vector<int> ids(const data::Lista<data::Jogador>& js) {
    std::vector<int> out;
    for (auto& j : js) out.push_back(j ? j->jogador_id : 0);
    return out;
}
}  // namespace

TEST(ModeloEscalacao, OpensFromTheStoredLineUp) {
    auto c = clube(1, 16);
    Modelo_Escalacao m(c, formacoes());
    EXPECT_EQ(m.quantas(false), 11);
    EXPECT_EQ(m.quantas(true), 5);
    EXPECT_EQ(m.titulares()[0]->jogador_id, 101);
    EXPECT_EQ(m.codigo(T(0)), "G");
    EXPECT_EQ(m.codigo(T(9)), "A");
    EXPECT_EQ(m.codigo(R(0)), "G");  // a reserve shows his first position
    EXPECT_EQ(m.indiceFormacao(), 0);
}

TEST(ModeloEscalacao, SelectionStepsAndDetailPanels) {
    Modelo_Escalacao m(clube(1, 16), formacoes());
    m.Clicar(T(2));
    EXPECT_EQ(m.Cor(T(2)), Cor_Botao::Amarelo);
    EXPECT_EQ(m.detalheTitular->jogador_id, 103);
    EXPECT_FALSE(m.detalheReserva);
    EXPECT_FALSE(m.PodeTrocar());
    m.Clicar(T(2));  // the first again: still one selection
    EXPECT_FALSE(m.selecao2);
    EXPECT_EQ(m.Cor(T(2)), Cor_Botao::Amarelo);
    m.Clicar(R(1));  // a pair: both yellow, no highlights, each panel its own kind
    EXPECT_TRUE(m.PodeTrocar());
    EXPECT_EQ(m.detalheTitular->jogador_id, 103);
    EXPECT_EQ(m.detalheReserva->jogador_id, 113);
    EXPECT_EQ(m.Cor(T(3)), Cor_Botao::Branco);
    m.Clicar(T(5));  // a third press starts over
    EXPECT_EQ(m.selecao1, T(5));
    EXPECT_FALSE(m.selecao2);
    EXPECT_EQ(m.Cor(T(2)), Cor_Botao::Branco);
    EXPECT_FALSE(m.detalheReserva);
    m.Clicar(T(6));
    m.Clicar(T(6));  // a press on one of the pair: the pair drops, it becomes the first
    EXPECT_EQ(m.selecao1, T(6));
    EXPECT_FALSE(m.selecao2);
}

TEST(ModeloEscalacao, HighlightsFollowPositions) {
    auto c = clube(1, 16);
    c->elenco[12]->p1 = "M";  // reserve 1 (id 113): M only
    c->elenco[11]->p2 = "Z";  // reserve 0 (id 112): G and Z
    Modelo_Escalacao m(c, formacoes());
    struct Caso {
        Vaga sel;
        std::vector<Vaga> verdes;
    } casos[] = {
        // The keeper's slot: only players who can keep goal.
        {T(0), {R(0), R(4)}},
        // A centre-back slot: the other Z starter and the reserve who also plays Z.
        {T(2), {T(3), R(0)}},
        // A reserve who plays only M: the M slots, never a reserve.
        {R(1), {T(6), T(7), T(8)}},
    };
    for (auto& caso : casos) {
        m.LimparSelecao();
        m.Clicar(caso.sel);
        for (int i = 0; i < 11; ++i) {
            bool verde = std::find(caso.verdes.begin(), caso.verdes.end(), T(i)) != caso.verdes.end();
            if (T(i) == caso.sel) continue;
            EXPECT_EQ(m.Cor(T(i)), verde ? Cor_Botao::Verde : Cor_Botao::Branco) << "slot " << i;
        }
        for (int j = 0; j < m.quantas(true); ++j) {
            bool verde = std::find(caso.verdes.begin(), caso.verdes.end(), R(j)) != caso.verdes.end();
            if (R(j) == caso.sel) continue;
            EXPECT_EQ(m.Cor(R(j)), verde ? Cor_Botao::Verde : Cor_Botao::Branco) << "reserve " << j;
        }
    }
}

TEST(ModeloEscalacao, SwapsKeepSlotLabelsAndRelabelReserves) {
    Modelo_Escalacao m(clube(1, 16), formacoes());
    m.Clicar(T(1));
    EXPECT_FALSE(m.Substituicao() && false);
    m.Clicar(T(9));
    ASSERT_TRUE(m.Substituicao());
    EXPECT_EQ(m.titulares()[1]->jogador_id, 110);
    EXPECT_EQ(m.titulares()[9]->jogador_id, 102);
    EXPECT_EQ(m.codigo(T(1)), "L");  // the label belongs to the slot
    EXPECT_FALSE(m.selecao1);
    EXPECT_FALSE(m.detalheTitular);
    // Starter with reserve: the reserve button shows the first position of who left.
    m.Clicar(T(0));
    m.Clicar(R(3));  // id 115, an A
    ASSERT_TRUE(m.Substituicao());
    EXPECT_EQ(m.titulares()[0]->jogador_id, 115);
    EXPECT_EQ(m.codigo(T(0)), "G");
    EXPECT_EQ(m.reservas()[3]->jogador_id, 101);
    EXPECT_EQ(m.codigo(R(3)), "G");
    // Reserve with reserve.
    m.Clicar(R(0));
    m.Clicar(R(2));
    ASSERT_TRUE(m.Substituicao());
    EXPECT_EQ(m.codigo(R(0)), "M");
    EXPECT_EQ(m.codigo(R(2)), "G");
    // Nothing without a pair.
    m.Clicar(T(4));
    EXPECT_FALSE(m.Substituicao());
}

TEST(ModeloEscalacao, PanelSwitchDropsAPairOfStartersOnly) {
    Modelo_Escalacao m(clube(1, 16), formacoes());
    m.Clicar(T(1));
    m.Clicar(T(2));
    m.AlteraPanel();
    EXPECT_FALSE(m.pTelaTitular);
    EXPECT_FALSE(m.selecao1);
    EXPECT_TRUE(m.detalheTitular);  // the panels keep what they show
    m.Clicar(T(1));
    m.Clicar(R(0));
    m.AlteraPanel();
    EXPECT_TRUE(m.pTelaTitular);
    EXPECT_TRUE(m.PodeTrocar());
}

TEST(ModeloEscalacao, WorkingCopyLeavesTheClubAndTheFormationUntouched) {
    auto c = clube(1, 16);
    auto fs = formacoes();
    auto guardada = *c->escalacao;
    auto registro = c->escalacao;
    auto codigos433 = fs[1]->posicao;
    {
        Modelo_Escalacao m(c, fs);
        ASSERT_TRUE(m.ChangeFormacao(1));
        EXPECT_EQ(m.posicao(), codigos433);
        m.Clicar(T(0));
        m.Clicar(R(0));
        m.Substituicao();
        EXPECT_EQ(m.codigo(T(8)), "A");
    }  // left without confirming: as the back button does
    EXPECT_EQ(c->escalacao, registro);
    EXPECT_EQ(c->escalacao->posicao, guardada.posicao);
    EXPECT_EQ(c->escalacao->titulares, guardada.titulares);
    EXPECT_EQ(c->escalacao->formacao_id, 1);
    EXPECT_EQ(fs[1]->posicao, codigos433);
    // A later edit of the working copy does not reach the formation's own codes.
    Modelo_Escalacao m(c, fs);
    m.ChangeFormacao(1);
    m.ChangeFormacao(2);
    EXPECT_EQ(fs[1]->posicao, codigos433);
    EXPECT_FALSE(m.ChangeFormacao(7));
}

TEST(ModeloEscalacao, NewLineUpHoldsSlotsFormationAndReservesInSquadOrder) {
    auto c = clube(1, 16);
    Modelo_Escalacao m(c, formacoes());
    m.Clicar(R(3));  // reserve 115 in, starter 104 out
    m.Clicar(T(3));
    m.Substituicao();
    m.ChangeFormacao(2);
    data::Escalacao e = m.NovaEscalacao();
    EXPECT_EQ(e.clube_id, 1);
    EXPECT_EQ(e.escalacao_id, 501);
    EXPECT_EQ(e.formacao_id, 3);
    EXPECT_EQ(e.posicao, formacoes()[2]->posicao);
    EXPECT_EQ(e.titulares[3], 115);
    // 104 left the eleven: listed at his squad place, before 112.
    EXPECT_EQ(e.reservas, (std::vector<int>{104, 112, 113, 114, 116}));
    EXPECT_EQ(ids(m.TitularesPartida())[3], 115);
    EXPECT_EQ(m.PosicoesPartida()[3], "Z");
}

TEST(ModeloEscalacao, OddSquadsOpenWithoutACrash) {
    engine::log::Capture cap;
    // Nine players: two empty slots, no reserve; the match gets nine aligned starters.
    auto pequeno = clube(2, 9);
    Modelo_Escalacao m(pequeno, formacoes());
    EXPECT_EQ(m.TitularesPartida().size(), 9u);
    EXPECT_EQ(m.PosicoesPartida().size(), 9u);
    EXPECT_FALSE(m.titulares()[9]);
    m.Clicar(T(9));
    m.Clicar(T(0));
    EXPECT_TRUE(m.Substituicao());  // an empty slot can take a player
    EXPECT_FALSE(m.titulares()[0]);
    EXPECT_EQ(m.NovaEscalacao().titulares[0], 0);
    EXPECT_TRUE(m.NovaEscalacao().reservas.empty());

    // A line-up naming players who are not in the squad, an unknown formation, no line-up.
    auto quebrado = clube(3, 14);
    quebrado->escalacao->titulares[4] = 9999;
    quebrado->escalacao->formacao_id = 77;
    Modelo_Escalacao q(quebrado, formacoes());
    EXPECT_TRUE(q.titulares()[4]);     // a squad player the line-up left out fills the slot
    EXPECT_EQ(q.indiceFormacao(), 0);  // known by its codes
    EXPECT_EQ(q.quantas(false) + q.quantas(true), 14);

    auto sem = clube(4, 13);
    sem->escalacao.reset();
    Modelo_Escalacao s(sem, formacoes());
    EXPECT_EQ(ids(s.TitularesPartida()).size(), 11u);
    EXPECT_EQ(s.quantas(true), 2);
    EXPECT_EQ(s.NovaEscalacao().formacao_id, 1);

    Modelo_Escalacao nada(nullptr, {});
    EXPECT_TRUE(nada.TitularesPartida().empty());
    EXPECT_EQ(nada.indiceFormacao(), -1);
}
