// Ability-bar colour bands and the friendly's kit-clash rule.
#include <gtest/gtest.h>

#include "fixtures_preparacao.hpp"
#include "preparation/faixas_atributo.hpp"
#include "preparation/regra_kits.hpp"

using namespace preparation;

TEST(FaixasAtributo, BandsAtTheirEdges) {
    struct Caso {
        float valor;
        Faixa_Atributo faixa;
        const char* texto;
    } casos[] = {
        {0.f, Faixa_Atributo::Azul, "0.0"},       {0.1f, Faixa_Atributo::Vermelho, "0.1"},
        {4.9f, Faixa_Atributo::Vermelho, "4.9"},  {4.99f, Faixa_Atributo::Vermelho, "5.0"},
        {5.f, Faixa_Atributo::Amarelo, "5.0"},    {6.9f, Faixa_Atributo::Amarelo, "6.9"},
        {7.f, Faixa_Atributo::Verde, "7.0"},      {10.f, Faixa_Atributo::Verde, "10.0"},
        {-1.f, Faixa_Atributo::Vermelho, "-1.0"},
    };
    for (auto& c : casos) {
        EXPECT_EQ(Faixas_Atributo(c.valor), c.faixa) << c.valor;
        EXPECT_EQ(Formata_Media(c.valor), c.texto) << c.valor;
    }
}

namespace {
data::Clube_Copa kits(int u1, int u2) {
    data::Clube_Copa c;
    c.unif_1 = u1;
    c.unif_2 = u2;
    return c;
}
}  // namespace

TEST(RegraKits, OpeningAvoidsAClashWheneverTheColoursAllow) {
    struct Caso {
        int m1, m2, v1, v2;
        Kits esperado;
    } casos[] = {
        {1, 2, 3, 4, {true, true}},   // no clash: both first kits
        {1, 2, 1, 4, {true, false}},  // same first colour: the away side changes
        {1, 2, 1, 1, {false, true}},  // the away side has one colour: the home side changes
        {1, 1, 1, 1, {true, false}},  // one colour everywhere: nothing better exists
        {1, 2, 2, 1, {true, true}},
    };
    for (auto& c : casos) {
        auto m = kits(c.m1, c.m2), v = kits(c.v1, c.v2);
        Kits k = Kits_Iniciais(m, v);
        EXPECT_EQ(k, c.esperado) << c.m1 << c.m2 << c.v1 << c.v2;
        bool possivel = c.m1 != c.v1 || c.m1 != c.v2 || c.m2 != c.v1 || c.m2 != c.v2;
        if (possivel) {
            EXPECT_FALSE(Kits_Colidem(m, v, k)) << c.m1 << c.m2 << c.v1 << c.v2;
        }
    }
}

TEST(RegraKits, ChangingAKitNeverEndsInAClashThatCouldBeAvoided) {
    // Every kit colouring of four values from a small set, every starting pair, both buttons.
    for (int m1 = 1; m1 <= 3; ++m1)
        for (int m2 = 1; m2 <= 3; ++m2)
            for (int v1 = 1; v1 <= 3; ++v1)
                for (int v2 = 1; v2 <= 3; ++v2) {
                    auto m = kits(m1, m2), v = kits(v1, v2);
                    bool possivel = m1 != v1 || m1 != v2 || m2 != v1 || m2 != v2;
                    Kits k = Kits_Iniciais(m, v);
                    for (int passo = 0; passo < 6; ++passo) {
                        k = passo % 2 ? Troca_Kit_Fora(m, v, k) : Troca_Kit_Casa(m, v, k);
                        if (possivel) {
                            EXPECT_FALSE(Kits_Colidem(m, v, k)) << m1 << m2 << v1 << v2 << " step " << passo;
                        }
                    }
                }
}

TEST(RegraKits, TheSideTheUserChangesTakesTheChangeAndTheOtherFollows) {
    // Home 1/2, away 3/2: home to "Fora" (2) meets away "Casa"? no: away wears 3.
    auto m = kits(1, 2), v = kits(3, 2);
    Kits k{true, false};          // away in 2
    k = Troca_Kit_Casa(m, v, k);  // home to 2 clashes with away 2: the away side flips to 3
    EXPECT_EQ(k, (Kits{false, true}));
    k = Troca_Kit_Fora(m, v, k);  // away to 2 clashes with home 2: home flips back to 1
    EXPECT_EQ(k, (Kits{true, false}));
    // A change that no away kit can answer is refused: home 1/2, away 2/2.
    auto v2 = kits(2, 2);
    Kits inicio = Kits_Iniciais(m, v2);
    EXPECT_EQ(inicio, (Kits{true, true}));
    EXPECT_EQ(Troca_Kit_Casa(m, v2, inicio), inicio);
}
