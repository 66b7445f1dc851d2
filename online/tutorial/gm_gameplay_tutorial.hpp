#pragma once
// The tutorial's match ("Tutorial"): it runs the kicks of the lessons on the script's
// orders. It prepares a turn when the script asks, authorises the kick when the script
// asks, takes the user's aim and kick, plays the computer's kicker (always at zone
// `canto_preferido`, no spin, power 15), lets the ball decide, and hands the result back
// to the script. The first press of each lesson button starts that lesson. The ball, keeper
// and kicker are the training ones; while the user kicks the goal stands empty.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/slider.hpp"
#include "match/interface_partida.hpp"
#include "online/tutorial/despacho_tutorial.hpp"

namespace match {
class Bola_Amistoso;
class GK_Amistoso;
class Player_Amistoso;
}

namespace online::tutorial {

class UI_Manager_Tutorial;

class GM_Gameplay_Tutorial : public match::Interface_Partida {
public:
    // Templates of the figures made afresh every turn.
    std::string prefBola = "Treino/Bola";
    std::string prefGk = "Amistoso/GK";
    std::string prefPlayer = "Amistoso/Player_Dir";
    engine::Ref<> bola, gk, player;

    UI_Manager_Tutorial* uiManager = nullptr;
    std::vector<engine::ClipPtr> audioClip;  // 0 the referee's whistle
    engine::AudioSource* audioSource = nullptr;
    std::array<engine::SpritePtr, 4> imgEfeito;  // spin icons by code
    engine::ui::Pair<engine::UiImage*> iconEfeito;
    engine::Color colorAutoGK[2] = {engine::Color::rgb8(150, 150, 150), engine::Color::rgb8(90, 220, 110)};
    engine::ui::Pair<engine::UiImage*> iconAutoGK;
    engine::ui::Pair<engine::Button*> btnChute, btnDefesa;
    engine::ui::Pair<engine::Slider*> sldForca;
    engine::ui::Pair<engine::GameObject*> btnNext;

    float velocity = 0;
    int maxPower = 26;
    int canto_preferido = 8;  // where the computer aims, and what the scout and DNA light
    int resultBatida = 0;
    Marcas_Tutorial marcas;  // first presses and outcomes; `statusBatendo` is the interface's

    GM_Gameplay_Tutorial();
    void start() override;
    void update() override;

    // --- Orders of the script -------------------------------------------------------
    void NextTurn();
    void AtivaJoystick();
    void NovoChute();
    void NovaDefesaAuto();
    void PreparaDefesaTuto();
    void Autoriza();  // the end of an authorisation wait: the whistle, kicking allowed

    // --- Controls ---------------------------------------------------------------
    void AnimaChute();
    void AtivaAlvo();
    void DNA();
    void TrocaEfeito();
    void AtivaLuva();
    void ProvocaGK();
    void OlheiroGK();
    void AutomaticGK();

    // --- Calls of the pieces ------------------------------------------------------
    void SetPrepare() override;
    void SetKick() override;
    void AnimaResultado(int result) override;
    void EndTurn(int result) override;
    void Defender() override;

    void SetCantoPosition(int zona);
    void Batida();
    void ConfereResultado(int result);

    match::Bola_Amistoso* Bola() const;
    match::GK_Amistoso* Goleiro() const;
    match::Player_Amistoso* Batedor() const;
    int turnos_iniciados() const { return turnos_; }
    int chutes_conferidos() const { return conferidos_; }
    bool mergulhou() const { return mergulhou_; }

private:
    void AtivaAtaque();
    void AtivaDefesa();
    void DesativaBotoes();
    void MostraJoysticks(bool on);
    void IconesAutoGK();
    void Licao(Licao_Tutorial l);
    engine::Task WaitAutorizacao();
    engine::Task WaitGK();

    bool mergulhou_ = false;  // one dive per keeping turn
    int turnos_ = 0;
    int conferidos_ = 0;
};

// The tutorial's match of the running scene, or null.
GM_Gameplay_Tutorial* partida_tutorial();

}  // namespace online::tutorial
