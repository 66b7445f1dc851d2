// Filling a country's supercup from its cup final and its first division's end, in
// either order.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "match/regras/avanco_mata_mata.hpp"
#include "match/regras/supercopa_temporada.hpp"
#include "support/competicoes_teste.hpp"

using namespace competicoes_teste;
using namespace match;

namespace {

constexpr int pais = 5;

struct Supercopa_Teste : ::testing::Test {
    std::shared_ptr<Campeonato_Completo_Temporada> liga;
    std::shared_ptr<Copa_Completa_Temporada> copa;
    std::shared_ptr<Supercopa_Completa_Temporada> sc;

    void SetUp() override {
        // Clearing comes first because SetUp also runs several times within one test, and the
        // lists below are only appended to.
        limpar_tudo();
        for (int id : {1, 2, 3, 4}) Temporada_Completa::clubes.push_back(clube(id, pais));
        // First division 10 of the country (clubs 1-3) and a second division 11 that never counts.
        for (auto [id, nivel] : {std::pair{10, 1}, std::pair{11, 2}}) {
            auto l = std::make_shared<Liga>();
            l->liga = id;
            l->nivel = nivel;
            Temporada_Completa::ligas.push_back(l);
            auto c = std::make_shared<Campeonato_Completo_Temporada>();
            c->campeonato = std::make_shared<Campeonato>();
            c->campeonato->campeonato_id = id;
            c->campeonato->pais_ID = pais;
            Temporada_Completa::campeonatos.push_back(c);
        }
        // The first championship pushed is division 10. The second gets no clubs or games, so a
        // champion taken from it would be wrong.
        liga = Temporada_Completa::campeonatos[0];
        // Clubs were added in id order to an empty list, so club id sits at index id - 1.
        for (int id : {1, 2, 3}) liga->clubes.push_back(Temporada_Completa::clubes[size_t(id - 1)]);
        auto rodada = std::make_shared<Rodada>();
        rodada->rodada_id = 1;
        liga->rodadas.push_back(rodada);
        // 1 beats 2 and 3, 2 beats 3: the table reads 1, 2, 3 once all three are played.
        liga->jogos = {jogo_campeonato(1, 1, 1, 2, 10), jogo_campeonato(2, 1, 1, 3, 10),
                       jogo_campeonato(3, 1, 2, 3, 10)};
        copa = std::make_shared<Copa_Completa_Temporada>();
        copa->copa = std::make_shared<Copa>();
        copa->copa->copa_id = 1;
        copa->copa->pais_ID = pais;
        // Seven games over three phases, four, two and one. The final is therefore the last entry,
        // which final_da_copa relies on when it takes back() and passes id 7.
        copa->jogos = jogos_copa(7, {1, 1, 1, 1, 2, 2, 3});
        Temporada_Completa::copas.push_back(copa);
        sc = std::make_shared<Supercopa_Completa_Temporada>();
        sc->supercopa = std::make_shared<Supercopa>();
        sc->supercopa->supercopa_id = 1;
        sc->supercopa->pais_ID = pais;
        sc->jogo = jogo_copa(1, 1);
        Temporada_Completa::supercopas.push_back(sc);
    }
    void TearDown() override { limpar_tudo(); }

    // Every home side wins, which gives the table 1, 2, 3. The results must all be in before the
    // seeding call, because the league supplies a club only once it is over.
    void fim_da_liga() {
        for (auto& j : liga->jogos) {
            j->placar_mandt = 3;
            j->vencedor = Vencedor_Jogo::mandante;
        }
        Semear_Supercopa(pais);
    }
    void final_da_copa(int vencedor) {
        auto& f = *copa->jogos.back();
        f.mandt_id = vencedor;
        // The winner always plays at home against club 4, or against club 1 when 4 itself wins, so
        // the two sides never coincide.
        f.vist_id = vencedor == 4 ? 1 : 4;
        f.placar_mandt = 1;
        f.vencedor = Vencedor_Jogo::mandante;
        // Advancing the final is enough to seed the supercup; no separate call to Semear_Supercopa
        // is made on this path.
        Avancar_Copa_Temporada(*copa, 7, vencedor);
    }
    // Keeps the order of the list, so the tests also see which club was added first.
    std::vector<int> clubes() const {
        std::vector<int> v;
        for (const auto& c : sc->clubes) v.push_back(c->clube_ID);
        return v;
    }
};

}  // namespace

TEST_F(Supercopa_Teste, UmaRegraEmQualquerOrdem) {
    // The league champion takes the home place and the cup winner the away place, or the
    // runner-up, club 2, if the champion won both. The club list follows arrival instead: with the
    // cup first and won by 3, the game is 1 against 3 but the list reads 3, 1.
    struct Caso {
        const char* nome;
        bool liga_primeiro;
        int vencedor_copa;
        int casa, fora;
        std::vector<int> clubes;
    } casos[] = {
        {"league first, another club wins the cup", true, 3, 1, 3, {1, 3}},
        {"league first, the champion wins the cup", true, 1, 1, 2, {1, 2}},
        {"cup first, the future champion wins it", false, 1, 1, 2, {1, 2}},
        {"cup first, another club wins it", false, 3, 1, 3, {3, 1}},
    };
    for (const Caso& c : casos) {
        // Builds a fresh world for each case, since the one before left its league, cup and
        // supercup filled.
        SetUp();
        if (c.liga_primeiro) {
            fim_da_liga();
            EXPECT_EQ(sc->jogo->mandt_id, 1) << c.nome;
            // Zero marks a place still open: the runner-up is not put in early, because the cup
            // may yet bring another club.
            EXPECT_EQ(sc->jogo->vist_id, 0) << c.nome;
            final_da_copa(c.vencedor_copa);
        } else {
            final_da_copa(c.vencedor_copa);
            EXPECT_EQ(sc->jogo->mandt_id, 0) << c.nome << ": the league is not over";
            // The cup winner waits in the away place. If it later turns out to be the champion
            // too, it moves to the home place and club 2 takes this one.
            EXPECT_EQ(sc->jogo->vist_id, c.vencedor_copa) << c.nome;
            fim_da_liga();
        }
        EXPECT_EQ(sc->jogo->mandt_id, c.casa) << c.nome;
        EXPECT_EQ(sc->jogo->vist_id, c.fora) << c.nome;
        EXPECT_EQ(clubes(), c.clubes) << c.nome;
        // Either event landing again changes nothing.
        Semear_Supercopa(pais);
        Avancar_Copa_Temporada(*copa, 7, c.vencedor_copa);
        EXPECT_EQ(clubes(), c.clubes) << c.nome << ", seeded twice";
    }
}

TEST_F(Supercopa_Teste, UmaSupercopaDecididaNaoMuda) {
    sc->jogo->mandt_id = 2;
    sc->jogo->vist_id = 3;
    // A recorded winner is what closes the supercup. Without it the league and the cup below would
    // put clubs 1 and 4 in place of 2 and 3.
    sc->jogo->vencedor = Vencedor_Jogo::visitante;
    fim_da_liga();
    final_da_copa(4);
    EXPECT_EQ(sc->jogo->mandt_id, 2);
    EXPECT_EQ(sc->jogo->vist_id, 3);
    // The club list was empty at the start and stays so, as neither event may add to a decided
    // supercup.
    EXPECT_TRUE(sc->clubes.empty());
}

TEST_F(Supercopa_Teste, PaisSemSupercopaSoDeixaUmaLinha) {
    Temporada_Completa::supercopas.clear();
    engine::log::Capture log;
    // A country without a supercup is an ordinary case: the call returns false and logs a line,
    // and nothing is created.
    EXPECT_FALSE(Semear_Supercopa(pais));
    EXPECT_TRUE(log.contains("has no supercup"));
}
