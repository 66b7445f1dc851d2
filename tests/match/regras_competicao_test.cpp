// The competition a match belongs to, its kick records and the replay clean-up.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "match/regras/cobrancas_partida.hpp"
#include "match/regras/competicao_partida.hpp"
#include "match/regras/conferencia_chute.hpp"
#include "support/competicoes_mundo.hpp"

using namespace match;
using namespace competicoes_teste;

namespace {

using C = Calendario_Temporada;

// What a match should resolve to. The first five fields are compared with the answer of
// Determinar_Competicao itself; the last three are worked out from that answer by Peso_Jogo,
// Estilo_Bola and trofeu_id.
struct Esperado {
    Competicao competicao;
    int competicao_id;
    Regra_Disputa regra;
    int fase_id;
    bool final;
    int peso, estilo_bola, trofeu;
};

}  // namespace

// Each row sets up a world and a match, then resolves it once. The weights follow one pattern: 3
// for a final, 2 for another knockout game of a competition, 1 for league and group games. A
// friendly also has the knockout rule but weighs 1, so the rule alone does not give the weight.
TEST(CompeticaoPartida, DecidedOnceFromTheMatchKindAndTodaysCalendar) {
    const auto M = Regra_Disputa::MataMata, L = Regra_Disputa::Liga;
    using namespace partidas;
    struct Caso {
        Partida_Teste p;
        Esperado e;
    } casos[] = {
        {amistoso, {Competicao::Nenhuma, 0, M, 0, false, 1, 0, 0}},
        {copa.com_jogo(1, "cup game"), {Competicao::Copa, 1, M, 1, false, 2, 2, 5}},
        {copa.com_jogo(7, "cup final"), {Competicao::Copa, 1, M, 3, true, 3, 2, 5}},
        {campeonato.com_jogo(2, "league game"), {Competicao::Campeonato, 4, L, 0, false, 1, 3, 4}},
        {jogo_de_grupo.com_jogo(3, "group game"), {Competicao::FaseGrupos, 1, L, 1, false, 1, 3, 1}},
        {mata_mata_grupos, {Competicao::FaseGrupos, 1, M, 2, false, 2, 3, 1}},
        {mata_mata_grupos.com_jogo(111, "group-stage final"), {Competicao::FaseGrupos, 1, M, 5, true, 3, 3, 1}},
        {temp_copa.com_jogo(1, "season cup date"), {Competicao::Temp_Copa, 3, M, 1, false, 2, 2, 5}},
        {temp_copa.com_jogo(7, "season cup final").com_hoje(9), {Competicao::Temp_Copa, 3, M, 3, true, 3, 2, 5}},
        {temp_campeonato.com_jogo(1, "season league date"), {Competicao::Temp_Campeonato, 2, L, 0, false, 1, 2, 2}},
        {temp_continental.com_jogo(1, "season continental group"),
         {Competicao::Temp_FaseGrupos, 1, L, 1, false, 1, 3, 1}},
        {temp_continental.com_jogo(105, "season continental knockout"),
         {Competicao::Temp_FaseGrupos, 1, M, 3, false, 2, 3, 1}},
        {temp_supercopa, {Competicao::Temp_Supercopa, 4, M, 0, true, 3, 4, 5}},
        {temp_recopa, {Competicao::Temp_Recopa, 1, M, 0, true, 3, 4, 1}},
    };
    for (const auto& c : casos) {
        Competicoes mundo;
        c.p.preparar(mundo);
        // The capture starts after the set-up, so the warnings counted are those of the
        // resolution. A match whose competition is found must give none.
        engine::log::Capture log;
        const auto cp = Determinar_Competicao();
        EXPECT_EQ(log.warnings(), 0) << c.p.nome;
        EXPECT_EQ(cp.tipo, c.p.tipo) << c.p.nome;
        EXPECT_EQ(cp.jogo_id, c.p.jogo) << c.p.nome;
        EXPECT_EQ(cp.competicao, c.e.competicao) << c.p.nome;
        EXPECT_EQ(cp.competicao_id, c.e.competicao_id) << c.p.nome;
        EXPECT_EQ(cp.regra, c.e.regra) << c.p.nome;
        EXPECT_EQ(cp.fase_id, c.e.fase_id) << c.p.nome;
        EXPECT_EQ(cp.final, c.e.final) << c.p.nome;
        EXPECT_EQ(Peso_Jogo(cp), c.e.peso) << c.p.nome;
        EXPECT_EQ(Estilo_Bola(cp), c.e.estilo_bola) << c.p.nome;
        EXPECT_EQ(cp.trofeu_id(), c.e.trofeu) << c.p.nome;
    }
}

TEST(CompeticaoPartida, TheTrophyIsTheCompetitionsOrTheFriendlysOwn) {
    using namespace partidas;
    using T = Tipo_Trofeu;
    // Type and id are compared together because ids repeat across types: the cup and the supercup
    // both carry 5, and the league cup of ids is likewise separate from the continental one.
    struct Caso {
        Partida_Teste p;
        Trofeu trofeu;
    } casos[] = {
        {amistoso, {T::Generico, 0}},
        {copa, {T::Copa, 5}},
        {campeonato, {T::Campeonato, 4}},
        {jogo_de_grupo, {T::Continental, 1}},
        {temp_copa, {T::Copa, 5}},
        {temp_campeonato, {T::Campeonato, 2}},
        {temp_continental, {T::Continental, 1}},
        {temp_supercopa, {T::Supercopa, 5}},
        {temp_recopa, {T::Recopa, 1}},
        // A competition match whose game is missing shows no trophy.
        {copa.com_jogo(99, "cup game missing"), {}},
    };
    for (const auto& c : casos) {
        Competicoes mundo;
        c.p.preparar(mundo);
        EXPECT_EQ(Determinar_Competicao().trofeu(), c.trofeu) << c.p.nome;
    }
}

TEST(CompeticaoPartida, UnknownKindsAndMissingCompetitionsPlayWithoutRecords) {
    // The pointer to member names the calendar field that today's date fills, so one table can
    // cover several competitions; nullptr stands for a date with none. Kinds outside the known
    // ones (7 and -1) fall back to 0, while a known kind with a missing game keeps its own,
    // because that still chooses the next scene.
    struct Caso {
        const char* nome;
        int tipo, jogo;
        int C::*hoje;
        int tipo_final;  // the kind that chooses the next scene
        int estilo_bola;
    } casos[] = {
        {"kind 7", 7, 1, nullptr, 0, 0},
        {"kind -1", -1, 1, nullptr, 0, 0},
        {"cup game missing", 1, 99, nullptr, 1, 2},
        {"league game missing", 2, 99, nullptr, 2, 3},
        {"season date without a row", 3, 1, nullptr, 3, -1},
        {"season cup date, game missing", 3, 99, &C::copa_id, 3, -1},
    };
    for (const auto& c : casos) {
        Competicoes mundo;
        // 3 is the id of the season cup, which the last row needs: the cup is found there and only
        // its game 99 is missing.
        Competicoes::hoje(c.hoje, 3);
        partida(c.tipo, c.jogo, 1, mundo.clubes[0], mundo.clubes[1]);
        engine::log::Capture log;
        const auto cp = Determinar_Competicao();
        EXPECT_EQ(log.warnings(), 1) << c.nome;
        EXPECT_EQ(cp.tipo, c.tipo_final) << c.nome;
        EXPECT_EQ(cp.competicao, Competicao::Nenhuma) << c.nome;
        // The fallback rule is the knockout one, so such a match is still played until somebody
        // wins; the kind 9 row of the league and knockout test plays it through.
        EXPECT_EQ(cp.regra, Regra_Disputa::MataMata) << c.nome;
        EXPECT_FALSE(cp.tem_registros()) << c.nome;
        EXPECT_EQ(Estilo_Bola(cp), c.estilo_bola) << c.nome;
        // Kicks of such a match go nowhere.
        Registrar_Cobranca(cp, 101, 201, 1);
        EXPECT_TRUE(Copa_Completa::cobrancas.empty());
        EXPECT_TRUE(Campeonato_Completo::cobrancas.empty());
        EXPECT_TRUE(mundo.temp_copa->cobrancas.empty());
    }
}

TEST(CompeticaoPartida, LaterStepsKeepTheAnswerFixedAtTheStart) {
    Competicoes mundo;
    Competicoes::hoje(&C::copa_id, 3);
    partida(3, 1, 1, mundo.clubes[0], mundo.clubes[1]);
    const auto cp = Determinar_Competicao();
    // The calendar turns to a league date mid-match: the kicks still go to the cup.
    Competicoes::hoje(&C::campeonato_id, 2);
    // The list is chosen from cp, not from the calendar. Reading the calendar again would put this
    // kick in temp_camp, the competition that today's date now names.
    Registrar_Cobranca(cp, 101, 201, 1);
    EXPECT_EQ(mundo.temp_copa->cobrancas.size(), 1u);
    EXPECT_TRUE(mundo.temp_camp->cobrancas.empty());
}

TEST(RegistroCobranca, EachKindGetsItsRecordTypeAndIds) {
    Competicoes mundo;
    // Plays the start of a match: sets the date, writes the match record, resolves the competition
    // and books two kicks. The order matters, as the resolution reads the date and the record. All
    // calls share one world, so the lists keep growing from one call to the next.
    auto jogar = [&](int tipo, int jogo, int C::*campo, int id) {
        Competicoes::hoje(campo, id);
        partida(tipo, jogo, 1, mundo.clubes[0], mundo.clubes[1]);
        const auto cp = Determinar_Competicao();
        Registrar_Cobranca(cp, 111, 201, 1);
        // The second kick differs from the first in kicker, keeper and result, so a swapped or
        // repeated field shows in the checks of record 1.
        Registrar_Cobranca(cp, 210, 101, 3);
        return cp;
    };
    // A friendly books its two kicks nowhere; the cup list checked after the next call holds
    // exactly two, numbered from 1.
    jogar(0, 0, nullptr, 0);
    jogar(1, 1, nullptr, 0);
    ASSERT_EQ(Copa_Completa::cobrancas.size(), 2u);
    EXPECT_EQ(Copa_Completa::cobrancas[1]->cobranca_id, 2);
    EXPECT_EQ(Copa_Completa::cobrancas[1]->jogo_id, 1);
    EXPECT_EQ(Copa_Completa::cobrancas[1]->atacante_id, 210);
    EXPECT_EQ(Copa_Completa::cobrancas[1]->goleiro_id, 101);
    EXPECT_EQ(Copa_Completa::cobrancas[1]->resultado, 3);

    jogar(2, 1, nullptr, 0);
    EXPECT_EQ(Campeonato_Completo::cobrancas.size(), 2u);

    jogar(3, 1, &C::copa_id, 3);
    ASSERT_EQ(mundo.temp_copa->cobrancas.size(), 2u);
    EXPECT_EQ(mundo.temp_copa->cobrancas[0]->copa_id, 3);
    jogar(3, 1, &C::campeonato_id, 2);
    ASSERT_EQ(mundo.temp_camp->cobrancas.size(), 2u);
    EXPECT_EQ(mundo.temp_camp->cobrancas[0]->campeonato_id, 2);
    // The world has two supercups, and only the one whose id matches the calendar may receive the
    // kicks.
    jogar(3, 1, &C::supercopa_id, 4);
    ASSERT_EQ(mundo.supercopa->cobrancas.size(), 2u);
    EXPECT_EQ(mundo.supercopa->cobrancas[0]->supercopa_id, 4);
    EXPECT_TRUE(mundo.outra_supercopa->cobrancas.empty());
    jogar(3, 1, &C::recopa_id, 1);
    ASSERT_EQ(Temporada_Completa::recopa->cobrancas.size(), 2u);
    // The recopa's records keep its id in supercopa_id, the same field that the supercup's use.
    EXPECT_EQ(Temporada_Completa::recopa->cobrancas[0]->supercopa_id, 1);

    // A group game: one record in the tournament's and the group's list, with the group
    // and its current round; a knockout game: the tournament's list only, group 0 round 0.
    jogar(4, 1, nullptr, 0);
    // After both calls the tournament list holds the group game at indexes 0 and 1 and the
    // knockout game at 2 and 3, while the group's list holds just the first two.
    jogar(4, 97, nullptr, 0);
    const auto& fg = FaseGrupos_Completo::cobrancas;
    const auto& grupo = FaseGrupos_Completo::grupos[0]->cobrancas;
    ASSERT_EQ(fg.size(), 4u);
    ASSERT_EQ(grupo.size(), 2u);
    // Pointers are compared here: both lists must share one record, not hold equal copies.
    EXPECT_EQ(grupo[0], fg[0]);
    EXPECT_EQ(fg[0]->faseGrupo_id, 1);
    EXPECT_EQ(fg[0]->fase_id, 1);
    EXPECT_EQ(fg[0]->grupo_id, 1);
    EXPECT_EQ(fg[0]->rodada_id, 1);
    EXPECT_EQ(fg[2]->fase_id, 2);
    EXPECT_EQ(fg[2]->grupo_id, 0);
    EXPECT_EQ(fg[2]->rodada_id, 0);
    // The numbering runs on through the tournament list from one game to the next, instead of
    // starting again at 1 for game 97.
    EXPECT_EQ(ids_cobranca(fg), (std::vector<int>{1, 2, 3, 4}));

    // The same in a season's continental competition.
    jogar(3, 1, &C::fg_id, 1);
    ASSERT_EQ(mundo.liberta->cobrancas.size(), 2u);
    EXPECT_EQ(mundo.liberta->grupos[0]->cobrancas.size(), 2u);
    EXPECT_EQ(mundo.liberta->cobrancas[0]->faseGrupo_id, 1);
    EXPECT_TRUE(mundo.sula->cobrancas.empty());
}

TEST(RegistroCobranca, IdsStayUniqueAfterAReplayRemovedAGamesKicks) {
    Competicoes mundo;
    partida(2, 1, 1, mundo.clubes[0], mundo.clubes[1]);
    const auto jogo1 = Determinar_Competicao();
    // Only the game number changes; jogo1 is already resolved and keeps game 1, so the two answers
    // can book kicks in turn.
    Dados_Jogo::jogo_id = 2;
    const auto jogo2 = Determinar_Competicao();
    // Kicks of games 1 and 2 interleaved (the other game simulated earlier), ids 1..6.
    for (int i = 0; i < 3; ++i) {
        // Game 2 books first in each round and so gets ids 1, 3 and 5, and game 1 gets 2, 4 and 6.
        // Clearing game 1 then leaves gaps in the numbering, not just a shorter tail.
        Registrar_Cobranca(jogo2, 301, 401, 1);
        Registrar_Cobranca(jogo1, 101, 201, 1);
    }
    Limpar_Cobrancas_Rematch(jogo1);
    EXPECT_EQ(ids_cobranca(Campeonato_Completo::cobrancas), (std::vector<int>{1, 3, 5}));
    // Counting would give 4, an id already held by nobody but reused after the next
    // removal; the largest id + 1 never collides.
    Registrar_Cobranca(jogo1, 101, 201, 1);
    // The largest id left is 5, so the new kick gets 6.
    EXPECT_EQ(Campeonato_Completo::cobrancas.back()->cobranca_id, 6);
}

// For each competition that keeps records, books kicks of the match and of a neighbouring game,
// clears the match as a replay does, and then looks through all the lists, not just the one
// expected to change.
TEST(Rematch, RemovesTheGamesKicksFromEveryListAndKeepsTheGameOpen) {
    struct Caso {
        const char* nome;
        int tipo, jogo;
        int C::*hoje;
        int hoje_id;
    } casos[] = {
        {"cup", 1, 1, nullptr, 0},
        {"league", 2, 1, nullptr, 0},
        {"group game", 4, 1, nullptr, 0},
        {"group-stage knockout", 4, 97, nullptr, 0},
        {"season cup", 3, 1, &C::copa_id, 3},
        {"season league", 3, 1, &C::campeonato_id, 2},
        {"season continental group", 3, 1, &C::fg_id, 1},
        {"season supercup", 3, 1, &C::supercopa_id, 4},
        {"season recopa", 3, 1, &C::recopa_id, 1},
    };
    for (const auto& c : casos) {
        Competicoes mundo;
        Competicoes::hoje(c.hoje, c.hoje_id);
        partida(c.tipo, c.jogo, 1, mundo.clubes[0], mundo.clubes[1]);
        const auto cp = Determinar_Competicao();
        // Another game's kick first (same list), then two kicks of this one.
        auto outro = cp;
        // A copy of cp with another game number lands in the same list: game 1 is paired with 2,
        // and game 97 with 98.
        outro.jogo_id = c.jogo == 1 ? 2 : 98;
        // The supercup and the recopa are single games, so there is no neighbouring game whose
        // kick could survive.
        if (cp.competicao != Competicao::Temp_Supercopa && cp.competicao != Competicao::Temp_Recopa)
            Registrar_Cobranca(outro, 301, 401, 1);
        Registrar_Cobranca(cp, 101, 201, 1);
        Registrar_Cobranca(cp, 102, 201, 3);

        Limpar_Cobrancas_Rematch(cp);
        // The parameter is generic because the lists hold different record types, which have
        // jogo_id in common.
        auto so_outros = [&](const auto& lista) {
            for (const auto& k : lista) EXPECT_NE(k->jogo_id, c.jogo) << c.nome;
        };
        so_outros(Copa_Completa::cobrancas);
        so_outros(Campeonato_Completo::cobrancas);
        so_outros(FaseGrupos_Completo::cobrancas);
        so_outros(FaseGrupos_Completo::grupos[0]->cobrancas);
        so_outros(mundo.temp_copa->cobrancas);
        so_outros(mundo.temp_camp->cobrancas);
        so_outros(mundo.liberta->cobrancas);
        so_outros(mundo.liberta->grupos[0]->cobrancas);
        so_outros(mundo.supercopa->cobrancas);
        so_outros(Temporada_Completa::recopa->cobrancas);
        // Exactly one kick, the neighbouring game's, must survive. Without this sum, a clean-up
        // that emptied the whole list would pass the checks above. The group lists are left out
        // because they share their records with the tournament lists, and a group kick would count
        // twice.
        EXPECT_EQ(Copa_Completa::cobrancas.size() + Campeonato_Completo::cobrancas.size() +
                      FaseGrupos_Completo::cobrancas.size() + mundo.temp_copa->cobrancas.size() +
                      mundo.temp_camp->cobrancas.size() + mundo.liberta->cobrancas.size(),
                  cp.competicao == Competicao::Temp_Supercopa || cp.competicao == Competicao::Temp_Recopa ? 0u : 1u)
            << c.nome;
        // The game stays open and the match record stays for the reloaded scene.
        EXPECT_EQ(Copa_Completa::jogos[0]->vencedor, 0);
        EXPECT_EQ(Dados_Jogo::jogo_id, c.jogo) << c.nome;
        EXPECT_EQ(Dados_Jogo::tipo, c.tipo) << c.nome;
    }
    // A friendly has nothing to remove.
    Competicoes mundo;
    // The call has to return quietly when there is no competition behind the match.
    partida(0, 0, 1, mundo.clubes[0], mundo.clubes[1]);
    Limpar_Cobrancas_Rematch(Determinar_Competicao());
}

namespace {

// Plays alternate kicks through the booking, home first, and returns the final score.
Placar_Disputa disputar(const Competicao_Partida& cp, const std::string& chutes, int* chutes_ate_fim) {
    // A 'G' in the string is a goal, result 1, and any other character is result 3. The home side
    // counts as the user's.
    Placar_Disputa p;
    bool casa = true;
    *chutes_ate_fim = 0;
    for (size_t i = 0; i < chutes.size(); ++i) {
        // The kick is opened for its side before its result is checked, and the same score object
        // is carried through the whole shoot-out.
        Iniciar_Chute(p, casa);
        // In order: home side kicking, user's kick, effect, kicker, keeper and result. Kicker 111
        // faces keeper 201, and 211 faces 101.
        const auto r =
            Conferir_Resultado(cp, p, {casa, casa, 0, casa ? 111 : 211, casa ? 201 : 101, chutes[i] == 'G' ? 1 : 3});
        if (r.fimJogo) {
            *chutes_ate_fim = int(i) + 1;
            return p;
        }
        casa = !casa;
    }
    // The kicks ran out before a decision. The count stays 0, which no row expects, so such a
    // shoot-out fails the test.
    return p;
}

}  // namespace

TEST(ConferirResultado, ALeagueMatchCanEndLevelAKnockoutNever) {
    // Read in pairs, home then away: 1-1, 1-1, 2-2, 2-2, 3-3 after ten kicks. A league or group
    // game stops there; a knockout goes on with "G." and ends 4-3 after twelve.
    const std::string empate = "GG..GG..GGG.";  // 3-3 after five each, then a sudden-death pair
    struct Caso {
        const char* nome;
        int tipo, jogo;
        int C::*hoje;
        int hoje_id;
        int chutes, casa, fora;
    } casos[] = {
        {"league mode", 2, 1, nullptr, 0, 10, 3, 3},
        {"group game", 4, 1, nullptr, 0, 10, 3, 3},
        {"season league", 3, 1, &C::campeonato_id, 2, 10, 3, 3},
        {"season continental group", 3, 1, &C::fg_id, 1, 10, 3, 3},
        {"friendly", 0, 0, nullptr, 0, 12, 4, 3},
        {"cup mode", 1, 1, nullptr, 0, 12, 4, 3},
        {"group-stage knockout", 4, 97, nullptr, 0, 12, 4, 3},
        {"season cup", 3, 1, &C::copa_id, 3, 12, 4, 3},
        {"season continental knockout", 3, 105, &C::fg_id, 1, 12, 4, 3},
        {"season supercup", 3, 1, &C::supercopa_id, 4, 12, 4, 3},
        {"kind outside 0-4", 9, 1, nullptr, 0, 12, 4, 3},
    };
    for (const auto& c : casos) {
        Competicoes mundo;
        Competicoes::hoje(c.hoje, c.hoje_id);
        partida(c.tipo, c.jogo, 1, mundo.clubes[0], mundo.clubes[1]);
        engine::log::Capture log;
        const auto cp = Determinar_Competicao();
        int chutes = 0;
        const auto p = disputar(cp, empate, &chutes);
        EXPECT_EQ(chutes, c.chutes) << c.nome;
        EXPECT_EQ(p.placarCasa, c.casa) << c.nome;
        EXPECT_EQ(p.placarFora, c.fora) << c.nome;
    }
}

TEST(ConferirResultado, TheUsersKickEarnsItsAchievements) {
    Competicoes mundo;
    partida(0, 0, 1, mundo.clubes[0], mundo.clubes[1]);
    const auto cp = Determinar_Competicao();
    // The whole set is compared, so an extra achievement fails as well as a missing one. A goal
    // with effect 3 earns two, result 2 with effect 3 earns the lost one, and a kick that is not
    // the user's earns none, whatever its effect or result.
    struct Caso {
        bool usuario;
        int efeito, resultado;
        Conquistas esperadas;
    } casos[] = {
        {true, 0, 1, {{Conquista::Gol_Marcado}}},
        {true, 3, 1, {{Conquista::Gol_Marcado}, {Conquista::Gol_Efeito3}}},
        {true, 3, 2, {{Conquista::Efeito3_Perdido}}},
        {true, 1, 3, {}},
        {false, 3, 1, {}},
        {false, 3, 4, {}},
    };
    for (const auto& c : casos) {
        Placar_Disputa p;
        // A new score per row keeps every kick the first of its shoot-out.
        Iniciar_Chute(p, true);
        EXPECT_EQ(Conferir_Resultado(cp, p, {true, c.usuario, c.efeito, 1, 2, c.resultado}).conquistas, c.esperadas);
    }
}

// The narration follows the score alone: 10 when the home side wins, 11 when the away side does,
// 13 when level. The achievements also need the user's side, casaFora: 1 is home, 2 is away, and 0
// is neither, which counts as not won in the cup row.
TEST(FinalizarDisputa, NarrationCrowdAndAchievementsByKind) {
    Competicoes mundo;
    // A perfect shoot-out is a win with a goal from every kick of the user's side: 5 of 5 at home,
    // or 3 of 3 away in the cup. The friendly won away with 4 of 5 does not earn it. The league
    // draw and the season win earn nothing here.
    struct Caso {
        const char* nome;
        int tipo, casaFora;
        int casa, fora, chutes_casa, chutes_fora;
        bool casa_venceu;
        int narracao;
        Conquistas conquistas;
    } casos[] = {
        {"friendly won at home, perfect",
         0,
         1,
         5,
         4,
         5,
         5,
         true,
         10,
         {{Conquista::Amistosos_Vencidos_1, true},
          {Conquista::Amistosos_Vencidos_2, true},
          {Conquista::Disputa_Perfeita}}},
        {"friendly won away",
         0,
         2,
         2,
         4,
         5,
         5,
         false,
         11,
         {{Conquista::Amistosos_Vencidos_1, true}, {Conquista::Amistosos_Vencidos_2, true}}},
        {"friendly lost", 0, 1, 2, 4, 5, 5, false, 11, {{Conquista::Partidas_Nao_Vencidas, true}}},
        {"cup won away, perfect",
         1,
         2,
         1,
         3,
         4,
         3,
         false,
         11,
         {{Conquista::Partida_Copa_Vencida}, {Conquista::Disputa_Perfeita}}},
        {"cup lost", 1, 2, 3, 1, 3, 4, true, 10, {{Conquista::Partidas_Nao_Vencidas, true}}},
        {"no user side", 0, 0, 3, 1, 3, 4, true, 10, {{Conquista::Partidas_Nao_Vencidas, true}}},
        {"league level", 2, 1, 2, 2, 5, 5, false, 13, {}},
        {"season", 3, 1, 4, 3, 5, 5, true, 10, {}},
    };
    for (const auto& c : casos) {
        partida(c.tipo, 1, c.casaFora, mundo.clubes[0], mundo.clubes[1]);
        const auto cp = Determinar_Competicao();
        Placar_Disputa p;
        // The finished score is written directly, without playing the kicks, so each row can set
        // goals and kicks taken freely.
        p.placarCasa = c.casa, p.placarFora = c.fora, p.contaBatidaCasa = c.chutes_casa,
        p.contaBatidaFora = c.chutes_fora, p.fimJogo = true;
        const auto f = Finalizar_Disputa(cp, p, c.casaFora);
        // False covers a draw too, as in the 2-2 league row, so only the narration number tells a
        // draw from an away win.
        EXPECT_EQ(f.casa_venceu, c.casa_venceu) << c.nome;
        EXPECT_EQ(f.narracao, c.narracao) << c.nome;
        EXPECT_EQ(f.conquistas, c.conquistas) << c.nome;
    }
}
