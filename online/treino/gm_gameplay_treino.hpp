#pragma once
// The training match of the scene "Treino": one kick per turn against the computer, no
// clubs, score or records. The training type decides who kicks: 0 alternates (the first
// turn the user kicks), 1 the user always kicks, 2 the user always keeps goal. A turn:
// prepared (1 s, fade in, 2 s) -> the whistle (input on) -> run-up -> kick -> decided ->
// 3 s later the Next buttons -> fade out, 1 s -> the next turn. The pieces (ball, keeper,
// kicker, nets, stadium) are the match's own, through the match interface; the kick
// rules are the training column of match/regras (Regras_Treino).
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

namespace online {

class UI_Manager_Treino;

// `Tipo_Treino`.
struct Tipo_Treino {
    static constexpr int alternado = 0, ataque = 1, defesa = 2;
};

class GM_Gameplay_Treino : public match::Interface_Partida {
public:
    UI_Manager_Treino* uiManager = nullptr;
    int tipoTreino = Tipo_Treino::alternado;

    GM_Gameplay_Treino();  // the practice ball, the practice power ceiling
    void awake() override;
    void start() override;

    // Turn cycle.
    void IniciaJogo() { NextTurn(); }
    void NextTurn();
    void EndTurn(int result) override;
    void AnimaResultado(int result) override;  // the figures react, and the result shows in a word
    void ConfereResultado(int result) { resultBatida = result; }

    // Controls of the scene.
    void Defender() override;

    // The computer's choices and the strike (the kicker's events are the interface's).
    void EscolheCantoCPU() override;
    void Batida() override;

    int turnos_iniciados() const { return turnos_; }
    bool mergulhou() const { return mergulhou_; }

private:
    engine::Task WaitAutorizacao();

    engine::TaskId autorizacao_ = 0;  // the running turn's authorisation (one chain at a time)
    int turnos_ = 0;
};

// The training manager of the running scene, or null.
GM_Gameplay_Treino* gerente_treino();

}  // namespace online
