#pragma once
// The loading scene of a competition mode (`Cena_Carrega`): a start panel with New and
// Load (Load only when the save holds the mode's competition), a league-and-club picker
// that opens on the favourite club, a confirmation, then the build with an immediate
// save (the mode's autosave switched on) or the restore of the saved competition, and the
// hand-over to the mode's hub; Back returns to the main menu touching nothing.
//
// One controller for every mode; what differs is a `Politica_Carrega`:
//
//   s.add("Carrega_Copa", builders::cena_carrega(builders::Carrega_Copa()));
//
// Times from the press to the scene load: New 8 s with the emptying step (league,
// season), 6 s without (cup, group stage); Load 7 s; Back 1 s.
#include <functional>
#include <string>

#include "builders/cenas/connection_db_carrega.hpp"
#include "builders/seletor_carrega.hpp"
#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/text.hpp"
#include "shell/tela/trava_cena.hpp"

namespace data {
struct Modo_Jogo;
}

namespace builders {

struct Politica_Carrega {
    const data::Modo_Jogo* modo = nullptr;  // autosave key, save, emptying, hub
    std::string chave_texto;                // the start panel's line about the mode
    double espera_criar = 1;                // the loading panel shows this long before the build
    bool esvaziar_antes = false;            // the container emptied, then 1 s, before the build
    // Adds the mode's builder to its object.
    std::function<ConnectionDB_Carrega&(engine::GameObject&)> criar_builder;
    // The shown name of what New builds for a picked league.
    std::function<std::string(const data::Liga&)> nome_competicao;
};

const Politica_Carrega& Carrega_Campeonato();
const Politica_Carrega& Carrega_Copa();
const Politica_Carrega& Carrega_FG();
const Politica_Carrega& Carrega_Temporada();

// The widgets of one orientation copy.
struct Vista_Carrega {
    engine::GameObject* panel_configs = nullptr;  // start panel
    engine::Button* btnNew = nullptr;
    engine::Button* btnLoad = nullptr;
    engine::Button* btnVoltar = nullptr;
    engine::GameObject* semClubes = nullptr;  // shown when nothing can be picked
    engine::GameObject* panelMdt = nullptr;   // picker
    engine::Text* ligaMdt = nullptr;
    engine::Text* clubeMdt = nullptr;  // the short name
    engine::UiImage* emblemaMdt = nullptr;
    engine::Button* btnSelect = nullptr;
    engine::GameObject* panelConfirma = nullptr;  // the picked club and what New builds for it
    engine::Text* txtCompeticao = nullptr;
    engine::Text* txtClube = nullptr;
    engine::UiImage* emblemaConfirma = nullptr;
    engine::Button* btnCriar = nullptr;
    engine::GameObject* panelEstadio = nullptr;  // the picked club's stadium behind the panels
    engine::UiImage* imgEstadio = nullptr;
    engine::GameObject* panel_load = nullptr;  // shown while a competition is built or restored
    engine::Text* txtLoad = nullptr;
    engine::Text* txtAviso = nullptr;  // a short notice (a failed save or build)
};

class GM_Carrega : public engine::Component {
public:
    enum class Etapa { Esperando, Inicio, Seletor, Confirmacao, Saindo };

    const Politica_Carrega* politica = nullptr;
    ConnectionDB_Carrega* connection = nullptr;
    engine::ui::Pair<Vista_Carrega> vistas;

    bool menutela = false;
    Seletor_Carrega seletor;
    std::shared_ptr<data::Clube_Copa> clubeEscolhido;
    int ligaEscolhida = 0;

    void start() override;
    void update() override;

    // Button handlers.
    void BtnNew();
    void BtnLoad();
    void NextLigaMdt();
    void BackLigaMdt();
    void NextMdt();
    void BackMdt();
    void SelectMandt();
    void VoltarSeletor();  // from the confirmation back to the picker
    void NewCompeticao();  // builds for the confirmed club
    void ResetConfig();
    void Out();
    // The phone's back button: one step back, or out from the start panel.
    void Voltar();

    Etapa etapa() const { return etapa_; }
    // Every button of the scene: all inert once a build, a restore or the way out began.
    shell::Trava_Cena trava;

private:
    void ChangeOrientation();
    void SetMdtImgText();
    void MdtOut();
    void todas(const std::function<void(Vista_Carrega&)>& f) { vistas.both(f); }
    void mostrar_aviso(const std::string& chave);
    engine::Task WaitInConfig();
    engine::Task WaitInMandt();
    engine::Task WaitInConfirma();
    engine::Task WaitNew();
    engine::Task WaitLoad();
    engine::Task WaitPlay();

    Etapa etapa_ = Etapa::Esperando;
};

// The scene: the controller, the mode's builder (tag "ConnectionDB") and both copies.
engine::SceneBuilder cena_carrega(const Politica_Carrega& politica);

}  // namespace builders
