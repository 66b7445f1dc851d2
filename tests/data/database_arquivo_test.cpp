// The football database as one object graph: every class described, sharing kept.
#include <cstring>
#include <gtest/gtest.h>

#include "data/campos.hpp"
#include "data/conversao_tabelas.hpp"
#include "data/database_schema.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "tabelas_teste.hpp"

using namespace data;

namespace {

// Compares the fields that para_cada_campo lists for T, choosing the check by member type at
// compile time. Types outside the two branches, such as the object pointers and object lists, are
// passed over in silence, so links between objects need their own expectations in the tests.
template <class T>
void mesmos_campos(const T& a, const T& b) {
    para_cada_campo<T>([&](const auto& c) {
        using M = std::decay_t<decltype(a.*(c.membro))>;
        // Raw bytes are compared because == would accept 0.0 for -0.0 and reject equal NaNs.
        if constexpr (std::is_same_v<M, float>) {
            EXPECT_EQ(std::memcmp(&(a.*(c.membro)), &(b.*(c.membro)), sizeof(float)), 0) << c.nome;
        } else if constexpr (std::is_same_v<M, int> || std::is_same_v<M, std::string> ||
                             std::is_same_v<M, std::vector<int>> || std::is_same_v<M, std::vector<std::string>>) {
            EXPECT_EQ(a.*(c.membro), b.*(c.membro)) << Descricao<T>::nome << "." << c.nome;
        }
    });
}

template <class T>
void mesmas_linhas(const Lista<T>& a, const Lista<T>& b) {
    // A fatal failure returns from this helper, so the loop never indexes past the shorter list;
    // the calling test still goes on to its next table.
    ASSERT_EQ(a.size(), b.size()) << Descricao<T>::nome;
    for (std::size_t i = 0; i < a.size(); ++i) mesmos_campos(*a[i], *b[i]);
}

}  // namespace

TEST(DatabaseArquivo, RoundTripKeepsEveryFieldAndSharesEachObjectOnce) {
    auto db = teste::mini_db();
    Conversao_Tabelas(db).GetLists();
    db.clubes[0]->precisao_c = 6.9f;  // floats bit-exact
    db.escalacoes[0]->reservas = {13, 0, 12, 0, 0};

    std::string bytes = engine::nrbf::write(db);
    auto lido = engine::nrbf::read<Database>(bytes);
    ASSERT_TRUE(lido) << lido.error();
    const Database& r = *lido;

    para_cada_tabela([&](auto tabela) { mesmas_linhas(db.*tabela, r.*tabela); });
    mesmas_linhas(db.ligas, r.ligas);
    mesmas_linhas(db.ligaClube, r.ligaClube);
    mesmas_linhas(db.clubes, r.clubes);
    mesmas_linhas(db.estadios, r.estadios);
    mesmas_linhas(db.jogadores, r.jogadores);
    mesmas_linhas(db.escalacoes, r.escalacoes);
    mesmas_linhas(db.paises, r.paises);
    mesmas_linhas(db.formacoes, r.formacoes);

    // One club, player and line-up object, wherever it is held.
    auto bravo = r.clubes[0];
    EXPECT_EQ(r.ligas[0]->clubes[1], bravo);
    EXPECT_EQ(bravo->escalacao, r.escalacoes[0]);
    EXPECT_EQ(bravo->elenco.size(), 14u);
    // shared_ptr equality compares addresses, so an equal but duplicated player would fail here.
    for (std::size_t i = 0; i < bravo->elenco.size(); ++i) EXPECT_EQ(bravo->elenco[i], r.jogadores[i]);
    // Players lie club after club: 14 of the first and 11 of the second put the third club's first
    // player at index 25.
    EXPECT_EQ(r.clubes[2]->elenco[0], r.jogadores[25]);

    // Written once: a graph whose squads duplicated the players would be much larger.
    Database copia = db;
    // The copied Database still points at the original clubs, so each club is cloned before its
    // squad changes; otherwise db itself would be altered.
    for (auto& c : copia.clubes) {
        auto novo = std::make_shared<Clube_Copa>(*c);
        for (auto& j : novo->elenco) j = std::make_shared<Jogador>(*j);
        c = novo;
    }
    // Demands at least 20 extra bytes for each of the 36 players, 720 in all.
    EXPECT_LT(bytes.size() + 20 * 36, engine::nrbf::write(copia).size());
}

TEST(DatabaseArquivo, AnotherRootTypeIsRefused) {
    Jogador j;
    j.nome = "Só um jogador";
    // The stream itself is well formed; the refusal comes from its root being a Jogador where a
    // Database is asked for.
    auto lido = engine::nrbf::read<Database>(engine::nrbf::write(j));
    EXPECT_FALSE(lido);
}

TEST(DatabaseArquivo, EmptyDatabaseRoundTrips) {
    Database vazio;
    auto lido = engine::nrbf::read<Database>(engine::nrbf::write(vazio));
    ASSERT_TRUE(lido) << lido.error();
    EXPECT_TRUE(lido->t_pais.empty() && lido->clubes.empty() && lido->formacoes.empty());
}
