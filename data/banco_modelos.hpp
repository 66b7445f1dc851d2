#pragma once
// What both database services hold: the shipped tables they build from, the current
// database and its eight model lists. The service's lists are the database's own list
// objects, so a reader may hold either, and a rebuild or a load refills them in place.
#include <memory>

#include "data/database.hpp"

namespace data {

class Tabelas_No_Worker;

class Banco_Modelos {
public:
    Banco_Modelos() = default;
    Banco_Modelos(const Banco_Modelos&) = delete;
    Banco_Modelos& operator=(const Banco_Modelos&) = delete;

    std::shared_ptr<const Database_SO> db_SO;  // the shipped tables; wired by the boot scene
    Database db;
    Lista<Liga>& ligas = db.ligas;
    Lista<LigaClube>& ligaClube = db.ligaClube;
    Lista<Clube_Copa>& clubes = db.clubes;
    Lista<Estadios>& estadios = db.estadios;
    Lista<Jogador>& jogadores = db.jogadores;
    Lista<Escalacao>& escalacoes = db.escalacoes;
    Lista<Paises>& paises = db.paises;
    Lista<Formacao>& formacoes = db.formacoes;
    bool loaded = false;

    // Rebuilds the eight model lists from the tables of db (no file is written).
    void converter();

protected:
    // A fresh database holding its own copy of the shipped tables (never the shipped row
    // objects themselves, so an edit cannot reach them), then the model lists built.
    void construir_das_tabelas_base(const char* servico);
    // The same on any thread: a database copied from `tabelas` (none: empty, logged).
    static Database copia_das_tabelas(const Database_SO* tabelas, const char* servico);
    // A load made on the worker taken in: the database member-wise (the list objects stay)
    // and the tables it came from.
    void receber_carga(Database carga, std::shared_ptr<const Database_SO> tabelas);
    // A service's result from the worker finds the service still there.
    std::shared_ptr<int> vivo_ = std::make_shared<int>();
};

}  // namespace data
