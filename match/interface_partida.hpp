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
#include <vector>

#include "data/modelos.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "match/registro_partida.hpp"
#include "shell/tela/paleta.hpp"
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

// The turn's helper buttons, as a kind follows their presses.
enum class Botao_Turno { Alvo, DNA, Efeito, Luva, Provoca, Olheiro, AutoGK };

class Interface_Partida : public engine::Component {
public:
    static constexpr const char* tag = shell::tags::GameController;

    // The scene's set-up, from the kind's own source.
    Registro_Partida registro;

    // --- The turn, as the pieces read it -------------------------------------------
    bool statusBatendo = false;                 // the user kicks (else keeps goal)
    bool casaBatendo = false;                   // the home side kicks
    bool autorizado = false;                    // the whistle has blown; the computer's kicker may run up
    bool clicavel = false;                      // aiming input is read every frame
    bool jogando = false;                       // a kick is in flight and its turn has not ended
    bool automaticGk = true;                    // the user's keeper dives by himself
    int efeito = 0;                             // spin of the kick (0..3)
    int cantoGK = 0;                            // zone of the glove / the keeper's dive
    int cantoBatedor = 0;                       // zone of the aim point
    engine::Vec3 position;                      // the aim point
    engine::Vec3 base_alvo;                     // where target and glove stand at a turn's start
    std::shared_ptr<data::Jogador> jogC, jogG;  // this turn's kicker and keeper (null: a plain figure)
    // The kicker the user does not play runs up by himself once authorised; online
    // every kicker is a person's, and runs up only when his phone kicks.
    bool batedor_automatico = true;

    // The figures' and markers' templates (engine template names); practice plays with its
    // own ball and a right-footed kicker.
    std::string prefBola = "Amistoso/Bola";
    std::string prefGk = "Amistoso/GK";
    std::string prefPlayerEsq = "Amistoso/Player_Esq";
    std::string prefPlayerDir = "Amistoso/Player_Dir";
    std::string prefAlvo = "Amistoso/Alvo";
    std::string prefLuva = "Amistoso/Luva";

    // The kick: its power, the kicker's ceiling (before the first turn: an average kicker's),
    // the result of the last one (1 goal, 2 wide or over, 3 saved or short).
    float velocity = 0;
    int maxPower = 16;
    int resultBatida = 0;

    // The burst at the ball when it is struck (engine template name) and its object.
    std::string prefImpacto = "Amistoso/Impacto";
    engine::Ref<> impacto;

    // --- Aiming controls -----------------------------------------------------------
    engine::Ref<> alvo, luva;  // the target and the glove markers
    engine::ui::Pair<engine::GameObject*> joy;
    engine::ui::Pair<engine::Joystick*> joystick;
    float speedJoy = 20;
    int typeJoy = 0;            // 0..2 joystick modes, 3 taps on the goal
    bool toque_sempre = false;  // taps aim at any control type, beside the joystick
    engine::Camera* cameraGame = nullptr;

    // The match's sounds on its own source: 0 the referee's whistle (1 the final one, where
    // a shoot-out ends).
    std::vector<engine::ClipPtr> audioClip;
    engine::AudioSource* audioSource = nullptr;

    // --- This turn's ball and figures, and the controls every kind shows ----------------
    engine::Ref<> bola, gk, player;
    engine::ui::Pair<engine::Button*> btnChute, btnDefesa, btnOlheiro;
    engine::ui::Pair<engine::Slider*> sldForca;
    engine::ui::Pair<engine::GameObject*> btnNext;
    engine::ui::Pair<engine::GameObject*> uiAtaque, uiDefesa;  // the kicking and the keeping groups
    engine::Color colorAutoGK[2] = {shell::paleta::auto_gk_desligado, shell::paleta::auto_gk_ligado};
    engine::ui::Pair<engine::UiImage*> iconAutoGK;  // automatic keeper: [1] on, [0] off
    std::vector<engine::SpritePtr> imgEfeito;       // spin icons by code
    engine::ui::Pair<engine::UiImage*> iconEfeito;  // the spin button's icon
    engine::ui::Pair<engine::Text*> txtEfeito;      // the name of the spin held (where shown)

    // The computer's run-up as the user's keeper sees it coming: a bar that fills from the
    // first step to the strike, its "dive now" sign lit `antecipa_mergulho` seconds before the
    // keeper must have left (at the kicker's prepare moment), so a press at a person's
    // reaction time after the sign leaves in time; and, with the automatic keeper, a hint to
    // move the glove (he dives to it) until it is moved.
    struct Sinal_Corrida {
        engine::GameObject* raiz = nullptr;       // the bar, shown during the run-up only
        engine::GameObject* enche = nullptr;      // its fill (anchors 0..progress)
        engine::GameObject* agora = nullptr;      // the "dive now" sign
        engine::GameObject* dica_luva = nullptr;  // "move the glove"
    };
    engine::ui::Pair<Sinal_Corrida> sinalCorrida;
    static constexpr float antecipa_mergulho = 0.25f;
    // The run-up's progress, 0 at its first step and 1 at the strike; negative outside one.
    float progresso_corrida() const;
    // The "dive now" sign is lit.
    bool sinal_mergulho() const;

    // --- Scene objects wired by the builders ------------------------------------------
    std::array<engine::GameObject*, 9> canto{};       // zone markers, index = zone
    std::array<shell::InteractiveCloth*, 4> redes{};  // top, back, left, right
    engine::ui::Pair<engine::Camera*> camera;
    engine::GameObject *iluminaDia = nullptr, *iluminaNoite = nullptr, *chuva = nullptr;

    Interface_Partida();
    // Every frame: the aiming input while it is read, the run-up's signs.
    void update() override;
    void AtualizaSinais();

    // --- Calls of the pieces --------------------------------------------------------
    // The kicker's run-up events. SetPrepare: against the user's kick, and for the user's
    // automatic keeper, the keeper commits (Defender), else he stops taunting
    // (PreparaDefesa); then the computer's aim when the computer kicks. SetKick: Batida.
    virtual void SetPrepare();
    virtual void SetKick() { Batida(); }
    virtual void EscolheCantoCPU() {}  // the computer kicker's aim
    virtual void Batida() {}           // the strike: scatter and impulse
    // The ball decided (or re-decided) the kick: the kicker's and the keeper's reactions (the
    // keeper reacts, and stands up from a dive, once his dive has ended).
    virtual void AnimaResultado(int result);
    virtual void EndTurn(int result) = 0;              // the ball's end timer: the turn is over
    virtual void Defender() = 0;                       // the user's keeper dives (also a tap with the manual keeper)
    virtual void Narrar(int codigo) { (void)codigo; }  // narration line; silent where none
    virtual int EstiloBola() const { return -1; }      // ball look; -1 keeps the template's
    virtual bool FimJogo() const { return false; }     // the shoot-out is over
    virtual bool CasaPerdeu() const { return false; }  // ... and the home side lost it

    // --- Hooks of the kind's interface ------------------------------------------------
    virtual void AtivaGrupo(bool ataque);           // show the attack or the defence group (both copies)
    virtual void DesativaGrupos();                  // hide both groups
    virtual void Zera_Efeito() { MostraEfeito(); }  // the spin icons back to no spin
    // A helper button was pressed and did its job (the tutorial starts a lesson on the first).
    virtual void AoUsar(Botao_Turno b) { (void)b; }
    // Whether a helper button answers now (the tutorial's keeper switch answers once; online
    // a choice answers only while it is still this phone's to make).
    virtual bool PodeUsar(Botao_Turno b) const {
        (void)b;
        return true;
    }
    // Whether the scout can light the kicker's favourite corner this turn.
    virtual bool OlheiroDisponivel() const { return true; }
    // A keeper who comes on against the user's kick taunts by himself; where another
    // phone decides the figures, only its keeper does.
    virtual bool ProvocaNaEntrada() const { return statusBatendo; }

    // --- Shared steps of a turn -------------------------------------------------------
    Bola_Amistoso* Bola() const;
    GK_Amistoso* Goleiro() const;
    Player_Amistoso* Batedor() const;
    void AtivaAtaque();             // attack controls; the target (picture hidden) at the base; spin 0
    void AtivaDefesa();             // defence controls; the glove at the base; automatic keeper on
    void DesativaBotoes();          // markers and groups hidden, joysticks released and hidden, whistle off
    void MostraJoysticks(bool on);  // only the copy of the start orientation takes the finger
    void AbreControles();           // the whistle: aiming read, the kicker may run up, joysticks centred and shown
    void SetaBotoes(const engine::ui::Pair<engine::Button*>& par, bool usable);
    void MostraNext(bool on);
    void LigarRedes();  // this turn's ball is the one sphere the net cloths feel
    // The kick button: one run-up per turn, while the user kicks (online: the kick is fixed
    // and its commitment sent).
    virtual void AnimaChute();
    virtual void AutomaticGK();  // the dive buttons are usable while it is off and no dive was made
    void PreparaDefesa();        // the keeper stops taunting and stands, unless he dived
    virtual void ProvocaGK();    // the keeper's next taunt
    void AtivaAlvo();            // shows or hides the target's picture
    void AtivaLuva();            // shows or hides the glove's picture
    void DNA();                  // the marker of this turn's kicker's favourite corner lights up
    void OlheiroGK();            // the same, when the scout can help
    void TrocaEfeito();          // the next spin, shown on the button
    void MostraEfeito();         // the spin button's icon and name show `efeito`
    // The strike's first steps, alike in every kind the scene's own ball flies: this turn's
    // ball if it is still to be struck (else null), every control off, the kick in flight,
    // and the user's power from the bar when the user kicks.
    Bola_Amistoso* PreparaBatida();
    // The ball flies towards `position` with `velocity` and `efeito` (and the burst at the
    // foot, `impacto`).
    void ChutaBola(Bola_Amistoso& b, bool impacto = true);
    // The moment of the strike, for a keeper watching the run-up: a burst where the foot
    // meets the ball, in every kind of match.
    void MostraImpacto(engine::Vec3 onde);
    // The user keeps goal and has not yet dived in this turn.
    bool PodeMergulhar() const { return !mergulhou_; }

    // --- Shared aiming -------------------------------------------------------------
    void Controla_Alvo();         // one frame of input while clicavel
    void MovePosition();          // the joystick moves the marker of the user's role
    void GetCantoBatedor();       // cantoBatedor from position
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

// The localization key of a spin's name (0 none, 1 curling right, 2 curling left, 3 dipping).
const char* Chave_Efeito(int efeito);

// The match interface of the running scene, or null.
Interface_Partida* partida_da_cena();

}  // namespace match
