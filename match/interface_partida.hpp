#pragma once
// What the match pieces know of the match they stand in. The ball and its sensor, the
// keeper, the kicker, the crowd, the supporters, the nets and the stadium take this
// interface (the component on the object tagged "GameController"), never one kind of
// match's manager, so the friendly, the online match, training and the tutorial share
// them. Each manager derives from it, fills `registro` from its own source before the
// pieces start (in awake) and answers the calls below.
//
// It also holds the aiming input every kind shares (Controla_Alvo: taps on the goal,
// the joystick, the clamps of target and glove) and the objects the scene builders wire
// (zone markers, nets, cameras, lights, rain), so one builder serves every kind.
#include <array>
#include <memory>

#include "data/modelos.hpp"
#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/slider.hpp"
#include "match/registro_partida.hpp"
#include "shell/tela/tags.hpp"

namespace engine {
class Camera;
}
namespace shell {
class InteractiveCloth;
}

namespace match {

class Bola_Amistoso;
class GK_Amistoso;
class Player_Amistoso;

class Interface_Partida : public engine::Component {
public:
    static constexpr const char* tag = shell::tags::GameController;

    // The scene's set-up, from the kind's own source.
    Registro_Partida registro;

    // --- The turn, as the pieces read it -------------------------------------------
    bool statusBatendo = false;  // the user kicks (else keeps goal)
    bool casaBatendo = false;    // the home side kicks
    bool autorizado = false;     // the whistle has blown; the computer's kicker may run up
    bool clicavel = false;       // aiming input is read every frame
    bool jogando = false;        // a kick is in flight and its turn has not ended
    bool automaticGk = true;     // the user's keeper dives by himself
    int efeito = 0;              // spin of the kick (0..3)
    int cantoGK = 0;             // zone of the glove / the keeper's dive
    int cantoBatedor = 0;        // zone of the aim point
    engine::Vec3 position;       // the aim point
    engine::Vec3 base_alvo;      // where target and glove stand at a turn's start
    std::shared_ptr<data::Jogador> jogC, jogG;  // this turn's kicker and keeper (null: a plain figure)
    // The kicker the user does not play runs up by himself once authorised; online
    // every kicker is a person's, and runs up only when his phone kicks.
    bool batedor_automatico = true;

    // The burst at the ball when it is struck (engine template name) and its object.
    std::string prefImpacto = "Amistoso/Impacto";
    engine::Ref<> impacto;

    // --- Aiming controls -----------------------------------------------------------
    engine::Ref<> alvo, luva;  // the target and the glove markers
    engine::ui::Pair<engine::GameObject*> joy;
    engine::ui::Pair<engine::Joystick*> joystick;
    float speedJoy = 20;
    int typeJoy = 0;        // 0..2 joystick modes, 3 taps on the goal
    bool toque_sempre = false;  // taps aim at any control type, beside the joystick
    bool portrait = true;   // the orientation read once at scene start
    engine::Camera* cameraGame = nullptr;

    // --- This turn's ball and figures, and the controls every kind shows ----------------
    engine::Ref<> bola, gk, player;
    engine::ui::Pair<engine::Button*> btnChute, btnDefesa;
    engine::ui::Pair<engine::Slider*> sldForca;
    engine::ui::Pair<engine::GameObject*> btnNext;
    engine::Color colorAutoGK[2] = {engine::Color::rgb8(150, 150, 150), engine::Color::rgb8(90, 220, 110)};
    engine::ui::Pair<engine::UiImage*> iconAutoGK;  // automatic keeper: [1] on, [0] off

    // --- Scene objects wired by the builders ------------------------------------------
    std::array<engine::GameObject*, 9> canto{};  // zone markers, index = zone
    std::array<shell::InteractiveCloth*, 4> redes{};  // top, back, left, right
    engine::ui::Pair<engine::Camera*> camera;
    engine::GameObject *iluminaDia = nullptr, *iluminaNoite = nullptr, *chuva = nullptr;

    Interface_Partida();

    // --- Calls of the pieces --------------------------------------------------------
    // The kicker's run-up events. SetPrepare: against the user's kick, and for the user's
    // automatic keeper, the keeper commits (Defender), else he stops taunting
    // (PreparaDefesa); then the computer's aim when the computer kicks. SetKick: Batida.
    virtual void SetPrepare();
    virtual void SetKick() { Batida(); }
    virtual void EscolheCantoCPU() {}       // the computer kicker's aim
    virtual void Batida() {}                // the strike: scatter and impulse
    virtual void AnimaResultado(int result) = 0;  // the ball decided (or re-decided) the kick
    virtual void EndTurn(int result) = 0;   // the ball's end timer: the turn is over
    virtual void Defender() = 0;            // the user's keeper dives (also a tap with the manual keeper)
    virtual void Narrar(int codigo) { (void)codigo; }  // narration line; silent where none
    virtual int EstiloBola() const { return -1; }      // ball look; -1 keeps the template's
    virtual bool FimJogo() const { return false; }     // the shoot-out is over
    virtual bool CasaPerdeu() const { return false; }  // ... and the home side lost it

    // --- Hooks of the kind's interface ------------------------------------------------
    virtual void AtivaGrupo(bool ataque) { (void)ataque; }  // show the attack or the defence group
    virtual void DesativaGrupos() {}                         // hide both groups
    virtual void Zera_Efeito() {}                            // the spin icons back to no spin
    // A keeper who comes on against the user's kick taunts by himself; where another
    // phone decides the figures, only its keeper does.
    virtual bool ProvocaNaEntrada() const { return statusBatendo; }

    // --- Shared steps of a turn -------------------------------------------------------
    Bola_Amistoso* Bola() const;
    GK_Amistoso* Goleiro() const;
    Player_Amistoso* Batedor() const;
    void AtivaAtaque();     // attack controls; the target (picture hidden) at the base; spin 0
    void AtivaDefesa();     // defence controls; the glove at the base; automatic keeper on
    void DesativaBotoes();  // markers and groups hidden, joysticks released and hidden, whistle off
    void MostraJoysticks(bool on);  // only the copy of the start orientation takes the finger
    void AbreControles();   // the whistle: aiming read, the kicker may run up, joysticks centred and shown
    void SetaBotoes(const engine::ui::Pair<engine::Button*>& par, bool usable);
    void MostraNext(bool on);
    void LigarRedes();      // this turn's ball is the one sphere the net cloths feel
    void AnimaChute();      // the kick button: one run-up per turn, while the user kicks
    virtual void AutomaticGK();  // the dive buttons are usable while it is off and no dive was made
    void PreparaDefesa();   // the keeper stops taunting and stands, unless he dived
    virtual void ProvocaGK();    // the keeper's next taunt
    void AtivaAlvo();       // shows or hides the target's picture
    void AtivaLuva();       // shows or hides the glove's picture
    // The moment of the strike, for a keeper watching the run-up: a burst where the foot
    // meets the ball, in every kind of match.
    void MostraImpacto(engine::Vec3 onde);
    // The user keeps goal and has not yet dived in this turn.
    bool PodeMergulhar() const { return !mergulhou_; }

    // --- Shared aiming -------------------------------------------------------------
    void Controla_Alvo();   // one frame of input while clicavel
    void MovePosition();    // the joystick moves the marker of the user's role
    void GetCantoBatedor();  // cantoBatedor from position
    void ModeChanged(int index);  // joystick mode 0..2 on both joysticks, 3 hides them
    // At scene start: the orientation, the joysticks' components, the stored control type
    // and speed (none stored: 0 and 20 are written; `guardados` false: 0 and 20 whatever is
    // stored), the joysticks hidden, the tap camera of the orientation.
    void IniciaControles(bool guardados = true);
    // The lights and the rain of the record's hour and weather.
    void AplicaClima();

protected:
    // A new turn: no dive yet, and a dive ordered in the last one never plays in this one.
    void NovoTurno();
    // The keeper dives to cantoGK after `espera` seconds (0: the next frame).
    void Mergulhar(float espera);
    bool mergulhou_ = false;  // one dive per turn

private:
    engine::Task WaitGK(float espera);
    engine::TaskId mergulho_ = 0;
};

// The match interface of the running scene, or null.
Interface_Partida* partida_da_cena();

}  // namespace match
