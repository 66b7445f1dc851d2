#pragma once
// The unedited database copy, found by the tag "Database_Original": model lists built
// from the shipped tables at every start and never written anywhere, so the database
// editor's changes never reach it and two phones hold the same lists. Online play reads it.
#include <memory>

#include "data/banco_modelos.hpp"
#include "engine/engine.hpp"

namespace data {

class DB_Load_Original : public engine::Component,
                         public engine::SingleInstance<DB_Load_Original>,
                         public Banco_Modelos {
public:
    static constexpr const char* tag = "Database_Original";

    // Set before start(): the lists are built on the worker queue (see DB_Load::no_worker).
    bool no_worker = false;
    std::shared_ptr<Tabelas_No_Worker> tabelas_no_worker;

    void awake() override;
    void start() override;

    // Builds the lists from the shipped tables; sets loaded. Never reads a file.
    void LoadData();
    // Rebuilds the eight model lists from the tables of db; writes nothing.
    void GetLists();

private:
    void pronto();
    bool claimed_ = false;
};

}  // namespace data
