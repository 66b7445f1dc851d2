// Which season competitions play on a date, and what a mode's hub reads of its running
// competition today: the one answer the simulation, the match and every hub panel share.
#include "data/competicao/competicoes_da_data.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "data/competicao/vista_modo.hpp"
#include "support/competicoes_mundo.hpp"

using namespace competicoes_teste;
using C = Calendario_Temporada;

namespace {

void linha(int data_id, Campo_Calendario campo, int id) {
    auto c = std::make_shared<C>();
    c->data_id = data_id;
    (*c).*campo = id;
    Temporada_Completa::calendario.push_back(c);
}

// Today (date 10) carries `ids` of one kind; each competition also played once on date 4.
void dia(Campo_Calendario campo, const std::vector<int>& ids) {
    Temporada_Completa::calendario.clear();
    std::set<int> antes(ids.begin(), ids.end());
    for (int id : antes) linha(4, campo, id);
    for (int id : ids) linha(10, campo, id);
}

}  // namespace

TEST(CompeticoesDaData, TheDatesCompetitionsEachOnceTheUsersOwnMarked) {
    struct Caso {
        Campo_Calendario campo;
        std::vector<int> ids;
        Competicao tipo;
        std::vector<int> esperados;  // each once, in row order
        int propria;                 // the user's own id; 0 none
    } casos[] = {
        // The user's league is 2; a league named twice plays once.
        {&C::campeonato_id, {5, 2, 2, 7}, Competicao::Temp_Campeonato, {5, 2, 7}, 2},
        {&C::campeonato_id, {5, 7}, Competicao::Temp_Campeonato, {5, 7}, 0},
        // The cup of the user's club's country is 3.
        {&C::copa_id, {9, 3}, Competicao::Temp_Copa, {9, 3}, 3},
        // The user plays the continental competition 1, not 2.
        {&C::fg_id, {2, 1}, Competicao::Temp_FaseGrupos, {2, 1}, 1},
        {&C::fg_id, {2}, Competicao::Temp_FaseGrupos, {2}, 0},
        // The supercup of the user's country is 4; the recopa is everyone's.
        {&C::supercopa_id, {7, 4}, Competicao::Temp_Supercopa, {7, 4}, 4},
        {&C::recopa_id, {1}, Competicao::Temp_Recopa, {1}, 1},
    };
    for (const auto& c : casos) {
        Competicoes mundo;
        dia(c.campo, c.ids);
        const std::string nome = std::string(Nome(c.tipo)) + " " + std::to_string(c.ids.size());
        const auto hoje = Competicoes_Da_Data(Data_De_Hoje());
        std::vector<int> ids;
        for (const auto& x : hoje) {
            ids.push_back(x.id);
            EXPECT_EQ(x.tipo, c.tipo) << nome;
            EXPECT_EQ(x.campo, c.campo) << nome;
            EXPECT_TRUE(x.passo.joga) << nome;
            EXPECT_EQ(x.passo.passo, 2) << nome << " " << x.id;  // its second date
            EXPECT_EQ(x.propria, x.id == c.propria) << nome << " " << x.id;
            if (auto v = x.Abrir()) {
                EXPECT_EQ(v->Tipo(), c.tipo) << nome;
                EXPECT_EQ(v->Id(), x.id) << nome;
            }
        }
        EXPECT_EQ(ids, c.esperados) << nome;
        const auto p = Propria(hoje);
        ASSERT_EQ(p.has_value(), c.propria != 0) << nome;
        if (p) {
            EXPECT_EQ(p->id, c.propria) << nome;
        }
        // Yesterday had no rows.
        EXPECT_TRUE(Competicoes_Da_Data(Data_De_Hoje() - 1).empty()) << nome;
    }
}

TEST(CompeticoesDaData, NoSeasonOrADateOutsideTheCalendarHasNone) {
    Competicoes mundo;
    dia(&C::campeonato_id, {2});
    EXPECT_TRUE(Competicoes_Da_Data(0).empty());
    EXPECT_TRUE(Competicoes_Da_Data(65).empty());
    EXPECT_TRUE(Temporada_Montada());
    Temporada_Completa::temporada.reset();
    EXPECT_EQ(Data_De_Hoje(), 0);
    EXPECT_FALSE(Temporada_Montada());
    EXPECT_TRUE(Competicoes_Da_Data(10).empty());
}

TEST(VistaModo, TodaysCompetitionTheUsersClubAndRecordOfEveryMode) {
    struct Caso {
        const Modo_Jogo& modo;
        Campo_Calendario campo;  // the season's rows today; none for a mode
        std::vector<int> ids;
        Competicao tipo;  // Nenhuma: no competition of the user's today
        int id;
        bool folga;
    } casos[] = {
        {Modo_Copa(), nullptr, {}, Competicao::Copa, 1, false},
        {Modo_Campeonato(), nullptr, {}, Competicao::Campeonato, 4, false},
        {Modo_FaseGrupos(), nullptr, {}, Competicao::FaseGrupos, 1, false},
        {Modo_Temporada(), &C::campeonato_id, {5, 2}, Competicao::Temp_Campeonato, 2, false},
        {Modo_Temporada(), &C::copa_id, {9, 3}, Competicao::Temp_Copa, 3, false},
        {Modo_Temporada(), &C::fg_id, {2, 1}, Competicao::Temp_FaseGrupos, 1, false},
        {Modo_Temporada(), &C::supercopa_id, {7, 4}, Competicao::Temp_Supercopa, 4, false},
        {Modo_Temporada(), &C::recopa_id, {1}, Competicao::Temp_Recopa, 1, false},
        // Other clubs' competitions only: a day off for the user.
        {Modo_Temporada(), &C::campeonato_id, {5, 7}, Competicao::Nenhuma, 0, true},
        {Modo_Temporada(), &C::fg_id, {2}, Competicao::Nenhuma, 0, true},
        {Modo_Temporada(), nullptr, {}, Competicao::Nenhuma, 0, true},
    };
    for (const auto& c : casos) {
        Competicoes mundo;
        if (c.campo) dia(c.campo, c.ids);
        else Temporada_Completa::calendario.clear();
        const std::string nome = std::string(c.modo.nome) + " " + std::string(Nome(c.tipo));
        auto v = Competicao_De_Hoje(c.modo);
        ASSERT_EQ(bool(v), c.tipo != Competicao::Nenhuma) << nome;
        if (v) {
            EXPECT_EQ(v->Tipo(), c.tipo) << nome;
            EXPECT_EQ(v->Id(), c.id) << nome;
        }
        EXPECT_EQ(Dia_De_Folga(c.modo), c.folga) << nome;
        EXPECT_EQ(Clube_Do_Usuario(c.modo), 1) << nome;
        EXPECT_EQ(Registro_Do_Usuario(c.modo), mundo.clubes[0]) << nome;
    }
}

TEST(VistaModo, AnEmptyModeOrNoSeasonHasNoUserAndNoDayOff) {
    for (const Modo_Jogo* m : Modos_Competicao()) {
        Competicoes mundo;
        m->Limpar();
        if (m->hub.temporada) Temporada_Completa::temporada.reset();
        const std::string nome(m->nome);
        if (m->hub.temporada) {
            EXPECT_FALSE(Competicao_De_Hoje(*m)) << nome;
        }
        EXPECT_FALSE(Dia_De_Folga(*m)) << nome;
        EXPECT_EQ(Clube_Do_Usuario(*m), 0) << nome;
        EXPECT_FALSE(Registro_Do_Usuario(*m)) << nome;
    }
}
