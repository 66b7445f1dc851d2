// The competition view over every kind of competition, mode and season alike: what it
// is, its clubs, the current round or phase, the next game, the champion, and writes that
// reach every copy of a game and every list of its kicks.
#include "data/competicao/vista_competicao.hpp"

#include <algorithm>
#include <gtest/gtest.h>

#include "support/competicoes_mundo.hpp"

using namespace competicoes_teste;

namespace {

// Keeps order and duplicates, so comparing against a literal list also checks the order in which
// the view returns games.
std::vector<int> ids(const std::vector<Jogo_Competicao>& jogos) {
    std::vector<int> v;
    for (const auto& j : jogos) v.push_back(j.jogo_id);
    return v;
}

}  // namespace

TEST(VistaCompeticao, EveryKindAnswersWhatItIsAndItsClubs) {
    struct Caso {
        Competicao tipo;
        // The id passed when opening, not the one expected back: asking for the league with 0 must
        // answer 4.
        int id_pedido;
        // Here marca and usuario are separate expectations: the user's supercup has mark 0 yet
        // user 1. A usuario of 0 also selects the branch below that expects no user club.
        int id, pais, marca, usuario;
        Trofeu trofeu;
        // A competition without the user can still have clubs: the second season group tournament
        // has four, while cup 9 and supercup 7 have none.
        std::size_t clubes;
    } casos[] = {
        {Competicao::Copa, 0, 1, 5, 1, 1, {Tipo_Trofeu::Copa, 5}, 4},
        {Competicao::Campeonato, 0, 4, 0, 1, 1, {Tipo_Trofeu::Campeonato, 4}, 4},
        {Competicao::FaseGrupos, 0, 1, 0, 1, 1, {Tipo_Trofeu::Continental, 1}, 4},
        // The season's: the user's own without an id, else by header id.
        {Competicao::Temp_Copa, 0, 3, 5, 1, 1, {Tipo_Trofeu::Copa, 5}, 4},
        {Competicao::Temp_Copa, 9, 9, 6, 0, 0, {Tipo_Trofeu::Copa, 6}, 0},
        {Competicao::Temp_Campeonato, 0, 2, 0, 1, 1, {Tipo_Trofeu::Campeonato, 2}, 4},
        {Competicao::Temp_FaseGrupos, 0, 1, 0, 1, 1, {Tipo_Trofeu::Continental, 1}, 4},
        {Competicao::Temp_FaseGrupos, 2, 2, 0, 0, 0, {Tipo_Trofeu::Continental, 2}, 4},
        // Supercups and the recopa carry no mark: the user takes part through their clubs.
        {Competicao::Temp_Supercopa, 0, 4, 5, 0, 1, {Tipo_Trofeu::Supercopa, 5}, 2},
        {Competicao::Temp_Supercopa, 7, 7, 6, 0, 0, {Tipo_Trofeu::Supercopa, 6}, 0},
        {Competicao::Temp_Recopa, 0, 1, 0, 0, 1, {Tipo_Trofeu::Recopa, 1}, 2},
    };
    for (const auto& c : casos) {
        // Views are opened by kind and id alone, without being handed this world, so it must be
        // built before the call and stay in scope while the case runs.
        Competicoes mundo;
        const std::string nome = std::string(Nome(c.tipo)) + " " + std::to_string(c.id_pedido);
        auto v = Abrir_Competicao(c.tipo, c.id_pedido);
        ASSERT_TRUE(v) << nome;
        EXPECT_EQ(v->Tipo(), c.tipo) << nome;
        EXPECT_EQ(v->Id(), c.id) << nome;
        EXPECT_EQ(v->Pais_ID(), c.pais) << nome;
        EXPECT_EQ(v->Marca(), c.marca) << nome;
        EXPECT_EQ(v->Usuario_ID(), c.usuario) << nome;
        EXPECT_EQ(v->Trofeu_(), c.trofeu) << nome;
        EXPECT_EQ(v->Clubes().size(), c.clubes) << nome;
        if (c.usuario) {
            EXPECT_EQ(v->Clube_Usuario(), mundo.clubes[0]) << nome;
            EXPECT_EQ(v->Clube(2), mundo.clubes[1]) << nome;
        } else {
            EXPECT_FALSE(v->Clube_Usuario()) << nome;
        }
        EXPECT_FALSE(v->Clube(99)) << nome;
        // Id 0 marks an empty place in a game, as when an away club is still awaited, so it must
        // not resolve to a club.
        EXPECT_FALSE(v->Clube(0)) << nome;
    }
}

TEST(VistaCompeticao, NothingToViewGivesNone) {
    Competicoes mundo;
    EXPECT_FALSE(Abrir_Competicao(Competicao::Nenhuma));
    EXPECT_FALSE(Abrir_Competicao(Competicao::Temp_Copa, 42));
    // Supercup 4 belongs to country 5, so matching on the country by mistake would open it here.
    EXPECT_FALSE(Abrir_Competicao(Competicao::Temp_Supercopa, 5));  // an id, not a country
    Copa_Completa::copa.reset();
    EXPECT_FALSE(Abrir_Competicao(Competicao::Copa));
    // The season entry stays in its list but loses its header, so the search for id 2 meets an
    // entry with no id to compare and must still answer none.
    Temporada_Completa::campeonatos.front()->campeonato.reset();
    EXPECT_FALSE(Abrir_Competicao(Competicao::Temp_Campeonato, 2));
}

TEST(VistaCompeticao, CurrentRoundOrPhaseItsGamesAndTheUsersNextGame) {
    struct Caso {
        Competicao tipo;
        // A competition with a single game has no rounds or phases and reports period 0.
        int periodo;
        // Expected ids in the order the view returns them, not just as a set.
        std::vector<int> atuais;
        int proximo;
    } casos[] = {
        {Competicao::Copa, 1, {1, 2, 3, 4}, 1},
        {Competicao::Campeonato, 1, {1, 2}, 1},
        // The group phase: each group's current round (game 3 is round 2).
        {Competicao::FaseGrupos, 1, {1, 2}, 1},
        {Competicao::Temp_Copa, 1, {1, 2, 3, 4}, 1},
        {Competicao::Temp_Campeonato, 1, {1, 2}, 1},
        {Competicao::Temp_FaseGrupos, 1, {1, 2}, 1},
        {Competicao::Temp_Supercopa, 0, {1}, 1},
        {Competicao::Temp_Recopa, 0, {1}, 1},
    };
    for (const auto& c : casos) {
        Competicoes mundo;
        auto v = Abrir_Competicao(c.tipo);
        ASSERT_TRUE(v) << Nome(c.tipo);
        EXPECT_EQ(v->Periodo_Atual(), c.periodo) << Nome(c.tipo);
        EXPECT_EQ(ids(v->Jogos_Atuais()), c.atuais) << Nome(c.tipo);
        auto p = v->Proximo_Jogo_Usuario();
        ASSERT_TRUE(p) << Nome(c.tipo);
        EXPECT_EQ(p->jogo_id, c.proximo) << Nome(c.tipo);
        // The next game must be undecided and involve club 1, the user's club in this world.
        EXPECT_TRUE(p->Aberto() && p->Joga(1)) << Nome(c.tipo);
        // Once played, the user's next game is elsewhere or there is none.
        ASSERT_TRUE(v->Escrever_Resultado(p->jogo_id, 3, 1, Vencedor_Jogo::mandante)) << Nome(c.tipo);
        // Asked again on the same view, so the answer must reflect the result just written rather
        // than one remembered from opening. With only one game in a competition, the only valid
        // answer is none.
        auto depois = v->Proximo_Jogo_Usuario();
        EXPECT_TRUE(!depois || depois->jogo_id != p->jogo_id) << Nome(c.tipo);
    }
}

TEST(VistaCompeticao, PhasesAreNamedRoundsAreNot) {
    Competicoes mundo;
    // Phase numbers start at 1 and list positions at 0, so position 2 is phase 3.
    Copa_Completa::fases[2]->nome = "Final";
    // Opening the season tournament without an id gives the user's own, which is this object, so
    // the name set here is read back through the view.
    mundo.liberta->fases[0]->nome = "Fase de grupos";
    EXPECT_EQ(Abrir_Competicao(Competicao::Copa)->Nome_Periodo(3), "Final");
    // A period that does not exist gives an empty name, not an error.
    EXPECT_EQ(Abrir_Competicao(Competicao::Copa)->Nome_Periodo(9), "");
    EXPECT_EQ(Abrir_Competicao(Competicao::Temp_FaseGrupos)->Nome_Periodo(1), "Fase de grupos");
    EXPECT_EQ(Abrir_Competicao(Competicao::Campeonato)->Nome_Periodo(1), "");
    EXPECT_EQ(Abrir_Competicao(Competicao::Temp_Recopa)->Nome_Periodo(1), "");
}

TEST(VistaCompeticao, RoundAndPhaseRulesFollowTheContainer) {
    Competicoes mundo;
    // Round 1's only open game waits for its away club: the league mode still plays round
    // 1, a season league has moved on to round 2.
    for (auto* jogos : {&Campeonato_Completo::jogos, &mundo.temp_camp->jogos}) {
        (*jogos)[0]->vencedor = Vencedor_Jogo::mandante;
        (*jogos)[1]->vist_id = 0;
        // Game 3 belongs to round 2 and gives the season league a playable game to move on to.
        jogos->push_back(jogo_campeonato(3, 2, 1, 3));
    }
    // The season league also gets a record for round 2, in addition to the game itself.
    auto rod = std::make_shared<Rodada>();
    rod->rodada_id = 2;
    mundo.temp_camp->rodadas.push_back(rod);
    EXPECT_EQ(Abrir_Competicao(Competicao::Campeonato)->Periodo_Atual(), 1);
    EXPECT_EQ(Abrir_Competicao(Competicao::Temp_Campeonato)->Periodo_Atual(), 2);
    // The current games follow the current round: game 2 of round 1 is still undecided but is not
    // listed.
    EXPECT_EQ(ids(Abrir_Competicao(Competicao::Temp_Campeonato)->Jogos_Atuais()), std::vector<int>{3});

    // A tournament whose group games are decided and whose next knockouts wait for their
    // clubs: the phase with a playable game (the final here), not phase 2 or 3.
    auto v = Abrir_Competicao(Competicao::FaseGrupos);
    // Games 1 to 3 are the whole group phase and 97 is the one knockout of phase 2 that can be
    // played. After these, only game 111 in phase 5 still has both clubs and no winner.
    for (int j : {1, 2, 3, 97}) v->Escrever_Resultado(j, 2, 1, Vencedor_Jogo::mandante);
    EXPECT_EQ(v->Periodo_Atual(), 5);
    EXPECT_EQ(ids(v->Jogos_Atuais()), std::vector<int>{111});
    // Asking for a phase by number lists all its games, decided or waiting for clubs, unlike the
    // current games above.
    EXPECT_EQ(ids(v->Jogos_Do_Periodo(2)).size(), 8u);
}

TEST(VistaCompeticao, TheChampionAndTheDecidingGame) {
    struct Caso {
        Competicao tipo;
        std::vector<int> jogos;  // games the home side wins, in this order
        int decisivo;            // 0: a league has none
    } casos[] = {
        {Competicao::Copa, {7}, 7},
        {Competicao::Campeonato, {1, 2}, 0},
        {Competicao::FaseGrupos, {111}, 111},
        {Competicao::Temp_Copa, {7}, 7},
        {Competicao::Temp_Campeonato, {1, 2}, 0},
        {Competicao::Temp_FaseGrupos, {111}, 111},
        {Competicao::Temp_Supercopa, {1}, 1},
        {Competicao::Temp_Recopa, {1}, 1},
    };
    for (const auto& c : casos) {
        Competicoes mundo;
        auto v = Abrir_Competicao(c.tipo);
        ASSERT_TRUE(v) << Nome(c.tipo);
        EXPECT_FALSE(v->Decidida()) << Nome(c.tipo);
        EXPECT_EQ(v->Campeao_ID(), 0) << Nome(c.tipo);
        EXPECT_FALSE(v->Clube_Campeao()) << Nome(c.tipo);
        // The deciding game is known before anything is played, because it is the final itself and
        // not the last game with a result. A league gives none, which becomes 0 for the
        // comparison.
        const auto d = v->Jogo_Decisivo();
        EXPECT_EQ(d ? d->jogo_id : 0, c.decisivo) << Nome(c.tipo);
        // Knockout rows write only the final, so the champion comes from that game even with
        // earlier ones undecided. League rows need both games: clubs 1 and 3 each win 3-2 and
        // finish level on points and goals, so the expected champion also relies on how the table
        // orders a tie.
        for (int j : c.jogos) v->Escrever_Resultado(j, 3, 2, Vencedor_Jogo::mandante);
        EXPECT_TRUE(v->Decidida()) << Nome(c.tipo);
        // Club 1 is home in game 1 and in every final; club 3 wins game 2.
        EXPECT_EQ(v->Campeao_ID(), 1) << Nome(c.tipo);
        EXPECT_EQ(v->Clube_Campeao(), mundo.clubes[0]) << Nome(c.tipo);
    }
}

TEST(VistaCompeticao, AResultAndItsKicksReachEveryCopyAndNoOtherList) {
    for (const auto& p : Partidas_Teste) {
        Competicoes mundo;
        // Preparation changes the world, so it comes before the view is opened on it.
        p.preparar(mundo);
        auto v = Abrir_Competicao(p.competicao);
        ASSERT_TRUE(v) << p.nome;
        ASSERT_TRUE(v->Escrever_Resultado(p.jogo, 4, 3, Vencedor_Jogo::mandante)) << p.nome;
        // The copies are read from the world and not through the view, so a write that reached
        // only one of them would show up here.
        const auto copias = mundo.copias(p.competicao, p.jogo);
        // A group game has its tournament copy and its group copy; a knockout game one.
        EXPECT_EQ(copias.size(), Tem_Grupos(p.competicao) && p.jogo < 97 ? 2u : 1u) << p.nome;
        for (const auto& k : copias) {
            EXPECT_EQ(k.placar_mandt, 4) << p.nome;
            EXPECT_EQ(k.placar_visit, 3) << p.nome;
            EXPECT_EQ(k.vencedor, Vencedor_Jogo::mandante) << p.nome;
        }
        auto lido = v->Jogo(p.jogo);
        ASSERT_TRUE(lido) << p.nome;
        EXPECT_EQ(lido->vencedor, Vencedor_Jogo::mandante) << p.nome;
        // The home side won and club 1 plays at home in each prepared game, so the side is
        // translated into club id 1.
        EXPECT_EQ(lido->Vencedor_ID(), 1) << p.nome;

        // The first player is the kicker and the second the keeper; the next kick swaps the clubs,
        // as in a real shoot-out.
        ASSERT_TRUE(v->Adicionar_Cobranca(p.jogo, jogador_id(1, 10), jogador_id(2, 1), Resultado_Cobranca::gol));
        ASSERT_TRUE(v->Adicionar_Cobranca(p.jogo, jogador_id(2, 10), jogador_id(1, 1), Resultado_Cobranca::defesa));
        // A non-zero group id is what marks a group game. The next line checks this against the
        // numbering, where knockouts start at 97.
        const bool de_grupo = lido->grupo_id != 0;
        EXPECT_EQ(de_grupo, Tem_Grupos(p.competicao) && p.jogo < 97) << p.nome;
        // Count per list: the competition's own list (and the group's for a group game).
        std::size_t com_chutes = 0;
        // This walks the kick lists of all competitions in the world, so a kick filed under the
        // wrong one is caught. Two kicks in game 3 should leave {3, 3} in each list that received
        // them.
        for (const auto& l : mundo.listas_cobrancas()) {
            if (l.jogos.empty()) continue;
            ++com_chutes;
            EXPECT_EQ(l.competicao, p.competicao) << p.nome;
            EXPECT_EQ(l.jogos, (std::vector<int>{p.jogo, p.jogo})) << p.nome;
            // A group's list may be filled only by a group game; the competition's own list is
            // filled in both cases.
            EXPECT_TRUE(!l.de_grupo || de_grupo) << p.nome;
        }
        EXPECT_EQ(com_chutes, de_grupo ? 2u : 1u) << p.nome;
        const auto chutes = v->Cobrancas(p.jogo);
        ASSERT_EQ(chutes.size(), 2u) << p.nome;
        // Kick ids count from 1 in the order the kicks were added.
        EXPECT_EQ(chutes[0].cobranca_id, 1) << p.nome;
        EXPECT_EQ(chutes[1].cobranca_id, 2) << p.nome;
        EXPECT_EQ(chutes[1].resultado, Resultado_Cobranca::defesa) << p.nome;

        v->Remover_Cobrancas(p.jogo);
        // Removal has to empty the group's list too, or the two lists of a group game would
        // disagree.
        for (const auto& l : mundo.listas_cobrancas()) EXPECT_TRUE(l.jogos.empty()) << p.nome;
        // The game itself stays as written.
        EXPECT_EQ(mundo.copias(p.competicao, p.jogo).front().vencedor, Vencedor_Jogo::mandante) << p.nome;
    }
}

TEST(VistaCompeticao, WritesToAGameThatIsNotThereAreRefused) {
    for (const auto& p : Partidas_Teste) {
        Competicoes mundo;
        p.preparar(mundo);
        auto v = Abrir_Competicao(p.competicao);
        ASSERT_TRUE(v) << p.nome;
        // A one-game cup's kicks and result go to its game whatever the id.
        const bool unico = Jogo_Unico(p.competicao);
        // The expected answer is the flag itself: true for a one-game cup, which ignores the id,
        // and false for the others.
        EXPECT_EQ(v->Escrever_Resultado(999, 1, 0, Vencedor_Jogo::mandante), unico) << p.nome;
        EXPECT_EQ(v->Adicionar_Cobranca(999, jogador_id(1, 10), jogador_id(2, 1), Resultado_Cobranca::gol), unico)
            << p.nome;
        // A one-game cup did store the kick above, so its list is rightly not empty and is left
        // out of this check.
        if (!unico) {
            for (const auto& l : mundo.listas_cobrancas()) EXPECT_TRUE(l.jogos.empty()) << p.nome;
        }
    }
}

TEST(VistaCompeticao, KickRecordsCarryTheirCompetitionsIds) {
    Competicoes mundo;
    auto chutar = [](Competicao c, int jogo) {
        // A new view is opened for each kick and dropped at once, so the records must live in the
        // competition and not in the view.
        Abrir_Competicao(c)->Adicionar_Cobranca(jogo, jogador_id(1, 10), jogador_id(2, 1), Resultado_Cobranca::gol);
    };
    chutar(Competicao::Temp_Copa, 1);
    chutar(Competicao::Temp_Campeonato, 1);
    chutar(Competicao::Temp_Supercopa, 1);
    chutar(Competicao::Temp_Recopa, 1);
    // These are the header ids that the views report as Id(): cup 3, league 2, supercup 4 and
    // recopa 1.
    EXPECT_EQ(mundo.temp_copa->cobrancas[0]->copa_id, 3);
    EXPECT_EQ(mundo.temp_camp->cobrancas[0]->campeonato_id, 2);
    EXPECT_EQ(mundo.supercopa->cobrancas[0]->supercopa_id, 4);
    // Recopa kicks keep the recopa's id in the field named supercopa_id.
    EXPECT_EQ(Temporada_Completa::recopa->cobrancas[0]->supercopa_id, 1);
    // Group and knockout kicks of a tournament: group and round only for the group game.
    chutar(Competicao::FaseGrupos, 3);
    chutar(Competicao::FaseGrupos, 97);
    const auto& k = FaseGrupos_Completo::cobrancas;
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ((std::vector<int>{k[0]->faseGrupo_id, k[0]->fase_id, k[0]->grupo_id, k[0]->rodada_id}),
              (std::vector<int>{1, 1, 1, 1}));
    // Game 97 is in phase 2 and has no group or round, so both stay 0.
    EXPECT_EQ((std::vector<int>{k[1]->faseGrupo_id, k[1]->fase_id, k[1]->grupo_id, k[1]->rodada_id}),
              (std::vector<int>{1, 2, 0, 0}));
    // The lists hold shared pointers, so this equality means the group has the very same record as
    // the tournament, not an equal copy. It also shows that the kick of game 97 stayed out of the
    // group.
    EXPECT_EQ(FaseGrupos_Completo::grupos[0]->cobrancas, (Lista<Cobranca_FaseGrupo>{k[0]}));
}

TEST(VistaCompeticao, GroupGamesAreReadWithBothCopies) {
    for (Competicao c : {Competicao::FaseGrupos, Competicao::Temp_FaseGrupos}) {
        Competicoes mundo;
        auto v = Abrir_Competicao(c);
        const auto jogos = v->Jogos();
        ASSERT_EQ(jogos.size(), 18u) << Nome(c);  // three group games, fifteen knockouts
        // Group games come first in the list, so index 2 is the third group game and index 3 the
        // first knockout.
        const auto& g = jogos[2];
        EXPECT_EQ(g.jogo_id, 3) << Nome(c);
        EXPECT_EQ(g.fase_id, 1) << Nome(c);
        EXPECT_EQ(g.grupo_id, 1) << Nome(c);
        EXPECT_EQ(g.rodada_id, 2) << Nome(c);
        ASSERT_TRUE(g.jogo_copa && g.jogo_campeonato) << Nome(c);
        // The view must point at the group's own game object; a detached copy would let writes
        // miss the group.
        EXPECT_EQ(g.jogo_campeonato, v->Grupos()->front()->jogos[2]) << Nome(c);
        const auto& m = jogos[3];
        EXPECT_EQ(m.jogo_id, 97) << Nome(c);
        EXPECT_EQ(m.grupo_id, 0) << Nome(c);
        EXPECT_FALSE(m.jogo_campeonato) << Nome(c);
        EXPECT_EQ(v->Grupo_Usuario(), v->Grupos()->front()) << Nome(c);
        EXPECT_EQ(v->Grupo_Do_Clube(3), v->Grupos()->front()) << Nome(c);
        EXPECT_FALSE(v->Grupo_Do_Clube(42)) << Nome(c);
    }
    Competicoes mundo;
    // A cup has no groups at all, which is reported as no list instead of an empty one.
    EXPECT_FALSE(Abrir_Competicao(Competicao::Copa)->Grupos());
    EXPECT_FALSE(Abrir_Competicao(Competicao::Copa)->Grupo_Usuario());
}

TEST(VistaCompeticao, StandingsAndRankingsAreTheContainersOwn) {
    Competicoes mundo;
    auto kick = [](Competicao c, int jogo, int at, int gk, int res) {
        Abrir_Competicao(c)->Adicionar_Cobranca(jogo, at, gk, res);
    };
    for (Competicao c :
         {Competicao::Campeonato, Competicao::Temp_Campeonato, Competicao::Temp_Copa, Competicao::Temp_Supercopa}) {
        // Per competition, player 9 of club 1 scores twice and the keeper of club 1 saves once, so
        // both rankings have something to order.
        kick(c, 1, jogador_id(1, 9), jogador_id(2, 1), Resultado_Cobranca::gol);
        kick(c, 1, jogador_id(2, 9), jogador_id(1, 1), Resultado_Cobranca::defesa);
        kick(c, 1, jogador_id(1, 9), jogador_id(2, 1), Resultado_Cobranca::gol);
    }
    Abrir_Competicao(Competicao::Campeonato)->Escrever_Resultado(1, 2, 0, Vencedor_Jogo::mandante);
    EXPECT_EQ(Abrir_Competicao(Competicao::Campeonato)->Tabela(), Campeonato_Completo::Tabela());
    EXPECT_EQ(Abrir_Competicao(Competicao::Campeonato)->Tabela().front().clube_id, 1);
    EXPECT_EQ(Abrir_Competicao(Competicao::Temp_Campeonato)->Tabela(), mundo.temp_camp->Tabela());
    EXPECT_TRUE(Abrir_Competicao(Competicao::Copa)->Tabela().empty());
    auto igual = [](const std::vector<Jogador_Ranking>& a, const std::vector<Jogador_Ranking>& b) {
        // The four-iterator form of std::equal also compares lengths, so a ranking that is merely
        // a prefix of the other does not pass.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
            return x.jogador_id == y.jogador_id && x.gols == y.gols && x.defesas == y.defesas && x.jogador == y.jogador;
        });
    };
    EXPECT_TRUE(igual(Abrir_Competicao(Competicao::Campeonato)->Artilheiro(), Campeonato_Completo::Artilheiro()));
    EXPECT_TRUE(igual(Abrir_Competicao(Competicao::Temp_Copa)->MelhorGoleiro(), mundo.temp_copa->MelhorGoleiro()));
    EXPECT_TRUE(igual(Abrir_Competicao(Competicao::Temp_Supercopa)->Artilheiro(), mundo.supercopa->Artilheiro()));
    const auto art = Abrir_Competicao(Competicao::Temp_Supercopa)->Artilheiro();
    // Club 2's kicker had his only shot saved, so he gets no entry among the scorers.
    ASSERT_EQ(art.size(), 1u);
    EXPECT_EQ(art[0].gols, 2);
    // Player 9 of a club sits at index 8 of its squad, and the ranking points at that same player
    // object.
    EXPECT_EQ(art[0].jogador, mundo.clubes[0]->elenco[8]);
}

TEST(VistaCompeticao, ASeasonViewKeepsItsCompetitionAlive) {
    Competicoes mundo;
    auto v = Abrir_Competicao(Competicao::Temp_Copa);
    // A weak pointer watches the cup without owning it, so it cannot be what keeps the cup alive.
    std::weak_ptr<Copa_Completa_Temporada> copa = mundo.temp_copa;
    mundo.temp_copa.reset();
    // Both other owners must let go, the world's pointer above and the season's lists here, before
    // the next check says anything about the view.
    Temporada_Completa::ClearAll();
    ASSERT_FALSE(copa.expired());
    EXPECT_EQ(v->Id(), 3);
    EXPECT_TRUE(v->Escrever_Resultado(1, 1, 0, Vencedor_Jogo::mandante));
    // Once the view goes the cup must be freed, which proves the view was its last owner and that
    // nothing else still held it.
    v.reset();
    EXPECT_TRUE(copa.expired());
}
