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
#include "engine/ui/joystick.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "match/registro_partida.hpp"
#include "shell/tela/tags.hpp"

namespace engine {
class Camera;
}
namespace shell {
class InteractiveCloth;
}

namespace match {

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

    // --- Aiming controls -----------------------------------------------------------
    engine::Ref<> alvo, luva;  // the target and the glove markers
    engine::ui::Pair<engine::GameObject*> joy;
    engine::ui::Pair<engine::Joystick*> joystick;
    float speedJoy = 20;
    int typeJoy = 0;        // 0..2 joystick modes, 3 taps on the goal
    bool toque_sempre = false;  // taps aim at any control type, beside the joystick
    bool portrait = true;   // the orientation read once at scene start
    engine::Camera* cameraGame = nullptr;

    // --- Scene objects wired by the builders ------------------------------------------
    std::array<engine::GameObject*, 9> canto{};  // zone markers, index = zone
    std::array<shell::InteractiveCloth*, 4> redes{};  // top, back, left, right
    engine::ui::Pair<engine::Camera*> camera;
    engine::GameObject *iluminaDia = nullptr, *iluminaNoite = nullptr, *chuva = nullptr;

    Interface_Partida();

    // --- Calls of the pieces --------------------------------------------------------
    virtual void SetPrepare() = 0;          // kicker's run-up event: the keeper commits
    virtual void SetKick() = 0;             // kicker's run-up event: the foot meets the ball
    virtual void AnimaResultado(int result) = 0;  // the ball decided (or re-decided) the kick
    virtual void EndTurn(int result) = 0;   // the ball's end timer: the turn is over
    virtual void Defender() = 0;            // the user's keeper dives (also a tap with the manual keeper)
    virtual void Narrar(int codigo) { (void)codigo; }  // narration line; silent where none
    virtual int EstiloBola() const { return -1; }      // ball look; -1 keeps the template's
    virtual bool FimJogo() const { return false; }     // the shoot-out is over
    virtual bool CasaPerdeu() const { return false; }  // ... and the home side lost it

    // --- Shared aiming -------------------------------------------------------------
    void Controla_Alvo();   // one frame of input while clicavel
    void MovePosition();    // the joystick moves the marker of the user's role
    void GetCantoBatedor();  // cantoBatedor from position
    void ModeChanged(int index);  // joystick mode 0..2 on both joysticks, 3 hides them
};

// The match interface of the running scene, or null.
Interface_Partida* partida_da_cena();

}  // namespace match
