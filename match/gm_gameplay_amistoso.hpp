#pragma once
// The match manager of "Amistoso_Gameplay": the shoot-out's state, the turn cycle
// (set-up, the referee's authorisation, aiming, the kick, the end of the turn), the
// routing of the user's aiming input and the keeper's dive. The rules themselves
// (zones, the computer's choices, the scatter, the end rules, the kick records) are
// the plain functions of match/regras; this component applies them in the scene.
#include <string>
#include <vector>

#include "match/estado_disputa.hpp"
#include "match/interface_partida.hpp"
#include "match/regras/competicao_partida.hpp"

namespace match {

class UI_Manager_Amistoso;
class Torcida;

class GM_Gameplay_Amistoso : public Interface_Partida, public Estado_Disputa {
public:
    UI_Manager_Amistoso* uiManager = nullptr;

    int olheiro = 0;
    Torcida* torcida = nullptr;

    // The competition of this match, fixed once at the start.
    Competicao_Partida competicao;

    GM_Gameplay_Amistoso();
    void awake() override;
    void start() override;

    // Turn cycle.
    void IniciaJogo();
    void NextTurn();
    void EndTurn(int result) override;
    void AnimaResultado(int result) override;

    // The pieces' calls.
    void Narrar(int codigo) override;
    int EstiloBola() const override;
    bool FimJogo() const override { return placar.fimJogo; }
    bool CasaPerdeu() const override { return placar.placarCasa < placar.placarFora; }

    // Aiming and the kick.
    void Batida() override;
    void GetPosition_ByPlayer();

    // The keeper and the computer's kicker.
    void SetCantoPosition(int canto);
    void Defender() override;
    void EscolheCantoCPU() override;
    bool OlheiroDisponivel() const override;

    int turnos_iniciados() const { return turnos_; }
    // Hides the controls as the kick does (tests that strike the ball themselves).
    void DesativaBtns_para_teste() {
        clicavel = false;
        DesativaBotoes();
    }

private:
    void FindJogs();
    void ConfereResultado(int result);
    void FinaldeJogo();
    engine::Task WaitAutorizacao();
    void MostraOlheiro();
    engine::Slider* SliderAtual() const { return sldForca.shown(); }

    int turnos_ = 0;
    engine::TaskId autorizacao_ = 0;  // the running turn's authorisation
};

// The manager of the running scene (on the object tagged "GameController"), or null.
GM_Gameplay_Amistoso* gerente_partida();

}  // namespace match
