// The two continental draws of a season, on the first season's real tournaments with
// every group game decided by hand (the lower club id wins 1-0).
#include "season/simulacao/sorteios_temporada.hpp"

#include <gtest/gtest.h>
#include <set>

#include "data/competicao/jogos_grupo.hpp"
#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "temporada_simulada.hpp"

using namespace temporada_teste;

namespace {

// Checks the two knockout draws that follow the group stage. SetUp builds a fresh season and
// decides the group games, so a test can work out the standings from club ids alone. The tests
// then run the draws and look up the numbered knockout games to see which clubs landed there. The
// season is static state reached through T, so TearDown clears it and resets the clock before the
// next test.
class Sorteios : public ::testing::Test {
protected:
    void SetUp() override {
        engine::clock::set_date(2031, 3, 4);
        ASSERT_TRUE(nova_temporada(3));
        for (const auto& fg : T::faseGrupos) {
            Jogos_Grupo jg(*fg);
            for (const auto& j : fg->jogos)
                if (j->fase_id == 1) {
                    // The bools double as goals: home 12 against away 30 is written as 1-0 with
                    // winner 1, home 30 against away 12 as 0-1 with winner 2.
                    const bool casa = j->mandt_id < j->vist_id;
                    jg.Escrever_Resultado(j->jogo_id, casa, !casa, casa ? 1 : 2);
                }
        }
    }
    void TearDown() override {
        T::ClearAll();
        engine::clock::reset();
    }
    // Gives nullptr for an unknown id, and the tests dereference the result directly, so they must
    // ask for ids the competition has.
    static std::shared_ptr<Jogo_Copa> jogo(const FaseGrupos_Completo_Temporada& fg, int id) {
        for (const auto& j : fg.jogos)
            if (j->jogo_id == id) return j;
        return nullptr;
    }
    // The club at `posicao` of each group: with the lower id always winning, the ids in order.
    static std::vector<int> colocados(const FaseGrupos_Completo_Temporada& fg, int posicao) {
        std::vector<int> v;
        for (const auto& g : fg.grupos) {
            std::vector<int> ids;
            for (const auto& c : g->clubes) ids.push_back(c->clube_ID);
            // Sorting stands in for the table: in a group of 5, 9, 12 and 20, club 5 beats the
            // rest, 9 loses to 5 alone, and so on. Position 0 is the winner and 2 the third; the
            // result keeps the order of the groups.
            std::sort(ids.begin(), ids.end());
            v.push_back(ids[size_t(posicao)]);
        }
        return v;
    }
    static std::set<int> conjunto(const std::vector<int>& v) { return {v.begin(), v.end()}; }
};

}  // namespace

TEST_F(Sorteios, Cada_Competicao_No_Seu_Lugar_Uma_Vez) {
    auto liberta = T::FaseGrupo(1), sula = T::FaseGrupo(2);
    const int terceiro = colocados(*liberta, 2)[3];
    T::temporada->clube_id = terceiro;  // the user's club ends third in group D
    engine::Random rng(8);
    ASSERT_TRUE(season::SorteioMataMataSuda(*sula, rng));
    ASSERT_TRUE(season::SorteioMataMataLiberta(*liberta, rng));

    // Sets, because who meets whom is random. Eight games matching a set of eight clubs also shows
    // that no club was drawn twice.
    std::set<int> casa1, fora1, casa2, casa3;
    for (int k = 97; k <= 104; ++k) {
        casa1.insert(jogo(*liberta, k)->mandt_id);
        fora1.insert(jogo(*liberta, k)->vist_id);
        casa2.insert(jogo(*sula, k)->mandt_id);
        casa3.insert(jogo(*sula, k + 8)->mandt_id);
        EXPECT_EQ(jogo(*sula, k)->vist_id, colocados(*liberta, 2)[size_t(k - 97)]) << "thirds in group order";
    }
    EXPECT_EQ(casa1, conjunto(colocados(*liberta, 0)));
    EXPECT_EQ(fora1, conjunto(colocados(*liberta, 1)));
    EXPECT_EQ(casa2, conjunto(colocados(*sula, 1))) << "competition 2's runners-up host the playoffs";
    EXPECT_EQ(casa3, conjunto(colocados(*sula, 0))) << "its winners host the next phase";
    for (int t : colocados(*liberta, 2)) {
        int vezes = 0;
        for (const auto& c : sula->clubes) vezes += c->clube_ID == t;
        EXPECT_EQ(vezes, 1) << "third " << t << " joins competition 2 once";
    }
    EXPECT_EQ(sula->faseGrupos->clube_id, terceiro);
    EXPECT_EQ(T::FaseGrupo()->faseGrupos->faseGrupos_id, 2) << "the hub follows the user's club";

    // Drawn once: the places are taken.
    const int antes = jogo(*liberta, 97)->mandt_id;
    EXPECT_FALSE(season::SorteioMataMataLiberta(*liberta, rng));
    EXPECT_FALSE(season::SorteioMataMataSuda(*sula, rng));
    EXPECT_EQ(jogo(*liberta, 97)->mandt_id, antes);
}

TEST_F(Sorteios, Nao_Sorteia_Com_Jogo_De_Grupo_Aberto) {
    auto liberta = T::FaseGrupo(1);
    // A group game is held both in its group's list and in the competition's list, so the first
    // group's last game is reopened in both.
    for (const auto& g : liberta->grupos) g->jogos.back()->vencedor = 0;
    for (const auto& j : liberta->jogos)
        if (j->jogo_id == liberta->grupos[0]->jogos.back()->jogo_id) j->vencedor = 0;
    engine::Random rng(1);
    EXPECT_FALSE(season::SorteioMataMataLiberta(*liberta, rng));
    EXPECT_EQ(jogo(*liberta, 97)->mandt_id, 0);
}

TEST_F(Sorteios, Sem_Segunda_Competicao_Nao_Trava) {
    auto liberta = T::FaseGrupo(1);
    // The draw for competition 1 also deals with competition 2, which takes its thirds. With that
    // one removed it must still fill its own games, up to 104, and log the absence.
    std::erase_if(T::faseGrupos, [](const auto& fg) { return fg->faseGrupos->faseGrupos_id == 2; });
    engine::log::Capture log;
    engine::Random rng(1);
    EXPECT_TRUE(season::SorteioMataMataLiberta(*liberta, rng));
    EXPECT_NE(jogo(*liberta, 104)->vist_id, 0);
    EXPECT_TRUE(log.contains("no continental competition 2"));
}
