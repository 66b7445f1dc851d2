// The four converters between the authoring database, the data asset and the database file.
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "data/conversao_tabelas.hpp"
#include "data/database_schema.hpp"
#include "data/save_load.hpp"
#include "data/tabelas_json.hpp"
#include "engine/log.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "engine/paths.hpp"
#include "tools/authoring/argumentos.hpp"
#include "tools/authoring/asset_arquivo.hpp"
#include "tools/authoring/banco_autoria.hpp"
#include "tools/authoring/comandos_autoria.hpp"
#include "tools/authoring/executar.hpp"
#include "tools/authoring/sqlite.hpp"
#include "tools/content/validate_content.hpp"

namespace authoring {
namespace fs = std::filesystem;

namespace {

// Falls back to the base tables path when --asset is not given, so the option can be left out of
// sqlite-export and datafile-build.
fs::path asset_de(const Argumentos& a) {
    auto v = a.valor("--asset");
    return v ? fs::path(*v) : data::caminho_tabelas_base();
}

// The data folder of the game a tool works on; the folder itself must exist.
void usar_pasta_de_dados(const Argumentos& a) {
    // Has to run before arquivo_banco or SaveLoad: those calls name no folder, so the one set here
    // decides which file they reach. A wrong folder is a usage error and ends the run before the
    // data path changes.
    fs::path dir = a.obrigatorio("--data-dir");
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw Erro_Uso("--data-dir " + dir.string() + " is not a folder");
    engine::paths::set_persistent_data(dir);
}

fs::path arquivo_banco() { return data::SaveLoad<data::Database>::GetFilePath("Database", "data"); }

// Runs the game's own table-to-model conversion; any warning is a fault of the tables.
void converter(data::Database& db) {
    // The conversion reports problems through the log, so its entries are captured and read
    // afterwards. Every entry above or below Info counts as a fault, and all of them go into one
    // message, so a single run shows the whole list.
    engine::log::Capture captura;
    data::Conversao_Tabelas(db).GetLists();
    std::string faltas;
    for (const auto& e : captura.entries())
        if (e.level != engine::log::Level::Info) faltas += "\n  " + e.text;
    if (!faltas.empty()) throw Erro_Autoria("the tables do not convert cleanly:" + faltas);
}

// Copies a file that is about to be replaced to "<name>.old-N" (the first free N). The file
// itself stays where it is: it is replaced only once its successor is whole on disk.
fs::path guardar_copia(const fs::path& alvo) {
    std::error_code ec;
    // With ".old-1" and ".old-2" already there, the copy becomes ".old-3". Earlier copies are
    // never overwritten, and after 9999 taken names the run stops.
    for (int n = 1; n < 10000; ++n) {
        fs::path copia = alvo;
        copia += ".old-" + std::to_string(n);
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (fs::exists(fs::symlink_status(copia, ec))) continue;
        std::string bytes;
        if (!engine::paths::read_file(alvo, bytes))
            throw Erro_Autoria("cannot read " + alvo.string() + " to keep a copy; nothing written");
        std::string erro;
        if (!engine::paths::write_file_atomic(copia, bytes, &erro))
            throw Erro_Autoria("cannot keep a copy of " + alvo.string() + ": " + erro + "; nothing written");
        return copia;
    }
    throw Erro_Autoria("too many old copies beside " + alvo.string() + "; nothing written");
}

}  // namespace

int sqlite_export_main(const Args& args) {
    return executar("sqlite-export", "--db FILE [--asset FILE]", [&] {
        Argumentos a(args, {"--db", "--asset"}, {});
        fs::path banco = a.obrigatorio("--db");
        // Loaded before the database is opened, so an unreadable asset ends the run with no
        // database file created.
        auto asset = ler_asset(asset_de(a));
        std::error_code ec;
        // Must be asked before the connection opens, because Escrita creates a missing file and
        // the answer would then be yes each time. The handler below needs it to delete only a file
        // this run made. By then unwinding has destroyed the connection, so the file is closed
        // when it is removed.
        bool existia = fs::exists(banco, ec);
        try {
            Conexao c(banco, Conexao::Modo::Escrita);
            escrever_tabelas(c, *asset);
        } catch (...) {
            if (!existia) fs::remove(banco, ec);  // leave no half-made file behind
            throw;
        }
        std::printf("sqlite-export: wrote the fourteen tables (%zu players, %zu clubs) into %s\n",
                    asset->t_jogador.size(), asset->t_clube.size(), banco.c_str());
    });
}

int sqlite_import_main(const Args& args) {
    return executar("sqlite-import", "--db FILE --out FILE", [&] {
        Argumentos a(args, {"--db", "--out"}, {});
        fs::path banco = a.obrigatorio("--db");
        fs::path saida = a.obrigatorio("--out");
        std::error_code ec;
        if (!fs::is_regular_file(banco, ec)) throw Erro_Autoria(banco.string() + " is not a file");
        std::shared_ptr<data::Database_SO> db;
        {
            // The inner scope closes the connection as soon as the tables are in memory; checking
            // and writing work on `db` alone.
            Conexao c(banco, Conexao::Modo::Leitura);
            db = ler_tabelas(c);
        }
        // The check runs on the very text that will be written, parsed back from JSON, so it
        // judges what the file will hold and not the rows in memory.
        std::string texto = texto_asset(*db);
        auto faltas = content::validate_content(nlohmann::json::parse(texto));
        if (!faltas.empty()) {
            std::string msg = "the tables break " + std::to_string(faltas.size()) + " rule(s) of the game's content:";
            // The message gives the full count but lists at most 20 faults: with 35, it says 35
            // and shows the first 20.
            for (std::size_t i = 0; i < faltas.size() && i < 20; ++i) msg += "\n  " + faltas[i];
            throw Erro_Autoria(msg);
        }
        // Reached only when no rule is broken, so a refused import leaves the output path
        // untouched.
        gravar_arquivo(saida, texto);
        std::printf("sqlite-import: wrote %s (%zu players, %zu clubs)\n", saida.c_str(), db->t_jogador.size(),
                    db->t_clube.size());
    });
}

int datafile_build_main(const Args& args) {
    return executar("datafile-build", "--data-dir DIR [--asset FILE] [--force]", [&] {
        Argumentos a(args, {"--data-dir", "--asset"}, {"--force"});
        usar_pasta_de_dados(a);
        auto asset = ler_asset(asset_de(a));
        data::Database db;
        data::copiar_tabelas(*asset, db);
        // Conversion comes before any look at the target, so faulty tables end the run with the
        // existing file and its folder unchanged.
        converter(db);
        fs::path alvo = arquivo_banco();
        std::error_code ec;
        fs::path copia;
        if (fs::exists(fs::symlink_status(alvo, ec))) {
            if (!a.tem("--force")) throw Erro_Autoria(alvo.string() + " exists; pass --force to replace it");
            // Stays empty when nothing was there before; the later steps use that to tell whether
            // a copy has to be removed or reported.
            copia = guardar_copia(alvo);
        }
        std::string erro;
        // Save gets the same "Database" and "data" pair as arquivo_banco, so `alvo` in the
        // messages and in the copy's name refers to the file being written.
        if (!data::SaveLoad<data::Database>::Save(db, "Database", "data", &erro)) {
            if (!copia.empty()) fs::remove(copia, ec);  // a failed run leaves the folder as it found it
            throw Erro_Autoria("cannot write " + alvo.string() + ": " + erro + "; the file there is unchanged");
        }
        if (!copia.empty()) std::printf("datafile-build: the old file is kept as %s\n", copia.c_str());
        std::printf("datafile-build: wrote %s (%zu clubs, %zu players)\n", alvo.c_str(), db.clubes.size(),
                    db.jogadores.size());
    });
}

int datafile_export_main(const Args& args) {
    return executar("datafile-export", "--data-dir DIR --out FILE", [&] {
        Argumentos a(args, {"--data-dir", "--out"}, {});
        usar_pasta_de_dados(a);
        fs::path saida = a.obrigatorio("--out");
        fs::path origem = arquivo_banco();
        std::error_code ec;
        if (!fs::is_regular_file(origem, ec)) throw Erro_Autoria(origem.string() + " is not there");
        std::string bytes;
        if (!engine::paths::read_file(origem, bytes)) throw Erro_Autoria("cannot read " + origem.string());
        // The decoded tables go straight to text: neither the conversion nor the content rules run
        // here, so a file that breaks them can still be exported.
        auto db = engine::nrbf::read<data::Database>(bytes);
        if (!db) throw Erro_Autoria(origem.string() + " does not decode: " + db.error());
        gravar_arquivo(saida, texto_asset(*db));
        std::printf("datafile-export: wrote %s\n", saida.c_str());
    });
}

}  // namespace authoring
