// One simulated game of every kind of competition: where its kicks and its result go.
#include "hubs/simulacao/jogos_simulados.hpp"

#include <functional>
#include <gtest/gtest.h>

#include "clubes_simulacao.hpp"
#include "data/competicao/jogos_grupo.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "engine/log.hpp"

namespace {

using namespace simulacao_teste;

// The mode's containers and the season's are static, so kicks, games and clubs left by one
// simulated game would be met by the next. Run it before filling a fixture, not between a
// simulation and its checks: it would drop objects that a Visto still points to.
void limpar() {
    Copa_Completa::ClearAll();
    Campeonato_Completo::ClearAll();
    FaseGrupos_Completo::ClearAll();
    FaseGrupos_Completo::grupos.clear();
    Temporada_Completa::ClearAll();
}

Lista<Clube_Copa> dois_clubes() { return {clube(1), clube(2)}; }

// Kicks already in a list, with a gap where a replayed match removed some: the next id is 6.
template <class Cob>
void chutes_antigos(Lista<Cob>& l) {
    // The gap tells two ways of numbering apart: counting the records would give 3 as the next id,
    // while going on from the largest gives 6. Exactly two records are added, and novos() relies
    // on that number.
    for (int id : {1, 5}) {
        auto k = std::make_shared<Cob>();
        k->cobranca_id = id;
        // No fixture here has a game 50, so these kicks belong to none of the games being
        // simulated.
        k->jogo_id = 50;
        l.push_back(k);
    }
}

template <class Jogo>
std::shared_ptr<Jogo> jogo(int id, int periodo) {
    auto j = std::make_shared<Jogo>();
    j->jogo_id = id;
    // The period goes to whichever field the game type has: a round where rodada_id exists,
    // otherwise a phase. The same call thus builds league and cup games.
    if constexpr (requires { j->rodada_id; }) j->rodada_id = periodo;
    else j->fase_id = periodo;
    // These ids match the pair from dois_clubes(), so both sides can be found. The winner is left
    // unset, which keeps the game open for simulation.
    j->mandt_id = 1;
    j->vist_id = 2;
    return j;
}

// What every kind is checked on, read back from its container after one call.
struct Kick {
    int id, jogo_id, atacante, resultado;
    // An id that the record type doesn't have stays 0, and the table of cases expects 0 there.
    int competicao = 0, fase = 0, grupo = 0, rodada = 0;  // the record kind's own ids
};
// The game pointers are raw, so their owner must outlive the checks. Mode, group-stage and
// supercup games stay in static containers until the next limpar(); the season's league and cup
// are in no such container and need dono.
struct Visto {
    hubs::Simulado r;
    std::vector<const Jogo_Copa*> copias_copa;
    std::vector<const Jogo_Campeonato*> copias_camp;
    std::vector<Kick> chutes;    // the list the ids are counted on, from the new ones
    size_t chutes_no_grupo = 0;  // a group game's kicks in its group's own list
    bool mata_mata = false;
    std::shared_ptr<const void> dono;  // keeps a container made here alive with the copies above
};

template <class Cob>
std::vector<Kick> novos(const Lista<Cob>& l) {
    std::vector<Kick> v;
    // Starts at 2 to pass over the two records from chutes_antigos(). This holds only if that
    // helper filled the list first and the simulation appends its kicks at the end.
    for (size_t i = 2; i < l.size(); ++i) {
        const Cob& k = *l[i];
        Kick c{k.cobranca_id, k.jogo_id, k.atacante_id, k.resultado};
        // Each test compiles only for record types that have the field, so one template reads
        // every kind of kick.
        if constexpr (requires { k.copa_id; }) c.competicao = k.copa_id;
        if constexpr (requires { k.campeonato_id; }) c.competicao = k.campeonato_id;
        if constexpr (requires { k.supercopa_id; }) c.competicao = k.supercopa_id;
        // The whole Kick is rebuilt by position here, so the values must follow the order in which
        // its fields are declared.
        if constexpr (requires { k.faseGrupo_id; })
            c = {k.cobranca_id,  k.jogo_id, k.atacante_id, k.resultado,
                 k.faseGrupo_id, k.fase_id, k.grupo_id,    k.rodada_id};
        v.push_back(c);
    }
    return v;
}

// A one-group tournament (group 3) with game 7 of round 2 and knockout game 100 (phase 2).
template <class FG>
void torneio(FG&& fg, int id) {
    fg.faseGrupos = std::make_shared<FaseGrupo>();
    fg.faseGrupos->faseGrupos_id = id;
    auto g = std::make_shared<Grupo_Completo>();
    g->grupo = std::make_shared<Grupo>();
    g->grupo->grupo_id = 3;
    g->clubes = dois_clubes();
    fg.grupos.push_back(g);
    fg.clubes = g->clubes;
    Jogos_Grupo jg(fg.faseGrupos, fg.grupos, fg.jogos, fg.cobrancas);
    auto jc = jogo<Jogo_Campeonato>(7, 2);
    // The same number as the grupo_id set above, which ties the game to that group before Criar
    // files it.
    jc->campeonato_id = 3;
    jg.Criar(*jc);
    // The knockout game goes straight into the tournament's list, without Criar, so no group holds
    // a copy of it.
    fg.jogos.push_back(jogo<Jogo_Copa>(100, 2));
    // The old kicks go into the tournament's list alone. The group's own list starts empty, so its
    // size after a simulation is the number of new kicks: all of them for game 7, none for game
    // 100.
    chutes_antigos(fg.cobrancas);
}

// The mode's group-stage container seen as a season tournament's fields.
struct FG_Modo {
    // The members are references bound to the static fields, so what torneio() writes through this
    // object lands in the mode's container and stays there when the object goes out of scope.
    std::shared_ptr<FaseGrupo>& faseGrupos = FaseGrupos_Completo::faseGrupos;
    Lista<Grupo_Completo>& grupos = FaseGrupos_Completo::grupos;
    Lista<Jogo_Copa>& jogos = FaseGrupos_Completo::jogos;
    Lista<Cobranca_FaseGrupo>& cobrancas = FaseGrupos_Completo::cobrancas;
    Lista<Clube_Copa>& clubes = FaseGrupos_Completo::clubes;
};

template <class FG>
Visto ver_torneio(FG& fg, int jogo_id, hubs::Simulado r) {
    Visto v;
    v.r = r;
    // A group game may be held both in the tournament's list and in its group's. Both are searched
    // by id so that each copy found can be compared with the returned result.
    for (const auto& j : fg.jogos)
        if (j->jogo_id == jogo_id) v.copias_copa.push_back(j.get());
    for (const auto& j : fg.grupos[0]->jogos)
        if (j->jogo_id == jogo_id) v.copias_camp.push_back(j.get());
    v.chutes = novos(fg.cobrancas);
    v.chutes_no_grupo = fg.grupos[0]->cobrancas.size();
    v.mata_mata = jogo_id >= 97;
    return v;
}

struct Caso {
    const char* nome;
    std::function<Visto()> jogar;
    int competicao, fase, grupo, rodada;  // expected on every new kick record
};

Visto copa_modo() {
    Copa_Completa::copa->pais_ID = 5;
    Copa_Completa::clubes = dois_clubes();
    // Builds a bracket of seven games: 1 to 4 in phase 1, 5 and 6 in phase 2, and 7 in phase 3.
    for (int id = 1; id <= 7; ++id) Copa_Completa::jogos.push_back(jogo<Jogo_Copa>(id, id <= 4 ? 1 : id <= 6 ? 2 : 3));
    chutes_antigos(Copa_Completa::cobrancas);
    Visto v;
    v.r = hubs::Simular_Copa_Modo(*Copa_Completa::jogos[2]);
    v.copias_copa = {Copa_Completa::jogos[2].get()};
    v.chutes = novos(Copa_Completa::cobrancas);
    v.mata_mata = true;
    // Game 3 sends its winner to the home place of game 6.
    const int w = v.r->vencedor == 1 ? 1 : 2;
    // The winner is stored as a side, not a club id: side 1 is club 1 here, and otherwise club 2
    // goes through.
    EXPECT_EQ(Copa_Completa::jogos[5]->mandt_id, w);
    return v;
}

Visto campeonato_modo() {
    Campeonato_Completo::clubes = dois_clubes();
    Campeonato_Completo::jogos.push_back(jogo<Jogo_Campeonato>(1, 1));
    chutes_antigos(Campeonato_Completo::cobrancas);
    Visto v;
    v.r = hubs::Simular_Campeonato_Modo(*Campeonato_Completo::jogos[0]);
    v.copias_camp = {Campeonato_Completo::jogos[0].get()};
    v.chutes = novos(Campeonato_Completo::cobrancas);
    return v;
}

Visto fg_modo(int jogo_id) {
    FG_Modo fg;
    torneio(fg, 1);
    // The simulation runs while the arguments are evaluated, so the lists are already updated when
    // ver_torneio() reads them.
    return ver_torneio(fg, jogo_id, hubs::Simular_FaseGrupos_Modo(jogo_id));
}

Visto fg_temporada(int jogo_id) {
    auto fg = std::make_shared<FaseGrupos_Completo_Temporada>();
    torneio(*fg, 2);
    // The season's list shares ownership, which keeps the tournament alive after the local pointer
    // is gone.
    Temporada_Completa::faseGrupos.push_back(fg);
    return ver_torneio(*fg, jogo_id, hubs::Simular_Jogo(fg, jogo_id));
}

Visto campeonato_temporada() {
    auto c = std::make_shared<Campeonato_Completo_Temporada>();
    c->campeonato = std::make_shared<Campeonato>();
    c->campeonato->campeonato_id = 8;
    c->clubes = dois_clubes();
    c->jogos.push_back(jogo<Jogo_Campeonato>(1, 1));
    chutes_antigos(c->cobrancas);
    Visto v;
    v.r = hubs::Simular_Jogo(c, *c->jogos[0]);
    v.copias_camp = {c->jogos[0].get()};
    v.chutes = novos(c->cobrancas);
    v.dono = c;
    return v;
}

Visto copa_temporada() {
    auto c = std::make_shared<Copa_Completa_Temporada>();
    c->copa = std::make_shared<Copa>();
    c->copa->copa_id = 4;
    c->copa->pais_ID = 8;
    c->clubes = dois_clubes();
    // Fifteen games in four phases of 8, 4, 2 and 1; game 13 is at index 12 and the final at index
    // 14.
    for (int id = 1; id <= 15; ++id)
        c->jogos.push_back(jogo<Jogo_Copa>(id, id <= 8 ? 1 : id <= 12 ? 2 : id <= 14 ? 3 : 4));
    chutes_antigos(c->cobrancas);
    Visto v;
    v.r = hubs::Simular_Jogo(c, *c->jogos[12]);  // game 13 feeds the home place of the final
    EXPECT_EQ(c->jogos[14]->mandt_id, v.r->vencedor == 1 ? 1 : 2);
    v.copias_copa = {c->jogos[12].get()};
    v.chutes = novos(c->cobrancas);
    v.mata_mata = true;
    v.dono = c;
    return v;
}

Visto supercopa(bool recopa) {
    auto s = std::make_shared<Supercopa_Completa_Temporada>();
    s->supercopa = std::make_shared<Supercopa>();
    s->supercopa->supercopa_id = recopa ? 1 : 6;
    s->clubes = dois_clubes();
    s->jogo = jogo<Jogo_Copa>(1, 1);
    chutes_antigos(s->cobrancas);
    // The season has a single recopa but a list of supercopas, so the flag decides both where the
    // fixture is stored and what the simulation is told.
    if (recopa) Temporada_Completa::recopa = s;
    else Temporada_Completa::supercopas.push_back(s);
    Visto v;
    v.r = hubs::Simular_Jogo(s, recopa);
    v.copias_copa = {s->jogo.get()};
    v.chutes = novos(s->cobrancas);
    v.mata_mata = true;
    return v;
}

const Caso casos[] = {
    {"copa_do_modo", copa_modo, 0, 0, 0, 0},
    {"campeonato_do_modo", campeonato_modo, 0, 0, 0, 0},
    {"jogo_de_grupo_do_modo", [] { return fg_modo(7); }, 1, 1, 3, 2},
    {"mata_mata_do_modo", [] { return fg_modo(100); }, 1, 2, 0, 0},
    {"campeonato_da_temporada", campeonato_temporada, 8, 0, 0, 0},
    {"copa_da_temporada", copa_temporada, 4, 0, 0, 0},
    {"jogo_de_grupo_continental", [] { return fg_temporada(7); }, 2, 1, 3, 2},
    {"mata_mata_continental", [] { return fg_temporada(100); }, 2, 2, 0, 0},
    {"supercopa", [] { return supercopa(false); }, 6, 0, 0, 0},
    {"recopa", [] { return supercopa(true); }, 1, 0, 0, 0},
};

TEST(Jogos_Simulados, Cada_Tipo_Grava_Onde_Deve) {
    // Seeded once for the whole table, which makes a run repeatable. The cases share one random
    // sequence, so adding or moving one changes the games drawn after it.
    engine::random().seed_with(4);
    for (const Caso& c : casos) {
        for (int vez = 0; vez < 30; ++vez) {  // enough shoot-outs to meet both ends of each rule
            limpar();
            const Visto v = c.jogar();
            ASSERT_TRUE(v.r) << c.nome;
            const auto& r = *v.r;
            int gols[3] = {0, 0, 0};
            int id = 6;
            ASSERT_EQ(int(v.chutes.size()), r.chutes) << c.nome;
            for (const Kick& k : v.chutes) {
                EXPECT_EQ(k.id, id++) << c.nome << ": ids go on from the largest";
                EXPECT_EQ(k.jogo_id, v.copias_copa.empty() ? v.copias_camp[0]->jogo_id : v.copias_copa[0]->jogo_id);
                EXPECT_EQ(k.competicao, c.competicao) << c.nome;
                EXPECT_EQ(k.fase, c.fase) << c.nome;
                EXPECT_EQ(k.grupo, c.grupo) << c.nome;
                EXPECT_EQ(k.rodada, c.rodada) << c.nome;
                // The hundreds of the player's id give the side: 203 / 100 is 2, a kick by the
                // away club. Ids must stay below 300 to fit the array, and only a resultado of 1
                // counts as a goal.
                gols[k.atacante / 100] += k.resultado == 1;
            }
            EXPECT_EQ(gols[1], r.placar_mandt) << c.nome;
            EXPECT_EQ(gols[2], r.placar_visit) << c.nome;
            if (v.mata_mata) EXPECT_NE(r.placar_mandt, r.placar_visit) << c.nome;
            else EXPECT_LE(r.chutes, 10) << c.nome;
            // Only group games expect a group id. A phase without a group marks a knockout game of
            // a group tournament, and the remaining cases have neither.
            if (c.grupo != 0) {
                EXPECT_EQ(v.chutes_no_grupo, v.chutes.size()) << c.nome << ": the group's list holds its kicks";
                // The comparison loops below pass silently on an empty list, so the group's copy
                // has to be shown to exist first.
                ASSERT_EQ(v.copias_camp.size(), 1u) << c.nome;
            } else if (c.fase != 0) {
                EXPECT_EQ(v.chutes_no_grupo, 0u) << c.nome << ": a knockout kick stays out of the groups";
            }
            for (const auto* j : v.copias_copa) {
                EXPECT_EQ(j->placar_mandt, r.placar_mandt) << c.nome;
                EXPECT_EQ(j->placar_visit, r.placar_visit) << c.nome;
                EXPECT_EQ(j->vencedor, r.vencedor) << c.nome;
            }
            for (const auto* j : v.copias_camp) {
                EXPECT_EQ(j->placar_mandt, r.placar_mandt) << c.nome;
                EXPECT_EQ(j->placar_visit, r.placar_visit) << c.nome;
                EXPECT_EQ(j->vencedor, r.vencedor) << c.nome;
            }
        }
    }
    limpar();
}

TEST(Jogos_Simulados, So_Jogos_Abertos_Sao_Jogados) {
    limpar();
    Campeonato_Completo::clubes = dois_clubes();
    auto decidido = jogo<Jogo_Campeonato>(1, 1);
    decidido->placar_mandt = 0, decidido->placar_visit = 3, decidido->vencedor = 2;  // a walkover stands
    Campeonato_Completo::jogos.push_back(decidido);
    // A winner already set makes the game closed: the call returns an empty result and leaves both
    // the score and the kick list untouched.
    EXPECT_FALSE(hubs::Simular_Campeonato_Modo(*decidido));
    EXPECT_EQ(decidido->placar_visit, 3);
    EXPECT_TRUE(Campeonato_Completo::cobrancas.empty());

    auto s = std::make_shared<Supercopa_Completa_Temporada>();
    s->jogo = jogo<Jogo_Copa>(1, 1);
    // An id of 0 marks a place not filled yet. The refusal can't depend on the competition record
    // or the club list, since this fixture sets neither.
    s->jogo->vist_id = 0;  // the cup final has not been played
    // Must exist before the call, so that the message is logged while the capture is active.
    engine::log::Capture log;
    EXPECT_FALSE(hubs::Simular_Jogo(s, false));
    EXPECT_EQ(s->jogo->vencedor, 0);
    EXPECT_TRUE(s->cobrancas.empty());
    EXPECT_TRUE(log.contains("still misses a club"));
    limpar();
}

TEST(Jogos_Simulados, Clube_Fora_Da_Lista_Nao_Trava) {
    limpar();
    // Club 2 is still named as the visitor but can't be found. The game is played all the same:
    // the missing side ends with 0 goals and the log names the club.
    Campeonato_Completo::clubes = {clube(1)};
    Campeonato_Completo::jogos.push_back(jogo<Jogo_Campeonato>(1, 1));
    engine::log::Capture log;
    const auto r = hubs::Simular_Campeonato_Modo(*Campeonato_Completo::jogos[0]);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->placar_visit, 0);
    EXPECT_TRUE(log.contains("club 2 is not among the league's clubs"));
    limpar();
}

}  // namespace
