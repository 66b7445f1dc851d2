// Handing the match back: finished matches, walkovers, advancement and the next scene.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "match/regras/cobrancas_partida.hpp"
#include "match/regras/devolucao_resultado.hpp"
#include "support/competicoes_mundo.hpp"

using namespace match;
using namespace competicoes_teste;

namespace {

using C = Calendario_Temporada;

}  // namespace

// vencedor is a side code: 1 home, 2 away, 3 level. A 2-2 league or group game gives 3, while a
// 3-3 cup game gives 2, since a cup tie needs somebody to go through.
TEST(Devolucao, AFinishedMatchWritesScoreAndWinnerByTheKindsRule) {
    using namespace partidas;
    struct Caso {
        const char* nome;
        Partida_Teste partida;
        int casa, fora;
        int vencedor;
    } casos[] = {
        {"cup home win", copa, 4, 3, 1},
        {"cup away win", copa, 2, 4, 2},
        {"cup level counts as away", copa, 3, 3, 2},
        {"league home win", campeonato, 3, 1, 1},
        {"league level", campeonato, 2, 2, 3},
        {"league away win", campeonato, 1, 3, 2},
        {"group game level", jogo_de_grupo, 2, 2, 3},
        {"group game away win", jogo_de_grupo, 2, 3, 2},
        {"season cup", temp_copa, 5, 4, 1},
        {"season league level", temp_campeonato, 3, 3, 3},
        {"season continental group", temp_continental, 1, 3, 2},
        {"season supercup", temp_supercopa, 3, 4, 2},
        {"season recopa", temp_recopa, 5, 4, 1},
    };
    for (const auto& c : casos) {
        // The world is rebuilt for each case because results are written into static state. It
        // must exist before preparar sets up the match, and the match must be set up before
        // Determinar_Competicao is asked which competition it belongs to.
        Competicoes mundo;
        c.partida.preparar(mundo);
        const auto cp = Determinar_Competicao();
        // One kick is recorded before the hand-back so that the count at the end can show that a
        // finished match keeps its kicks, unlike a match left early.
        Registrar_Cobranca(cp, 111, 201, 1);
        const auto d = Devolver_Resultado(cp, c.casa, c.fora, true);
        EXPECT_TRUE(d.escrito) << c.nome;
        EXPECT_FALSE(d.abandono) << c.nome;
        if (cp.competicao == Competicao::Nenhuma) ADD_FAILURE() << c.nome;
        // Every copy of the game (both of a group game).
        const auto copias = mundo.copias(cp.competicao, c.partida.jogo);
        // Without this check an empty list would skip the loop below and the case would pass
        // without comparing a score.
        EXPECT_FALSE(copias.empty()) << c.nome;
        for (const auto& j : copias) {
            EXPECT_EQ(j.placar_mandt, c.casa) << c.nome;
            EXPECT_EQ(j.placar_visit, c.fora) << c.nome;
            EXPECT_EQ(j.vencedor, c.vencedor) << c.nome;
        }
        // Only the game changes: the other game stays open, the kick stays.
        EXPECT_EQ(Campeonato_Completo::jogos[1]->vencedor, 0);
        EXPECT_EQ(Copa_Completa::jogos[1]->vencedor, 0);
        // The sum runs over the kick lists of the different competitions, so a kick filed under
        // the wrong one as well would raise it above 1. A group game's kick also goes into the
        // group's own list, which is left out here so that it counts once.
        EXPECT_EQ(Copa_Completa::cobrancas.size() + Campeonato_Completo::cobrancas.size() +
                      FaseGrupos_Completo::cobrancas.size() + mundo.temp_copa->cobrancas.size() +
                      mundo.temp_camp->cobrancas.size() + mundo.liberta->cobrancas.size() +
                      mundo.supercopa->cobrancas.size() + Temporada_Completa::recopa->cobrancas.size(),
                  1u)
            << c.nome;
    }
}

TEST(Devolucao, AKnockoutWinnerMovesIntoTheRightSideOfTheRightGame) {
    using namespace partidas;
    struct Caso {
        const char* nome;
        Partida_Teste partida;
        int casa, fora;
        int classificado;
    } casos[] = {
        {"cup game 1, home wins", copa, 4, 3, 1},
        {"season cup game 1, away wins", temp_copa, 2, 4, 2},
        {"group-stage 97, away wins", mata_mata_grupos, 1, 3, 2},
        {"season continental 97", temp_continental.com_jogo(97, "season continental knockout"), 5, 4, 1},
    };
    for (const auto& c : casos) {
        Competicoes mundo;
        // Taken by reference, so the checks after the hand-back read the list the rules wrote to.
        auto& jogos = mundo.jogos_mata_mata(c.partida.competicao);
        auto jogo = Competicoes::jogos_por_id(jogos, c.partida.jogo);
        // The clubs are put on the game itself because the expected values are club ids: a home
        // win must send on club 1 and an away win club 2.
        jogo->mandt_id = 1, jogo->vist_id = 2;
        c.partida.preparar(mundo);
        const auto cp = Determinar_Competicao();
        const auto d = Devolver_Resultado(cp, c.casa, c.fora, true);
        EXPECT_EQ(d.classificado_id, c.classificado) << c.nome;
        // Game 1 of an 8-club cup feeds the home side of 5; 97 feeds the home side of 105.
        const int proximo = c.partida.jogo == 1 ? 5 : 105;
        EXPECT_EQ(Competicoes::jogos_por_id(jogos, proximo)->mandt_id, c.classificado) << c.nome;
        // The away side stays 0 because it waits for the winner of another game.
        EXPECT_EQ(Competicoes::jogos_por_id(jogos, proximo)->vist_id, 0) << c.nome;
    }
}

TEST(Devolucao, GroupGamesLeaguesAndOneGameCupsMoveNobody) {
    // Each row holds match type, game, calendar field and id. Type 4 is the group-stage mode, 2
    // the league mode and 3 the season. The cast gives the null rows the same tuple type as the
    // others, without which the braced list would not compile.
    for (auto [tipo, jogo, campo, id] : {std::tuple{4, 1, (int C::*)nullptr, 0}, std::tuple{2, 1, (int C::*)nullptr, 0},
                                         std::tuple{3, 1, &C::supercopa_id, 4}, std::tuple{3, 1, &C::recopa_id, 1}}) {
        Competicoes mundo;
        Competicoes::hoje(campo, id);
        partida(tipo, jogo, 1, mundo.clubes[0], mundo.clubes[1]);
        const auto d = Devolver_Resultado(Determinar_Competicao(), 4, 2, true);
        EXPECT_EQ(d.classificado_id, 0);
        // Games 97 and 111 are skipped because the fixture gives them clubs. Those between start
        // with 0 on both sides, so a sum above 0 would mean that somebody was moved on.
        for (const auto& j : FaseGrupos_Completo::jogos)
            if (j->jogo_id > 97 && j->jogo_id < 111) {
                EXPECT_EQ(j->mandt_id + j->vist_id, 0);
            }
        // The fixture lists two clubs in each, so a third would be a winner added by mistake.
        EXPECT_EQ(mundo.supercopa->clubes.size(), 2u);
        EXPECT_EQ(Temporada_Completa::recopa->clubes.size(), 2u);
    }
}

TEST(Devolucao, SeasonFinalsFeedTheSupercupAndTheRecopa) {
    {
        Competicoes mundo;
        Competicoes::hoje(&C::copa_id, 3);
        // The fixture already has club 2 here, which is also the expected winner. Clearing the
        // slot first makes the check below prove that the hand-back wrote it.
        mundo.supercopa->jogo->vist_id = 0;
        partida(3, 7, 1, mundo.clubes[0], mundo.clubes[1]);
        Devolver_Resultado(Determinar_Competicao(), 2, 4, true);
        EXPECT_EQ(mundo.supercopa->jogo->vist_id, 2);
        EXPECT_EQ(mundo.supercopa->clubes.back()->clube_ID, 2);
        // The winner goes to the supercup of the cup's own country, 5, and not to that of country
        // 6, although that one comes first in the list.
        EXPECT_EQ(mundo.outra_supercopa->jogo->vist_id, 0);
    }
    {
        Competicoes mundo;
        Competicoes::hoje(&C::fg_id, 1);
        partida(3, 111, 1, mundo.clubes[0], mundo.clubes[1]);
        Devolver_Resultado(Determinar_Competicao(), 5, 4, true);
        EXPECT_EQ(Temporada_Completa::recopa->jogo->mandt_id, 1);
        // The fixture lists club 1 and then club 2, so finding club 1 at the back shows that the
        // winner was appended.
        EXPECT_EQ(Temporada_Completa::recopa->clubes.back()->clube_ID, 1);
    }
    {
        Competicoes mundo;
        // This has to be set before the match is handed back. The calendar row with fg_id 2 then
        // selects this tournament rather than the Libertadores, whose id is 1.
        mundo.sula->faseGrupos->clube_id = 1;  // the user plays the Sudamericana
        Competicoes::hoje(&C::fg_id, 2);
        partida(3, 119, 2, mundo.clubes[0], mundo.clubes[1]);
        Devolver_Resultado(Determinar_Competicao(), 3, 4, true);
        // The two continental finals fill different sides of the recopa: the Libertadores winner
        // is home and the Sudamericana winner away.
        EXPECT_EQ(Temporada_Completa::recopa->jogo->vist_id, 2);
        EXPECT_EQ(Temporada_Completa::recopa->jogo->mandt_id, 1);
        EXPECT_EQ(mundo.sula->jogos.back()->vencedor, 2);
        // The last game in each list is that tournament's final, 111 here and 119 in the other, so
        // this shows that the other final stayed open.
        EXPECT_EQ(mundo.liberta->jogos.back()->vencedor, 0);
    }
    {
        // The cup mode's and the group-stage mode's finals feed nothing.
        Competicoes mundo;
        partida(1, 7, 1, mundo.clubes[0], mundo.clubes[1]);
        const auto d = Devolver_Resultado(Determinar_Competicao(), 4, 2, true);
        EXPECT_EQ(Copa_Completa::jogos[6]->vencedor, 1);
        EXPECT_EQ(mundo.supercopa->jogo->vist_id, 2);
        EXPECT_EQ(mundo.supercopa->clubes.size(), 2u);
        // The winner is still reported although there is no later game to move into.
        EXPECT_EQ(d.classificado_id, 1);
    }
}

TEST(Devolucao, CupAchievements) {
    struct Caso {
        const char* nome;
        int tipo, jogo, fase;
        int casa, fora;
        // False means that the user left before the end. The score is then no guide: a user who
        // leads 3-0 on leaving in phase 1 still counts as eliminated.
        bool fim;
        Conquistas conquistas;
    } casos[] = {
        {"won a cup game", 1, 1, 1, 4, 3, true, {{Conquista::Jogo_Copa_Vencido}}},
        {"won the 48-club final",
         1,
         7,
         6,
         4,
         3,
         true,
         {{Conquista::Jogo_Copa_Vencido}, {Conquista::Final_Copa48_Vencida}}},
        {"lost in phase 1", 1, 1, 1, 3, 4, true, {{Conquista::Eliminado_Primeira_Fase}}},
        {"lost in phase 2", 1, 5, 2, 3, 4, true, {}},
        {"left in phase 1", 1, 1, 1, 3, 0, false, {{Conquista::Eliminado_Primeira_Fase}}},
        {"left in phase 2", 1, 5, 2, 3, 0, false, {}},
        {"league", 2, 1, 0, 4, 3, true, {}},
    };
    for (const auto& c : casos) {
        Competicoes mundo;
        // The fixture's cup has three phases, so the phase is overwritten on the game itself. Game
        // 7 gets phase 6 to act as the final of a 48-club cup, and game 5 keeps phase 2, where a
        // defeat earns nothing.
        Copa_Completa::jogos[size_t(c.jogo - 1)]->fase_id = c.fase;
        partida(c.tipo, c.jogo, 1, mundo.clubes[0], mundo.clubes[1]);
        EXPECT_EQ(Devolver_Resultado(Determinar_Competicao(), c.casa, c.fora, c.fim).conquistas, c.conquistas)
            << c.nome;
    }
}

// Leaving early discards the score on the pitch. Here 2-1 is handed in, and the game ends 0-3 or
// 3-0 against the user, depending on casaFora: 1 means the user is at home, 2 away.
TEST(Abandono, LeavingEarlyRecordsTheZeroThreeDefeatWithThreeGoalRecords) {
    struct Caso {
        const char* nome;
        int casaFora;
        int placar_mandt, placar_visit, vencedor;
    } casos[] = {{"user at home", 1, 0, 3, 2}, {"user away", 2, 3, 0, 1}};
    for (const auto& c : casos) {
        Competicoes mundo;
        partida(2, 1, c.casaFora, mundo.clubes[0], mundo.clubes[1]);
        const auto cp = Determinar_Competicao();
        // Another game's kicks (ids 1, 2), then three kicks of this game (3, 4, 5), one of
        // the other game (6).
        auto outro = cp;
        // A copy of the binding with another game id puts kicks of game 2 into the same league
        // list, so the test can tell whether the walkover removes too much.
        outro.jogo_id = 2;
        Registrar_Cobranca(outro, 301, 401, 1);
        Registrar_Cobranca(outro, 401, 301, 3);
        for (int i = 0; i < 3; ++i) Registrar_Cobranca(cp, 111, 201, 1);
        Registrar_Cobranca(outro, 302, 401, 1);

        const auto d = Devolver_Resultado(cp, 2, 1, false);
        EXPECT_TRUE(d.abandono) << c.nome;
        const auto& jogo = Campeonato_Completo::jogos[0];
        EXPECT_EQ(jogo->placar_mandt, c.placar_mandt) << c.nome;
        EXPECT_EQ(jogo->placar_visit, c.placar_visit) << c.nome;
        EXPECT_EQ(jogo->vencedor, c.vencedor) << c.nome;

        // Only three goal records of this game remain: the opponent's first three kickers
        // (its order runs 11, 10, 9) against the user's keeper, numbered after the others.
        const int adversario = c.casaFora == 1 ? 2 : 1, usuario = c.casaFora == 1 ? 1 : 2;
        std::vector<std::shared_ptr<Cobranca>> deste;
        for (const auto& k : Campeonato_Completo::cobrancas)
            if (k->jogo_id == 1) deste.push_back(k);
        // An assertion, because the loop below indexes three entries.
        ASSERT_EQ(deste.size(), 3u) << c.nome;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(deste[size_t(k)]->atacante_id, jogador_id(adversario, 11 - k)) << c.nome;
            EXPECT_EQ(deste[size_t(k)]->goleiro_id, jogador_id(usuario, 1)) << c.nome;
            EXPECT_EQ(deste[size_t(k)]->resultado, 1) << c.nome;
            // Six kicks were recorded before, with ids 1 to 6. The new ones continue from the
            // highest id and get 7, 8 and 9, although three of the old kicks have been removed.
            EXPECT_EQ(deste[size_t(k)]->cobranca_id, 7 + k) << c.nome;
        }
        // Three kicks of game 2 are kept and three walkover goals added.
        EXPECT_EQ(Campeonato_Completo::cobrancas.size(), 6u);

        // The standings see a 0-3 defeat with three goals for the opponent's kickers.
        const auto tabela = Campeonato_Completo::Tabela();
        for (const auto& linha : tabela) {
            if (linha.clube_id == adversario) {
                EXPECT_EQ(linha.pontos, 3) << c.nome;
                EXPECT_EQ(linha.gols_feitos, 3) << c.nome;
                EXPECT_EQ(linha.gols_sofridos, 0) << c.nome;
            }
            if (linha.clube_id == usuario) {
                EXPECT_EQ(linha.pontos, 0) << c.nome;
                EXPECT_EQ(linha.gols_sofridos, 3) << c.nome;
            }
        }
        const auto artilheiros = Campeonato_Completo::Artilheiro();
        // Dividing a player id by 100 gives the club, so 211 belongs to club 2. The kicks of game
        // 2 come from clubs 3 and 4 and cannot add to this sum.
        int gols_adversario = 0;
        for (const auto& a : artilheiros)
            if (a.jogador_id / 100 == adversario) gols_adversario += a.gols;
        EXPECT_EQ(gols_adversario, 3) << c.nome;
    }
}

// Runs the same walkover in the group-stage mode (type 4) and in the season's Libertadores (type
// 3), since the two keep their games and kicks in different places.
TEST(Abandono, AGroupWalkoverWritesBothCopiesAndBothKickLists) {
    for (bool temporada : {false, true}) {
        Competicoes mundo;
        if (temporada) Competicoes::hoje(&C::fg_id, 1);
        partida(temporada ? 3 : 4, 1, 1, mundo.clubes[0], mundo.clubes[1]);
        const auto cp = Determinar_Competicao();
        // This kick must be gone afterwards: the lists hold exactly three entries, not four.
        Registrar_Cobranca(cp, 111, 201, 3);
        Devolver_Resultado(cp, 0, 0, false);

        auto& torneio = temporada ? mundo.liberta->jogos : FaseGrupos_Completo::jogos;
        auto& cobrancas = temporada ? mundo.liberta->cobrancas : FaseGrupos_Completo::cobrancas;
        auto& grupo = temporada ? *mundo.liberta->grupos[0] : *FaseGrupos_Completo::grupos[0];
        EXPECT_EQ(torneio[0]->placar_visit, 3);
        EXPECT_EQ(torneio[0]->vencedor, 2);
        EXPECT_EQ(grupo.jogos[0]->placar_visit, 3);
        EXPECT_EQ(grupo.jogos[0]->vencedor, 2);
        ASSERT_EQ(cobrancas.size(), 3u);
        ASSERT_EQ(grupo.cobrancas.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            // Compares pointers, so both lists must hold the same kick object, not two equal ones.
            EXPECT_EQ(grupo.cobrancas[size_t(k)], cobrancas[size_t(k)]);
            EXPECT_EQ(cobrancas[size_t(k)]->grupo_id, 1);
            EXPECT_EQ(cobrancas[size_t(k)]->rodada_id, 1);  // game 2 of round 1 is still open
            EXPECT_EQ(cobrancas[size_t(k)]->fase_id, 1);
            EXPECT_EQ(cobrancas[size_t(k)]->resultado, 1);
        }
    }
}

TEST(Abandono, AKnockoutWalkoverSendsTheOpponentOn) {
    using namespace partidas;
    // In these cases the user is club 1, so club 2 must be reported as going through and stand on
    // the home side of the next game, which is 5 after game 1 and 105 after game 97.
    const Partida_Teste casos[] = {copa.com_jogo(1, "cup mode"), mata_mata_grupos, temp_copa,
                                   temp_continental.com_jogo(97, "season continental knockout")};
    for (const auto& c : casos) {
        Competicoes mundo;
        c.preparar(mundo);
        const auto cp = Determinar_Competicao();
        const auto d = Devolver_Resultado(cp, 0, 0, false);
        EXPECT_EQ(d.classificado_id, 2) << c.nome;
        auto& jogos = mundo.jogos_mata_mata(c.competicao);
        EXPECT_EQ(Competicoes::jogos_por_id(jogos, c.jogo == 1 ? 5 : 105)->mandt_id, 2) << c.nome;
        EXPECT_EQ(Competicoes::jogos_por_id(jogos, c.jogo)->vencedor, 2) << c.nome;
    }
    // A knockout walkover of a group stage has group 0 and round 0 and stays off the group.
    Competicoes mundo;
    // The clubs are swapped and the user is away, so the walkover is a home win. The 1 expected
    // for vencedor below is the home side's code, not club 1.
    partida(4, 97, 2, mundo.clubes[1], mundo.clubes[0]);
    Devolver_Resultado(Determinar_Competicao(), 0, 0, false);
    ASSERT_EQ(FaseGrupos_Completo::cobrancas.size(), 3u);
    EXPECT_EQ(FaseGrupos_Completo::cobrancas[0]->grupo_id, 0);
    EXPECT_EQ(FaseGrupos_Completo::cobrancas[0]->rodada_id, 0);
    EXPECT_EQ(FaseGrupos_Completo::cobrancas[0]->fase_id, 2);
    EXPECT_TRUE(FaseGrupos_Completo::grupos[0]->cobrancas.empty());
    EXPECT_EQ(Competicoes::jogos_por_id(FaseGrupos_Completo::jogos, 97)->vencedor, 1);
}

TEST(Abandono, LeavingASeasonCupFinalPutsTheOpponentIntoTheSupercup) {
    Competicoes mundo;
    Competicoes::hoje(&C::copa_id, 3);
    // Cleared first because the fixture already has the expected club 2 here. The user leaves with
    // a 2-1 lead, and the opponent still takes the place.
    mundo.supercopa->jogo->vist_id = 0;
    partida(3, 7, 1, mundo.clubes[0], mundo.clubes[1]);
    Devolver_Resultado(Determinar_Competicao(), 2, 1, false);
    EXPECT_EQ(mundo.supercopa->jogo->vist_id, 2);
    EXPECT_EQ(mundo.supercopa->clubes.back()->clube_ID, 2);
}

TEST(Abandono, AMissingShirtStillGivesEveryGoalARealKicker) {
    Competicoes mundo;
    partida(2, 1, 1, mundo.clubes[0], mundo.clubes[1]);
    // The first goal uses shirt 11 from the order. The second finds no player with shirt 77 and
    // the third finds no entry, so they fall back to starters 2 and 3. Each fallback logs one
    // message, which makes the count of 2 below.
    Dados_Jogo::ordemVis = {11, 77};  // shirt 77 is worn by nobody, the third entry is missing
    // The capture has to exist before the hand-back, or the messages would be missed.
    engine::log::Capture log;
    Devolver_Resultado(Determinar_Competicao(), 0, 0, false);
    ASSERT_EQ(Campeonato_Completo::cobrancas.size(), 3u);
    EXPECT_EQ(Campeonato_Completo::cobrancas[0]->atacante_id, jogador_id(2, 11));
    EXPECT_EQ(Campeonato_Completo::cobrancas[1]->atacante_id, jogador_id(2, 2));  // starter 2
    EXPECT_EQ(Campeonato_Completo::cobrancas[2]->atacante_id, jogador_id(2, 3));  // starter 3
    EXPECT_EQ(log.count("walkover kick"), 2);
    // Index 0 is the leader: the three points of the walkover put club 2 on top.
    EXPECT_EQ(Campeonato_Completo::Tabela()[0].clube_id, 2);
    EXPECT_EQ(Campeonato_Completo::Tabela()[0].gols_feitos, 3);
}

// Type 0 is a friendly and belongs to no competition. The result says so through escrito, and not
// even the walkover's goal records are made.
TEST(Abandono, FriendlyAndUnboundMatchesWriteNothing) {
    Competicoes mundo;
    partida(0, 0, 1, mundo.clubes[0], mundo.clubes[1]);
    const auto d = Devolver_Resultado(Determinar_Competicao(), 1, 0, false);
    EXPECT_FALSE(d.escrito);
    EXPECT_TRUE(Copa_Completa::cobrancas.empty());
    EXPECT_EQ(Copa_Completa::jogos[0]->vencedor, 0);
}

TEST(FecharPartida, ClearsTheMatchRecordAndNamesTheNextScene) {
    struct Caso {
        int tipo, jogo;
        int C::*hoje;
        const char* cena;
        bool musica;
    } casos[] = {
        {0, 0, nullptr, "Main_Menu", true},
        {1, 1, nullptr, "SimulaPartidas", false},
        {2, 1, nullptr, "SimulaPartidasCampeonato", false},
        {3, 1, &C::campeonato_id, "SimulaPartidasTemporada", false},
        {3, 1, nullptr, "SimulaPartidasTemporada", false},  // a season date without its competition
        {4, 1, nullptr, "SimulaPartidasFG", false},
        {5, 1, nullptr, "Main_Menu", true},
    };
    for (const auto& c : casos) {
        Competicoes mundo;
        // Id 2 is the season's league, so the row with campeonato_id finds a real competition.
        // Where the field is null, the id is not used.
        Competicoes::hoje(c.hoje, 2);
        partida(c.tipo, c.jogo, 1, mundo.clubes[0], mundo.clubes[1]);
        // The binding has to be taken before closing, because Fechar_Partida clears the Dados_Jogo
        // record it is worked out from.
        const auto cp = Determinar_Competicao();
        const auto f = Fechar_Partida(cp, 3, 2, true);
        EXPECT_EQ(f.cena, c.cena) << c.tipo;
        EXPECT_EQ(f.musica_de_volta, c.musica) << c.tipo;
        EXPECT_EQ(Dados_Jogo::tipo, 0);
        EXPECT_EQ(Dados_Jogo::jogo_id, 0);
        EXPECT_EQ(Dados_Jogo::mandante, nullptr);
        EXPECT_TRUE(Dados_Jogo::ordemMdt.empty());
    }
}

// The second call gets the same binding but a different score and fim false. If it were carried
// out, the 4-3 win would turn into a 0-3 defeat and the single kick into three walkover goals.
TEST(FecharPartida, ASecondExitOfTheSameMatchWritesNothing) {
    Competicoes mundo;
    Competicoes::hoje(&C::copa_id, 3);
    mundo.supercopa->jogo->vist_id = 0;
    partida(3, 7, 1, mundo.clubes[0], mundo.clubes[1]);
    const auto cp = Determinar_Competicao();
    Registrar_Cobranca(cp, 111, 201, 1);
    EXPECT_TRUE(Fechar_Partida(cp, 4, 3, true).devolucao.escrito);
    // Counted after the first exit, so the winner it added is included and just a second addition
    // would change the number.
    const size_t clubes_da_supercopa = mundo.supercopa->clubes.size();
    engine::log::Capture log;
    const auto f = Fechar_Partida(cp, 0, 0, false);  // a second press, as if left early
    EXPECT_FALSE(f.devolucao.escrito);
    EXPECT_TRUE(log.contains("already handed back"));
    EXPECT_EQ(f.cena, "SimulaPartidasTemporada");
    EXPECT_EQ(mundo.temp_copa->jogos[6]->placar_mandt, 4);
    EXPECT_EQ(mundo.temp_copa->cobrancas.size(), 1u);
    EXPECT_EQ(mundo.supercopa->clubes.size(), clubes_da_supercopa);  // the winner listed by the first exit only
}
