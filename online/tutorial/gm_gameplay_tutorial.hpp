#pragma once
// The tutorial's match ("Tutorial"): it runs the kicks of the lessons on the script's
// orders. It prepares a turn when the script asks, authorises the kick when the script
// asks, takes the user's aim and kick, plays the computer's kicker (always at zone
// `canto_preferido`, no spin, power 15), lets the ball decide, and hands the result back
// to the script. The first press of each lesson button starts that lesson. The ball, keeper
// and kicker are the training ones; while the user kicks the goal stands empty. The steps
// every kind of match shares (controls, markers, the run-up, the dive) are the interface's.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/resources.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "match/interface_partida.hpp"
#include "online/tutorial/despacho_tutorial.hpp"

namespace online::tutorial {

class UI_Manager_Tutorial;

class GM_Gameplay_Tutorial : public match::Interface_Partida {
public:
    UI_Manager_Tutorial* uiManager = nullptr;

    int canto_preferido = 8;  // where the computer aims, and what the scout and DNA light
    Marcas_Tutorial marcas;   // first presses and outcomes; `statusBatendo` is the interface's

    GM_Gameplay_Tutorial();
    void start() override;

    // --- Orders of the script -------------------------------------------------------
    void NextTurn();
    void AtivaJoystick();
    void NovoChute();
    void NovaDefesaAuto();
    void PreparaDefesaTuto();
    void Autoriza();  // the end of an authorisation wait: the whistle, kicking allowed

    // --- Lesson buttons: each does the match's job and starts its lesson on the first
    // press; the automatic keeper's works once (the keeper turns manual) ----------------
    void AoUsar(match::Botao_Turno b) override;
    // The keeper switch answers once, in its lesson.
    bool PodeUsar(match::Botao_Turno b) const override { return b != match::Botao_Turno::AutoGK || !marcas.tutoAutoGK; }

    // --- Calls of the pieces ------------------------------------------------------
    void EscolheCantoCPU() override { SetCantoPosition(canto_preferido); }
    void Batida() override;
    void EndTurn(int result) override;
    void Defender() override;

    void SetCantoPosition(int zona);
    void ConfereResultado(int result);

    int turnos_iniciados() const { return turnos_; }
    int chutes_conferidos() const { return conferidos_; }

private:
    void IconesAutoGK();
    engine::Task WaitAutorizacao();

    int turnos_ = 0;
    int conferidos_ = 0;
};

// The tutorial's match of the running scene, or null.
GM_Gameplay_Tutorial* partida_tutorial();

}  // namespace online::tutorial
