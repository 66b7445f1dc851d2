// Process-wide containers and their resets, the season finders, the group-game helper
// and kick-record ids.
#include <functional>
#include <gtest/gtest.h>

#include "competicao_fixtures.hpp"
#include "data/competicao/cobrancas.hpp"
#include "data/competicao/jogos_grupo.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"

using namespace competicao_teste;

namespace {

// Builds a T, lets f fill it in place and returns the shared pointer. T comes first so that
// callers name it explicitly while the type of f is deduced.
template <class T>
std::shared_ptr<T> com(auto&& f) {
    auto p = std::make_shared<T>();
    f(*p);
    return p;
}

// marca goes into the league header's clube_id. The season finder compares it with the clube_id of
// the season header, so a league is the user's when the two are equal.
std::shared_ptr<Campeonato_Completo_Temporada> liga(int id, int marca) {
    return com<Campeonato_Completo_Temporada>([&](auto& c) {
        c.campeonato = std::make_shared<data::Campeonato>();
        c.campeonato->campeonato_id = id;
        c.campeonato->clube_id = marca;
    });
}
// A cup carries no club mark; it is tied to the user through the country of the user's club, so
// the country is what the tests vary.
std::shared_ptr<Copa_Completa_Temporada> copa(int id, int pais) {
    return com<Copa_Completa_Temporada>([&](auto& c) {
        c.copa = std::make_shared<data::Copa>();
        c.copa->copa_id = id;
        c.copa->pais_ID = pais;
    });
}
std::shared_ptr<FaseGrupos_Completo_Temporada> continental(int id, int marca) {
    return com<FaseGrupos_Completo_Temporada>([&](auto& c) {
        c.faseGrupos = std::make_shared<data::FaseGrupo>();
        c.faseGrupos->faseGrupos_id = id;
        c.faseGrupos->clube_id = marca;
    });
}
std::shared_ptr<Supercopa_Completa_Temporada> supercopa(int id, int pais) {
    return com<Supercopa_Completa_Temporada>([&](auto& c) {
        c.supercopa = std::make_shared<data::Supercopa>();
        c.supercopa->supercopa_id = id;
        c.supercopa->pais_ID = pais;
    });
}

using TC = Temporada_Completa;

TEST(CompeticaoTemporada, FindersBeforeAndAfterClearAll) {
    // Drops the season header itself, so the finders have to handle a null header and not just a
    // blank one. The competitions set next carry mark 0, which must not pass for a match when
    // there is no user.
    TC::temporada.reset();
    TC::campeonatos = {liga(1, 0)};
    TC::faseGrupos = {continental(1, 0)};
    // No header at all yet: nothing is the user's.
    EXPECT_EQ(TC::Campeonato(), nullptr);
    EXPECT_EQ(TC::Copa(), nullptr);
    EXPECT_EQ(TC::Supercopa(), nullptr);
    // Must put a fresh header in place of the null one and empty the lists, so that the finders
    // without an argument find nothing and don't fail.
    TC::ClearAll();
    ASSERT_NE(TC::temporada, nullptr);
    EXPECT_EQ(TC::temporada->temporada_id, 0);
    EXPECT_EQ(TC::Campeonato(), nullptr);
    EXPECT_EQ(TC::Campeonato(1), nullptr);
    EXPECT_EQ(TC::Copa(), nullptr);
    EXPECT_EQ(TC::Copa(1), nullptr);
    EXPECT_EQ(TC::FaseGrupo(), nullptr);
    EXPECT_EQ(TC::FaseGrupo(1), nullptr);
    EXPECT_EQ(TC::Supercopa(), nullptr);
    EXPECT_EQ(TC::Supercopa(0), nullptr);
    ASSERT_NE(TC::recopa, nullptr);
    // After a reset the recopa container exists, but it has neither a header nor a game.
    EXPECT_EQ(TC::recopa->supercopa, nullptr);
    EXPECT_EQ(TC::recopa->jogo, nullptr);
    ASSERT_NE(TC::trophyRoom, nullptr);
    EXPECT_TRUE(TC::trophyRoom->championships.empty());
}

TEST(CompeticaoTemporada, FindersPrecedenceFirstMatchAndNoneCases) {
    TC::ClearAll();
    TC::temporada->clube_id = 7;
    // Two clubs share id 7 but differ in country, 27 and 99. The first match decides, so the
    // user's country is 27 and the second club must not affect the cup found.
    TC::clubes = {clube(3, 8), clube(7, 27), clube(7, 99)};
    // Leagues 2 and 3 both carry the user's mark 7, and id 2 occurs twice, the second time without
    // a mark. Both kinds of lookup must stop at the first match.
    TC::campeonatos = {liga(1, 0), liga(2, 7), liga(3, 7), liga(2, 0)};
    TC::copas = {copa(1, 8), copa(2, 27), copa(3, 27)};
    // The competition ids 5, 9 and 2 differ from the countries on purpose: Supercopa(27) finds the
    // one with id 9, while Supercopa(9) finds nothing because no entry has country 9.
    TC::supercopas = {supercopa(5, 8), supercopa(9, 27), supercopa(2, 27)};
    // Country 0 here would match Supercopa(0) if the finder also looked at the recopa.
    TC::recopa = supercopa(1, 0);

    EXPECT_EQ(TC::Campeonato(), TC::campeonatos[1]) << "the first league with the user's mark";
    EXPECT_EQ(TC::Campeonato(2), TC::campeonatos[1]);
    EXPECT_EQ(TC::Campeonato(12), nullptr);
    EXPECT_EQ(TC::Copa(), TC::copas[1]) << "the first club with the user's id gives the country";
    EXPECT_EQ(TC::Copa(3), TC::copas[2]);
    EXPECT_EQ(TC::Copa(4), nullptr);
    EXPECT_EQ(TC::Supercopa(), TC::supercopas[1]);
    EXPECT_EQ(TC::Supercopa(27), TC::supercopas[1]) << "by country id, whatever its supercopa_id";
    EXPECT_EQ(TC::Supercopa(9), nullptr);
    EXPECT_EQ(TC::Supercopa(0), nullptr) << "the recopa is never found";

    struct Caso {
        const char* nome;
        int marca1, marca2;
        int esperado;  // faseGrupos_id, 0 for none
        bool lista_vazia;
    } casos[] = {
        {"mark on both: the id-2 competition", 7, 7, 2, false},
        {"mark on id 2 only", 0, 7, 2, false},
        {"mark on id 1 only", 7, 0, 1, false},
        {"mark on neither: the first of the list", 0, 0, 2, false},
        {"empty list", 0, 0, 0, true},
    };
    for (const auto& c : casos) {
        // id 2 listed first, so "first of the list" and "id 1" differ.
        TC::faseGrupos = c.lista_vazia
            ? Lista<FaseGrupos_Completo_Temporada>{}
            : Lista<FaseGrupos_Completo_Temporada>{continental(2, c.marca2), continental(1, c.marca1)};
        // A mark on competition 2 wins over one on competition 1, and without a mark the first
        // entry is taken. An empty list is the one case that yields null.
        auto fg = TC::FaseGrupo();
        if (c.esperado == 0) {
            EXPECT_EQ(fg, nullptr) << c.nome;
        } else {
            // Ends the test on null, because the next line follows the pointer.
            ASSERT_NE(fg, nullptr) << c.nome;
            EXPECT_EQ(fg->faseGrupos->faseGrupos_id, c.esperado) << c.nome;
        }
    }

    // The user's club missing from the season's clubs: no cup, no supercup.
    TC::clubes.erase(TC::clubes.begin() + 1, TC::clubes.end());
    EXPECT_EQ(TC::Copa(), nullptr);
    EXPECT_EQ(TC::Supercopa(), nullptr);
    EXPECT_EQ(TC::Campeonato(), TC::campeonatos[1]) << "the league goes by its mark alone";
    TC::ClearAll();
}

TEST(CompeticaoContainers, ClearAllKeepsListIdentityAndReplacesHeaders) {
    // League mode.
    Campeonato_Completo::campeonato.reset();
    Campeonato_Completo::ClearAll();
    auto& jogos = Campeonato_Completo::jogos;
    Campeonato_Completo::campeonato->nome = "Liga";
    Campeonato_Completo::campeonato->campeonato_id = 4;
    // The second owner keeps the old header alive. ClearAll must install a new header and not
    // blank the existing one, or this copy would lose its name too.
    auto cabecalho_antigo = Campeonato_Completo::campeonato;
    jogos.push_back(jl(1, 1, 1, 2));
    Campeonato_Completo::cobrancas.push_back(chute<Cobranca>(1, 1, 1, 2, 1));
    const auto* endereco = &Campeonato_Completo::jogos;
    Campeonato_Completo::ClearAll();
    EXPECT_EQ(&Campeonato_Completo::jogos, endereco);
    EXPECT_TRUE(jogos.empty());
    EXPECT_TRUE(Campeonato_Completo::cobrancas.empty());
    EXPECT_EQ(Campeonato_Completo::campeonato->campeonato_id, 0);
    EXPECT_EQ(cabecalho_antigo->nome, "Liga") << "a holder of the old header still sees it";

    // Group stage: the groups themselves are untouched.
    auto grupo = std::make_shared<Grupo_Completo>();
    grupo->jogos.push_back(jl(1, 1, 1, 2));
    FaseGrupos_Completo::ClearAll();
    // The group is held here as well as in the mode's list. Clearing the mode drops its pointer,
    // and the group's game must still be there afterwards; emptying the group takes its own
    // ClearAll, called below.
    FaseGrupos_Completo::grupos.push_back(grupo);
    FaseGrupos_Completo::ClearAll();
    EXPECT_TRUE(FaseGrupos_Completo::grupos.empty());
    EXPECT_EQ(grupo->jogos.size(), 1u);
    EXPECT_EQ(FaseGrupos_Completo::faseGrupos->faseGrupos_id, 0);
    grupo->ClearAll();
    EXPECT_TRUE(grupo->jogos.empty());
    ASSERT_NE(grupo->grupo, nullptr);

    // Season: emptied lists stay the same lists; the old recopa and trophy room are kept
    // by whoever holds them.
    TC::ClearAll();
    // A reference taken before the reset. It sees the emptied list afterwards because ClearAll
    // clears the list in place.
    auto& ligas = TC::campeonatos;
    auto l = liga(1, 0);
    l->jogos.push_back(jl(1, 1, 1, 2));
    TC::campeonatos.push_back(l);
    TC::datas.push_back(std::make_shared<Datas_Temporada>());
    // The pointers to the recopa and the trophy room are kept across the reset. ClearAll swaps in
    // new objects, so what was added to the old ones is still there for whoever holds them.
    auto recopa = TC::recopa;
    recopa->clubes.push_back(clube(1));
    auto trofeus = TC::trophyRoom;
    trofeus->cups.push_back(std::make_shared<data::Cup>());
    TC::ClearAll();
    EXPECT_TRUE(ligas.empty());
    EXPECT_TRUE(TC::datas.empty());
    EXPECT_EQ(l->jogos.size(), 1u) << "a competition the list held is not emptied";
    EXPECT_NE(TC::recopa, recopa);
    EXPECT_EQ(recopa->clubes.size(), 1u);
    EXPECT_NE(TC::trophyRoom, trofeus);
    EXPECT_EQ(trofeus->cups.size(), 1u);

    // Season containers: no header after ClearAll, lists in place.
    auto s = supercopa(1, 0);
    s->jogo = jc(1, 1, 1, 2);
    s->cobrancas.push_back(chute<Cobranca_Supercopa>(1, 1, 1, 2, 1));
    auto& cobrancas = s->cobrancas;
    // The season containers differ from the modes: their header becomes null instead of a fresh
    // blank one, so it has to be set again before use.
    s->ClearAll();
    EXPECT_EQ(s->supercopa, nullptr);
    EXPECT_EQ(s->jogo, nullptr);
    EXPECT_TRUE(cobrancas.empty());
    l->ClearAll();
    EXPECT_EQ(l->campeonato, nullptr);
    EXPECT_TRUE(l->jogos.empty());
}

TEST(CompeticaoCobrancas, NewIdIsOneMoreThanTheLargestAfterAReplayRemovedKicks) {
    Lista<Cobranca_Camp> k;
    for (int i = 0; i < 3; ++i) {
        Cobranca_Camp c;
        // Kicks 1 and 2 belong to game 1 and kick 3 to game 2, so removing game 1 leaves a single
        // kick whose id is larger than the list's size.
        c.jogo_id = i < 2 ? 1 : 2;
        Adicionar_Cobranca(k, c);
    }
    EXPECT_EQ(k[0]->cobranca_id, 1);
    EXPECT_EQ(k[2]->cobranca_id, 3);
    Remover_Cobrancas_Jogo(k, 1);  // the replay of game 1 drops its kicks
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0]->cobranca_id, 3) << "the others keep their ids";
    Cobranca_Camp novo;
    novo.jogo_id = 1;
    auto r = Adicionar_Cobranca(k, novo);
    EXPECT_EQ(r->cobranca_id, 4) << "count + 1 would have given 2, then a clash";
    // The returned pointer is the record stored at the end of the list, so a caller that changes
    // it changes the list's kick.
    EXPECT_EQ(k.back(), r);
}

// The appender remembers each list's largest id; whatever the game does to a list since
// (appends at its end, a replay, a refill, emptying it), a new kick's id is still larger
// than every id in it.
TEST(CompeticaoCobrancas, IdsStayUniqueWhateverChangedTheListBetweenAppends) {
    // Makes a kick with a chosen id without going through the appender, as happens when other code
    // fills the list directly.
    auto com_id = [](int id, int jogo) {
        auto c = std::make_shared<Cobranca_Camp>();
        c->cobranca_id = id;
        c->jogo_id = jogo;
        return c;
    };
    const struct {
        const char* nome;
        std::function<void(Lista<Cobranca_Camp>&)> mudar;
    } casos[] = {
        {"appended by hand", [&](auto& k) { k.push_back(com_id(90, 3)); }},
        {"refilled with as many, larger ids",
         [&](auto& k) {
             // Keeps the size at 4 but replaces ids 1 to 4 with 200 to 203. A remembered largest
             // id that was checked against the list's size alone would look current and hand out
             // 5.
             const size_t n = k.size();
             k.clear();
             for (size_t i = 0; i < n; ++i) k.push_back(com_id(200 + int(i), 1));
         }},
        {"a game replayed", [](auto& k) { Remover_Cobrancas_Jogo(k, 2); }},
        {"emptied", [](auto& k) { k.clear(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Lista<Cobranca_Camp> k;
        Cobranca_Camp modelo;
        modelo.jogo_id = 2;
        // Four default kicks give ids 1 to 4 and let the appender remember a largest id before the
        // list is changed behind its back.
        Adicionar_Cobrancas(k, modelo, std::vector<Chute_Registrado>(4));
        c.mudar(k);
        // Stays 0 for an emptied list, where a new id just has to be positive.
        int maior = 0;
        for (const auto& r : k) maior = std::max(maior, r->cobranca_id);
        const auto r = Adicionar_Cobranca(k, modelo);
        EXPECT_GT(r->cobranca_id, maior);
        const auto mais = Adicionar_Cobrancas(k, modelo, std::vector<Chute_Registrado>(3));
        // A batch continues straight after the single kick: three kicks after id r get r + 1 to r
        // + 3, with no gaps.
        EXPECT_EQ(mais.front()->cobranca_id, r->cobranca_id + 1);
        EXPECT_EQ(mais.back()->cobranca_id, r->cobranca_id + 3);
    }
}

// A group game of round `rodada` in group `grupo`.
Jogo_Campeonato jg(int jogo_id, int rodada, int grupo, int mandt, int vist) {
    Jogo_Campeonato g = *jl(jogo_id, rodada, mandt, vist);
    g.campeonato_id = grupo;
    return g;
}

// A small group stage: two groups of two clubs, the tournament's copies and a final.
struct Torneio {
    FaseGrupos_Completo_Temporada fg;
    Torneio() {
        fg.faseGrupos = std::make_shared<data::FaseGrupo>();
        fg.faseGrupos->faseGrupos_id = 2;
        for (int g = 1; g <= 2; ++g) {
            auto grupo = std::make_shared<Grupo_Completo>();
            grupo->grupo = std::make_shared<data::Grupo>();
            grupo->grupo->grupo_id = g;
            grupo->rodadas = periodos<RodadaGrupo>({1, 2});
            fg.grupos.push_back(grupo);
        }
        fg.fases = periodos<Fase>({1, 2});
    }
};

TEST(CompeticaoJogosGrupo, BothCopiesOfAGroupGameAreWrittenTogether) {
    Torneio t;
    // The helper works on t.fg itself and not on a copy, so the checks below read the results from
    // there, and t has to outlive j.
    Jogos_Grupo j(t.fg);
    EXPECT_TRUE(j.Criar(jg(1, 1, 1, 1, 2)));
    Jogo_Campeonato g2 = jg(2, 2, 1, 2, 1);
    g2.horario = 1;
    EXPECT_TRUE(j.Criar(g2));
    EXPECT_TRUE(j.Criar(jg(3, 1, 2, 3, 4)));
    EXPECT_FALSE(j.Criar(jg(4, 1, 9, 3, 4))) << "no group 9";
    t.fg.jogos.push_back(jc(5, 2, 1, 3));  // the final

    // Three group games and the final make four. The game refused for group 9 must not have left a
    // copy in the tournament's list.
    ASSERT_EQ(t.fg.jogos.size(), 4u);
    ASSERT_EQ(t.fg.grupos[0]->jogos.size(), 2u);
    // The tournament's copy is in phase 1 although the group game is in round 2: phase and round
    // are separate counts. Its copa_id is the tournament's id, not the group's.
    EXPECT_EQ(t.fg.jogos[1]->fase_id, 1);
    EXPECT_EQ(t.fg.jogos[1]->copa_id, 2);
    EXPECT_EQ(t.fg.jogos[1]->horario, 1);
    EXPECT_EQ(t.fg.jogos[2]->mandt_id, 3);

    // Game 2 sits at index 1 in both lists, and one call has to change both copies, or the
    // standings and the tournament would disagree.
    EXPECT_TRUE(j.Escrever_Resultado(2, 4, 3, Vencedor_Jogo::mandante));
    EXPECT_EQ(t.fg.jogos[1]->placar_mandt, 4);
    EXPECT_EQ(t.fg.jogos[1]->vencedor, Vencedor_Jogo::mandante);
    EXPECT_EQ(t.fg.grupos[0]->jogos[1]->placar_visit, 3);
    EXPECT_EQ(t.fg.grupos[0]->jogos[1]->vencedor, Vencedor_Jogo::mandante);
    EXPECT_EQ(t.fg.grupos[0]->jogos[0]->vencedor, 0) << "only the game named";
    // The final has no group copy, and the write still succeeds with the tournament's list alone.
    // An id found nowhere gives false.
    EXPECT_TRUE(j.Escrever_Resultado(5, 1, 0, Vencedor_Jogo::mandante));
    EXPECT_EQ(t.fg.jogos[3]->vencedor, Vencedor_Jogo::mandante);
    EXPECT_FALSE(j.Escrever_Resultado(77, 1, 0, 1));
}

TEST(CompeticaoJogosGrupo, AGroupKickIsOneRecordInBothListsWithTheGroupsRound) {
    Torneio t;
    Jogos_Grupo j(t.fg);
    const Jogo_Campeonato a = jg(1, 1, 1, 1, 2), b = jg(2, 2, 1, 2, 1);
    j.Criar(a);
    j.Criar(b);
    t.fg.jogos.push_back(jc(3, 2, 1, 3));
    j.Escrever_Resultado(1, 1, 0, Vencedor_Jogo::mandante);  // round 1 done: the group is in round 2

    auto k = j.Adicionar_Cobranca(2, batedor(2), goleiro(1), Resultado_Cobranca::gol);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->cobranca_id, 1);
    EXPECT_EQ(k->faseGrupo_id, 2);
    EXPECT_EQ(k->fase_id, 1);
    EXPECT_EQ(k->grupo_id, 1);
    EXPECT_EQ(k->rodada_id, 2);
    ASSERT_EQ(t.fg.grupos[0]->cobrancas.size(), 1u);
    // Both lists hold the same object, so a later change to the kick shows in the tournament and
    // in the group.
    EXPECT_EQ(t.fg.grupos[0]->cobrancas[0], k);
    EXPECT_EQ(t.fg.cobrancas[0], k);

    // Game 3 is the knockout game, so group and round stay 0. Its id is 2 because numbering
    // follows the tournament's list, which already holds the group kick.
    auto ko = j.Adicionar_Cobranca(3, batedor(1), goleiro(3), Resultado_Cobranca::defesa);
    ASSERT_NE(ko, nullptr);
    EXPECT_EQ(ko->cobranca_id, 2);
    EXPECT_EQ(ko->grupo_id, 0);
    EXPECT_EQ(ko->rodada_id, 0);
    EXPECT_EQ(t.fg.cobrancas.size(), 2u);
    EXPECT_EQ(t.fg.grupos[0]->cobrancas.size(), 1u) << "knockout kicks stay in the tournament's list";
    EXPECT_EQ(j.Adicionar_Cobranca(9, 1, 1, 1), nullptr);

    // Removes the kick from both lists. The knockout kick keeps id 2, so the next kick gets 2 + 1
    // = 3 although the list has one entry.
    j.Remover_Cobrancas(2);
    EXPECT_TRUE(t.fg.grupos[0]->cobrancas.empty());
    ASSERT_EQ(t.fg.cobrancas.size(), 1u);
    EXPECT_EQ(j.Adicionar_Cobranca(2, batedor(2), goleiro(1), 1)->cobranca_id, 3);

    // The group-stage mode's own container goes through the same helper.
    FaseGrupos_Completo::ClearAll();
    FaseGrupos_Completo::faseGrupos->faseGrupos_id = 1;
    // Copies the pointers, so the mode works on the same groups as t.fg. Game 1 can find its group
    // there, while the mode's own list of tournament games starts empty.
    FaseGrupos_Completo::grupos = t.fg.grupos;
    auto modo = Jogos_Grupo::Modo();
    EXPECT_TRUE(modo.Criar(a));
    EXPECT_EQ(FaseGrupos_Completo::jogos.size(), 1u);
    EXPECT_EQ(FaseGrupos_Completo::jogos[0]->copa_id, 1);
    FaseGrupos_Completo::ClearAll();
}

}  // namespace
