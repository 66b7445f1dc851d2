#pragma once
// The main menu "Main_Menu": routes to every mode, its panels, the music and effects
// switches, the orientation lock, the tutorial offer, the games service's screens, the
// stadium gallery, the maker's links and quitting. It follows rotation every frame.
#include <string>

#include "data/modo_jogo.hpp"
#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "shell/tela/trava_cena.hpp"

namespace shell {

class AudioManager;

class MainMenu_Manager : public engine::Component {
public:
    using Paineis = engine::ui::Pair<engine::GameObject*>;
    Paineis pOptions, pAudio, pPratica, pVarnesk, pCreditos, pServices, pStadiums, pTorneios, pTutorial;
    engine::SpritePtr spriteBackSom, spriteBackMute, spriteFXSom, spriteFXMute;
    engine::ui::Pair<engine::UiImage*> imgBack, imgFX;
    AudioManager* audioManager = nullptr;
    engine::ui::Pair<engine::UiImage*> imgAutoRotate;
    bool lockOrientation = false;
    std::string prefTutorial = "TutorialCheck";
    // The first visit offers the tutorial (a setting answered once, "TutorialCheck").
    bool ofereceTutorial = true;

    void start() override;
    void ChangeOrientation();
    void CheckTutorial();

    // Routes: each mode opens at its record's first scene.
    void PlayAmistoso() { Rota(data::Modo_Amistoso().carrega); }
    void PlayCopa() { Rota(data::Modo_Copa().carrega); }
    void PlayCampeonato() { Rota(data::Modo_Campeonato().carrega); }
    void PlayGroupStage() { Rota(data::Modo_FaseGrupos().carrega); }
    void PlayTemporada() { Rota(data::Modo_Temporada().carrega); }
    void PlayMultiplayer() { Rota(data::Modo_Online().carrega); }
    void PlayTreino() { Rota(data::Modo_Treino().carrega); }
    void PlayTutorial();
    void PlayControles() { Rota("Controles"); }
    void EditMode() { Rota("Edit_Mode"); }
    void ClubePreferido() { Rota("ClubePreferido"); }
    bool saindo() const { return saida_.tomada(); }

    // Panels.
    void InOptions() { abre(pOptions); }
    void OutOptions() { fecha(pOptions); }
    void Audio_In();
    void Audio_Out();
    void InSuporte() { abre(pPratica); }
    void OutSuporte() { fecha(pPratica); }
    void InVarnesk() { abre(pVarnesk); }
    void OutVarnesk() { fecha(pVarnesk); }
    void InCreditos() { abre(pCreditos); }
    void OutCreditos() { fecha(pCreditos); }
    void InServices() { abre(pServices); }
    void OutServices() { fecha(pServices); }
    void InTorneios() { abre(pTorneios); }
    void OutTorneios() { fecha(pTorneios); }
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
    void abre(const Paineis& p);
    void fecha(const Paineis& p);
    void Rota(std::string_view cena);
    void cores_trava();
    void icones_audio();
    engine::Task WaitAudio_In();
    engine::Task WaitAudio_Out();
    engine::Task WaitStadium_In();
    engine::Task WaitStadium_Out();
    Trava_Cena saida_;
    bool galeria_ocupada_ = false;
};

// The addresses of the maker's pages: the "Link.*" settings, empty when not set.
std::string link_menu(const std::string& nome);
// The address a link button of the menu opens ("" when none is set: the button is hidden).
std::string endereco_link(const std::string& botao);

void build_main_menu(engine::Scene& cena);

}  // namespace shell
