// The database editor's core: its squad rules, and every edit as one all-or-nothing action.
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include "data/conversao_tabelas.hpp"
#include "data/db_load.hpp"
#include "data/db_load_original.hpp"
#include "data/faixas_jogador.hpp"
#include "data/servicos_banco.hpp"
#include "data/tabelas_json.hpp"
#include "editor/connection_db_edit_mode.hpp"
#include "editor/montagem_elenco.hpp"
#include "editor/regras_elenco.hpp"
#include "engine/random.hpp"
#include "support/driver.hpp"

namespace {

using data::Jogador;
using editor::Recusa;

// The shipped world in memory, with a write that can be made to fail.
class Banco_Teste : public editor::Banco_Editavel {
public:
    // The static asset is loaded once, on the first construction, and each instance then fills its
    // own tables from it, so a test can change rows without loading the base again. The model
    // lists exist only after reconstruir, which derives them from those rows.
    Banco_Teste() {
        static const auto asset = data::carregar_tabelas_base();
        data::copiar_tabelas(*asset, db);
        reconstruir();
    }
    data::Database& banco() override { return db; }
    void reconstruir() override { data::Conversao_Tabelas(db).GetLists(); }
    // The models are rebuilt before the result is known, so a failing write returns false with
    // models that already show the edit. The caller has to put the rows back and rebuild once
    // more.
    bool reconstruir_e_gravar() override {
        reconstruir();
        ++gravacoes;
        return !falhar;
    }
    data::Database db;
    // Counts attempts, failed ones included, but not plain rebuilds. Tests set it back to 0 after
    // their preparation to measure a single action.
    int gravacoes = 0;
    bool falhar = false;
};

// A squad made by hand: `goleiros` keepers then outfield players, ids from 1.
data::Lista<Jogador> elenco(int goleiros, int linha, int clube = 1) {
    data::Lista<Jogador> v;
    // With 3 keepers and 20 outfield players, ids and shirts 1 to 3 are the keepers and 4 to 23
    // the rest. Tests rely on shirt and id being equal and on the keepers coming first.
    for (int i = 0; i < goleiros + linha; ++i) {
        auto j = std::make_shared<Jogador>();
        j->jogador_id = i + 1;
        j->clube_id = clube;
        j->num_camisa = i + 1;
        j->p1 = i < goleiros ? "G" : "M";
        j->p2 = j->p3 = " ";
        v.push_back(j);
    }
    return v;
}

TEST(RegrasElenco, SquadFloorsNameTheRuleThatFails) {
    struct Caso {
        int goleiros, linha;
        bool sai_goleiro;
        Recusa esperado;
    };
    // The squad still holds the player who leaves, so each case is judged on what remains. 3+20
    // less an outfielder leaves 22 and is too small, while 2+22 less an outfielder leaves 23 and
    // passes. 2+22 less a keeper leaves one keeper, and 4+20 less an outfielder leaves 19
    // outfielders, which are refused although 23 players remain in both.
    for (auto c : {Caso{3, 20, false, Recusa::ElencoPequeno}, Caso{2, 22, true, Recusa::PoucosGoleiros},
                   Caso{2, 22, false, Recusa::Nenhuma}, Caso{4, 20, false, Recusa::PoucosDeLinha},
                   Caso{3, 21, true, Recusa::Nenhuma}, Caso{4, 20, true, Recusa::Nenhuma}}) {
        auto e = elenco(c.goleiros, c.linha);
        // Keepers are built first, so the front of the list is a keeper and the back an outfield
        // player.
        const Jogador& quem = c.sai_goleiro ? *e.front() : *e.back();
        EXPECT_EQ(editor::motivo_limites(e, quem), c.esperado) << c.goleiros << "+" << c.linha;
        EXPECT_EQ(editor::ConfereLimites(e, quem), c.esperado == Recusa::Nenhuma);
    }
    EXPECT_STREQ(editor::chave_recusa(Recusa::PoucosGoleiros), "Edit.TransferCancel3");
}

TEST(RegrasElenco, ReplacementPrefersTheSamePositionAndNeverAStarter) {
    // Ids run from 1 to 9, with keepers 1 to 3. Index 4 is id 5, which gets Z as first position;
    // id 6 has Z as second and id 7 has A as third.
    auto e = elenco(3, 6);
    e[4]->p1 = "Z";
    e[5]->p2 = "Z";
    e[6]->p3 = "A";
    const std::vector<int> titulares{1, 4};
    EXPECT_EQ(editor::GetIDReserva("G", titulares, e), 2);
    EXPECT_EQ(editor::GetIDReserva("Z", titulares, e), 5) << "first position first";
    // Id 5 now starts, so the search for a Z has to fall through to the second positions and finds
    // id 6.
    EXPECT_EQ(editor::GetIDReserva("Z", {1, 5}, e), 6) << "then second";
    EXPECT_EQ(editor::GetIDReserva("A", titulares, e), 7) << "then third";
    // Nobody plays L. Ids 1 to 3 are keepers and 4 starts, so 5 is the first outfielder left.
    EXPECT_EQ(editor::GetIDReserva("L", titulares, e), 5) << "then any outfield player";
    EXPECT_FALSE(editor::GetIDReserva("G", {1, 2, 3}, e).has_value()) << "no keeper left";
    EXPECT_FALSE(editor::GetIDReserva("M", {}, {}).has_value()) << "an empty squad has nobody";
}

TEST(RegrasElenco, NumbersDaysAndNames) {
    // Shirts 1 to 23 are worn, so 24 is the first free one. With 3+96 players all of 1 to 99 are
    // taken and the answer falls back to 1, a number that is already worn.
    EXPECT_EQ(editor::GetNumCamisaNew(elenco(3, 20), 1), 24);
    EXPECT_EQ(editor::GetNumCamisaNew(elenco(3, 96), 1), 1) << "every number worn";
    EXPECT_EQ(editor::GetNumCamisaNew(elenco(3, 20), 2), 1) << "another club's numbers do not count";
    // 1900 divides by 100 but not by 400, so it is no leap year, whereas 2000 is one. A plain test
    // for division by 4 would fail on 1900.
    for (auto [ano, dias] : {std::pair{1996, 29}, {2000, 29}, {1997, 28}, {2001, 28}, {1900, 28}})
        EXPECT_EQ(editor::DaysByYearMonth(ano, 2), dias) << ano;
    EXPECT_EQ(editor::DaysByYearMonth(2001, 4), 30);
    // A month outside the calendar gets 30 days instead of an error.
    EXPECT_EQ(editor::DaysByYearMonth(2001, 13), 30);

    EXPECT_EQ(editor::conferir_nome("D'Ávila-Nuñez Jr.", 20, false), Recusa::Nenhuma);
    EXPECT_EQ(editor::conferir_nome("Łukasz Ŝ", 12, false), Recusa::Nenhuma) << "letters of any script";
    EXPECT_EQ(editor::conferir_nome("   ", 12, false), Recusa::NomeVazio);
    EXPECT_EQ(editor::conferir_nome("", 12, false), Recusa::NomeVazio);
    EXPECT_EQ(editor::conferir_nome("1860 München", 40, true), Recusa::Nenhuma) << "a club may hold digits";
    // The last argument decides about digits: false refuses the 9 here, true accepts the 1860
    // above.
    EXPECT_EQ(editor::conferir_nome("Jo9", 12, false), Recusa::NomeInvalido);
    EXPECT_EQ(editor::conferir_nome("a;DROP", 12, false), Recusa::NomeInvalido);
    // Each of these letters takes two bytes in UTF-8, so a limit counted in bytes would refuse
    // this name at 24.
    EXPECT_EQ(editor::conferir_nome("Ãããããããããããã", 12, false), Recusa::Nenhuma) << "twelve code points fit";
    EXPECT_EQ(editor::conferir_nome("Ããããããããããããã", 12, false), Recusa::NomeLongo) << "too long is said as such";
}

TEST(RegrasElenco, ShortNamesKeepAccentsAndNeverPassTwelve) {
    struct Caso {
        const char* nome;
        const char* curto;
    };
    // A name that fits stays whole. Otherwise the middle names go, the last name is kept and the
    // first is cut to the room left: "Ferreira" takes 8, the space 1, and "Joa" the other 3. When
    // the last name is itself too long, one initial and a space leave it 10 characters. A single
    // word is cut at 12.
    for (auto [nome, curto] :
         {Caso{"Ñandú Ávila", "Ñandú Ávila"}, Caso{"Joaquim Alberto Ferreira", "Joa Ferreira"},
          Caso{"Constantinopolitano", "Constantinop"}, Caso{"Maximiliano Bartholomeus", "M Bartholome"},
          Caso{"Júlio César Conceição", "Jú Conceição"}}) {
        EXPECT_EQ(editor::ReduzirNome(nome), curto) << nome;
        EXPECT_LE(editor::comprimento(editor::ReduzirNome(nome)), 12);
    }
    EXPECT_EQ(editor::RemoverAcentos("Æther æ Ñandú"), "Ether a Nandu");
}

// Each test gets a fresh database and an editor connection that has already run Selects. A test
// that changes rows directly, past the connection, has to call reconstruir itself, because the
// models do not follow the rows on their own.
class EditorCore : public ::testing::Test {
protected:
    Banco_Teste b;
    // Built from b, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    editor::ConnectionDB_Edit_Mode c{b};
    void SetUp() override { c.Selects(); }

    // Looks in the rebuilt models, whereas linha reads the stored row; comparing the two shows
    // whether a rebuild took place. An unknown id gives null, and several tests dereference the
    // result at once.
    std::shared_ptr<data::Clube_Copa> clube(int id) {
        for (const auto& x : b.db.clubes)
            if (x->clube_ID == id) return x;
        return nullptr;
    }
    std::shared_ptr<data::Jogador_SO> linha(int id) { return editor::linhas::jogador(b.db, id); }
};

TEST_F(EditorCore, OpeningTheEditorWritesNothing) {
    // The fixture's SetUp has already run Selects, so a zero here covers the whole opening.
    EXPECT_EQ(b.gravacoes, 0);
    EXPECT_TRUE(c.select_dados);
    EXPECT_FALSE(c.listClubes.empty());
    std::set<int> ids;
    for (const auto& cl : c.listClubes) EXPECT_TRUE(ids.insert(cl->clube_ID).second) << "a club listed twice";
    EXPECT_TRUE(std::is_sorted(c.listJogadores.begin(), c.listJogadores.end(),
                               [](const auto& a, const auto& x) { return a->jogador_id < x->jogador_id; }));
}

TEST_F(EditorCore, SavingAPlayerKeepsHisClubAndRealNameAndSettlesAShirtClashInOneWrite) {
    auto squad = c.elenco(1);
    // Both are copies. Editing `a` leaves the shared model alone, and `outro` keeps his old shirt
    // number for the comparison after the save.
    Jogador a = *squad[3], outro = *squad[4];
    const std::string real = linha(a.jogador_id)->nome_Real;
    a.nome = "Zé d'Ávila";
    a.num_camisa = outro.num_camisa;
    // This value and the hair below are out of range on purpose. The save still succeeds and
    // stores the nearest limit, 10 and kHair.max, rather than refusing.
    a.precisao_c = 99;
    a.hair = 5000;
    auto r = c.SalvarJogador(a);
    ASSERT_TRUE(r.ok()) << editor::chave_recusa(r.recusa);
    EXPECT_EQ(b.gravacoes, 1);
    auto la = linha(a.jogador_id);
    EXPECT_EQ(la->nome, "Zé d'Ávila");
    EXPECT_EQ(la->nome_Real, real);
    EXPECT_EQ(la->clube_id, 1);
    EXPECT_EQ(la->precisao_AT, 10);
    EXPECT_EQ(la->hair, data::kHair.max);
    EXPECT_EQ(la->numero_camisa, outro.num_camisa);
    EXPECT_NE(linha(outro.jogador_id)->numero_camisa, outro.num_camisa) << "the other player gave his number up";
    bool no_modelo = false;
    for (const auto& j : clube(1)->elenco) no_modelo |= j->jogador_id == a.jogador_id && j->nome == "Zé d'Ávila";
    EXPECT_TRUE(no_modelo) << "the model lists are rebuilt";
}

TEST_F(EditorCore, ASaveInAnotherClubsKitMovesThePlayerThereByTheTransfersRules) {
    auto esc = editor::linhas::escalacao(b.db, 1);
    // A starter is chosen so that the move also has to fill his place in the old club's line-up.
    const int quem = esc->jog5;
    Jogador a;
    for (const auto& j : c.elenco(1))
        if (j->jogador_id == quem) a = *j;
    // If the line-up named somebody outside the squad, `a` would still be a default player and the
    // rest of the test would mean nothing.
    ASSERT_EQ(a.jogador_id, quem);
    // Taken before the move, because afterwards club 2 contains the player himself and his number
    // would always look worn.
    const bool vestida = [&] {
        for (const auto& j : c.elenco(2))
            if (j->num_camisa == a.num_camisa) return true;
        return false;
    }();

    // A kit that is no club's leaves him where he is.
    Jogador sem_clube = a;
    sem_clube.clube_id = 9999;
    ASSERT_TRUE(c.SalvarJogador(sem_clube).ok());
    EXPECT_EQ(linha(quem)->clube_id, 1);

    a.nome = "Mudou";
    a.clube_id = 2;
    // The save with club 9999 was itself a write, so the count starts again here.
    b.gravacoes = 0;
    auto r = c.SalvarJogador(a);
    ASSERT_TRUE(r.ok()) << editor::chave_recusa(r.recusa);
    EXPECT_EQ(b.gravacoes, 1) << "the save and the move are one write";
    EXPECT_EQ(linha(quem)->clube_id, 2);
    EXPECT_EQ(linha(quem)->nome, "Mudou");
    // Holds both ways: a number worn in club 2 must change, and a free one must be kept.
    EXPECT_EQ(vestida, linha(quem)->numero_camisa != a.num_camisa)
        << "a worn number gives way to the club's first free one";
    const int substituto = editor::linhas::escalacao(b.db, 1)->jog5;
    EXPECT_NE(substituto, quem);
    EXPECT_EQ(linha(substituto)->clube_id, 1) << "his old club's line-up keeps naming its own players";

    // The target's ceiling refuses the move, and the rest of the save with it.
    while (static_cast<int>(c.elenco(3).size()) < editor::kElencoMaximoDestino) {
        // Each pass adds one player with a free number and the loop condition reads the squad
        // again, so club 3 stops exactly at its ceiling.
        auto novo = editor::NewPlayer(3, "M", "D", 0);
        novo.num_camisa = editor::GetNumCamisaNew(c.listJogadores, 3);
        ASSERT_TRUE(c.SalvarJogador(novo).ok());
    }
    a.nome = "Outra Vez";
    a.clube_id = 3;
    EXPECT_EQ(c.SalvarJogador(a).recusa, Recusa::DestinoCheio);
    EXPECT_EQ(linha(quem)->clube_id, 2);
    // The new name was valid by itself. It is dropped because the save and the move stand or fall
    // together.
    EXPECT_EQ(linha(quem)->nome, "Mudou");
}

TEST_F(EditorCore, AStoredNameKeptAsItIsPassesWhateverItsLength) {
    auto squad = c.elenco(1);
    const int id = squad[1]->jogador_id;
    // Written straight to the row, as SalvarJogador would refuse it. The rebuild and the new
    // Selects then bring it into the lists the editor reads.
    linha(id)->nome = "Nome Real Muito Comprido";  // written by a tool, longer than the field
    b.reconstruir();
    c.Selects();
    Jogador j = *c.elenco(1)[1];
    ASSERT_EQ(j.jogador_id, id);
    j.precisao_c = 7;
    EXPECT_TRUE(c.SalvarJogador(j).ok()) << "editing his abilities keeps his stored name";
    // 23 characters instead of 24: shorter than the stored name but still over the limit, and no
    // longer equal to it, so the exception for kept names does not apply.
    j.nome = "Nome Real Muito Comprid";
    auto r = c.SalvarJogador(j);
    EXPECT_EQ(r.recusa, Recusa::NomeLongo) << "a typed name is held to the field";
    EXPECT_EQ(r.maximo, editor::kNomeJogadorMaximo);
}

TEST_F(EditorCore, RefusedOrUnsavedEditsChangeNoRow) {
    auto squad = c.elenco(1);
    const std::string antes = editor::linhas::jogador(b.db, squad[2]->jogador_id)->nome;
    Jogador j = *squad[2];
    j.nome = "";
    EXPECT_EQ(c.SalvarJogador(j).recusa, Recusa::NomeVazio);
    // The name is made valid so that the position is the only fault left. Further down the
    // position is restored in the same way, leaving the failed write as the only reason to refuse.
    j.nome = "Novo";
    j.p1 = "X";
    EXPECT_EQ(c.SalvarJogador(j).recusa, Recusa::PosicaoInvalida);
    EXPECT_EQ(b.gravacoes, 0);

    b.falhar = true;
    j.p1 = squad[2]->p1;
    EXPECT_EQ(c.SalvarJogador(j).recusa, Recusa::FalhaAoGravar);
    EXPECT_EQ(linha(j.jogador_id)->nome, antes) << "a failed write puts the row back";
    for (const auto& x : clube(1)->elenco)
        if (x->jogador_id == j.jogador_id) {
            EXPECT_EQ(x->nome, antes) << "and rebuilds the models from it";
        }
}

TEST_F(EditorCore, DeletingTheStartingKeeperBringsInTheFirstReserveKeeperInOneWrite) {
    auto esc = editor::linhas::escalacao(b.db, 1);
    ASSERT_TRUE(esc);
    // Make the squad big enough for the floors, with a spare keeper.
    auto squad = c.elenco(1);
    int goleiros = 0;
    for (const auto& j : squad) goleiros += j->p1 == "G";
    // With the starter gone two keepers must remain, so fewer than three would have the deletion
    // refused by the floor and not test the replacement.
    ASSERT_GE(goleiros, 3);
    ASSERT_GE(static_cast<int>(squad.size()), editor::kElencoMinimo);
    const int titular = esc->jog1;
    int reserva = 0;
    // The check on `reserva` keeps the first match in squad order, which is the one the
    // replacement is expected to pick.
    for (const auto& j : squad)
        if (j->p1 == "G" && j->jogador_id != titular && !reserva) reserva = j->jogador_id;
    auto r = c.ExcluirJogador(titular);
    ASSERT_TRUE(r.ok()) << editor::chave_recusa(r.recusa);
    EXPECT_EQ(b.gravacoes, 1);
    EXPECT_FALSE(linha(titular));
    EXPECT_EQ(editor::linhas::escalacao(b.db, 1)->jog1, reserva);
}

TEST_F(EditorCore, TransfersHoldToBothClubsLimits) {
    auto squad = c.elenco(1);
    Jogador j = *squad.back();
    EXPECT_EQ(c.TransferirJogador(j.jogador_id, 1).recusa, Recusa::MesmoClube);
    // Fill club 2 to 40 players: it then refuses, while club 27 takes anyone.
    int destino = 2;
    // The squad is read again on every pass, since each saved player makes it longer.
    while (static_cast<int>(c.elenco(destino).size()) < editor::kElencoMaximoDestino) {
        auto novo = editor::NewPlayer(destino, "M", "D", 0);
        novo.num_camisa = editor::GetNumCamisaNew(c.listJogadores, destino);
        ASSERT_TRUE(c.SalvarJogador(novo).ok());
    }
    b.gravacoes = 0;
    EXPECT_EQ(c.TransferirJogador(j.jogador_id, destino).recusa, Recusa::DestinoCheio);
    EXPECT_EQ(b.gravacoes, 0);
    auto r = c.TransferirJogador(j.jogador_id, editor::kClubeSemLimite);
    ASSERT_TRUE(r.ok()) << editor::chave_recusa(r.recusa);
    EXPECT_EQ(linha(j.jogador_id)->clube_id, editor::kClubeSemLimite);
    // The arriving player may bring a number already worn there, so the whole squad is checked for
    // repeated shirts.
    std::set<int> numeros;
    for (const auto& x : c.elenco(editor::kClubeSemLimite)) EXPECT_TRUE(numeros.insert(x->num_camisa).second);
}

TEST_F(EditorCore, AStarterWhoCannotBeReplacedCannotLeave) {
    // A club whose only keepers start... only one keeper: make all but the starter outfielders.
    auto esc = editor::linhas::escalacao(b.db, 1);
    // Only the first position of the other keepers changes, and only in the rows; the models learn
    // of it through the rebuild below.
    for (auto& r : b.db.t_jogador)
        if (r->clube_id == 1 && r->jogador_id != esc->jog1 && r->pos1 == 1) r->pos1 = 5;
    b.reconstruir();
    c.Selects();
    // His leaving would also break the keeper floor, yet with the second argument true the refusal
    // expected is the missing substitute.
    EXPECT_EQ(c.ExcluirJogador(esc->jog1, true).recusa, Recusa::SemSubstituto);
    EXPECT_TRUE(linha(esc->jog1));
}

TEST_F(EditorCore, NamesWithAccentsSurviveOpenAndSaveByteForByte) {
    // Copied before the first save, as the reference for the comparisons below. They go by index,
    // so the saves must also keep the order of the rows.
    data::Database antes;
    data::copiar_tabelas(b.db, antes);
    for (const auto& cl : c.listClubes) {
        ASSERT_TRUE(c.SaveClubeInfo(cl->clube_ID, cl->nome, cl->nome_abrev, cl->tecnico).ok()) << cl->nome;
        ASSERT_TRUE(c.SaveEstadioInfo(cl->estadio_ID, cl->estadio).ok()) << cl->estadio;
    }
    for (std::size_t i = 0; i < antes.t_clube.size(); ++i) EXPECT_EQ(b.db.t_clube[i]->nome, antes.t_clube[i]->nome);
    for (std::size_t i = 0; i < antes.t_treinador.size(); ++i)
        EXPECT_EQ(b.db.t_treinador[i]->nome, antes.t_treinador[i]->nome);
    for (std::size_t i = 0; i < antes.t_estadio.size(); ++i)
        EXPECT_EQ(b.db.t_estadio[i]->nome, antes.t_estadio[i]->nome);
}

TEST_F(EditorCore, LineUpsNameElevenDistinctPlayersOfTheirOwnSquad) {
    auto squad = c.elenco(1);
    std::array<int, 11> t{};
    // The first eleven of the squad are taken whatever their positions, and the save accepts them.
    // Each refused line-up below differs from this accepted one in a single fault: a repeated
    // player, one from another club, or an unknown formation.
    for (int k = 0; k < 11; ++k) t[static_cast<std::size_t>(k)] = squad[static_cast<std::size_t>(k)]->jogador_id;
    EXPECT_TRUE(c.SaveEscalacao(1, t, 2).ok());
    EXPECT_EQ(editor::linhas::escalacao(b.db, 1)->formacao_id, 2);
    auto repetido = t;
    repetido[3] = repetido[2];
    EXPECT_EQ(c.SaveEscalacao(1, repetido).recusa, Recusa::EscalacaoInvalida);
    auto alheio = t;
    alheio[5] = c.elenco(2).front()->jogador_id;
    EXPECT_EQ(c.SaveEscalacao(1, alheio).recusa, Recusa::EscalacaoInvalida);
    EXPECT_EQ(c.SaveEscalacao(1, t, 999).recusa, Recusa::EscalacaoInvalida);
}

TEST_F(EditorCore, TheDefaultSquadGoesOnlyIntoAnEmptyClubWithStartersByFormation) {
    EXPECT_EQ(c.MontaElenco(1).recusa, Recusa::ElencoNaoVazio);
    // Empty club 1 first: its players move to the free-transfer club.
    for (auto& r : b.db.t_jogador)
        if (r->clube_id == 1) r->clube_id = editor::kClubeSemLimite;
    b.reconstruir();
    // The abilities are drawn at random, so a fixed seed makes the run repeatable. The checks
    // below use ranges, not exact values.
    engine::random().seed_with(3);
    auto r = c.MontaElenco(1);
    ASSERT_TRUE(r.ok()) << editor::chave_recusa(r.recusa);
    auto squad = c.elenco(1);
    ASSERT_EQ(squad.size(), 23u);
    std::set<int> numeros;
    for (const auto& j : squad) {
        EXPECT_TRUE(numeros.insert(j->num_camisa).second);
        EXPECT_GE(j->precisao_c, 2);
        EXPECT_LE(j->precisao_c, 5);
        EXPECT_GE(j->forca_c, 5);
        EXPECT_LE(j->forca_c, 9);
        // Compares two conditions, so it fails both for a keeper with zero and for an outfielder
        // with anything else.
        EXPECT_EQ(j->feeling_g == 0, j->p1 != "G");
    }
    // Fetched after the action, because the models are rebuilt by it.
    auto esc = clube(1)->escalacao;
    ASSERT_TRUE(esc);
    for (int k = 0; k < 11; ++k) {
        auto it =
            std::find_if(squad.begin(), squad.end(), [&](const auto& j) { return j->jogador_id == esc->titulares[k]; });
        ASSERT_NE(it, squad.end());
        // Only the keeper's slot is held to a position; for the others it is enough that the
        // starter belongs to the squad.
        if (esc->posicao[k] == "G") {
            EXPECT_EQ((*it)->p1, "G");
        }
    }
}

TEST_F(EditorCore, TheBuiltInSquadReplacesTheSquadAndItsLeavingStarters) {
    const auto& tabela = editor::elencos_reais().editor;
    ASSERT_EQ(tabela.size(), 31u);
    // Hands a bare edit of the tables to acao, which gives it the same treatment as the
    // connection's own edits: one write and a refusal as the result.
    auto r = c.acao([&](data::Database& db) { return editor::preencher_elenco_real(db, 1, tabela); });
    ASSERT_TRUE(r.ok()) << editor::chave_recusa(r.recusa);
    EXPECT_EQ(b.gravacoes, 1);
    auto squad = c.elenco(1);
    ASSERT_EQ(squad.size(), 31u);
    std::set<int> ids;
    for (const auto& j : squad) ids.insert(j->jogador_id);
    auto esc = clube(1)->escalacao;
    ASSERT_TRUE(esc);
    // The old starters left with their squad, so each slot must now name one of the 31 new ids.
    for (int id : esc->titulares) EXPECT_TRUE(ids.count(id)) << "the line-up names a player who left";
}

// Through the game's own database service: the edit reaches the models, the file and a new
// process, and never the unedited copy.
TEST(EditorCoreNoJogo, AnEditReachesTheServiceTheFileAndTheNextRunButNotTheOriginal) {
    // Declared outside the block below so that the folder outlives the first driver and the second
    // one opens the same files.
    penalti::testing::TempDir pasta;
    auto abrir = [&] {
        penalti::testing::DriverOptions o;
        o.data_dir = pasta.path();
        o.game_setup = false;
        // Registers a scene holding nothing but the database services, so the test runs without
        // the game's own setup.
        o.setup = [](engine::Engine& e) {
            e.scenes().add("Cena", [](engine::Scene& s) { data::criar_servicos_banco(s); });
        };
        o.scene = "Cena";
        auto d = std::make_unique<penalti::testing::Driver>(o);
        d->frames(2);
        return d;
    };
    std::string nome_original;
    {
        // This driver is destroyed at the end of the block, before the next one opens. The second
        // run therefore cannot see the edit through the first one's services.
        auto d = abrir();
        auto* servico = d->engine().find_with_tag("Database")->get<data::DB_Load>();
        // Puts the real service behind the interface that Banco_Teste implements above, so the
        // same connection code now writes to the file.
        editor::Banco_DB_Load banco(*servico);
        editor::ConnectionDB_Edit_Mode c(banco);
        c.Selects();
        auto cl = c.listClubes.front();
        nome_original = cl->nome;
        ASSERT_TRUE(c.SaveClubeInfo(cl->clube_ID, "Renomeado F.C.", cl->nome_abrev, cl->tecnico).ok());
        bool visto = false;
        for (const auto& x : servico->clubes) visto |= x->nome == "Renomeado F.C.";
        EXPECT_TRUE(visto);
        auto* original = d->engine().find_with_tag("Database_Original")->get<data::DB_Load_Original>();
        for (const auto& x : original->clubes) EXPECT_NE(x->nome, "Renomeado F.C.");
    }
    auto d = abrir();
    auto* servico = d->engine().find_with_tag("Database")->get<data::DB_Load>();
    bool visto = false;
    for (const auto& x : servico->clubes) visto |= x->nome == "Renomeado F.C.";
    EXPECT_TRUE(visto) << "a new process reads the edit from the file";
}

}  // namespace
