#pragma once
// The first-run scene "ClubePreferido": the language, then the favourite club, league by
// league; both go to the save and the main menu opens.
#include <memory>
#include <vector>

#include "data/modelos.hpp"
#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/text.hpp"
#include "shell/tela/trava_cena.hpp"

namespace data {
class DB_Load;
class MemoryCard_Load;
}  // namespace data

namespace shell {

class AudioManager;

// The screen's orientation: the stored lock at start, then the copy of that orientation,
// chosen once.
class GM_Canvas_ClubePreferido : public engine::Component {
public:
    bool lockOrientation = false;
    void start() override;
};

// The leagues by stored name, ascending; leagues of one name keep their database order.
std::vector<std::shared_ptr<data::Liga>> ligas_por_nome(const data::Lista<data::Liga>& ligas);

class GM_Clube_Preferido : public engine::Component {
public:
    // The widgets of one orientation copy.
    struct Copia {
        engine::GameObject *panelIdioma = nullptr, *panelMdt = nullptr, *panelEstadio = nullptr, *panelFicha = nullptr;
        engine::GameObject* clubeMdt = nullptr;  // the club plate: its name text, its crest under its second child
        engine::Text* ligaMdt = nullptr;
        engine::UiImage* imgEstadioConfronto = nullptr;
        engine::Text *txtEstadio = nullptr, *txtCidade = nullptr;
    };
    engine::ui::Pair<Copia> copias;
    Copia* atual = nullptr;

    int indexLiga = 0, indexClube = 0;
    std::shared_ptr<data::Clube_Copa> clube;
    std::vector<std::shared_ptr<data::Liga>> listLigas;
    std::vector<std::shared_ptr<data::Estadios>> listEstadios;
    data::DB_Load* db = nullptr;
    data::MemoryCard_Load* memoryCard = nullptr;
    AudioManager* audioManager = nullptr;

    void start() override;
    void Set_Idioma(int idioma);
    void SetMdtImgText();
    void SetDados(const data::Estadios& e);
    // The next and previous clubs' pictures painted ahead on the worker.
    void pintar_vizinhos();
    void NextMdt();
    void BackMdt();
    void NextLigaMdt();
    void BackLigaMdt();
    void SelectClube();
    void Menu();
    bool saindo() const { return saida_.tomada(); }

private:
    std::shared_ptr<data::Clube_Copa> clube_atual() const;
    engine::Task WaitInIdioma();
    engine::Task WaitInMandt();
    engine::Task WaitClubeEscolhido();
    Trava_Cena saida_;
};

}  // namespace shell
