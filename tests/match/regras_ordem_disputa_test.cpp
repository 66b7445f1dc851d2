// Kicking orders and the two end rules of a shoot-out.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/random.hpp"
#include "match/regras/ordem_cobranca.hpp"
#include "match/regras/regras_disputa.hpp"
#include "support/competicoes_teste.hpp"

using namespace match;
using data::Jogador;
using data::Lista;

namespace {

// Starters with shirts 1..n and one ability set per player (the keeper first).
Lista<Jogador> titulares(const std::vector<int>& valores, int estilo) {
    // Players are held by shared pointer, so a test can change an ability after the list is built.
    // An ability the chosen style does not set stays at the default of Jogador.
    Lista<Jogador> l;
    for (size_t i = 0; i < valores.size(); ++i) {
        auto j = std::make_shared<Jogador>();
        j->num_camisa = int(i) + 1;
        const int v = valores[i];
        switch (estilo) {
            case 1: j->precisao_c = v; break;
            case 2: j->frieza_c = v; break;
            case 3: j->confianca_c = v; break;
            case 4: j->visao_c = v; break;
            // With any other style all four abilities carry the value, so an order sorted by one
            // of them for style 0 or 5 would show up as a wrong result instead of passing by luck.
            default: j->precisao_c = v, j->frieza_c = v, j->confianca_c = v, j->visao_c = v; break;
        }
        l.push_back(j);
    }
    return l;
}

}  // namespace

TEST(OrdemPorEstilo, DescendingByTheStylesAbilityTiesInLineUpOrder) {
    // By shirt: 3 and 6 have 9, shirt 9 has 8, shirts 2, 4 and 11 have 7, shirt 10 has 5, shirts 7
    // and 8 have 3, shirt 1 has 2 and shirt 5 has 1. The repeated 9, 7 and 3 check that the sort
    // is stable: equal players must keep their line-up order.
    const std::vector<int> valores = {2, 7, 9, 7, 1, 9, 3, 3, 8, 5, 7};
    struct Caso {
        int estilo;
        std::vector<int> camisas;
    } casos[] = {
        {1, {3, 6, 9, 2, 4, 11, 10, 7, 8, 1, 5}},
        {2, {3, 6, 9, 2, 4, 11, 10, 7, 8, 1, 5}},
        {3, {3, 6, 9, 2, 4, 11, 10, 7, 8, 1, 5}},
        {4, {3, 6, 9, 2, 4, 11, 10, 7, 8, 1, 5}},
        // Any other style: the line-up order, the keeper kicking first.
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    // Each case builds its own line-up with only that style's ability filled, so a style that read
    // the wrong ability would see equal players and return 1 to 11.
    for (const auto& c : casos)
        EXPECT_EQ(Camisas(Ordem_Por_Estilo(titulares(valores, c.estilo), c.estilo)), c.camisas) << "style " << c.estilo;

    // Only the style's own ability counts: style 2 ignores a high precisao_c.
    auto l = titulares({5, 5, 5}, 2);
    // Shirt 3 now leads on precisao_c and shirt 2 on frieza_c, 6 against 5. Style 2 must put shirt
    // 2 first and leave shirts 1 and 3, level at 5, in line-up order.
    l[2]->precisao_c = 10;
    l[1]->frieza_c = 6;
    EXPECT_EQ(Camisas(Ordem_Por_Estilo(l, 2)), (std::vector<int>{2, 1, 3}));
    // Empty line-up entries are dropped.
    l.insert(l.begin() + 1, nullptr);
    // The list now has four entries with the empty one second. The result names shirts, not
    // positions, so the gap leaves no trace in it.
    EXPECT_EQ(Camisas(Ordem_Por_Estilo(l, 0)), (std::vector<int>{1, 2, 3}));
}

TEST(OrdemValidada, AGoodOrderPassesQuietly) {
    const auto t = titulares(std::vector<int>(11, 5), 0);
    const std::vector<int> ordem = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    // The capture has to be open before the call, or a warning logged by it would not be counted.
    engine::log::Capture log;
    EXPECT_EQ(Ordem_Validada(t, ordem, "home"), ordem);
    EXPECT_EQ(log.warnings(), 0);
}

TEST(OrdemValidada, AShirtNoStarterWearsIsRejectedAndTheOrderRebuilt) {
    const auto t = titulares(std::vector<int>(11, 5), 0);
    engine::log::Capture log;
    // Eleven entries, but 99 takes the place where shirt 1 would have made the list complete.
    // Dropping it leaves ten valid shirts, and shirt 1 is added as the eleventh.
    const auto ordem = Ordem_Validada(t, {11, 99, 10, 9, 8, 7, 6, 5, 4, 3, 2}, "away");
    EXPECT_TRUE(log.contains("away kicking order was rejected"));
    EXPECT_TRUE(log.contains("no starter wears shirt 99"));
    // The valid entries keep their order; the unnamed starter (the keeper) fills the end.
    EXPECT_EQ(ordem, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    // The point of the rebuild is that each of the places 0 to 10 leads to a real starter, so no
    // kick is left without a kicker.
    for (int lugar = 0; lugar < 11; ++lugar) EXPECT_NE(Batedor_Da_Vez(t, ordem, lugar), nullptr);

    // A short or empty order is completed from the line-up.
    EXPECT_EQ(Ordem_Validada(t, {5, 4}, "home"), (std::vector<int>{5, 4, 1, 2, 3, 6, 7, 8, 9, 10, 11}));
    // With no valid entry to keep, the whole order is the line-up's own.
    EXPECT_EQ(Ordem_Validada(t, {}, "home"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // A side of three starters repeats them to fill the eleven places.
    EXPECT_EQ(Ordem_Validada(titulares({5, 5, 5}, 0), {3}, "home"),
              (std::vector<int>{3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1}));
}

TEST(OrdemValidada, MatchSetUpReplacesARejectedOrderInDadosJogo) {
    using namespace competicoes_teste;
    // Dados_Jogo is static and outlives a test, so it is cleared before the match is set up and
    // again at the end.
    limpar_tudo();
    partida(1, 1, 1, clube(1), clube(2));
    // Index 3 is the fourth kick, which belonged to shirt 8. The repair drops 42, moves 7 to 1 up
    // one place and puts 8, now named nowhere, at the end.
    data::Dados_Jogo::ordemVis[3] = 42;
    engine::log::Capture log;
    // False reports that an order had to be replaced. The orders are repaired in place, which is
    // why the second call below returns true.
    EXPECT_FALSE(Validar_Ordens_Dados_Jogo());
    // One warning for two orders: the home order was valid, so it is neither reported nor changed.
    EXPECT_EQ(log.count("kicking order was rejected"), 1);
    EXPECT_EQ(data::Dados_Jogo::ordemVis, (std::vector<int>{11, 10, 9, 7, 6, 5, 4, 3, 2, 1, 8}));
    EXPECT_EQ(data::Dados_Jogo::ordemMdt, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_TRUE(Validar_Ordens_Dados_Jogo());
    limpar_tudo();
}

TEST(OrdemCobranca, TheTwelfthKickIsTheFirstKickersAgain) {
    const auto t = titulares(std::vector<int>(11, 5), 0);
    const std::vector<int> ordem = {7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11};
    int lugar = 0;
    std::vector<int> batedores;
    // The place is a zero-based index into the order. Twelve kicks take it through 0 to 10 and
    // back to 0, so the last kicker recorded is shirt 7 again.
    for (int k = 0; k < 12; ++k) {
        batedores.push_back(Batedor_Da_Vez(t, ordem, lugar)->num_camisa);
        lugar = Proximo_Lugar_Ordem(lugar);
    }
    EXPECT_EQ(batedores.front(), 7);
    EXPECT_EQ(batedores[10], 11);
    EXPECT_EQ(batedores[11], 7);
    // A place past the end gives no kicker. Wrapping round is left to Proximo_Lugar_Ordem, so
    // callers must advance the place through it and not by adding one.
    EXPECT_EQ(Batedor_Da_Vez(t, ordem, 11), nullptr);
    EXPECT_EQ(Batedor_Da_Vez(t, {99}, 0), nullptr);
}

namespace {

// Plays kicks alternately (home first when `casa_primeiro`), 'G' a goal, '.' a miss,
// and returns how many kicks were taken when the rule ended it (0: not ended).
struct Disputa_Jogada {
    int chutes = 0;
    Placar_Disputa placar;
};

// Drives the score as a match does: open the kick, record its result, then ask the rule, with the
// sides swapping only if play goes on. Kicks left in the string after the end are not played.
Disputa_Jogada jogar(Regra_Disputa regra, const std::string& chutes, bool casa_primeiro = true) {
    Disputa_Jogada d;
    bool casa = casa_primeiro;
    for (size_t i = 0; i < chutes.size(); ++i) {
        Iniciar_Chute(d.placar, casa);
        // Result 1 is a goal; 3 serves here as a result that does not score.
        Registrar_Resultado(d.placar, casa, chutes[i] == 'G' ? 1 : 3);
        // The rule is asked after every single kick, not after each pair, because a shoot-out can
        // be decided halfway through a pair.
        if (Aplicar_Regra(regra, d.placar)) {
            d.chutes = int(i) + 1;
            return d;
        }
        casa = !casa;
    }
    return d;
}

}  // namespace

TEST(RegrasDisputa, EarlyEndSuddenDeathAndLevelScores) {
    const auto M = Regra_Disputa::MataMata, L = Regra_Disputa::Liga;
    // A side is beaten early when its remaining kicks out of five cannot bring it level. In
    // "G.GGG.." the away side has 1 from three kicks with two left, so 3 is still in reach. One
    // more miss leaves it a single kick and at most 2, so the shoot-out ends at kick 8.
    struct Caso {
        const char* nome;
        Regra_Disputa regra;
        std::string chutes;  // alternate kicks, home first
        int termina;         // kicks taken when it ends; 0 still going after all of them
        int casa, fora;
        // This is already set when the tenth kick leaves a knockout level, before anyone takes a
        // sixth: "GGGGGGGG.." stops at 4-4 with it true.
        bool alternadas;
    } casos[] = {
        {"knockout 3-0 after three each", M, "G.G.G.", 6, 3, 0, false},
        {"knockout 3-1 after three each goes on", M, "GGG.G.", 0, 3, 1, false},
        {"home 3 of 4, away 1 of 3 goes on", M, "G.GGG..", 0, 3, 1, false},
        {"... and the away fourth miss ends it", M, "G.GGG...", 8, 3, 1, false},
        {"knockout 4-3 after five each ends", M, "GGGGG.GG..", 10, 4, 3, false},
        {"knockout 4-4: sudden death", M, "GGGGGGGG..", 0, 4, 4, true},
        {"sudden death: first sixth kick never ends it", M, "GGGGGGGG..G", 0, 5, 4, true},
        {"sudden death: the pair decides", M, "GGGGGGGG..G.", 12, 5, 4, true},
        {"sudden death: level pairs go on", M, "GGGGGGGG..GG..GG", 0, 6, 6, true},
        {"sudden death: eighth pair decides", M, "GGGGGGGG..GG...G", 16, 5, 6, true},
        {"league 2-2 after five each ends level", L, "GG..GG......", 10, 2, 2, false},
        {"league 3-1 after four each", L, "GGG...G.", 8, 3, 1, false},
        {"league 3-1 after three and four goes on", L, "GGG...G", 0, 3, 1, false},
        {"league leader out of reach after three", L, "G.G.G.", 6, 3, 0, false},
        {"league 5-5 ends level", L, "GGGGGGGGGG", 10, 5, 5, false},
        {"knockout 5-5 goes on", M, "GGGGGGGGGG", 0, 5, 5, true},
    };
    for (const auto& c : casos) {
        // "GG..GG......" lists twelve kicks, but the league rule must stop at the tenth, so the
        // last two also show that nothing is played after the end.
        const auto d = jogar(c.regra, c.chutes);
        EXPECT_EQ(d.chutes, c.termina) << c.nome;
        EXPECT_EQ(d.placar.placarCasa, c.casa) << c.nome;
        EXPECT_EQ(d.placar.placarFora, c.fora) << c.nome;
        EXPECT_EQ(d.placar.alternadas, c.alternadas) << c.nome;
        // The flag in the score must agree with the rule's return value, from which the kick count
        // was set.
        EXPECT_EQ(d.placar.fimJogo, c.termina != 0) << c.nome;
    }
}

TEST(RegrasDisputa, KnockoutNeverEndsLevelLeagueNeverPassesTenKicks) {
    engine::Random rng(99);
    for (int jogo = 0; jogo < 3000; ++jogo) {
        for (auto regra : {Regra_Disputa::MataMata, Regra_Disputa::Liga}) {
            std::string chutes;
            // The upper bound of range is excluded, so the draw is 0 to 3 and three kicks in four
            // are goals. Sixty kicks leave room for 25 sudden-death pairs after the first five
            // each, and a pair decides with chance 3/8, so running out of kicks is very unlikely.
            for (int i = 0; i < 60; ++i) chutes += rng.range(0, 4) < 3 ? 'G' : '.';
            const auto d = jogar(regra, chutes, rng.range(0, 2) == 1);
            ASSERT_TRUE(d.placar.fimJogo);
            if (regra == Regra_Disputa::MataMata) {
                EXPECT_NE(d.placar.placarCasa, d.placar.placarFora);
                // Past five kicks each it only ends on a completed pair.
                if (d.placar.contaBatidaCasa > 5 || d.placar.contaBatidaFora > 5) {
                    EXPECT_EQ(d.placar.contaBatidaCasa, d.placar.contaBatidaFora);
                }
            } else {
                EXPECT_LE(d.chutes, 10);
                EXPECT_FALSE(d.placar.alternadas);
            }
            // The sides alternate, so whoever starts, one can be at most a single kick ahead of
            // the other.
            EXPECT_LE(std::abs(d.placar.contaBatidaCasa - d.placar.contaBatidaFora), 1);
        }
    }
}

TEST(RegrasDisputa, ADecidedShootOutStaysDecided) {
    Placar_Disputa p;
    // Three each at 3-0: the away side has two kicks left and can reach only 2, so the rule ends
    // it here.
    p.contaBatidaCasa = 3, p.contaBatidaFora = 3, p.placarCasa = 3;
    EXPECT_TRUE(Aplicar_Regra(Regra_Disputa::MataMata, p));
    // At 3-3 after three each the score alone would let play go on, so the second true can only
    // come from the end already recorded in p.
    p.placarFora = 3;  // a late change cannot reopen it
    EXPECT_TRUE(Aplicar_Regra(Regra_Disputa::MataMata, p));
}
