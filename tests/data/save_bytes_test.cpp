// The exact bytes of the game's own files: a season save and the football database.
// Files written by earlier versions must keep reading, and the runtime's formatter
// must keep reading ours, so the writer and the snapshot copy leave every byte in place.
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

#include "data/competicao/competicao_schema.hpp"
#include "data/competicao/instantaneo_save.hpp"
#include "data/conversao_tabelas.hpp"
#include "data/database_schema.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "support/save_temporada_exemplo.hpp"
#include "tabelas_teste.hpp"

using namespace data;

namespace {

// FNV-1a: enough to tell two byte strings apart in a test.
std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

}  // namespace

TEST(SaveBytes, ASeasonCardIsWrittenByteForByte) {
    engine::Random rnd(5);
    save_exemplo::montar_temporada(rnd, 0.3f);
    Memory_Card card;
    card.temporada = Instantaneo_Save::Tirar<Temporada_Full>();
    card.Completar();
    card.clube_id = 17;
    card.idioma = 2;
    Temporada_Completa::ClearAll();
    const std::string bytes = engine::nrbf::write(card);
    EXPECT_EQ(bytes.size(), 2071531u);
    EXPECT_EQ(fnv1a(bytes), 10352022255787429268ull) << std::hex << fnv1a(bytes);
    // Read back and written again, the card gives the same bytes: nothing lost or unshared.
    auto back = engine::nrbf::read_shared<Memory_Card>(bytes);
    ASSERT_TRUE(back) << back.error();
    EXPECT_TRUE(engine::nrbf::write(*back.value()) == bytes);
}

TEST(SaveBytes, TheConvertedDatabaseIsWrittenByteForByte) {
    auto db = teste::mini_db();
    Conversao_Tabelas(db).GetLists();
    const std::string bytes = engine::nrbf::write(db);
    EXPECT_EQ(bytes.size(), 23656u);
    EXPECT_EQ(fnv1a(bytes), 8527359878951216804ull) << std::hex << fnv1a(bytes);
}
