// A whole save file (a season late in the year) against the .NET runtime's own binary
// formatter (mono): it reads what we write, with its sharing, and we read what it writes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/competicao/competicao_schema.hpp"
#include "data/competicao/instantaneo_save.hpp"
#include "data/save_load.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "engine/paths.hpp"
#include "support/save_grafo.hpp"
#include "support/save_temporada_exemplo.hpp"

namespace fs = std::filesystem;

namespace {

TEST(SaveInterop, TheRuntimeFormatterReadsAFullSaveFileAndWeReadItsCopy) {
    const char* exe = std::getenv("SAVE_INTEROP_EXE");
    const char* mono = std::getenv("MONO");
    if (!exe || !mono) GTEST_SKIP() << "mono not available";
    const fs::path dir = fs::temp_directory_path() / ("penalti-save-interop-" + std::to_string(::getpid()));
    fs::create_directories(dir);

    engine::Random rnd(11);
    save_exemplo::montar_temporada(rnd, 0.9f);
    auto card = std::make_shared<data::Memory_Card>();
    card->temporada = data::Instantaneo_Save::Tirar<data::Temporada_Full>();
    card->clube_id = 17;
    card->idioma = 3;
    data::Temporada_Completa::ClearAll();
    // Through the game's own writer: its check and last good copy lie beside the file,
    // which stays exactly the graph.
    ASSERT_TRUE(data::SaveLoad<data::Memory_Card>::SavePath(*card, (dir / "saveData.zvt").string()));

    const std::string command = std::string(mono) + " '" + exe + "' '" + (dir / "saveData.zvt").string() + "' '" +
        (dir / "saveData.mono").string() + "' 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

    std::string bytes;
    ASSERT_TRUE(engine::paths::read_file(dir / "saveData.mono", bytes));
    auto back = engine::nrbf::read_shared<data::Memory_Card>(bytes);
    ASSERT_TRUE(back) << back.error();
    auto& b = *back.value();
    EXPECT_EQ(b.clube_id, 4242);
    EXPECT_EQ(b.temporada->ligas[0]->clubes[0]->nome, "mono") << "one club object behind both lists";
    EXPECT_EQ(b.temporada->faseGrupos[0]->grupos[0]->cobrancas[0]->resultado, 7) << "one kick behind both lists";
    // The rest is the graph we wrote, sharing and all.
    b.clube_id = card->clube_id;
    b.temporada->clubes[0]->nome = card->temporada->clubes[0]->nome;
    b.temporada->faseGrupos[0]->cobrancas[0]->resultado = card->temporada->faseGrupos[0]->cobrancas[0]->resultado;
    EXPECT_EQ(save_teste::diferenca(card, back.value()), "");
    fs::remove_all(dir);
}

}  // namespace
