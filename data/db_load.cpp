#include "data/db_load.hpp"

#include <string>

#include "data/database_schema.hpp"
#include "data/save_load.hpp"
#include "engine/log.hpp"

namespace data {

void DB_Load::awake() { claimed_ = claim_single_instance(this); }

void DB_Load::start() {
    if (!claimed_) return;  // a later copy, already on its way out
    auto& settings = object().engine().settings();
    if (settings.has_key(dbKey))
        dbVersion = settings.get_string(dbKey);
    else
        settings.set_string(dbKey, PENALTI_VERSION);
    loaded = false;
    LoadData();
}

void DB_Load::LoadData() {
    const std::string marca = object().engine().settings().get_string(dbKey);
    if (SaveLoad<Database>::ExistFile(dbFolder, dbFile)) {
        // A readable file is kept even when the first-run mark went missing: it holds the
        // user's edits. An unreadable one has been set aside by the loader; rebuild.
        if (auto lido = SaveLoad<Database>::Load(dbFolder, dbFile)) {
            if (dbVersion != marca)
                engine::log::line("Database: the first-run mark was missing; keeping the existing database file");
            dbVersion = marca;
            db = std::move(*lido);  // member-wise: the list objects stay, refilled
            loaded = true;
            return;
        }
        // The loader set a damaged file aside, or left one it could not read or move where
        // it is, protected from the rebuilt database's writes: the user's edits survive.
        engine::log::warning("Database: the database file could not be read; rebuilding it from the shipped tables");
    }
    dbVersion = marca;
    construir_das_tabelas_base("Database");
    GetLists();
    loaded = true;
}

bool DB_Load::GetLists() {
    converter();
    return SaveData();
}

bool DB_Load::SaveData() {
    if (db.t_clube.empty() && db.t_jogador.empty()) {
        // Writing an empty database would shadow the shipped tables on every later run.
        engine::log::warning("Database: the tables are empty; the database file is not written");
        return false;
    }
    if (!SaveLoad<Database>::Save(db, dbFolder, dbFile)) {
        engine::log::error("Database: the database file could not be written; the edits live until the game closes");
        return false;
    }
    return true;
}

}  // namespace data
