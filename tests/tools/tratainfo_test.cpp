// The data-file tool's row changes on small hand-made databases: abilities by club level and
// role, second positions, boots, real and look-alike names, and the built-in squad.
#include "tools/authoring/tratainfo.hpp"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "data/conversao_tabelas.hpp"
#include "data/tabelas_json.hpp"
#include "editor/connection_db_edit_mode.hpp"
#include "editor/montagem_elenco.hpp"

namespace {

using ::testing::ElementsAreArray;

// Position ids of the position table: 1 "G", 2 "Z", 3 "L", 4 "V", 5 "M", 6 "A".
int id_de(const std::string& letra) {
    // at() throws on an unknown letter, so a mistyped position in a test fails instead of becoming
    // id 0.
    static const std::map<std::string, int> ids = {{"G", 1}, {"Z", 2}, {"L", 3}, {"V", 4}, {"M", 5}, {"A", 6}};
    return ids.at(letra);
}

// A database of a few clubs of chosen levels, each with a line-up row naming its starters.
struct Banco_Mao {
    data::Database db;
    // Rows 0 to 6 match the ids in id_de, with the blank code at 0 standing for no position.
    Banco_Mao() {
        const char* letras[] = {" ", "G", "Z", "L", "V", "M", "A"};
        for (int i = 0; i <= 6; ++i)
            db.t_posicao.push_back(std::make_shared<data::Posicao_SO>(data::Posicao_SO{i, letras[i]}));
    }
    // The line-up row shares the club's id, which is how starters are matched to it. Passing false
    // leaves the club without such a row, a case the ability change treats differently.
    void clube(int id, int nivel, bool com_escalacao = true) {
        auto c = std::make_shared<data::Clube_SO>();
        c->clube_id = id;
        c->nivel = nivel;
        db.t_clube.push_back(c);
        if (com_escalacao) {
            auto e = std::make_shared<data::Escalacao_SO>();
            e->escalacao_id = id;
            db.t_escalacao.push_back(e);
        }
    }
    // A player; a starter takes the first free slot of his club's line-up row.
    data::Jogador_SO& jogador(int id, int clube, const std::string& pos, bool titular) {
        // The club must be added before its starters: without a line-up row, titular has no effect
        // and no error is raised. The same goes for a twelfth starter, who finds no free slot.
        auto j = std::make_shared<data::Jogador_SO>();
        j->jogador_id = id;
        j->clube_id = clube;
        j->pos1 = id_de(pos);
        j->pos2 = j->pos3 = 0;
        // Known starting values, so a test can tell an untouched player from a changed one. 99 is
        // not among the boots that may be drawn, which makes it a reliable mark.
        j->precisao_AT = j->frieza_AT = j->confianca_AT = j->visao_AT = j->forca_AT = 5;
        j->boot = 99;
        db.t_jogador.push_back(j);
        if (titular)
            for (auto& e : db.t_escalacao)
                if (e->escalacao_id == clube)
                    for (int* s : {&e->jog1, &e->jog2, &e->jog3, &e->jog4, &e->jog5, &e->jog6, &e->jog7, &e->jog8,
                                   &e->jog9, &e->jog10, &e->jog11})
                        if (*s == 0) {
                            *s = id;
                            // Only the first slot holding 0 is filled, so the order of the calls
                            // decides who gets jog1, jog2 and so on.
                            break;
                        }
        // The row lives on the heap behind a shared pointer, so this reference stays good when
        // later players make the vector grow.
        return *j;
    }
};

// What one player's abilities may come out as, whatever the draw.
struct Faixa_Caso {
    const char* caso;
    int nivel;
    const char* pos;
    bool titular;
    // Listed in rising order without repeats, because it is compared with the contents of a
    // std::set.
    std::vector<int> chute;    // every value of the four kicking abilities
    // For outfield players this is just 0: their keeping abilities must come out as 0 on each
    // draw.
    std::vector<int> goleiro;  // every value of the five keeping abilities
    int pos2, pos3;            // second and third positions given
};

// GoogleTest finds this overload by name and prints the case's label instead of the raw bytes of
// the struct.
void PrintTo(const Faixa_Caso& c, std::ostream* os) { *os << c.caso; }

class Habilidades : public ::testing::TestWithParam<Faixa_Caso> {};

// Collects the results of 300 seeds and compares the whole set with the expected list. That checks
// both directions: a value outside the band fails, and so does a band value that no seed reached.
TEST_P(Habilidades, EveryDrawFallsInTheRolesBandAndReachesItsEnds) {
    const auto& p = GetParam();
    std::set<int> chute, goleiro, forca;
    std::set<int> botas;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // The database is rebuilt for each seed, so a draw starts from the same values and not
        // from the result of the one before.
        Banco_Mao b;
        b.clube(7, p.nivel);
        auto& j = b.jogador(70, 7, p.pos, p.titular);
        engine::Random r(seed);
        // The return value is the number of players changed, here the single one in the database.
        ASSERT_EQ(authoring::ModificaHabilidades(b.db, r), 1);
        for (int h : {j.precisao_AT, j.frieza_AT, j.confianca_AT, j.visao_AT}) chute.insert(h);
        for (int h : {j.feeling_GK, j.frieza_GK, j.confianca_GK, j.visao_GK, j.olheiro_GK}) goleiro.insert(h);
        forca.insert(j.forca_AT);
        botas.insert(j.boot);
        EXPECT_EQ(j.pos2, p.pos2);
        EXPECT_EQ(j.pos3, p.pos3);
    }
    EXPECT_THAT(chute, ElementsAreArray(p.chute));
    EXPECT_THAT(goleiro, ElementsAreArray(p.goleiro));
    // Kicking power does not follow the bands: 6 to 9 is expected whatever the club level, role or
    // place in the line-up.
    EXPECT_THAT(forca, ElementsAreArray({6, 7, 8, 9}));
    EXPECT_FALSE(botas.count(99)) << "every changed player gets a new boot";
}

// At level 8 a starting forward gets 7 to 9, one below to one above the level, and a reserve one
// less. At level 10 the same band would be 9 to 11, but 11 must not appear, which leaves 9 and 10.
// Starting keepers stand two above their reserves in keeping abilities.
INSTANTIATE_TEST_SUITE_P(Casos, Habilidades,
                         ::testing::Values(Faixa_Caso{"AtacanteTitular", 8, "A", true, {7, 8, 9}, {0}, 5, 0},
                                           Faixa_Caso{"AtacanteReserva", 8, "A", false, {6, 7, 8}, {0}, 5, 0},
                                           Faixa_Caso{"MeiaTitular", 8, "M", true, {6, 7, 8}, {0}, 4, 6},
                                           Faixa_Caso{"MeiaReserva", 8, "M", false, {5, 6, 7}, {0}, 4, 6},
                                           Faixa_Caso{"ZagueiroTitular", 8, "Z", true, {5, 6, 7}, {0}, 3, 0},
                                           Faixa_Caso{"LateralReserva", 8, "L", false, {4, 5, 6}, {0}, 2, 5},
                                           Faixa_Caso{"VolanteReserva", 8, "V", false, {4, 5, 6}, {0}, 5, 0},
                                           Faixa_Caso{"GoleiroTitular", 8, "G", true, {1, 2, 3}, {6, 7, 8}, 0, 0},
                                           Faixa_Caso{"GoleiroReserva", 8, "G", false, {1, 2, 3}, {4, 5, 6}, 0, 0},
                                           // A weak club's band never drops below its floor...
                                           Faixa_Caso{"ClubeFracoNoPiso", 3, "Z", false, {1, 2, 3}, {0}, 3, 0},
                                           // ...and the strongest club's forwards stay on the 1 to 10 scale.
                                           Faixa_Caso{"ClubeForteNaEscala", 10, "A", true, {9, 10}, {0}, 5, 0}),
                         [](const auto& i) { return std::string(i.param.caso); });

// Three players differ in one condition each: club 25 is spared although it has a line-up row,
// club 8 has no row, and club 9 has one. Only the last may change, hence the count of 1, even
// though he is not a starter himself.
TEST(FerramentaArquivo, AbilitiesSpareClub25AndPlayersWhoseClubHasNoLineUp) {
    Banco_Mao b;
    b.clube(25, 9);
    b.clube(8, 6, false);
    b.clube(9, 6);
    auto& poupado = b.jogador(1, 25, "A", true);
    auto& sem_escalacao = b.jogador(2, 8, "A", false);
    auto& mudado = b.jogador(3, 9, "A", false);
    engine::Random r(3);
    EXPECT_EQ(authoring::ModificaHabilidades(b.db, r), 1);
    for (const auto* j : {&poupado, &sem_escalacao}) {
        EXPECT_EQ(j->precisao_AT, 5) << j->jogador_id;
        EXPECT_EQ(j->boot, 99) << j->jogador_id;
    }
    EXPECT_NE(mudado.boot, 99);
}

TEST(FerramentaArquivo, BootsFavourFourIndices) {
    engine::Random r(5);
    std::map<int, int> n;
    // Chosen so the expected counts are whole: 40400 * 50/404 is 5000 for a favoured boot and
    // 40400 * 51/2525 is 816 for another.
    const int total = 40400;
    for (int i = 0; i < total; ++i) ++n[authoring::GerarChuteira(r)];
    EXPECT_EQ(n.size(), 29u);
    for (auto [boot, vezes] : n) {
        // The shares add up to 1: four boots at 50/404 make 200/404, and the other 25 at 51/2525
        // make 204/404.
        const double p = (boot == 0 || boot == 2 || boot == 19 || boot == 24) ? 50.0 / 404 : 51.0 / 2525;
        // The margin is five standard deviations of a share, about 331 draws around 5000 and 141
        // around 816. The seed is fixed, so the outcome does not vary between runs.
        EXPECT_NEAR(vezes / double(total), p, 5 * std::sqrt(p * (1 - p) / total)) << boot;
    }
}

// A database with one player, coach, club and stadium of each kind the name options treat apart.
struct Nomes_Mao : Banco_Mao {
    // Club 4 is added first and club 25 second; the tests rely on that order when they read
    // t_clube[0] and t_clube[1].
    Nomes_Mao() {
        clube(4, 5);
        clube(25, 5);
        auto& c4 = *db.t_clube[0];
        c4.nome = "Velho Nome";
        c4.nome_real = "Sociedade Esportiva Ãguia - SP";
        c4.apelido = "Ãguia";
        auto& c25 = *db.t_clube[1];
        c25.nome = "Seleção";
        c25.nome_real = "Seleção Nacional";
        c25.apelido = "Canarinho";
        auto& a = jogador(1, 4, "A", true);
        a.nome = "Otavio Lima";
        a.nome_Real = "Joaquim Alberto Ferreira";
        auto& s = jogador(2, 4, "M", true);
        s.nome = "Sem Real";
        // Two blanks, not an empty string: a real name made only of blanks must count as missing
        // too.
        s.nome_Real = "  ";
        auto& p = jogador(3, 25, "A", true);
        p.nome = "Otavio Banana";
        p.nome_Real = "Otávio Real";
        // Coach 6 has an empty real name and belongs to no club here, so he shows what happens
        // when there is nothing to take a name from.
        for (auto [id, nome, real] : {std::tuple{4, "Treinador Um", "Roberto Carlos"},
                                      std::tuple{25, "Técnico Poupado", "Mário Real"}, std::tuple{6, "Sem Real", ""}}) {
            auto t = std::make_shared<data::Treinador_SO>();
            t->treinador_id = id;
            t->nome = nome;
            t->nome_real = real;
            db.t_treinador.push_back(t);
        }
        auto e = std::make_shared<data::Estadios_SO>();
        e->estadio_id = 1;
        e->nome = "Arena Velha";
        e->nome_real = "Estádio Municipal Paulo Machado";
        e->apelido = "Caldeirão";
        db.t_estadio.push_back(e);
    }
    std::string jogador_nome(int id) {
        for (auto& j : db.t_jogador)
            if (j->jogador_id == id) return j->nome;
        // An id that is not found gives "?", which matches no expected name, so the comparison
        // fails with a readable message.
        return "?";
    }
    std::string tecnico(int id) {
        for (auto& t : db.t_treinador)
            if (t->treinador_id == id) return t->nome;
        return "?";
    }
};

TEST(FerramentaArquivo, RealNamesComeFromTheRealNameFieldsAndAnEmptyOneKeepsTheName) {
    Nomes_Mao b;
    authoring::NomesReais(b.db);
    // The first name is cut to "Joa", the middle name is dropped and the last name is kept whole.
    EXPECT_EQ(b.jogador_nome(1), "Joa Ferreira") << "a long real name is shortened to the shown length";
    EXPECT_EQ(b.jogador_nome(2), "Sem Real");
    EXPECT_EQ(b.jogador_nome(3), "Otávio Real");
    EXPECT_EQ(b.tecnico(4), "Roberto Carlos");
    EXPECT_EQ(b.tecnico(6), "Sem Real");
    // The cut falls right at the hyphen, so the blank before it remains at the end of the name.
    EXPECT_EQ(b.db.t_clube[0]->nome, "SOCIEDADE ESPORTIVA ÃGUIA ") << "upper-cased, cut before the hyphen";
    EXPECT_EQ(b.db.t_clube[1]->nome, "SELEÇÃO NACIONAL");
    EXPECT_EQ(b.db.t_estadio[0]->nome, "Estádio Municipal Paulo Machado");
}

// Unlike in the real-name option, a player's new name is built from his current name: player 1 has
// a different real name, and nothing of it appears in the result.
TEST(FerramentaArquivo, FictitiousNamesSwapVowelsSpareClub25AndCoach25AndTakeNicknames) {
    Nomes_Mao b;
    authoring::NomesFicticios(b.db);
    EXPECT_EQ(b.jogador_nome(1), "Otevyo Lyma") << "first and last letters stay, the vowels between swap";
    // Each vowel is replaced once from the original text: "Real" becomes "Rael", and the new a is
    // not turned back into e.
    EXPECT_EQ(b.jogador_nome(2), "Sam Rael");
    EXPECT_EQ(b.jogador_nome(3), "Otavio Banana") << "club 25's players are spared";
    EXPECT_EQ(b.tecnico(4), "Rubarto Cerlus") << "a coach's look-alike comes from his real name";
    EXPECT_EQ(b.tecnico(25), "Técnico Poupado");
    EXPECT_EQ(b.tecnico(6), "Sem Real") << "a coach without a real name keeps his";
    EXPECT_EQ(b.db.t_clube[0]->nome, "Ãguia");
    EXPECT_EQ(b.db.t_clube[1]->nome, "Canarinho") << "club 25 takes its nickname too";
    EXPECT_EQ(b.db.t_estadio[0]->nome, "Caldeirão");
}

TEST(FerramentaArquivo, TheBuiltInSquadOfTwentyFiveKeepsTheOldestPlayersAndItsLineUp) {
    const auto& tabela = editor::elencos_reais().ferramenta;
    ASSERT_EQ(tabela.size(), 25u);
    int esquerdos = 0;
    std::set<int> numeros;
    for (const auto& l : tabela) {
        // Adds 1 for each left-footed row, those marked "E"; four are expected.
        esquerdos += l.perna == "E";
        // A set keeps one of each number, so 25 entries later prove that no shirt is used twice.
        numeros.insert(l.num_camisa);
        EXPECT_EQ(l.pais_id, 204);
    }
    EXPECT_EQ(esquerdos, 4);
    EXPECT_EQ(numeros.size(), 25u);

    static const auto asset = data::carregar_tabelas_base();
    data::Database db;
    // The loaded tables are copied into a separate database, and the squad replacement works on
    // that copy.
    data::copiar_tabelas(*asset, db);
    data::Conversao_Tabelas(db).GetLists();
    const int clube = 5;
    auto antes = editor::linhas::elenco_das_linhas(db, clube);
    // The squad has to start above 25, or nobody would leave and the checks on who stays would
    // prove nothing.
    ASSERT_GT(antes.size(), 25u);
    auto r = editor::preencher_elenco_real(db, clube, tabela);
    ASSERT_TRUE(r.ok()) << editor::chave_recusa(r.recusa);
    auto depois = editor::linhas::elenco_das_linhas(db, clube);
    EXPECT_EQ(depois.size(), 25u);
    std::set<int> ids;
    for (const auto& j : depois) ids.insert(j->jogador_id);
    // Who stays is decided by position in the list taken before the change: its first 25 entries
    // must all be in the new squad.
    for (std::size_t k = 0; k < 25; ++k) EXPECT_TRUE(ids.count(antes[k]->jogador_id)) << "the first 25 stay";
    auto e = editor::linhas::escalacao(db, clube);
    // Players who left may have been starters, so all eleven slots are read again after the change
    // and must name members of the reduced squad.
    for (int id : {e->jog1, e->jog2, e->jog3, e->jog4, e->jog5, e->jog6, e->jog7, e->jog8, e->jog9, e->jog10, e->jog11})
        EXPECT_TRUE(ids.count(id)) << "a starter who left was replaced from the new squad";
}

}  // namespace
