/*
 * Checks the plain data model without files or an engine: what freshly built objects contain, how
 * a player list is ordered by position, and how the match records are emptied. The ordering test
 * builds small players whose ids record their input place, so an expected result can be written as
 * a list of ids. The match records are static fields shared by the whole process, so that test
 * fills them first and then looks for leftovers after ClearAll.
 */
#include <gtest/gtest.h>

#include "data/dados_jogo.hpp"
#include "data/database.hpp"

using namespace data;

namespace {

std::shared_ptr<Jogador> jogador(int id, const std::string& p1) {
    auto j = std::make_shared<Jogador>();
    j->jogador_id = id;
    j->p1 = p1;
    return j;
}

// Reduces a list to its ids in order, so a failed comparison prints readable numbers instead of
// pointers.
std::vector<int> ids(const Lista<Jogador>& l) {
    std::vector<int> v;
    for (auto& j : l) v.push_back(j->jogador_id);
    return v;
}

}  // namespace

TEST(Modelo, ConstructorsStartEmpty) {
    Escalacao e;
    // Line-ups start at full length, filled with 0, so slots can be written by index without
    // growing the vector.
    EXPECT_EQ(e.titulares, std::vector<int>(11, 0));
    EXPECT_EQ(e.reservas, std::vector<int>(14, 0));
    EXPECT_EQ(e.posicao.size(), 11u);
    EXPECT_EQ(Formacao{}.posicao.size(), 11u);

    Clube_Copa c;
    EXPECT_TRUE(c.elenco.empty());
    EXPECT_EQ(c.escalacao, nullptr);
    EXPECT_EQ(c.precisao_c, 0.0f);

    Database db;
    EXPECT_TRUE(db.t_pais.empty() && db.t_cor.empty() && db.ligas.empty() && db.formacoes.empty());
    Jogador_SO r;
    EXPECT_EQ(r.jogador_id, 0);
    EXPECT_TRUE(r.nome.empty());
}

// The fourth case shows the whole order: G, Z, L, V, M, A. In the last, players 2 and 5 are Z and
// 1 and 3 are M, giving 2, 5, 1, 3; the blank position of player 4 drops out.
TEST(Modelo, OrdenaPosicaoGroupsByPositionKeepingInputOrder) {
    struct Caso {
        std::vector<std::string> p1;
        std::vector<int> esperado;
    } casos[] = {
        {{"A", "G", "x", "G"}, {2, 4, 1}},  // "x" is left out
        {{}, {}},                           // empty in, empty out
        {{"g", "G"}, {2}},                  // case-sensitive
        {{"A", "M", "V", "L", "Z", "G"}, {6, 5, 4, 3, 2, 1}},
        {{"M", "Z", "M", " ", "Z"}, {2, 5, 1, 3}},
    };
    for (const auto& c : casos) {
        Lista<Jogador> entrada;
        // Ids count from 1, so id - 1 is the player's index in the input, which the identity check
        // below relies on.
        for (std::size_t i = 0; i < c.p1.size(); ++i) entrada.push_back(jogador(int(i) + 1, c.p1[i]));
        auto antes = entrada;
        auto saida = GetOrdemJogador::OrdenaPosicao(entrada);
        EXPECT_EQ(ids(saida), c.esperado);
        EXPECT_EQ(entrada, antes);                                       // the input list is untouched
        for (auto& j : saida) EXPECT_EQ(j, entrada[j->jogador_id - 1]);  // the same objects, not copies
    }
}

TEST(Modelo, DadosJogoClearAllEmptiesEveryField) {
    Dados_Jogo::casaFora = 2;
    Dados_Jogo::mandante = std::make_shared<Clube_Copa>();
    Dados_Jogo::visitante = std::make_shared<Clube_Copa>();
    // All eleven slots share one player object; only the list's being emptied matters here.
    Dados_Jogo::escalaMdt.assign(11, std::make_shared<Jogador>());
    Dados_Jogo::formacaoVis.assign(11, "Z");
    Dados_Jogo::ordemMdt.assign(11, 9);
    Dados_Jogo::kitCasa = "Casa";
    Dados_Jogo::kitFora = "Fora";
    Dados_Jogo::horario = 1;
    Dados_Jogo::clima = 1;
    Dados_Jogo::jogo_id = 17;
    Dados_Jogo::estadio = 4;
    Dados_Jogo::tipo = 3;
    Dados_Jogo::ClearAll();
    EXPECT_EQ(Dados_Jogo::tipo, 0);
    EXPECT_EQ(Dados_Jogo::jogo_id, 0);
    EXPECT_EQ(Dados_Jogo::casaFora, 0);
    EXPECT_EQ(Dados_Jogo::mandante, nullptr);
    EXPECT_EQ(Dados_Jogo::visitante, nullptr);
    EXPECT_TRUE(Dados_Jogo::escalaMdt.empty());
    EXPECT_TRUE(Dados_Jogo::formacaoVis.empty());
    EXPECT_TRUE(Dados_Jogo::ordemMdt.empty());
    EXPECT_TRUE(Dados_Jogo::kitCasa.empty() && Dados_Jogo::kitFora.empty());
    EXPECT_EQ(Dados_Jogo::horario + Dados_Jogo::clima + Dados_Jogo::estadio, 0);

    // The multiplayer record has its own static fields and its own ClearAll, so it is filled and
    // checked separately.
    Dados_Jogo_Multiplayer::mandante = std::make_shared<Clube_Copa>();
    Dados_Jogo_Multiplayer::estadio = 5;
    Dados_Jogo_Multiplayer::ordemVis.assign(11, 3);
    Dados_Jogo_Multiplayer::ClearAll();
    EXPECT_EQ(Dados_Jogo_Multiplayer::mandante, nullptr);
    EXPECT_EQ(Dados_Jogo_Multiplayer::estadio, 0);
    EXPECT_TRUE(Dados_Jogo_Multiplayer::ordemVis.empty());
}
