// A season played to its end by the date simulation and rolled over into the next year:
// memberships by the finished tables, every competition rebuilt, the career kept.
#include "builders/virada_temporada.hpp"

#include <gtest/gtest.h>
#include <map>
#include <set>

#include "data/competicao/instantaneo_save.hpp"
#include "data/competicao/vista_competicao.hpp"
#include "season/simulacao/dia_temporada.hpp"
#include "temporada_simulada.hpp"

using namespace temporada_teste;

namespace {

// Plays whole seasons by simulation and checks what the rollover makes of them. The helpers turn
// the season into plain lists of club ids: the final tables are read before the rollover, cut and
// joined into the expected memberships, and compared with the rebuilt leagues afterwards. The
// season is static state shared through T, so the fixture clears it around each test. The other
// two tests cover a rollover refused in mid-season and one repeated from a saved copy.
void jogar_temporada(engine::Random& rng) {
    while (!season::Temporada_Encerrada()) season::Simular_Data(rng);
}

std::vector<int> ids(const Lista<Clube_Copa>& clubes) {
    std::vector<int> v;
    for (const auto& c : clubes) v.push_back(c->clube_ID);
    return v;
}

// Each league's final table, by league id.
std::map<int, std::vector<int>> tabelas() {
    // Copies ids out of the tables, so the result still holds the finished season after the
    // rollover has rebuilt the leagues.
    std::map<int, std::vector<int>> m;
    for (const auto& c : T::campeonatos)
        for (const auto& t : c->Tabela()) m[c->campeonato->campeonato_id].push_back(t.clube_id);
    return m;
}

// Takes the half-open range [de, ate) counted from 0, so trecho(v, 16, 20) is places 17 to 20. The
// vector must have at least `ate` entries.
std::vector<int> trecho(const std::vector<int>& v, size_t de, size_t ate) {
    return {v.begin() + long(de), v.begin() + long(ate)};
}

template <class... V>
std::vector<int> juntar(const V&... partes) {
    // The fold appends the parts from left to right. That order matters, since the memberships are
    // compared as vectors and not as sets.
    std::vector<int> r;
    (r.insert(r.end(), partes.begin(), partes.end()), ...);
    return r;
}

class Virada : public ::testing::Test {
    // Its constructor fixes the date and empties the season before the test body; its destructor
    // undoes both, even when an ASSERT ends the test early.
    Temporada_Do_Teste limpa_;
};

}  // namespace

TEST_F(Virada, TwentySeasonsRollOverOneAfterAnother) {
    // Twenty seasons for user clubs of leagues 1 to 5 (the first club of each league's list).
    const auto listas = builders::Selects(builders_teste::banco());
    for (int liga_usuario : {1, 2, 3, 4, 5}) {
        int usuario = 0;
        // Stops at the first row of the league, so the user's club is the one listed first there.
        for (const auto& r : listas.listLigaClube)
            if (r->liga == liga_usuario) {
                usuario = r->clube;
                break;
            }
        ASSERT_TRUE(nova_temporada(uint64_t(liga_usuario), usuario));
        engine::Random rng(uint64_t(liga_usuario) * 7);
        for (int ano = 0; ano < 20; ++ano) {
            SCOPED_TRACE("user league " + std::to_string(liga_usuario) + ", season " + std::to_string(ano + 1));
            jogar_temporada(rng);
            ASSERT_EQ(builders::Pendencia_Temporada(), "");
            const auto antes = tabelas();
            // The year is saved as a number because `cabecalho` points to the header itself, which
            // the rollover updates in place; reading the year through it later would give the new
            // one.
            const int ano_atual = T::temporada->ano_atual;
            const auto cabecalho = T::temporada;
            const auto datas = T::datas;
            const auto calendario = T::calendario;
            const auto clubes = T::clubes;
            const auto jogadores = T::jogadores;
            const auto escalacoes = T::escalacoes;
            const auto sala = T::trophyRoom;
            // Read now because the rebuilt competition has no champion yet: its Campeao_ID is 0
            // after the rollover.
            const int L = T::FaseGrupo(1)->Campeao_ID();

            ASSERT_TRUE(builders::Virada_Temporada(rng));

            EXPECT_EQ(T::temporada, cabecalho);
            EXPECT_EQ(T::temporada->ano_atual, ano_atual + 1);
            EXPECT_EQ(T::temporada->data_atual, 1);
            EXPECT_EQ(T::datas, datas);
            EXPECT_EQ(T::calendario, calendario);
            EXPECT_EQ(T::clubes, clubes);
            EXPECT_EQ(T::jogadores, jogadores);
            EXPECT_EQ(T::escalacoes, escalacoes);
            EXPECT_EQ(T::trophyRoom, sala);

            // Leagues: id order, sizes and rounds, the movers between 1-2 and 2-3.
            ASSERT_EQ(T::campeonatos.size(), 12u);
            ASSERT_EQ(T::ligas.size(), 12u);
            const auto& a = antes;
            // Four clubs move each way between neighbours. League 1 is its own top 16 plus 4
            // promoted, 20 in all; league 2 is 4 relegated, 12 that stayed and 4 promoted, again
            // 20; league 3 is 4 relegated and its own places 5 to 8, making 8.
            const std::map<int, std::vector<int>> esperado = {
                {1, juntar(trecho(a.at(1), 0, 16), trecho(a.at(2), 0, 4))},
                {2, juntar(trecho(a.at(1), 16, 20), trecho(a.at(2), 4, 16), trecho(a.at(3), 0, 4))},
                {3, juntar(trecho(a.at(2), 16, 20), trecho(a.at(3), 4, 8))},
            };
            std::set<int> todos;
            int marcadas = 0;
            for (size_t i = 0; i < 12; ++i) {
                const auto& c = T::campeonatos[i];
                const int id = c->campeonato->campeonato_id;
                EXPECT_EQ(id, int(i) + 1);
                EXPECT_EQ(T::ligas[i]->liga, id);
                // Sizes are 20 for leagues 1, 2 and 4, 8 for league 3 and 10 for 5 to 12, which
                // adds up to 148. Everyone meets twice, so 20 clubs give 38 rounds and 380 games,
                // and 8 clubs give 14 and 56.
                const size_t n = id == 3 ? 8 : id <= 4 ? 20 : 10;
                ASSERT_EQ(c->clubes.size(), n) << "league " << id;
                EXPECT_EQ(c->rodadas.size(), 2 * n - 2) << "league " << id;
                EXPECT_EQ(c->jogos.size(), n * (n - 1)) << "league " << id;
                EXPECT_EQ(ids(c->clubes), ids(T::ligas[i]->clubes));
                for (const auto& j : c->jogos) EXPECT_EQ(j->vencedor, Vencedor_Jogo::nao_decidido);
                if (id <= 3) {
                    EXPECT_EQ(ids(c->clubes), esperado.at(id)) << "league " << id;
                } else {
                    // Leagues 4 to 12 exchange no clubs, so the same members must return, in
                    // whatever order.
                    const auto novos = ids(c->clubes);
                    EXPECT_EQ(std::set<int>(novos.begin(), novos.end()),
                              std::set<int>(a.at(id).begin(), a.at(id).end()));
                }
                for (int k : ids(c->clubes)) todos.insert(k);
                // The user's club may have changed league, so the marked league is checked by
                // membership and not against `liga_usuario`. The count below requires exactly one
                // mark.
                if (c->campeonato->clube_id != 0) {
                    ++marcadas;
                    EXPECT_EQ(c->campeonato->clube_id, usuario);
                    EXPECT_TRUE(Vista(c)->Clube(usuario) != nullptr) << "league " << id;
                }
            }
            // The set drops repeats, so reaching the sum of the league sizes proves that no club
            // sits in two leagues.
            EXPECT_EQ(todos.size(), 148u);
            EXPECT_EQ(T::ligaClubes.size(), 148u);
            EXPECT_EQ(marcadas, 1);

            // The 48-club cup: leagues 1-3, seeded by the finished league 1's first twelve.
            const auto copa = T::Copa(1);
            ASSERT_TRUE(copa);
            EXPECT_EQ(copa->copa->pais_ID, 27);
            const auto da_copa = ids(copa->clubes);
            std::set<int> ligas_27;
            for (int id : {1, 2, 3})
                for (int k : ids(T::Campeonato(id)->clubes)) ligas_27.insert(k);
            EXPECT_EQ(std::set<int>(da_copa.begin(), da_copa.end()), ligas_27);
            EXPECT_EQ(builders::Sementes_Copa_Seguinte(T::ligaClubes), trecho(a.at(1), 0, 12));
            EXPECT_EQ(T::copas.size(), 10u);
            EXPECT_EQ(T::supercopas.size(), 10u);

            // Two continental competitions of 32, disjoint, the champion heading group A.
            ASSERT_EQ(T::faseGrupos.size(), 2u);
            std::set<int> continentais;
            for (const auto& fg : T::faseGrupos) {
                EXPECT_EQ(fg->clubes.size(), 32u);
                for (int k : ids(fg->clubes)) continentais.insert(k);
                EXPECT_EQ(Vista(fg)->Campeao_ID(), 0);
            }
            // 64 distinct ids from two lists of 32 mean that the lists share no club.
            EXPECT_EQ(continentais.size(), 64u);
            EXPECT_EQ(T::FaseGrupo(1)->clubes.front()->clube_ID, L);
        }
        T::ClearAll();
    }
}

TEST_F(Virada, AnUnfinishedSeasonStaysAsItIs) {
    ASSERT_TRUE(nova_temporada(3));
    engine::Random rng(1);
    for (int d = 0; d < 40; ++d) season::Simular_Data(rng);
    // A copy by value of each game's clubs, score and winner, so a refused rollover that had
    // touched one of them would show up.
    const auto antes = jogos();
    const int ano = T::temporada->ano_atual, data = T::temporada->data_atual;
    EXPECT_NE(builders::Pendencia_Temporada(), "");
    EXPECT_FALSE(builders::Virada_Temporada(rng));
    EXPECT_EQ(T::temporada->ano_atual, ano);
    EXPECT_EQ(T::temporada->data_atual, data);
    EXPECT_EQ(jogos(), antes);
}

TEST_F(Virada, ASavedAndRestoredSeasonRollsOverTheSameWay) {
    ASSERT_TRUE(nova_temporada(5));
    engine::Random jogo(9);
    jogar_temporada(jogo);
    // Taken before the first rollover, which changes the season it would have to capture.
    const auto foto = Instantaneo_Save::Tirar<Temporada_Full>();
    auto virar = [] {
        // A new generator with the same seed on each call gives both rollovers the same random
        // sequence, so a difference in the results can come only from the restored season.
        engine::Random rng(21);
        EXPECT_TRUE(builders::Virada_Temporada(rng));
        std::vector<std::pair<int, int>> linhas;
        for (const auto& r : T::ligaClubes) linhas.push_back({r->liga, r->clube});
        // Plain values, so the first result survives the ClearAll that follows.
        return std::pair(jogos(), linhas);
    };
    const auto direto = virar();
    T::ClearAll();
    Instantaneo_Save::Restaurar(foto);
    EXPECT_EQ(virar(), direto);
}
