// The simulated kick against the rates its rules give by hand: 200,000 kicks per row
// from a seeded source, each rate within 4 standard deviations.
#include "hubs/simulacao/cobranca_simulada.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "modelo_chute.hpp"

namespace {

using data::Jogador;

struct Batedor {
    int precisao, frieza, confianca, canto;
};
struct Goleiro {
    int feeling, confianca, visao, olheiro_g;
};
struct Linha {
    const char* nome;
    Batedor b;
    Goleiro g;
    int olheiro;  // the keeping club's scout level
};
void PrintTo(const Linha& l, std::ostream* os) { *os << l.nome; }

Jogador batedor(const Batedor& b) {
    Jogador j;
    j.jogador_id = 2;
    j.precisao_c = b.precisao;
    j.frieza_c = b.frieza;
    j.confianca_c = b.confianca;
    j.canto_preferido = b.canto;
    return j;
}

Jogador goleiro(const Goleiro& g) {
    Jogador j;
    j.jogador_id = 1;
    j.feeling_g = g.feeling;
    j.confianca_g = g.confianca;
    j.visao_g = g.visao;
    j.olheiro_g = g.olheiro_g;
    return j;
}

const Linha linhas[] = {
    // keeper reads by feeling (confianca_g > olheiro_g), feeling_g >= visao_g
    {"feeling_ao_menos_visao", {6, 5, 5, 2}, {7, 8, 4, 3}, 2},
    // feeling below visao: a colder kicker than the keeper's sight is read every time...
    {"feeling_abaixo_le_o_frio", {7, 4, 6, 1}, {3, 8, 7, 3}, 5},
    // ... a cooler one never
    {"feeling_abaixo_nao_le", {7, 9, 6, 1}, {3, 8, 7, 3}, 5},
    // scout (confianca_g < olheiro_g): the club's scout level decides; zone 6 is never missed
    {"olheiro", {3, 5, 3, 6}, {9, 2, 9, 6}, 7},
    // equal: a draw picks feeling or scout
    {"modo_sorteado", {4, 5, 7, 8}, {6, 5, 6, 5}, 4},
    // preferred-zone share: a confianca_c of 9 keeps the preferred zone on 91..99 only,
    // one of 10 never (a ">=" would give 90..99 and 100)
    {"confianca_9", {8, 5, 9, 3}, {5, 7, 5, 2}, 3},
    {"confianca_10", {8, 5, 10, 3}, {5, 7, 5, 2}, 3},
    // a keeper of feeling 10 reads every kick; precisao 10 still scores every one
    {"precisao_10_contra_feeling_10", {10, 5, 4, 5}, {10, 8, 2, 3}, 0},
};

class Cobranca_Estatistica : public testing::TestWithParam<Linha> {};

TEST_P(Cobranca_Estatistica, Taxas_Dentro_De_4_Sigmas) {
    const Linha& l = GetParam();
    const Jogador b = batedor(l.b), g = goleiro(l.g);
    const modelo_chute::Taxas esperado = modelo_chute::taxas(b, g, l.olheiro);

    engine::Random rng(20261227);
    constexpr int n = 200000;
    int gols = 0, defesas = 0, foras = 0, preferida = 0;
    for (int i = 0; i < n; ++i) {
        const hubs::Chute_Simulado c = hubs::Cobranca_Simulada(b, g, l.olheiro, rng);
        ASSERT_TRUE(c.resultado == hubs::chute_gol || c.resultado == hubs::chute_defendido ||
                    c.resultado == hubs::chute_fora);
        ASSERT_GE(c.zona, 0);
        ASSERT_LE(c.zona, 8);
        ASSERT_GE(c.zona_goleiro, 0);
        ASSERT_LE(c.zona_goleiro, 8);
        if (c.resultado == hubs::chute_fora) {
            ASSERT_NE(c.zona, 6) << "zone 6 is never missed";
        }
        gols += c.resultado == hubs::chute_gol;
        defesas += c.resultado == hubs::chute_defendido;
        foras += c.resultado == hubs::chute_fora;
        preferida += c.zona == b.canto_preferido;
    }
    auto perto = [&](const char* o_que, int contagem, double p) {
        const double sigma = std::sqrt(std::max(p * (1 - p), 1e-12) / n);
        EXPECT_NEAR(double(contagem) / n, p, 4 * sigma + 1e-9) << o_que;
    };
    perto("goals", gols, esperado.gol);
    perto("saves", defesas, esperado.defesa);
    perto("off target", foras, esperado.fora);
    perto("preferred zone", preferida, esperado.zona_preferida);
}

INSTANTIATE_TEST_SUITE_P(Modos, Cobranca_Estatistica, testing::ValuesIn(linhas),
                         [](const auto& info) { return std::string(info.param.nome); });

// The scout level that counts is the one passed in (the keeping club's), not one found
// through the keeper: a scout of 10 always sends the keeper to the preferred zone.
TEST(Cobranca_Simulada, Olheiro_10_Leva_Sempre_A_Zona_Preferida) {
    Jogador b = batedor({5, 5, 10, 4});  // confianca 10: the kicker never aims there himself
    Jogador g = goleiro({1, 1, 1, 5});
    g.clube_id = 999;
    engine::Random rng(7);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(hubs::Cobranca_Simulada(b, g, 10, rng).zona_goleiro, 4);
}

}  // namespace
