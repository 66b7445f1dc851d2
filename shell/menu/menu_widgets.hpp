#pragma once
// The main menu's small widgets: the day or night sky, the favourite club's stadium
// behind the menu, its crest, the language button with flag and banner, and the
// stadium gallery.
#include <memory>
#include <vector>

#include "data/modelos.hpp"
#include "engine/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/text.hpp"

namespace data {
class DB_Load;
class MemoryCard_Load;
}  // namespace data

namespace shell {

// Night for local hours 0-5 and 18-23.
bool e_noite(int hora);
// The club of that id in the database's club list (first match), or null.
std::shared_ptr<data::Clube_Copa> clube_por_id(int clube_id);

class Back_Horario : public engine::Component {
public:
    engine::UiImage* img = nullptr;
    engine::SpritePtr sDia, sNoite;
    void start() override;
};

class MainMenu_BackAnim : public engine::Component {
public:
    engine::UiImage* imgEstadio = nullptr;
    engine::SpritePtr sDia, sNoite;
    engine::UiImage* imgBack = nullptr;
    data::DB_Load* db = nullptr;
    data::MemoryCard_Load* memoryCard = nullptr;
    void start() override;
};

class ClubeFavoritoIMG : public engine::Component {
public:
    engine::UiImage* img = nullptr;
    data::MemoryCard_Load* memoryCard = nullptr;
    void start() override;
};

class Btn_Idioma : public engine::Component {
public:
    engine::ui::Pair<engine::UiImage*> flag, logo;
    int pais = 27;
    data::MemoryCard_Load* memoryCard = nullptr;

    // Country of a language's flag and banner: 1 -> 27, 2 -> 60, 3 -> 201, other: `fallback`.
    static int pais_do_idioma(int idioma, int fallback);
    // 1 -> 2 -> 3 -> 1; anything else -> 1.
    static int proximo_idioma(int idioma);

    void start() override;
    void SetIdioma();
    void GetPais();
};

class ManageStadiums : public engine::Component {
public:
    std::vector<std::shared_ptr<data::Estadios>> list_Estadios;
    bool select_dados = false;
    int index = 0;
    engine::UiImage* imgEstadio = nullptr;
    engine::Text* txtEstadio = nullptr;
    engine::SpritePtr sDia, sNoite;
    engine::UiImage* imgBack = nullptr;
    data::DB_Load* db = nullptr;

    void on_enable() override;
    void BackEstadio();
    void NextEstadio();
    void Exibe();
};

}  // namespace shell
