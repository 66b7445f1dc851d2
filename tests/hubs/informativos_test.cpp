// The hubs' news, champion, statistics, results and rounds panels: what they show, over
// hand-made containers and over competitions the real builders make.
#include <cctype>
#include <gtest/gtest.h>
#include <set>

#include "data/competicao/calendario.hpp"
#include "data/competicao/temporada.hpp"
#include "data/competicao/vista_competicao.hpp"
#include "engine/localization.hpp"
#include "hubs/hub/campeao.hpp"
#include "hubs/hub/estatisticas.hpp"
#include "hubs/hub/noticias.hpp"
#include "hubs/hub/paineis_hub.hpp"
#include "hubs/hub/resultados.hpp"
#include "hubs/hub/rodadas.hpp"
#include "hubs/montar_hub.hpp"
#include "shell/aparencia/tabelas_aparencia.hpp"
#include "shell/localization_manager.hpp"
#include "shell/tela/contraste.hpp"
#include "shell/tela/paleta.hpp"
#include "support/competicoes_teste.hpp"

namespace {

using namespace competicoes_teste;
using hubs::Conjunto_Noticia;
using hubs::Formato_Titulo;
using hubs::Manchete;
using penalti::testing::kClubeHub;
using penalti::testing::montar_hub;
namespace paleta = shell::paleta;
using V = data::Vencedor_Jogo;

// A headline with its keys written as [key], so a case names the exact key sequence.
std::string forma(const hubs::Pecas_Noticia& p) {
    // Pieces are joined with no separator, so the blanks seen in the expected strings belong to
    // the pieces themselves. Bracketed keys keep the comparison independent of the current
    // language.
    std::string s;
    for (const auto& x : p) s += x.chave ? "[" + x.texto + "]" : x.texto;
    return s;
}

// The first date on which the season's competition `id` of that kind plays.
int primeira_data(data::Campo_Calendario campo, int id) {
    // Dates count from 1, so the 0 returned when the competition has no date cannot be mistaken
    // for one.
    for (int d = 1; d <= data::kDatasTemporada; ++d)
        for (int x : data::Ids_Na_Data(data::Temporada_Completa::calendario, d, campo))
            if (x == id) return d;
    return 0;
}

// A template because league and cup games are separate types with the same three fields. The
// winner follows from the score: 3-1 gives the home side, 1-3 the away side, 2-2 a draw.
template <class J>
void decidir(J& j, int pm, int pv) {
    j.placar_mandt = pm;
    j.placar_visit = pv;
    j.vencedor = pm > pv ? V::mandante : pm < pv ? V::visitante : V::empate;
}

// The league mode by hand: clubs 1-4 (the user 1, abbreviations A1..A4), a single round robin
// of three rounds: 1: 1-2, 3-4; 2: 1-3, 2-4; 3: 4-1, 2-3.
void liga_a_mao() {
    // The containers are shared by all tests, so whatever an earlier one left has to go before the
    // clubs and games are added.
    limpar_tudo();
    auto& C = data::Campeonato_Completo::campeonato;
    C->campeonato_id = 1;
    C->nome = "Liga";
    C->clube_id = 1;
    for (int id = 1; id <= 4; ++id) {
        auto c = clube(id);
        c->nome_abrev = "A" + std::to_string(id);
        c->estadio = "Estadio " + std::to_string(id);
        c->estadio_ID = 10 + id;
        // Gives the user's club colour code 3, which the rounds test relies on when it expects
        // Cor_Usuario(3).
        c->cor1 = id + 2;
        data::Campeonato_Completo::clubes.push_back(c);
    }
    for (int r = 1; r <= 3; ++r) {
        auto rod = std::make_shared<data::Rodada>();
        rod->rodada_id = r;
        data::Campeonato_Completo::rodadas.push_back(rod);
    }
    // Each row is round, home, away, and the row's place plus one is the game id. Row five makes
    // game 5 the user's away game at club 4, which several tests count on.
    const int pares[6][3] = {{1, 1, 2}, {1, 3, 4}, {2, 1, 3}, {2, 2, 4}, {3, 4, 1}, {3, 2, 3}};
    for (int i = 0; i < 6; ++i)
        data::Campeonato_Completo::jogos.push_back(jogo_campeonato(i + 1, pares[i][0], pares[i][1], pares[i][2]));
}
// Finds a game by position, which works because the games are added in id order from 1. Adding
// games out of order would break this.
data::Jogo_Campeonato& jl(int id) { return *data::Campeonato_Completo::jogos[size_t(id - 1)]; }

// The cup mode by hand: eight clubs, quarter-finals 1-4 (phase 1), semi-finals 5-6, final 7;
// the user is club 1.
void copa_a_mao() {
    limpar_tudo();
    auto& C = data::Copa_Completa::copa;
    C->copa_id = 1;
    C->pais_ID = 5;
    C->clube_id = 1;
    for (int id = 1; id <= 8; ++id) {
        auto c = clube(id);
        c->nome_abrev = "C" + std::to_string(id);
        c->estadio = "Arena " + std::to_string(id);
        c->estadio_ID = 20 + id;
        data::Copa_Completa::clubes.push_back(c);
    }
    data::Copa_Completa::fases = fases(3, 1);
    const char* nomes[] = {"Quartas de final", "Semifinal", "Final"};
    for (int i = 0; i < 3; ++i) data::Copa_Completa::fases[size_t(i)]->nome = nomes[i];
    // The list gives the phase of games 1 to 7 in turn. The loop below pairs clubs 1-2, 3-4, 5-6
    // and 7-8 in the first four; the semi-finals and the final get theirs from avancar_copa or
    // from a test.
    data::Copa_Completa::jogos = jogos_copa(7, {1, 1, 1, 1, 2, 2, 3});
    for (int i = 0; i < 4; ++i) {
        data::Copa_Completa::jogos[size_t(i)]->mandt_id = 2 * i + 1;
        data::Copa_Completa::jogos[size_t(i)]->vist_id = 2 * i + 2;
    }
}
data::Jogo_Copa& jc(int id) { return *data::Copa_Completa::jogos[size_t(id - 1)]; }

// Plays every open game of the cup with the home club winning (each winner into the next game).
void avancar_copa() {
    // Decides first and fills afterwards, in two passes. Filling during the first pass would let a
    // semi-final be played in the same call. The first call has 1, 3, 5 and 7 win and makes games
    // 5 (1 v 3) and 6 (5 v 7); the second makes the final 1 v 5; the third decides it for club 1.
    auto& jogos = data::Copa_Completa::jogos;
    std::vector<int> vencedores;
    for (auto& j : jogos)
        if (j->mandt_id && j->vist_id && j->vencedor == 0) {
            decidir(*j, 3, 1);
            vencedores.push_back(j->mandt_id);
        }
    int k = 0;
    // Winners are handed out in game order, home place first. When they run out, the later games
    // stay without clubs: after the quarter-finals the four winners fill two games and the final
    // waits.
    for (auto& j : jogos)
        if (j->mandt_id == 0 && k + 1 < int(vencedores.size()) + 1 && k < int(vencedores.size())) {
            j->mandt_id = vencedores[size_t(k++)];
            if (k < int(vencedores.size())) j->vist_id = vencedores[size_t(k++)];
        }
}

TEST(Noticias, EachTemplateJoinsItsKeysAndNamesInOrder) {
    Manchete m;
    m.competicao = "C";
    m.periodo = "R";
    m.mandante = "Casa";
    m.visitante = "Fora";
    m.estadio = "Est";
    struct Caso {
        Conjunto_Noticia s;
        int t;
        const char* esperado;
    } casos[] = {
        {Conjunto_Noticia::Rodada, 0, "[News.Pelo] C [News.OConfronto] Casa x Fora [News.Promete]"},
        {Conjunto_Noticia::Rodada, 1, "[News.Rodada] R: Casa [News.E] Fora [News.SeEnfrentam]"},
        {Conjunto_Noticia::Rodada, 2, "[News.Rodada] R [News.PegandoFogo] Casa x Fora [News.VemAi]"},
        {Conjunto_Noticia::Rodada, 3, "[News.Rodada] R [News.VemComo] \"Casa [News.E] Fora\""},
        {Conjunto_Noticia::Rodada, 4, "\"Est [News.RecebeConfronto] Casa [News.E] Fora [News.pelo] C!\""},
        {Conjunto_Noticia::Fase, 0, "[News.Pela] C [News.OConfronto] Casa x Fora [News.Promete]"},
        {Conjunto_Noticia::Fase, 1, "\"R: Casa [News.E] Fora [News.SeEnfrentam]\""},
        {Conjunto_Noticia::Fase, 2, "\"R [News.PegandoFogo] Casa x Fora [News.VemAi]\""},
        {Conjunto_Noticia::Fase, 3, "R [News.VemComo] \"Casa [News.E] Fora\""},
        {Conjunto_Noticia::Fase, 4, "\"Est [News.RecebeConfronto] Casa [News.E] Fora [News.pela] C!\""},
    };
    // The same headline is reused and only its template set changes, so each case shows what the
    // set and the template number alone make of the same names.
    for (const auto& c : casos) {
        m.conjunto = c.s;
        EXPECT_EQ(forma(hubs::Modelo_Noticia(m, c.t)), c.esperado) << int(c.s) << "/" << c.t;
    }
    // Joined, each key becomes its text.
    m.conjunto = Conjunto_Noticia::Rodada;
    EXPECT_EQ(
        hubs::Juntar(hubs::Modelo_Noticia(m, 1)),
        engine::tr("News.Rodada") + " R: Casa " + engine::tr("News.E") + " Fora " + engine::tr("News.SeEnfrentam"));
    // These two keys differ only in the case of one letter: one opens a headline, the other stands
    // inside it. A lookup that ignored case would merge them.
    EXPECT_NE(engine::tr("News.Pelo"), engine::tr("News.pelo"));
}

TEST(Noticias, TitleAndDayOffHeadlines) {
    struct Caso {
        Formato_Titulo f;
        int sorteio;
        const char* esperado;
    } casos[] = {
        {Formato_Titulo::Liga, 1, "\"Camp [News.CampeaoDo] Liga!!!\""},
        {Formato_Titulo::Liga, 0, "\"Camp [News.LevantaTacaDo] Liga!!!\""},
        {Formato_Titulo::Copa, 1, "\"Camp [News.CampeaoDa] Liga!!!\""},
        {Formato_Titulo::Copa, 0, "\"Camp [News.LevantaTacaDa] Liga!!!\""},
        {Formato_Titulo::Nome_Antes, 1, "\"Liga: Camp [News.ECampeao]\""},
        {Formato_Titulo::Nome_Antes, 0, "\"Liga: Camp [News.LevantaTaca]\""},
    };
    // The draw picks the phrase, 1 for being champion and 0 for lifting the cup, while the format
    // picks the wording and whether the competition's name comes first.
    for (const auto& c : casos) EXPECT_EQ(forma(hubs::Noticia_Campeao(c.f, c.sorteio, "Liga", "Camp")), c.esperado);
    // For draws 0 and 1 the pieces close a quote they do not open, so the opening one has to come
    // with the translated text. The balance test below checks that it does in each language.
    EXPECT_EQ(forma(hubs::Noticia_Folga(0, "X")), "[News.DayOff] X\"");
    EXPECT_EQ(forma(hubs::Noticia_Folga(1, "X")), "[News.NadaMelhor] X\"");
    EXPECT_EQ(forma(hubs::Noticia_Folga(2, "X")), "[News.O] X [News.Aguarda]");
}

// Every headline as a player reads it in each language: quotes that open close again and
// hug their words, and no Portuguese word left in the English or Spanish ones.
TEST(Noticias, HeadlinesReadInTheirOwnLanguageWithBalancedQuotes) {
    // Words are compared in lower case and whole. Some entries are also words elsewhere, such as
    // "do" in English or "o" in Spanish, so a translation that uses them would fail here even if
    // it were correct.
    static const std::set<std::string> portuguesas = {"e",      "o",       "pelo", "pela",      "confronto", "rodada",
                                                      "vem",    "aí",      "com",  "recebe",    "é",         "campeão",
                                                      "taça",   "do",      "da",   "dia",       "folga",     "um",
                                                      "melhor", "aguarda", "jogo", "enfrentam", "pegando",   "fogo"};
    Manchete m;
    m.competicao = "COMP";
    m.periodo = "PER";
    m.mandante = "CASA";
    m.visitante = "FORA";
    m.estadio = "EST";
    std::vector<hubs::Pecas_Noticia> modelos;
    // Together the loops build 19 headlines: ten game ones from two sets of five templates, six
    // title ones and three for days off. They keep their keys, so one list can be joined anew in
    // each language.
    for (auto conjunto : {Conjunto_Noticia::Rodada, Conjunto_Noticia::Fase})
        for (int t = 0; t < 5; ++t) {
            m.conjunto = conjunto;
            modelos.push_back(hubs::Modelo_Noticia(m, t));
        }
    for (auto f : {Formato_Titulo::Liga, Formato_Titulo::Copa, Formato_Titulo::Nome_Antes})
        for (int sorteio : {0, 1}) modelos.push_back(hubs::Noticia_Campeao(f, sorteio, "COMP", "CASA"));
    for (int sorteio : {0, 1, 2}) modelos.push_back(hubs::Noticia_Folga(sorteio, "CASA"));

    for (const char* lingua : {"Portuguese", "English", "Spanish"}) {
        engine::localization().set_language(lingua);
        for (const auto& pecas : modelos) {
            const std::string s = hubs::Juntar(pecas);
            std::vector<std::size_t> aspas;
            for (std::size_t i = 0; i < s.size(); ++i)
                if (s[i] == '"') aspas.push_back(i);
            // An odd count would mean a quote left open, and the pairing below would then take
            // closing quotes for opening ones, so the test stops here.
            ASSERT_EQ(aspas.size() % 2, 0u) << lingua << ": " << s;
            for (std::size_t q = 0; q < aspas.size(); ++q) {
                const std::size_t i = aspas[q];
                // Quotes are taken in pairs by their order: even positions open and must touch the
                // next character, odd ones close and must touch the one before.
                if (q % 2 == 0) {
                    EXPECT_TRUE(i + 1 < s.size() && s[i + 1] != ' ')
                        << lingua << ": an opening quote before a blank: " << s;
                } else {
                    EXPECT_TRUE(i > 0 && s[i - 1] != ' ') << lingua << ": a closing quote after a blank: " << s;
                }
            }
            if (std::string(lingua) == "Portuguese") continue;
            std::string palavra;
            auto conferir = [&] {
                // The cast is needed because bytes of accented letters may be negative as plain
                // char, and tolower is not defined for such values.
                for (auto& ch : palavra) ch = char(std::tolower(static_cast<unsigned char>(ch)));
                EXPECT_FALSE(portuguesas.count(palavra)) << lingua << ": \"" << palavra << "\" in " << s;
                // Clearing the word here lets the same check serve at each separator. Two
                // separators in a row just check an empty word, which the set does not hold.
                palavra.clear();
            };
            for (char ch : s) {
                if (ch == ' ' || ch == '"' || ch == '!' || ch == ':' || ch == '.' || ch == ',') conferir();
                else palavra += ch;
            }
            // Checks the last word, which no separator follows when the headline ends in a letter.
            conferir();
        }
    }
    // The language is shared by the whole program, so it is put back for the tests that follow.
    engine::localization().set_language("Portuguese");
}

TEST(Noticias, TheCycleReturnsToTheTitleOrTheFirstGame) {
    // Index -1 stands for the title. After the last of three games the cycle goes to -1 with a
    // title and to 0 without one. With no games at all the index simply counts on, as in 5 to 6,
    // and does not wrap.
    struct Caso {
        int indice, jogos;
        bool titulo;
        int seguinte;
    } casos[] = {{-1, 3, true, 0}, {2, 3, true, -1}, {2, 3, false, 0}, {0, 1, false, 0},
                 {-1, 0, true, 0}, {0, 0, true, 1},  {5, 0, false, 6}};
    for (const auto& c : casos)
        EXPECT_EQ(hubs::Proximo_Indice_Noticia(c.indice, c.jogos, c.titulo), c.seguinte) << c.indice << "/" << c.jogos;
}

// Keeps the order of the headlines, so comparing the result checks which games are listed and in
// what sequence.
std::vector<int> ids(const std::vector<Manchete>& ms) {
    std::vector<int> v;
    for (const auto& m : ms) v.push_back(m.jogo.jogo_id);
    return v;
}

TEST(Noticias, LeagueListsTheWholeCurrentRoundUntilTheTitleIsDecided) {
    liga_a_mao();
    auto n = hubs::Noticias_Do_Hub(data::Modo_Campeonato());
    EXPECT_EQ(ids(n.jogos), (std::vector<int>{1, 2}));
    EXPECT_EQ(n.segundos, 9);
    EXPECT_FALSE(n.titulo);
    EXPECT_EQ(n.jogos[0].mandante, "Clube 1");
    EXPECT_EQ(n.jogos[0].estadio, "Estadio 1");
    EXPECT_EQ(n.jogos[0].periodo, "1");
    // Game 1 played: the round is still round 1, both games listed, decided or not.
    decidir(jl(1), 3, 1);
    EXPECT_EQ(ids(hubs::Noticias_Do_Hub(data::Modo_Campeonato()).jogos), (std::vector<int>{1, 2}));
    // Club 1 wins its three games: with game 6 still to play nobody can catch it.
    decidir(jl(2), 3, 1);
    // Club 1 now has wins in games 1 and 3, and game 5 below adds the third. Clubs 3 and 4 have
    // one win each and club 2 none. Only game 6, between 2 and 3, is open, so no other club can
    // pass two wins.
    decidir(jl(3), 3, 0);
    decidir(jl(4), 1, 3);
    decidir(jl(5), 1, 3);
    n = hubs::Noticias_Do_Hub(data::Modo_Campeonato());
    ASSERT_TRUE(n.titulo) << "the title is decided before every game is played";
    // A fixed title comes with an empty game list, so the headline has nothing to alternate with.
    EXPECT_TRUE(n.titulo_fixo);
    EXPECT_TRUE(n.jogos.empty());
    EXPECT_EQ(n.titulo->campeao, "Clube 1");
    EXPECT_EQ(n.titulo->formato, Formato_Titulo::Liga);
}

TEST(Noticias, CupListsOpenGamesThenTheFinalAloneNamingOnlyKnownClubs) {
    copa_a_mao();
    // Games 5 to 7 have no clubs yet, so they are not among the open games listed here.
    auto n = hubs::Noticias_Do_Hub(data::Modo_Copa());
    EXPECT_EQ(ids(n.jogos), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(n.jogos[0].conjunto, Conjunto_Noticia::Fase);
    // No open game, the final's clubs not known yet: the final alone, its clubs "---".
    for (int id = 1; id <= 4; ++id) decidir(jc(id), 2, 1);
    // The winners are deliberately not moved on: no game is open with both clubs known, which is
    // the case where the final is listed alone.
    n = hubs::Noticias_Do_Hub(data::Modo_Copa());
    ASSERT_EQ(ids(n.jogos), (std::vector<int>{7}));
    EXPECT_EQ(n.jogos[0].mandante, "---");
    EXPECT_EQ(n.jogos[0].visitante, "---");
    EXPECT_EQ(n.jogos[0].estadio, "---");
    EXPECT_EQ(n.jogos[0].estadio_id, 0);
    EXPECT_FALSE(n.Vazio());
    // The final won by the away club: the title headline names it.
    jc(7).mandt_id = 3;
    jc(7).vist_id = 5;
    decidir(jc(7), 1, 4);
    n = hubs::Noticias_Do_Hub(data::Modo_Copa());
    ASSERT_TRUE(n.titulo);
    EXPECT_EQ(n.titulo->campeao, "Clube 5");
    EXPECT_EQ(n.titulo->formato, Formato_Titulo::Copa);
}

TEST(Noticias, AnEmptyCompetitionStartsNoCycle) {
    limpar_tudo();
    // With all containers cleared, each mode must give an empty result and not fail on the lacking
    // competition.
    for (const auto* m : data::Modos_Competicao()) EXPECT_TRUE(hubs::Noticias_Do_Hub(*m).Vazio()) << m->nome;
}

TEST(Noticias, GroupStageAnnouncesGroupRoundsBeforeAnyKnockout) {
    montar_hub(data::Modo_FaseGrupos());
    // This view writes to the same competition the hub functions read, so results entered through
    // it show up in the next call.
    auto v = data::Abrir_Competicao(data::Competicao::FaseGrupos);
    auto n = hubs::Noticias_Do_Hub(data::Modo_FaseGrupos());
    EXPECT_EQ(n.segundos, 4);
    ASSERT_EQ(n.jogos.size(), 16u) << "two games of round 1 from each of the eight groups";
    for (const auto& m : n.jogos) {
        EXPECT_EQ(m.jogo.rodada_id, 1);
        EXPECT_EQ(m.conjunto, Conjunto_Noticia::Rodada);
    }
    EXPECT_LE(n.jogos.front().jogo.grupo_id, n.jogos.back().jogo.grupo_id) << "group by group";
    // Every group game decided: the open knockout games (none drawn yet here), so nothing is listed.
    for (const auto& j : v->Jogos())
        if (j.grupo_id) v->Escrever_Resultado(j.jogo_id, 3, 2, V::mandante);
    n = hubs::Noticias_Do_Hub(data::Modo_FaseGrupos());
    // Phase 1 is the group stage, so a listed game below phase 2 would be a group game that should
    // already be over.
    for (const auto& m : n.jogos) EXPECT_GE(m.jogo.fase_id, 2);
}

TEST(Noticias, SeasonDayOffAndASupercupWithAClubNotYetKnown) {
    montar_hub(data::Modo_Temporada());
    using data::Temporada_Completa;
    const auto& cal = Temporada_Completa::calendario;
    // The user's league's first date: its first round.
    const int d1 = primeira_data(&data::Calendario_Temporada::campeonato_id,
                                 Temporada_Completa::Campeonato()->campeonato->campeonato_id);
    // The season's headlines go by the current date, so the test moves from one situation to the
    // next by setting this field.
    Temporada_Completa::temporada->data_atual = d1;
    auto n = hubs::Noticias_Do_Hub(data::Modo_Temporada());
    EXPECT_FALSE(n.titulo);
    ASSERT_FALSE(n.jogos.empty());
    for (const auto& m : n.jogos) EXPECT_EQ(m.jogo.rodada_id, 1);
    // A supercup date: the user's supercup game is announced, an unknown club as "---".
    auto sup = Temporada_Completa::Supercopa();
    ASSERT_TRUE(sup && sup->supercopa && sup->jogo);
    // There is no early exit, so if the supercup had more than one date the last one would be
    // kept.
    for (int d = 1; d <= data::kDatasTemporada; ++d)
        for (int id : data::Ids_Na_Data(cal, d, &data::Calendario_Temporada::supercopa_id))
            if (id == sup->supercopa->supercopa_id) Temporada_Completa::temporada->data_atual = d;
    // An id of 0 marks a side not known yet. The other club is left as built, so the game is still
    // the user's.
    sup->jogo->mandt_id = 0;
    n = hubs::Noticias_Do_Hub(data::Modo_Temporada());
    ASSERT_EQ(n.jogos.size(), 1u);
    EXPECT_EQ(n.jogos[0].mandante, "---");
    EXPECT_EQ(n.jogos[0].conjunto, Conjunto_Noticia::Fase);
    // A date of a continental competition the user is not in: the day off of the user's club.
    int data_folga = 0;
    // Looks for the first date whose kind is the continental group stage but on which none of the
    // competitions the user's club takes part in is played. The kind of a date is given as a
    // pointer to the calendar field that holds its ids.
    for (int d = 1; d <= data::kDatasTemporada && !data_folga; ++d)
        if (data::Tipo_Da_Data(cal, d) == &data::Calendario_Temporada::fg_id) {
            bool sua = false;
            for (const auto& f : Temporada_Completa::faseGrupos)
                if (f && f->faseGrupos && f->faseGrupos->clube_id == kClubeHub)
                    for (int id : data::Ids_Na_Data(cal, d, &data::Calendario_Temporada::fg_id))
                        sua = sua || id == f->faseGrupos->faseGrupos_id;
            if (!sua) data_folga = d;
        }
    // Without such a date the checks below would run on date 0, so the test stops here.
    ASSERT_NE(data_folga, 0);
    Temporada_Completa::temporada->data_atual = data_folga;
    n = hubs::Noticias_Do_Hub(data::Modo_Temporada());
    EXPECT_TRUE(n.jogos.empty());
    EXPECT_TRUE(n.folga);
    EXPECT_EQ(n.clube_folga, kClubeHub);
}

// --- champion panel ---------------------------------------------------------------------

TEST(Campeao, LeagueTitleBeforeTheLastRoundShowsTheChampionsLatestDecidedGame) {
    liga_a_mao();
    // With no game decided there is no champion, and the result must be empty.
    EXPECT_FALSE(hubs::Campeao_Do_Hub(data::Modo_Campeonato()));
    decidir(jl(1), 3, 1);
    decidir(jl(2), 3, 1);
    decidir(jl(3), 3, 0);
    decidir(jl(4), 1, 3);
    decidir(jl(5), 1, 3);  // club 1 wins away at club 4; game 6 is still open
    auto c = hubs::Campeao_Do_Hub(data::Modo_Campeonato());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->campeao_id, 1);
    // Club 1 played games 1, 3 and 5, so 5 is its latest decided one. It was away at club 4, whose
    // stadium id is 10 + 4 = 14.
    EXPECT_EQ(c->decisivo.jogo_id, 5);
    EXPECT_EQ(c->estadio_id, 14) << "the opponent's stadium";
    EXPECT_EQ(c->trofeu.tipo, data::Tipo_Trofeu::Campeonato);
}

TEST(Campeao, CupFinalShowsTheHomeClubsStadiumWhoeverWon) {
    copa_a_mao();
    // Three calls play the quarter-finals, the semi-finals and the final, which ends as club 1
    // against club 5 with the home side winning.
    for (int i = 0; i < 3; ++i) avancar_copa();
    auto c = hubs::Campeao_Do_Hub(data::Modo_Copa());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->decisivo.jogo_id, 7);
    EXPECT_EQ(c->campeao_id, jc(7).mandt_id);
    // The away club wins instead: the stadium stays the home club's.
    decidir(jc(7), 0, 2);
    c = hubs::Campeao_Do_Hub(data::Modo_Copa());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->campeao_id, jc(7).vist_id);
    EXPECT_EQ(c->estadio_id, 20 + jc(7).mandt_id);
}

TEST(Campeao, StartersInLineUpOrderSkippingOnesTheSquadLacks) {
    auto c = clube(4);
    // The reversal starts after the first place, so the keeper stays in front and the rest run
    // from shirt 11 down to 2. A result sorted by shirt or by squad order would fail below.
    std::reverse(c->escalacao->titulares.begin() + 1, c->escalacao->titulares.end());
    auto t = hubs::Titulares_Do_Campeao(*c);
    ASSERT_EQ(t.size(), 11u);
    EXPECT_EQ(t[0]->jogador_id, jogador_id(4, 1)) << "keeper first";
    EXPECT_EQ(t[1]->jogador_id, jogador_id(4, 11));
    // The unknown id is dropped and the list closes up, giving ten players and no gap.
    c->escalacao->titulares[3] = 9999;  // not in the squad
    EXPECT_EQ(hubs::Titulares_Do_Campeao(*c).size(), 10u);
    // A club with no line-up gives an empty list.
    c->escalacao.reset();
    EXPECT_TRUE(hubs::Titulares_Do_Campeao(*c).empty());
}

TEST(Campeao, PartyColoursBlackOutsideTwoToTwelve) {
    const engine::Color preto{0, 0, 0, 1};
    // Code 1 counts as outside here, unlike in Cor_Usuario, which takes a colour from the table
    // for it.
    for (int cod : {0, 1, 13, -4}) EXPECT_EQ(hubs::Cor_Festa(cod), preto) << cod;
    for (int cod = 2; cod <= 12; ++cod) EXPECT_EQ(hubs::Cor_Festa(cod), shell::Tabela_Cores(cod)) << cod;
}

// --- results ticker -----------------------------------------------------------------------

std::vector<int> ids(const std::vector<hubs::Resultado_Hub>& rs) {
    std::vector<int> v;
    for (const auto& r : rs) v.push_back(r.jogo_id);
    return v;
}

TEST(Resultados, LeagueShowsThePreviousRoundAndTheLastOnceItIsOver) {
    liga_a_mao();
    auto r = hubs::Resultados_Do_Hub(data::Modo_Campeonato());
    EXPECT_TRUE(r.jogos.empty()) << "round 1 has no round before it";
    EXPECT_EQ(r.vazio, engine::tr("Modo.AguardandoPartidas"));
    decidir(jl(1), 3, 1);
    // The two-digit score shows that the ticker prints numbers without padding, unlike the rounds
    // screen, which pads to two characters.
    decidir(jl(2), 10, 9);
    r = hubs::Resultados_Do_Hub(data::Modo_Campeonato());
    EXPECT_EQ(ids(r.jogos), (std::vector<int>{1, 2}));
    EXPECT_EQ(hubs::Texto_Resultado(r.jogos[1]), "A3 10 X 9 A4");
    // With every game decided there is no current round to step back from, so round 3 itself,
    // games 5 and 6, has to be shown.
    for (int id = 3; id <= 6; ++id) decidir(jl(id), 2, 1);
    EXPECT_EQ(ids(hubs::Resultados_Do_Hub(data::Modo_Campeonato()).jogos), (std::vector<int>{5, 6}))
        << "the last round, not the one before";
}

TEST(Resultados, CupShowsThePhaseBeforeAndTheFinalOncePlayed) {
    copa_a_mao();
    EXPECT_TRUE(hubs::Resultados_Do_Hub(data::Modo_Copa()).jogos.empty());
    // The quarter-finals are over and the semi-finals are drawn but open, so the phase before the
    // current one is phase 1.
    avancar_copa();
    EXPECT_EQ(ids(hubs::Resultados_Do_Hub(data::Modo_Copa()).jogos), (std::vector<int>{1, 2, 3, 4}));
    // Two more calls decide the semi-finals and then the final, after which the final alone is
    // listed.
    avancar_copa();
    avancar_copa();
    auto r = hubs::Resultados_Do_Hub(data::Modo_Copa());
    EXPECT_EQ(ids(r.jogos), (std::vector<int>{7}));
    EXPECT_EQ(r.jogos[0].rotulo, "") << "the cup ticker has no label line";
}

TEST(Resultados, GroupStageLabelsFollowTheStageAndUnplayedPairingsShowNoScore) {
    montar_hub(data::Modo_FaseGrupos());
    auto v = data::Abrir_Competicao(data::Competicao::FaseGrupos);
    EXPECT_TRUE(hubs::Resultados_Do_Hub(data::Modo_FaseGrupos()).jogos.empty());
    // Round 1 of every group played: sixteen results labelled with their group.
    for (const auto& j : v->Jogos())
        if (j.grupo_id && j.rodada_id == 1) v->Escrever_Resultado(j.jogo_id, 3, 2, V::mandante);
    auto r = hubs::Resultados_Do_Hub(data::Modo_FaseGrupos());
    ASSERT_EQ(r.jogos.size(), 16u);
    EXPECT_EQ(r.jogos[0].rotulo.front(), '(');
    EXPECT_EQ(r.saida, 0.5);
    // Every group game played and the round of 16 drawn but not played: the eight pairings
    // under the phase's name, no group label and no score that reads like a played 0-0.
    for (const auto& j : v->Jogos())
        if (j.grupo_id) v->Escrever_Resultado(j.jogo_id, 3, 2, V::mandante);
    auto& jogos = data::FaseGrupos_Completo::jogos;
    // Positions 96 to 103 hold games 97 to 104, since the id is the position plus one. The club
    // ids are made up and distinct; setting them is what makes the pairings count as drawn.
    for (int i = 96; i < 104; ++i) jogos[size_t(i)]->mandt_id = 100 + i, jogos[size_t(i)]->vist_id = 200 + i;
    r = hubs::Resultados_Do_Hub(data::Modo_FaseGrupos());
    EXPECT_EQ(ids(r.jogos), (std::vector<int>{97, 98, 99, 100, 101, 102, 103, 104}));
    for (const auto& x : r.jogos) {
        EXPECT_EQ(x.rotulo, shell::LocalizationManager::LocalizeFase(v->Nome_Periodo(2)));
        EXPECT_FALSE(x.decidido);
        // An undecided pairing is written as the label, a line break and the two names around a
        // bare X.
        EXPECT_EQ(hubs::Texto_Resultado(x), x.rotulo + "\n" + x.mandante + " X " + x.visitante);
    }
    // Two round-of-16 games played: only those two.
    v->Escrever_Resultado(97, 5, 4, V::mandante);
    v->Escrever_Resultado(98, 1, 4, V::visitante);
    EXPECT_EQ(ids(hubs::Resultados_Do_Hub(data::Modo_FaseGrupos()).jogos), (std::vector<int>{97, 98}));
    // The final played: the final.
    for (int i = 98; i < 111; ++i) {
        jogos[size_t(i)]->mandt_id = 300 + i, jogos[size_t(i)]->vist_id = 400 + i;
        v->Escrever_Resultado(i + 1, 2, 0, V::mandante);
    }
    EXPECT_EQ(ids(hubs::Resultados_Do_Hub(data::Modo_FaseGrupos()).jogos), (std::vector<int>{111}));
}

TEST(Resultados, SeasonShowsYesterdaysGamesOfTheUsersLeague) {
    montar_hub(data::Modo_Temporada());
    using data::Temporada_Completa;
    // The first date has no day before it, so the ticker falls back to its empty text.
    Temporada_Completa::temporada->data_atual = 1;
    auto r = hubs::Resultados_Do_Hub(data::Modo_Temporada());
    EXPECT_TRUE(r.jogos.empty());
    EXPECT_EQ(r.vazio, engine::tr("Modo.NenhumResultado"));
    auto liga = Temporada_Completa::Campeonato();
    // One day after the league's first date, so that the day before is the one on which round 1 is
    // played.
    Temporada_Completa::temporada->data_atual =
        primeira_data(&data::Calendario_Temporada::campeonato_id, liga->campeonato->campeonato_id) + 1;
    r = hubs::Resultados_Do_Hub(data::Modo_Temporada());
    ASSERT_FALSE(r.jogos.empty());
    int n1 = 0;
    // This test decides no game, so the expected number is that of all games of round 1, not of
    // the played ones.
    for (const auto& j : liga->jogos) n1 += j->rodada_id == 1;
    EXPECT_EQ(int(r.jogos.size()), n1);
    int nivel = 0;
    // The league's level is looked up by its id in the season's list. The label is the country's
    // name with that number straight after it.
    for (const auto& l : Temporada_Completa::ligas)
        if (l->liga == liga->campeonato->campeonato_id) nivel = l->nivel;
    EXPECT_EQ(r.jogos[0].rotulo, liga->campeonato->pais_nome + std::to_string(nivel));
}

// --- rounds screen ------------------------------------------------------------------------

TEST(Rodadas, ScoresGreenAndRedAndTheUsersClubInItsColour) {
    liga_a_mao();
    decidir(jl(1), 3, 1);  // the user wins at home
    decidir(jl(2), 2, 2);  // a draw
    auto p = hubs::Rodada_Do_Painel(data::Modo_Campeonato(), 0, 1);
    ASSERT_EQ(p.linhas.size(), 2u);
    const auto g = paleta::linha_comum, verde = paleta::linha_classificado, vermelho = paleta::linha_rebaixado;
    const auto u = hubs::Cor_Usuario(3);
    // The five cells are home name, home score, X, away score, away name. Scores of one digit are
    // padded on the outer side, " 3" and "1 ", so that the digits sit next to the X.
    EXPECT_EQ(p.linhas[0].textos, (std::array<std::string, 5>{"A1", " 3", "X", "1 ", "A2"}));
    EXPECT_EQ(p.linhas[0].cores, (std::array<engine::Color, 5>{u, verde, g, vermelho, g}));
    // A draw has no winner to colour green or loser to colour red, and neither club is the user's,
    // so the whole row keeps the common colour.
    EXPECT_EQ(p.linhas[1].cores, (std::array<engine::Color, 5>{g, g, g, g, g}));
    // Round 3: the user away at club 4, an open game in grey with no score yet (not a 0-0).
    p = hubs::Rodada_Do_Painel(data::Modo_Campeonato(), 0, 3);
    EXPECT_EQ(p.linhas[0].textos, (std::array<std::string, 5>{p.linhas[0].textos[0], "", "X", "", "A1"}));
    EXPECT_EQ(p.linhas[0].cores, (std::array<engine::Color, 5>{g, g, g, g, u}));
    // Once played, a score of 10 without padding.
    decidir(jl(5), 10, 2);
    // Ten already fills its two characters, while the 2 on the other side still gets its blank.
    p = hubs::Rodada_Do_Painel(data::Modo_Campeonato(), 0, 3);
    EXPECT_EQ(p.linhas[0].textos[1], "10");
    EXPECT_EQ(p.linhas[0].textos[3], "2 ");
    EXPECT_EQ(p.rotulo, engine::tr("Modo.Rodada") + " 3");
}

TEST(Rodadas, UserColourCodesAndRoundWraps) {
    // A club colour that reads on the dark list stays itself; a dim one (black, brown, red,
    // blue) is lifted towards white until it reads.
    EXPECT_EQ(hubs::Cor_Usuario(6), shell::Tabela_Cores(6));
    EXPECT_EQ(hubs::Cor_Usuario(2), shell::Tabela_Cores(2));
    // The twelve codes of the table must reach the minimum contrast on the list's background, and
    // the colour has to be exactly what legivel makes of the table's entry.
    for (int cod = 1; cod <= 12; ++cod) {
        EXPECT_GE(shell::contraste(hubs::Cor_Usuario(cod), paleta::fundo_lista), shell::contraste_minimo) << cod;
        EXPECT_EQ(hubs::Cor_Usuario(cod), shell::legivel(shell::Tabela_Cores(cod), paleta::fundo_lista)) << cod;
    }
    // Codes on either side of 1 to 12 have no colour in the table and fall back to that of an
    // ordinary row.
    EXPECT_EQ(hubs::Cor_Usuario(0), paleta::linha_comum);
    EXPECT_EQ(hubs::Cor_Usuario(13), paleta::linha_comum);
    struct Caso {
        int r, ultima, anterior, seguinte;
    } casos[] = {{1, 6, 6, 2}, {6, 6, 5, 1}, {3, 6, 2, 4}, {1, 1, 1, 1}};
    // Rounds wrap at both ends: of six, 1 goes back to 6 and 6 goes on to 1. With a single round
    // both directions stay on it.
    for (const auto& c : casos) {
        EXPECT_EQ(hubs::Rodada_Anterior(c.r, c.ultima), c.anterior);
        EXPECT_EQ(hubs::Rodada_Seguinte(c.r, c.ultima), c.seguinte);
    }
}

TEST(Rodadas, ListsPerModeAndAGroupWithoutTheUserHasNoUserColour) {
    montar_hub(data::Modo_FaseGrupos());
    EXPECT_EQ(hubs::Listas_Rodada(data::Modo_FaseGrupos()), 8);
    EXPECT_EQ(hubs::Listas_Rodada(data::Modo_Copa()), 0);
    const int seu = hubs::Lista_Inicial_Rodada(data::Modo_FaseGrupos());
    EXPECT_EQ(hubs::Ultima_Rodada(data::Modo_FaseGrupos(), seu), 6);
    EXPECT_EQ(hubs::Rodada_Inicial(data::Modo_FaseGrupos(), seu), 1);
    // The list after the user's, wrapping after the eighth, is certain to be another group.
    const int outro = hubs::Seguinte(seu, 8);
    for (int lista : {seu, outro}) {
        auto p = hubs::Rodada_Do_Painel(data::Modo_FaseGrupos(), lista, 1);
        ASSERT_EQ(p.linhas.size(), 2u);
        // Looks at the two name cells only, since the score cells can be coloured for reasons that
        // have nothing to do with the user.
        bool colorido = false;
        for (const auto& l : p.linhas)
            colorido = colorido || !(l.cores[0] == paleta::linha_comum) || !(l.cores[4] == paleta::linha_comum);
        EXPECT_EQ(colorido, lista == seu) << lista;
    }
    montar_hub(data::Modo_Temporada());
    EXPECT_EQ(hubs::Listas_Rodada(data::Modo_Temporada()), int(data::Temporada_Completa::campeonatos.size()));
}

// --- statistics box -----------------------------------------------------------------------

TEST(Stats, RotationPerMode) {
    // Panel 0 is the averages, 1 the next game and 2 the table. sem says there is no next game and
    // sorteado that the knockout is drawn. The cup goes from 1 back to 0 as it has no table, and
    // the group stage with both flags set stays on 0.
    struct Caso {
        const data::Modo_Jogo* m;
        int i;
        bool sem, sorteado;
        int seguinte;
    } casos[] = {
        {&data::Modo_Campeonato(), 0, false, false, 1}, {&data::Modo_Campeonato(), 1, false, false, 2},
        {&data::Modo_Campeonato(), 2, false, false, 0}, {&data::Modo_Copa(), 0, false, false, 1},
        {&data::Modo_Copa(), 1, false, false, 0},       {&data::Modo_FaseGrupos(), 0, true, false, 2},
        {&data::Modo_FaseGrupos(), 1, false, false, 2}, {&data::Modo_FaseGrupos(), 1, false, true, 0},
        {&data::Modo_FaseGrupos(), 0, true, true, 0},   {&data::Modo_Temporada(), 0, true, false, 2},
        {&data::Modo_Temporada(), 0, false, false, 1},  {&data::Modo_Temporada(), 2, false, false, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(hubs::Seguinte_Stats(*c.m, c.i, c.sem, c.sorteado), c.seguinte) << c.m->nome << " " << c.i;
}

TEST(Stats, NextGameThenTheLastOnePlayedAndAShortTable) {
    liga_a_mao();
    auto& u = *data::Campeonato_Completo::clubes[0];
    // The five values sit at the edges of the bands: 0 is blue, 4.9 still red, 5 and 6.9 yellow, 7
    // green. A value rounded before it is compared would land in the wrong band.
    u.precisao_c = 0;
    u.frieza_c = 4.9f;
    u.confianca_c = 5;
    u.visao_c = 6.9f;
    u.forca_c = 7;
    u.nome_abrev = "A1";
    u.pais = "Pais";
    auto s = hubs::Stats_Do_Hub(data::Modo_Campeonato());
    ASSERT_TRUE(s.medias);
    using F = preparation::Faixa_Atributo;
    EXPECT_EQ(s.medias->faixa_at, (std::array<F, 5>{F::Azul, F::Vermelho, F::Amarelo, F::Amarelo, F::Verde}));
    EXPECT_EQ(s.medias->at[1], "4.9");
    EXPECT_EQ(s.medias->linha, "A1-Pais");
    ASSERT_TRUE(s.proximo);
    EXPECT_EQ(s.proximo->rotulo, engine::tr("Modo.Rodada") + " 1");
    EXPECT_EQ(s.proximo->placar_mdt, "");
    // The league has four clubs, but the box shows three rows at most.
    EXPECT_EQ(s.tabela.size(), 3u);
    // With every game decided there is no next one, so the panel turns to the user's last game,
    // number 5 at club 4, and now fills in both scores.
    for (int id = 1; id <= 6; ++id) decidir(jl(id), 4, 2);
    s = hubs::Stats_Do_Hub(data::Modo_Campeonato());
    ASSERT_TRUE(s.proximo);
    EXPECT_EQ(s.proximo->abrev_mdt, "A4") << "its last game, at club 4 in round 3";
    EXPECT_EQ(s.proximo->placar_mdt, "4");
    EXPECT_EQ(s.proximo->placar_vis, "2");
    // A two-club league: the table fills the two rows it has.
    data::Campeonato_Completo::clubes.resize(2);
    // The games are cut along with the clubs. Only game 1, between clubs 1 and 2, is left, so none
    // refers to a club that is gone.
    data::Campeonato_Completo::jogos.resize(1);
    EXPECT_EQ(hubs::Stats_Do_Hub(data::Modo_Campeonato()).tabela.size(), 2u);
}

TEST(Stats, CupShowsTheLostGameAndAnUnknownOpponent) {
    copa_a_mao();
    auto s = hubs::Stats_Do_Hub(data::Modo_Copa());
    EXPECT_FALSE(s.tem_tabela);
    avancar_copa();  // club 1 through; semi-final 5 is 1 v 3
    // Takes the opponent away again: the user is at home in a semi-final whose other side is not
    // known.
    jc(5).vist_id = 0;
    s = hubs::Stats_Do_Hub(data::Modo_Copa());
    ASSERT_TRUE(s.proximo);
    EXPECT_EQ(s.proximo->abrev_vis, "---");
    EXPECT_EQ(s.proximo->vist_id, 0);
    // Now the user is the away side and the home club is unknown. The stadium belongs to the home
    // club, so it has to read as still to be defined.
    jc(5).mandt_id = 0;
    jc(5).vist_id = 1;
    s = hubs::Stats_Do_Hub(data::Modo_Copa());
    EXPECT_EQ(s.proximo->estadio, engine::tr("Modo.ADefinir"));
    jc(5).mandt_id = 3;
    // Club 3 wins 5-0 at home and the user has no further game, so the panel keeps showing the one
    // that put it out.
    decidir(jc(5), 5, 0);
    s = hubs::Stats_Do_Hub(data::Modo_Copa());
    EXPECT_EQ(s.proximo->placar_mdt, "5") << "knocked out: the lost game with both scores";
}

}  // namespace
