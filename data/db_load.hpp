#pragma once
// The game database service, found by the tag "Database": every mode reads its model
// lists, the database editor changes its tables and calls GetLists. It lives for the
// whole run; a later copy destroys itself.
//
// At start it reads data.zvt, or on a first run (or when the file is missing or
// unreadable) builds the database from the shipped tables and writes the file. The boot
// scene has that done on the engine's worker queue (`no_worker`), so no frame waits for it.
#include <memory>
#include <string>

#include "data/banco_modelos.hpp"
#include "engine/engine.hpp"

namespace data {

class DB_Load : public engine::Component, public engine::SingleInstance<DB_Load>, public Banco_Modelos {
public:
    static constexpr const char* tag = "Database";

    const std::string dbFolder = "Database";
    const std::string dbFile = "data";
    const std::string dbKey = "DB_Version";
    std::string dbVersion;  // the first-run mark as read at start
    // Set before start(): the load runs on the worker queue, the shipped tables parsed there
    // first when none are wired (`tabelas_no_worker`, shared with the unedited copy), and
    // `loaded` turns true at the frame its result arrives. A LoadData() meanwhile wins.
    bool no_worker = false;
    std::shared_ptr<Tabelas_No_Worker> tabelas_no_worker;

    void awake() override;
    void start() override;

    // Reads the file or builds the database; sets loaded.
    void LoadData();
    // Rebuilds the eight model lists from the tables of db (same list objects, new models)
    // and rewrites the file; false when the file could not be written (the lists are rebuilt).
    bool GetLists();
    // Writes db to data.zvt; false (and a log line) when it could not be written.
    bool SaveData();

    // Any thread: the database read from the file, else built from `tabelas` with its file
    // written; `lido` tells which.
    struct Carga {
        Database db;
        bool lido = false;
    };
    static Carga carregar(const Database_SO* tabelas, const std::string& pasta, const std::string& arquivo);

private:
    void receber(Carga carga, std::shared_ptr<const Database_SO> tabelas);
    static bool gravar(const Database& db, const std::string& pasta, const std::string& arquivo);
    bool claimed_ = false;
};

}  // namespace data
