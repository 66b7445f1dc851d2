// penalti-tool reset: puts a data folder back to a first run. The database and save files go
// first, then every setting (with the first-run marks), so the next start rebuilds both.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "data/save_load.hpp"
#include "engine/checked_file.hpp"
#include "engine/paths.hpp"
#include "engine/settings.hpp"
#include "tools/authoring/argumentos.hpp"
#include "tools/authoring/banco_autoria.hpp"
#include "tools/authoring/comandos_autoria.hpp"
#include "tools/authoring/executar.hpp"

namespace authoring {
namespace fs = std::filesystem;

namespace {
void apagar(const std::string& pasta, const std::string& arquivo) {
    fs::path alvo = data::save_load::file_path(pasta, arquivo);
    std::error_code ec;
    // Its check and last good copy first: a copy left behind would load in its place.
    for (const fs::path& c : engine::checked_file::companions_of(alvo))
        if (fs::exists(fs::symlink_status(c, ec)) && (!fs::remove(c, ec) || ec))
            throw Erro_Autoria("cannot delete " + c.string() + ": " + ec.message());
    if (!fs::is_directory(alvo.parent_path(), ec) || !fs::exists(fs::symlink_status(alvo, ec))) {
        std::printf("reset: no %s\n", alvo.c_str());
        return;
    }
    if (!fs::remove(alvo, ec) || ec) throw Erro_Autoria("cannot delete " + alvo.string() + ": " + ec.message());
    std::printf("reset: deleted %s\n", alvo.c_str());
}
}  // namespace

int reset_main(const Args& args) {
    return executar("reset", "--data-dir DIR --yes", [&] {
        Argumentos a(args, {"--data-dir"}, {"--yes"});
        fs::path dir = a.obrigatorio("--data-dir");
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) throw Erro_Uso("--data-dir " + dir.string() + " is not a folder");
        if (!a.tem("--yes"))
            throw Erro_Uso("this deletes the database, the save and every setting in " + dir.string() +
                           "; pass --yes to do it");
        engine::paths::set_persistent_data(dir);
        apagar("Database", "data");
        apagar("MemoryCard", "saveData");
        engine::Settings ajustes(dir / "settings.json");
        ajustes.delete_all();
        if (!ajustes.save()) throw Erro_Autoria("cannot write " + (dir / "settings.json").string());
        std::printf("reset: every setting deleted\nDone\n");
    });
}

}  // namespace authoring
