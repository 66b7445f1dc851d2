#pragma once
// The boot scene "Cena_Inicial": it holds the run-long services and, once both the save
// and the database report themselves loaded, sets the language from the save, locks the
// orientation, fades out and opens "Main_Menu", or "ClubePreferido" while no favourite
// club or no language is stored. The shortest boot lasts five seconds.
#include "engine/engine.hpp"
#include "shell/tela/trava_cena.hpp"

namespace data {
class DB_Load;
class MemoryCard_Load;
}  // namespace data

namespace shell {

class Main_Database_Check : public engine::Component {
public:
    data::MemoryCard_Load* memoryCard = nullptr;
    data::DB_Load* database = nullptr;

    void start() override;
    void LockAutoRotate();
    engine::Task WaitIn();

private:
    Trava_Cena saida_;  // the boot's one way out, to the menu or the first-run scene
};

// The language name of a Codigo_Idioma: 3 English, 2 Spanish, anything else Portuguese.
const char* nome_idioma(int idioma);

void build_cena_inicial(engine::Scene& cena);

}  // namespace shell
