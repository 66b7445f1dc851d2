#include "data/db_load.hpp"

#include <string>

#include "data/conversao_tabelas.hpp"
#include "data/database_schema.hpp"
#include "data/save_load.hpp"
#include "data/tabelas_json.hpp"
#include "engine/log.hpp"

namespace data {

void DB_Load::awake() { claimed_ = claim_single_instance(this); }

void DB_Load::start() {
    if (!claimed_) return;  // a later copy, already on its way out
    auto& settings = object().engine().settings();
    if (settings.has_key(dbKey)) dbVersion = settings.get_string(dbKey);
    else settings.set_string(dbKey, PENALTI_VERSION);
    loaded = false;
    if (!no_worker) return LoadData();
    auto tabelas = tabelas_no_worker ? tabelas_no_worker : std::make_shared<Tabelas_No_Worker>();
    std::weak_ptr<int> vivo = vivo_;
    object().engine().worker().post(
        [this, vivo, tabelas, ligadas = db_SO, pasta = dbFolder, arquivo = dbFile]() -> engine::WorkerQueue::Result {
            auto so = ligadas ? ligadas : tabelas->obter();
            auto carga = std::make_shared<Carga>(carregar(so.get(), pasta, arquivo));
            return [this, vivo, carga, so] {
                if (!vivo.expired() && !loaded) receber(std::move(*carga), so);
            };
        });
}

void DB_Load::LoadData() {
    // Asked for in a frame while the worker's load is still on its way: the tables are read here.
    if (!db_SO && no_worker) db_SO = carregar_tabelas_base();
    receber(carregar(db_SO.get(), dbFolder, dbFile), db_SO);
}

DB_Load::Carga DB_Load::carregar(const Database_SO* tabelas, const std::string& pasta, const std::string& arquivo) {
    Carga c;
    if (SaveLoad<Database>::ExistFile(pasta, arquivo)) {
        // A readable file is kept even when the first-run mark went missing: it holds the
        // user's edits. An unreadable one has been set aside by the loader; rebuild.
        if (auto lido = SaveLoad<Database>::Load(pasta, arquivo)) {
            c.db = std::move(*lido);
            c.lido = true;
            return c;
        }
        // The loader set a damaged file aside, or left one it could not read or move where
        // it is, protected from the rebuilt database's writes: the user's edits survive.
        engine::log::warning("Database: the database file could not be read; rebuilding it from the shipped tables");
    }
    c.db = copia_das_tabelas(tabelas, "Database");
    Conversao_Tabelas(c.db).GetLists();
    gravar(c.db, pasta, arquivo);
    return c;
}

void DB_Load::receber(Carga carga, std::shared_ptr<const Database_SO> tabelas) {
    const std::string marca = object().engine().settings().get_string(dbKey);
    if (carga.lido && dbVersion != marca)
        engine::log::line("Database: the first-run mark was missing; keeping the existing database file");
    dbVersion = marca;
    receber_carga(std::move(carga.db), std::move(tabelas));
}

bool DB_Load::GetLists() {
    converter();
    return SaveData();
}

bool DB_Load::SaveData() { return gravar(db, dbFolder, dbFile); }

bool DB_Load::gravar(const Database& db, const std::string& pasta, const std::string& arquivo) {
    if (db.t_clube.empty() && db.t_jogador.empty()) {
        // Writing an empty database would shadow the shipped tables on every later run.
        engine::log::warning("Database: the tables are empty; the database file is not written");
        return false;
    }
    if (!SaveLoad<Database>::Save(db, pasta, arquivo)) {
        engine::log::error("Database: the database file could not be written; the edits live until the game closes");
        return false;
    }
    return true;
}

}  // namespace data
