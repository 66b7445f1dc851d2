// Whole simulated shoot-outs: their statistics against a recursion over the end rules,
// and what bad squads and endless sudden deaths do.
#include "hubs/simulacao/disputa_simulada.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "clubes_simulacao.hpp"
#include "engine/log.hpp"
#include "modelo_chute.hpp"

namespace {

using namespace simulacao_teste;
using match::Regra_Disputa;

struct Chute {
    int atacante, goleiro, resultado;
};
struct Jogado {
    hubs::Resultado_Disputa r;
    std::vector<Chute> chutes;
};

Jogado jogar(const Clube_Copa* mdt, const Clube_Copa* vis, Regra_Disputa regra, engine::Random& rng) {
    Jogado j;
    auto registrar = [&](int a, int g, int res) { j.chutes.push_back({a, g, res}); };
    j.r = hubs::Disputa_Simulada(mdt, vis, regra, registrar, rng);
    return j;
}

// Kickers of one club (player id / 100), in kicking order.
std::vector<int> batedores(const Jogado& j, int clube) {
    std::vector<int> v;
    for (const Chute& c : j.chutes)
        if (c.atacante / 100 == clube) v.push_back(c.atacante);
    return v;
}

// --- The end rules, worked out over every score path for a constant goal chance p ----------

struct Esperado {
    double empate = 0;        // league: share ending level
    double chutes = 0;        // mean kicks of the regulation part (plus sudden death when asked)
    double morte_subita = 0;  // knockout: share level after five kicks each
};

// Kicks alternate A, B, A, B ... (by symmetry it does not matter who is A). Stops after
// both have taken five, or when one leads by more than the other can still reach.
Esperado recursao(double p, int ka, int kb, int ga, int gb) {
    const bool decidido = ga > gb + (5 - kb) || gb > ga + (5 - ka);
    if (decidido || (ka == 5 && kb == 5)) {
        Esperado e;
        e.empate = (!decidido && ga == gb) ? 1 : 0;
        e.morte_subita = e.empate;
        return e;
    }
    const bool vez_a = ka == kb;
    const Esperado gol = vez_a ? recursao(p, ka + 1, kb, ga + 1, gb) : recursao(p, ka, kb + 1, ga, gb + 1);
    const Esperado fora = vez_a ? recursao(p, ka + 1, kb, ga, gb) : recursao(p, ka, kb + 1, ga, gb);
    Esperado e;
    e.empate = p * gol.empate + (1 - p) * fora.empate;
    e.morte_subita = e.empate;
    e.chutes = 1 + p * gol.chutes + (1 - p) * fora.chutes;
    return e;
}

struct Linha_Disputa {
    const char* nome;
    Habilidades h;
};
void PrintTo(const Linha_Disputa& l, std::ostream* os) { *os << l.nome; }

class Disputa_Estatistica : public testing::TestWithParam<Linha_Disputa> {};

TEST_P(Disputa_Estatistica, Iguala_A_Recursao_Das_Regras) {
    const Habilidades h = GetParam().h;
    auto casa = clube(1, h), fora = clube(2, h);
    const data::Jogador& bat = *casa->elenco[1];
    const double p = modelo_chute::taxas(bat, *fora->elenco[0], fora->olheiro).gol;
    const Esperado regulamento = recursao(p, 0, 0, 0, 0);
    const double q = 2 * p * (1 - p);  // a sudden-death pair decides
    const double chutes_mata_mata = regulamento.chutes + regulamento.morte_subita * 2 / q;

    engine::log::set_quiet(true);
    engine::Random rng(99);
    constexpr int n = 40000;
    struct Soma {
        double s = 0, s2 = 0;
        void add(double x) { s += x, s2 += x * x; }
        double media() const { return s / n; }
        double sigma() const { return std::sqrt((s2 / n - media() * media()) / n); }
    } chutes_liga, chutes_mm;
    int empates = 0, mortes = 0;
    for (int i = 0; i < n; ++i) {
        for (Regra_Disputa regra : {Regra_Disputa::Liga, Regra_Disputa::MataMata}) {
            const Jogado j = jogar(casa.get(), fora.get(), regra, rng);
            int gols[3] = {0, 0, 0};
            for (const Chute& c : j.chutes) gols[c.atacante / 100] += c.resultado == 1;
            ASSERT_EQ(gols[1], j.r.placar_mandt);
            ASSERT_EQ(gols[2], j.r.placar_visit);
            ASSERT_EQ(int(j.chutes.size()), j.r.chutes);
            ASSERT_FALSE(j.r.sorteio);
            if (regra == Regra_Disputa::Liga) {
                ASSERT_LE(j.r.chutes, 10);
                ASSERT_EQ(j.r.vencedor == 3, j.r.placar_mandt == j.r.placar_visit);
                empates += j.r.vencedor == 3;
                chutes_liga.add(j.r.chutes);
            } else {
                ASSERT_NE(j.r.placar_mandt, j.r.placar_visit) << "a knockout never ends level";
                ASSERT_EQ(j.r.vencedor, j.r.placar_mandt > j.r.placar_visit ? 1 : 2);
                mortes += j.r.chutes > 10;
                chutes_mm.add(j.r.chutes);
            }
        }
    }
    engine::log::set_quiet(false);
    auto fracao = [](int c, double e) { EXPECT_NEAR(double(c) / n, e, 4 * std::sqrt(e * (1 - e) / n)); };
    fracao(empates, regulamento.empate);
    fracao(mortes, regulamento.morte_subita);
    EXPECT_NEAR(chutes_liga.media(), regulamento.chutes, 4 * chutes_liga.sigma());
    EXPECT_NEAR(chutes_mm.media(), chutes_mata_mata, 4 * chutes_mm.sigma());
}

INSTANTIATE_TEST_SUITE_P(Clubes_Iguais, Disputa_Estatistica,
                         testing::Values(Linha_Disputa{"medianos", {}},
                                         Linha_Disputa{"precisos_contra_olheiro", {9, 5, 6, 5, 3, 4, 2, 6, 8}},
                                         Linha_Disputa{"imprecisos_contra_feeling", {3, 8, 2, 5, 1, 9, 9, 3, 2}}),
                         [](const auto& info) { return std::string(info.param.nome); });

// --- Long shoot-outs and bad squads ---------------------------------------------------------

Habilidades perfeitos() {
    Habilidades h;
    h.precisao = 10;  // every kick on target and past any keeper
    return h;
}

TEST(Disputa_Simulada, Morte_Subita_Sem_Fim_Acaba_Num_Sorteio_Sem_Chutes_Inventados) {
    auto casa = clube(1, perfeitos()), fora = clube(2, perfeitos());
    engine::Random rng(3);
    engine::log::Capture log;
    const Jogado j = jogar(casa.get(), fora.get(), Regra_Disputa::MataMata, rng);
    const int limite = 5 + hubs::pares_morte_subita;
    EXPECT_TRUE(j.r.sorteio);
    EXPECT_EQ(j.r.chutes, 2 * limite);
    EXPECT_EQ(int(j.chutes.size()), 2 * limite);
    EXPECT_EQ(j.r.placar_mandt, limite);
    EXPECT_EQ(j.r.placar_visit, limite);
    EXPECT_TRUE(j.r.vencedor == 1 || j.r.vencedor == 2);
    EXPECT_EQ(log.count("a draw sends"), 1);

    // The draw is fair: both sides go through about as often.
    int casa_passa = 0;
    engine::log::set_quiet(true);
    for (int i = 0; i < 400; ++i)
        casa_passa += jogar(casa.get(), fora.get(), Regra_Disputa::MataMata, rng).r.vencedor == 1;
    engine::log::set_quiet(false);
    EXPECT_NEAR(casa_passa, 200, 4 * 10);

    const Jogado liga = jogar(casa.get(), fora.get(), Regra_Disputa::Liga, rng);
    EXPECT_EQ(liga.r.chutes, 10);
    EXPECT_EQ(liga.r.vencedor, 3);
}

// Shirts in kicking order of one side, from a long shoot-out of perfect kickers.
std::vector<int> camisas(const std::shared_ptr<Clube_Copa>& c, size_t quantos) {
    auto outro = clube(9, perfeitos());
    engine::Random rng(5);
    engine::log::set_quiet(true);
    const Jogado j = jogar(c.get(), outro.get(), Regra_Disputa::MataMata, rng);
    engine::log::set_quiet(false);
    std::vector<int> v;
    for (int id : batedores(j, c->clube_ID))
        if (v.size() < quantos) v.push_back(id % 100);
    return v;
}

TEST(Disputa_Simulada, Ordem_Por_Estilo_E_Volta_Ao_Primeiro) {
    // Style 0: line-up order, the keeper first; the twelfth kick is the first kicker's again.
    EXPECT_EQ(camisas(clube(1, perfeitos(), 0), 13), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 2}));
    // Style 2: coldest first, equal frieza in line-up order.
    auto c = clube(1, perfeitos(), 2);
    const int frieza[11] = {1, 5, 3, 5, 2, 9, 3, 1, 5, 2, 9};
    for (int i = 0; i < 11; ++i) c->elenco[size_t(i)]->frieza_c = frieza[i];
    EXPECT_EQ(camisas(c, 12), (std::vector<int>{6, 11, 2, 4, 9, 3, 7, 5, 10, 1, 8, 6}));
}

TEST(Disputa_Simulada, Titulares_Ausentes_Sao_Pulados_E_A_Ordem_Volta_No_Seu_Tamanho) {
    engine::log::Capture log;
    auto sem_dois = clube(1, perfeitos());
    std::erase_if(sem_dois->elenco, [](const auto& j) { return j->num_camisa == 4 || j->num_camisa == 7; });
    EXPECT_EQ(camisas(sem_dois, 11), (std::vector<int>{1, 2, 3, 5, 6, 8, 9, 10, 11, 1, 2}));
    EXPECT_TRUE(log.contains("not in its squad: 104, 107"));

    auto sete = clube(1, perfeitos());
    sete->escalacao->titulares.resize(7);
    EXPECT_EQ(camisas(sete, 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2}));
}

TEST(Disputa_Simulada, Sem_Goleiro_Titular_Defende_O_Primeiro_G_Do_Elenco) {
    auto c = clube(1);
    c->elenco[0]->p1 = "A";
    c->elenco[6]->p1 = "G";  // shirt 7 is the squad's first keeper
    c->escalacao->titulares[0] = 9999;
    auto outro = clube(2);
    engine::Random rng(11);
    engine::log::Capture log;
    const Jogado j = jogar(outro.get(), c.get(), Regra_Disputa::Liga, rng);
    for (const Chute& k : j.chutes)
        if (k.atacante / 100 == 2) {
            EXPECT_EQ(k.goleiro, jogador_id(1, 7));
        }
    EXPECT_TRUE(log.contains("not in its squad: 9999; no starting keeper, player 107 keeps goal"));
    EXPECT_EQ(log.warnings(), 1);
}

TEST(Disputa_Simulada, Lado_Sem_Escalacao_Erra_Todas_E_O_Jogo_Acaba) {
    auto vazio = clube(1);
    vazio->escalacao = nullptr;
    auto fora = clube(2, perfeitos());
    engine::Random rng(13);
    engine::log::Capture log;
    const Jogado j = jogar(vazio.get(), fora.get(), Regra_Disputa::MataMata, rng);
    EXPECT_EQ(j.r.vencedor, 2);
    EXPECT_EQ(j.r.placar_visit, 3);  // 0-3 after three each: out of reach
    EXPECT_TRUE(batedores(j, 1).empty());
    for (const Chute& k : j.chutes) EXPECT_EQ(k.goleiro, jogador_id(1, 1)) << "the squad's first G keeps";
    EXPECT_TRUE(log.contains("has no line-up"));

    // No clubs at all: nothing to record, and still an end.
    engine::log::set_quiet(true);
    const Jogado nada = jogar(nullptr, nullptr, Regra_Disputa::MataMata, rng);
    engine::log::set_quiet(false);
    EXPECT_TRUE(nada.chutes.empty());
    EXPECT_TRUE(nada.r.sorteio);
}

// The keeper's scout mode reads the keeping club's own scout level, whatever club the
// keeper's record names: a scout of 10 sends him to the preferred zone of kickers who
// (confianca 0) nearly always aim there; zone 6 is always on target, precisao 0 never
// beats a keeper who guessed right.
TEST(Disputa_Simulada, Olheiro_E_Do_Clube_Que_Defende) {
    Habilidades h;
    h.precisao = 0;
    h.confianca = 0;
    h.canto = 6;
    h.confianca_g = 1;
    h.olheiro_g = 5;  // scout mode
    auto casa = clube(1, h, 0, 10), fora = clube(2, h, 0, 10);
    for (auto& c : {casa, fora})
        for (auto& jog : c->elenco) jog->clube_id = 999;
    engine::Random rng(17);
    int chutes = 0, defesas = 0;
    for (int i = 0; i < 200; ++i)
        for (const Chute& k : jogar(casa.get(), fora.get(), Regra_Disputa::Liga, rng).chutes) {
            ++chutes;
            defesas += k.resultado == 3;
        }
    EXPECT_GT(double(defesas) / chutes, 0.95);
}

}  // namespace
