#pragma once
// The data component of a loading scene, found by the tag "ConnectionDB": at start it
// copies the leagues, clubs and memberships the mode's picker offers from the game
// database and reads the header of the mode's saved competition; on the user's order it
// builds a new competition into the mode's container, or restores the saved one.
//
// One base for every mode: the loading controller asks only what is here. A mode's
// builder says which leagues it lists, which clubs may play, how it builds and restores.
#include <functional>

#include "builders/listas_carga.hpp"
#include "engine/engine.hpp"

namespace data {
class DB_Load;
class MemoryCard_Load;
}  // namespace data

namespace builders {

class ConnectionDB_Carrega : public engine::Component, public Listas_Carga {
public:
    static constexpr const char* tag = "ConnectionDB";

    bool select_dados = false;  // true once the lists are copied, filtered and the saved header read
    data::MemoryCard_Load* memoryCard = nullptr;
    data::DB_Load* db = nullptr;

    void start() override;
    void update() override;
    // Fills the lists from the database and reads the saved header; select_dados after it.
    void Selects();

    // The favourite club's country, from the database's full club list; 0 when absent.
    int Select_LigaPais(int clube_id) const;

    // The saved competition's id, 0 when the save holds none: Load is offered otherwise.
    virtual int Id_Salvo() const = 0;
    // Whether the picker offers a league (the cup: only leagues that have a cup).
    virtual bool Oferece(const data::Liga&) const { return true; }
    // Builds a new competition for the club of the league into the mode's container;
    // false (nothing changed, a log line) when the data cannot make one.
    virtual bool Criar(int liga, int clube) = 0;
    // Empties the mode's container and gives it the saved competition.
    virtual void Restaurar() = 0;

protected:
    // Which league ids are listed (above 0 in any case); none: every one.
    virtual std::function<bool(int)> Ligas_Listadas() const { return {}; }
    // Narrows the lists after the copy (the group stage keeps its 32 clubs).
    virtual void Filtrar() {}
    // Reads the saved header.
    virtual void Ler_Salvo() = 0;
};

}  // namespace builders
