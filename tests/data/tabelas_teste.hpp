#pragma once
// Small football tables for the data tests: the shipped-format fixture, and row makers.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/database.hpp"
#include "data/tabelas_json.hpp"

namespace teste {

inline std::filesystem::path fonte() {
    const char* dir = std::getenv("PENALTI_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

inline std::filesystem::path fixture_mini() { return fonte() / "tests/data/fixtures/tabelas_base_mini.json"; }

// The mini fixture: clubs 1 ("Bravo", 14 players), 2 ("Alfa", 11) in league 1 and 3
// ("Solo", 11) in no league; players 1..36; formation 1 G Z Z L L V M M M A A; position
// ids 1..6 "G".."A", 7 " ". Every kicking ability 7; keepers 8 at keeping, the rest 3.
// Club 1: starters 1..11, reserves 12 (A), 13 (G), 14 (Z).
inline std::shared_ptr<data::Database_SO> mini() { return data::carregar_tabelas_base(fixture_mini()); }

// A database holding its own copy of the mini tables.
inline data::Database mini_db() {
    data::Database db;
    data::copiar_tabelas(*mini(), db);
    return db;
}

template <class Row>
std::shared_ptr<Row> primeira(data::Lista<Row>& tabela, int Row::*id, int valor) {
    for (auto& r : tabela)
        if ((*r).*id == valor) return r;
    return nullptr;
}

template <class T>
std::shared_ptr<T> achar(const data::Lista<T>& lista, int T::*id, int valor) {
    for (auto& r : lista)
        if ((*r).*id == valor) return r;
    return nullptr;
}

}  // namespace teste
