#pragma once
// The main menu "Main_Menu": routes to every mode, its panels, the music and effects
// switches, the orientation lock, the tutorial offer, the games service's screens, the
// stadium gallery, the maker's links and quitting. It follows rotation every frame.
#include <string>

#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "engine/ui/image.hpp"

namespace shell {

class AudioManager;

class MainMenu_Manager : public engine::Component {
public:
    engine::GameObject *pOptions_P = nullptr, *pAudio_P = nullptr, *pPratica_P = nullptr, *pVarnesk_P = nullptr,
                       *pCreditos_P = nullptr, *pServices_P = nullptr, *pStadiums_P = nullptr, *pTorneios_P = nullptr,
                       *pTutorial_P = nullptr;
    engine::GameObject *pOptions_L = nullptr, *pAudio_L = nullptr, *pPratica_L = nullptr, *pVarnesk_L = nullptr,
                       *pCreditos_L = nullptr, *pServices_L = nullptr, *pStadiums_L = nullptr, *pTorneios_L = nullptr,
                       *pTutorial_L = nullptr;
    engine::SpritePtr spriteBackSom, spriteBackMute, spriteFXSom, spriteFXMute;
    engine::UiImage *imgBack_P = nullptr, *imgFX_P = nullptr, *imgBack_L = nullptr, *imgFX_L = nullptr;
    AudioManager* audioManager = nullptr;
    engine::GameObject *canvP = nullptr, *canvL = nullptr;
    engine::Orientation deviceOrientation = engine::Orientation::Unknown;
    engine::UiImage *imgAutoRotate_P = nullptr, *imgAutoRotate_L = nullptr;
    bool lockOrientation = false;
    std::string prefTutorial = "TutorialCheck";

    void start() override;
    void update() override;
    void ChangeOrientation();
    void CheckTutorial();

    // Routes.
    void PlayAmistoso() { Rota("Amistoso_Selecao"); }
    void PlayCopa() { Rota("Carrega_Copa"); }
    void PlayCampeonato() { Rota("Carrega_Campeonato"); }
    void PlayGroupStage() { Rota("Carrega_FG"); }
    void PlayTemporada() { Rota("Carrega_Temporada"); }
    void PlayMultiplayer() { Rota("Multiplayer_Lobby"); }
    void PlayTreino() { Rota("Treino"); }
    void PlayTutorial();
    void PlayControles() { Rota("Controles"); }
    void EditMode() { Rota("Edit_Mode"); }
    void ClubePreferido() { Rota("ClubePreferido"); }
    bool saindo() const { return saindo_; }

    // Panels.
    void InOptions() { abre(pOptions_P, pOptions_L); }
    void OutOptions() { fecha(pOptions_P, pOptions_L); }
    void Audio_In();
    void Audio_Out();
    void InSuporte() { abre(pPratica_P, pPratica_L); }
    void OutSuporte() { fecha(pPratica_P, pPratica_L); }
    void InVarnesk() { abre(pVarnesk_P, pVarnesk_L); }
    void OutVarnesk() { fecha(pVarnesk_P, pVarnesk_L); }
    void InCreditos() { abre(pCreditos_P, pCreditos_L); }
    void OutCreditos() { fecha(pCreditos_P, pCreditos_L); }
    void InServices() { abre(pServices_P, pServices_L); }
    void OutServices() { fecha(pServices_P, pServices_L); }
    void InTorneios() { abre(pTorneios_P, pTorneios_L); }
    void OutTorneios() { fecha(pTorneios_P, pTorneios_L); }
    void DeclinaTutorial();
    void PlayStadium();
    void OutStadium();

    // Settings and services.
    void SomBackground();
    void SomGameplay();
    void LockAutoRotate();
    void ShowAchievements();
    void ShowLeaderboard();
    void Instagram();
    void Facebook();
    void Twitter();
    void PlayStore();
    void Suporte_Link();
    static bool CheckPackageAppIsPresent(const std::string& package);
    void ExitGame();

private:
    bool retrato() const;
    engine::GameObject* copia(engine::GameObject* p, engine::GameObject* l) const { return retrato() ? p : l; }
    void abre(engine::GameObject* p, engine::GameObject* l);
    void fecha(engine::GameObject* p, engine::GameObject* l);
    void Rota(const char* cena);
    void cores_trava();
    void icones_audio();
    engine::Task TrocaCena(std::string cena);
    engine::Task WaitAudio_In();
    engine::Task WaitAudio_Out();
    engine::Task WaitStadium_In();
    engine::Task WaitStadium_Out();
    bool saindo_ = false;
    bool galeria_ocupada_ = false;
};

// The addresses of the maker's pages: the "Link.*" settings, empty when not set.
std::string link_menu(const std::string& nome);
// The address a link button of the menu opens ("" when none is set: the button is hidden).
std::string endereco_link(const std::string& botao);

void build_main_menu(engine::Scene& cena);

}  // namespace shell
