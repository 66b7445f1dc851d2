// Where each mode finds the user's club and stores a confirmed line-up, and the
// match's line-ups built from the screen and the opponent's stored line-up.
#include "preparation/politica_escalacao.hpp"

#include <gtest/gtest.h>

#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "data/dados_jogo.hpp"
#include "engine/log.hpp"
#include "fixtures_preparacao.hpp"
#include "preparation/escalacao_modelo.hpp"

using namespace preparation;
using prep_teste::clube;
using prep_teste::formacoes;

namespace {
// Swaps starter slot 10 with reserve 0 (the flag in Clicar picks the reserves) and ends in
// formation 2. For clube(7) that puts 712 in the place of 711. The result is returned by value, so
// the club keeps its old line-up until guardar is called.
data::Escalacao editada(const std::shared_ptr<data::Clube_Copa>& c) {
    Modelo_Escalacao m(c, formacoes());
    m.Clicar({false, 10});
    m.Clicar({true, 0});
    m.Substituicao();
    m.ChangeFormacao(1);
    return m.NovaEscalacao();
}
}  // namespace

TEST(PoliticaEscalacao, LeagueAndCupStoreANewRecordOnTheUsersClub) {
    data::Campeonato_Completo::ClearAll();
    data::Copa_Completa::ClearAll();
    auto u = clube(7), o = clube(8);
    // The user's club is second here and first in the cup list below, so it has to be found by
    // clube_id and not by position.
    data::Campeonato_Completo::clubes = {o, u};
    data::Campeonato_Completo::campeonato->clube_id = 7;
    data::Copa_Completa::clubes = {u, o};
    data::Copa_Completa::copa->clube_id = 7;
    for (auto* p : {&Politica_Campeonato(), &Politica_Copa()}) {
        // Both policies work on the same club object, so each pass starts from a fresh formation 1
        // record; otherwise the second would begin with the first one's edit.
        u->escalacao = clube(7)->escalacao;
        auto antigo = u->escalacao;
        // The pointer shows whether the record was replaced, the copy by value whether the old one
        // was written to. Both are needed, since an in-place edit would also change what antigo
        // points at.
        auto antigoCopia = *antigo;
        ASSERT_EQ(p->clube_usuario(), u) << p->cena;
        EXPECT_EQ(p->clube_competicao(8), o);
        p->guardar(u, editada(u));
        EXPECT_NE(u->escalacao, antigo) << p->cena;
        EXPECT_EQ(u->escalacao->formacao_id, 2);
        EXPECT_EQ(u->escalacao->titulares[10], 712);
        EXPECT_EQ(antigo->titulares, antigoCopia.titulares);  // the old record itself untouched
        EXPECT_EQ(o->escalacao->formacao_id, 1);
    }
    data::Campeonato_Completo::ClearAll();
    data::Copa_Completa::ClearAll();
}

TEST(PoliticaEscalacao, GroupStageStoresOneRecordInTheClubListAndTheUsersGroup) {
    data::FaseGrupos_Completo::ClearAll();
    auto u = clube(7);
    // The copy is a separate club object but shares the escalacao pointer. After guardar the two
    // pointers match only if both clubs were given the same new record.
    auto copiaNoGrupo = std::make_shared<data::Clube_Copa>(*u);  // two records of one club
    data::FaseGrupos_Completo::clubes = {u};
    data::FaseGrupos_Completo::faseGrupos->clube_id = 7;
    auto outro = std::make_shared<data::Grupo_Completo>();
    outro->grupo = std::make_shared<data::Grupo>();
    auto meu = std::make_shared<data::Grupo_Completo>();
    meu->grupo = std::make_shared<data::Grupo>();
    meu->grupo->clube_id = 7;
    meu->clubes = {clube(9), copiaNoGrupo};
    // The user's group comes second, so taking the first group would miss it.
    data::FaseGrupos_Completo::grupos = {outro, meu};
    Politica_FG().guardar(Politica_FG().clube_usuario(), editada(u));
    EXPECT_EQ(u->escalacao, copiaNoGrupo->escalacao);
    EXPECT_EQ(u->escalacao->formacao_id, 2);
    data::FaseGrupos_Completo::ClearAll();
    data::FaseGrupos_Completo::grupos.clear();
}

// Each list gets its own copy of the club, all sharing registro at the start. A list that guardar
// skips therefore still points at registro, which is how the checks tell stored from untouched.
TEST(PoliticaEscalacao, SeasonStoresInEveryListThatHoldsTheUsersClub) {
    using T = data::Temporada_Completa;
    T::ClearAll();
    T::temporada->clube_id = 7;
    auto u = clube(7);
    u->pais_id = 3;
    auto registro = u->escalacao;  // the season's stored record of the club
    const int idRegistro = registro->escalacao_id;
    T::escalacoes = {registro};
    T::clubes = {clube(5), u};
    auto liga = std::make_shared<data::Liga>();
    liga->liga = 40;
    auto naLiga = std::make_shared<data::Clube_Copa>(*u);
    liga->clubes = {naLiga};
    T::ligas = {liga};
    auto camp = std::make_shared<data::Campeonato_Completo_Temporada>();
    camp->campeonato = std::make_shared<data::Campeonato>();
    // Same number as liga->liga above; the cup further down carries the club's country, 3, in the
    // same way.
    camp->campeonato->campeonato_id = 40;
    camp->campeonato->clube_id = 7;
    auto noCamp = std::make_shared<data::Clube_Copa>(*u);
    camp->clubes = {noCamp};
    T::campeonatos = {camp};
    auto copa = std::make_shared<data::Copa_Completa_Temporada>();
    copa->copa = std::make_shared<data::Copa>();
    copa->copa->pais_ID = 3;
    auto naCopa = std::make_shared<data::Clube_Copa>(*u);
    copa->clubes = {naCopa};
    T::copas = {copa};
    // A continental competition that does not name the user's club: left alone.
    auto fg = std::make_shared<data::FaseGrupos_Completo_Temporada>();
    fg->faseGrupos = std::make_shared<data::FaseGrupo>();
    fg->faseGrupos->faseGrupos_id = 1;
    auto noFg = std::make_shared<data::Clube_Copa>(*u);
    fg->clubes = {noFg};
    T::faseGrupos = {fg};
    // The recopa names the user's club.
    T::recopa->supercopa = std::make_shared<data::Supercopa>();
    T::recopa->supercopa->clube_id = 7;
    auto naRecopa = std::make_shared<data::Clube_Copa>(*u);
    T::recopa->clubes = {naRecopa};

    ASSERT_EQ(Politica_Temporada().clube_usuario(), u);
    Politica_Temporada().guardar(u, editada(u));
    auto nova = u->escalacao;
    EXPECT_NE(nova, registro);
    for (auto& c : {naLiga, noCamp, naCopa, naRecopa}) EXPECT_EQ(c->escalacao, nova);
    // This compares pointers, not contents: noFg still shares registro, whose fields are updated
    // in place, so its formation reads 2 as well.
    EXPECT_EQ(noFg->escalacao, registro);
    // The season's record is updated in place and keeps its ids.
    EXPECT_EQ(T::escalacoes[0], registro);
    // The id is 507, from clube(7), and was saved before guardar because registro itself is
    // rewritten.
    EXPECT_EQ(registro->escalacao_id, idRegistro);
    EXPECT_EQ(registro->formacao_id, 2);
    EXPECT_EQ(registro->titulares, nova->titulares);
    T::ClearAll();
}

TEST(PoliticaEscalacao, AMissingUsersClubIsReportedNotFatal) {
    engine::log::Capture cap;
    data::Campeonato_Completo::ClearAll();
    // After ClearAll no club can match, and the lookup has to give an empty pointer that callers
    // can test.
    EXPECT_FALSE(Politica_Campeonato().clube_usuario());
}

TEST(PoliticaEscalacao, MatchLineUpsPutTheScreenOnTheUsersSide) {
    prep_teste::LimpaDadosJogo limpa;
    using data::Dados_Jogo;
    auto u = clube(7), o = clube(8);
    Modelo_Escalacao m(u, formacoes());
    m.Clicar({false, 0});
    m.Clicar({true, 4});  // 716 (a G) into the keeper's slot
    m.Substituicao();
    // The globals are not cleared between passes, so the second call has to overwrite both sides
    // with the roles reversed.
    for (bool casa : {true, false}) {
        Preencher_Escalacoes(casa, m.TitularesPartida(), m.PosicoesPartida(), o, formacoes());
        auto& minha = casa ? Dados_Jogo::escalaMdt : Dados_Jogo::escalaVis;
        auto& dele = casa ? Dados_Jogo::escalaVis : Dados_Jogo::escalaMdt;
        auto& meusCodigos = casa ? Dados_Jogo::formacaoMdt : Dados_Jogo::formacaoVis;
        auto& codigosDele = casa ? Dados_Jogo::formacaoVis : Dados_Jogo::formacaoMdt;
        ASSERT_EQ(minha.size(), 11u);
        EXPECT_EQ(minha[0]->jogador_id, 716);
        EXPECT_EQ(meusCodigos[0], "G");
        ASSERT_EQ(dele.size(), 11u);
        // The opponent comes from its stored record, ids 801 to 811 in slot order, and its codes
        // from that record's posicao, whatever the user did on the screen.
        for (int i = 0; i < 11; ++i) EXPECT_EQ(dele[i]->jogador_id, o->escalacao->titulares[i]);
        EXPECT_EQ(codigosDele, o->escalacao->posicao);
    }
    // The swap lives in the model alone: 716 plays this match while the club's record still starts
    // 701.
    EXPECT_EQ(u->escalacao->titulares[0], 701);  // the match's line-up is not stored
}
