#pragma once
// The game database service, found by the tag "Database": every mode reads its model
// lists, the database editor changes its tables and calls GetLists. It lives for the
// whole run; a later copy destroys itself.
//
// At start it reads data.zvt, or on a first run (or when the file is missing or
// unreadable) builds the database from the shipped tables and writes the file.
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

    void awake() override;
    void start() override;

    // Reads the file or builds the database; sets loaded.
    void LoadData();
    // Rebuilds the eight model lists from the tables of db (same list objects, new models)
    // and rewrites the file; false when the file could not be written (the lists are rebuilt).
    bool GetLists();
    // Writes db to data.zvt; false (and a log line) when it could not be written.
    bool SaveData();

private:
    bool claimed_ = false;
};

}  // namespace data
