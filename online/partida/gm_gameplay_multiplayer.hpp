#pragma once
// The online match manager of "Multiplayer_Gameplay", on both phones. The host
// decides everything through its referee (Arbitro_Online): each turn's kicker and
// keeper, the whistle and the shot clock, who may send what; it flies the ball,
// decides the kick, keeps the score under the knockout rule and tells the other
// phone through the match's calls. Each phone sends only its own user's choices, and
// neither side's choice for a kick reaches the other phone before the other's is
// fixed: the kicking phone sends a commitment (a hash) to its power, aim and spin at
// the press and the numbers at the strike; the keeping phone keeps its glove, its
// automatic switch and a dive by hand to itself until the kick is committed, and the
// automatic keeper's zone goes out only at the run-up's prepare event. Every call
// from the other phone is checked (sender, turn, once, range, the commitment) before
// it changes anything; a refused call is logged and counted, and changes nothing.
//
// It stands on the shared match interface: the turn steps (controls shown and hidden,
// markers, the automatic switch, the figures' accessors) are the base's; what is
// online (who decides, what goes to the other phone) lives in the overrides here.
//
// The other phone's ball, kicker and keeper only show: its ball follows the
// positions the host streams, its figures play the states the host plays.
// Each turn's figures live until the next turn's set-up, when the host tells
// both phones to destroy them ("Destroy_Object" on each figure's view); the
// last turn's stay to the end of the scene.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/modelos.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/net/net_client.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/slider.hpp"
#include "match/estado_disputa.hpp"
#include "match/interface_partida.hpp"
#include "online/partida/arbitro_online.hpp"

namespace match {
class Bola_Amistoso;
class GK_Amistoso;
class Player_Amistoso;
class Torcida;
}  // namespace match

namespace online {

class UI_Manager_Multiplayer;

// One kick as this phone saw it: the host from its own referee, the other phone from
// the host's calls (the turn's set-up, the keeper's dive, the clock, the mark).
struct Cobranca_Online {
    int indice = 0;
    bool casa = true;                          // the home side kicked
    int batedor = 0, camisa = 0, goleiro = 0;  // player ids, the kicker's shirt
    int zona = -1;                             // where the keeper dived (-1 no dive)
    bool automatico = true;                    // the automatic keeper
    bool relogio = false;                      // the shot clock ran out before the kick
    int gol = -1;                              // 1 scored, 0 not, -1 not yet known
};

// The templates are the match's: the other phone's copies only show. The shoot-out's state
// is the host's, and the guest's copy from the host's calls.
class GM_Gameplay_Multiplayer : public match::Interface_Partida, public match::Estado_Disputa {
public:
    UI_Manager_Multiplayer* uiManager = nullptr;
    engine::net::NetView* pv = nullptr;                                                  // the match's calls
    engine::net::NetView *pvBola = nullptr, *pvBatedor = nullptr, *pvGoleiro = nullptr;  // the figures'
    match::Torcida* torcida = nullptr;

    // The host's referee (null on the other phone).
    std::unique_ptr<Arbitro_Online> arbitro;
    Tempos_Partida tempos;       // its clock; the kick is made for a silent phone 3 s past the shot clock
    double esperaRevelacao = 3;  // after the strike, for the kicking guest's numbers
    // Shot clock (host).
    bool timerStop = false, startTimer = false;
    int minutes = 0, seconds = 0;

    // What this phone knows of the turn.
    bool partidaIniciada = false;            // play has begun (a win is credited from here)
    bool parado = false;                     // the opponent left or this phone leaves: no more turns, no waits
    int recusadas = 0;                       // calls refused by this phone
    std::vector<Cobranca_Online> cobrancas;  // every kick of the match so far

    GM_Gameplay_Multiplayer();
    void awake() override;
    void start() override;
    void update() override;
    void fixed_update() override;
    void on_destroy() override;

    bool host() const;
    // This phone's user kicks this turn (the host plays the home side).
    bool MeuChute() const { return host() == casaBatendo; }

    // The host's turn cycle.
    void IniciaJogo();
    void NextTurn();
    void SetPrepare() override;  // the kicker's run-up: the automatic keeper's zone is asked
    void Batida() override;      // the foot meets the ball: the kick is revealed and struck
    void EndTurn(int result) override;
    // The host ends the last turn's figures on both phones, each on its own view.
    void Destroy_Bola();
    void Destroy_Player();
    void Destroy_GK();
    void AnimaResultado(int result) override;
    void Narrar(int codigo) override;
    bool FimJogo() const override { return placar.fimJogo; }
    bool CasaPerdeu() const override { return placar.placarCasa < placar.placarFora; }

    // The controls' hooks (the controls and their steps are the shared ones).
    void ClickBatida();  // the kick: fixed here, its commitment sent
    void AnimaChute() override { ClickBatida(); }
    void Defender() override;   // the dive by hand (button, or a tap with the manual keeper)
    void ProvocaGK() override;  // the host's keeper taunts
    // Spin stays on this phone until the strike, the keeper's switch until his choice goes
    // out: each answers only while that choice is still this phone's to make.
    bool PodeUsar(match::Botao_Turno b) const override;
    bool OlheiroDisponivel() const override;  // the keeping club's scout
    // Only the host's keeper taunts as a turn opens; the other phone plays his states.
    bool ProvocaNaEntrada() const override;

    // Stops every wait of the match and the turn (the opponent left, this phone leaves).
    void Parar();

    int turnos_iniciados() const { return turnos_; }
    double tempo_turno() const { return tempoTurno_; }      // since this phone saw the turn set up
    bool chute_recebido() const { return chuteRecebido_; }  // the kick is fixed (committed or made by the clock)
    bool mergulhou() const { return mergulhou_; }
    bool defesa_guardada() const { return defesaGuardada_ >= 0; }  // a dive by hand waits for the kick
    // This phone's choice for the turn's kick is fixed: the kick committed; the keeper's
    // choice sent, or the ball struck.
    bool escolha_fixa() const { return MeuChute() ? chuteRecebido_ : (respondeu_ || batida_); }
    int figuras_destruidas() const { return destruidas_; }  // by the host's word, on this phone

private:
    void Registrar();
    // A refused call: logged, counted, nothing changes.
    void Recusar(const engine::net::Call& c, const std::string& porque);
    void FindJogs(int iCasa, int iFora);
    void Figuras();
    // The handler of "Destroy_Object" on one figure's view.
    void DestroyObject(const engine::net::Call& c, engine::Ref<>& figura, const char* nome);
    void SetNextAll(bool limpa);
    // The keeping phone's choice goes out: a dive by hand once the kick is fixed, the
    // automatic keeper's zone when the host asks at the run-up.
    void EnviaDefesa(bool pedido);
    void Golpe(const Chute_Online& chute);  // the host strikes the ball with the revealed kick
    void MergulhoDoHost(int zona);          // the host's keeper dives, once a turn
    void Turno(double dt);                  // the host's turn clock, every frame
    engine::Task WaitProximo();
    engine::Slider* SliderAtual() const { return sldForca.shown(); }

    engine::TaskId proximo_ = 0;
    bool primeiroTurno_ = true;  // the referee set up the first turn at the toss
    bool emTurno_ = false;       // the host's clock of a turn runs
    bool fadeIn_ = false, apitou_ = false, forcado_ = false;
    bool chuteRecebido_ = false;  // the kick of this turn is fixed (committed, or made for the phone)
    bool batida_ = false;         // the foot met the ball this turn
    // This kicking phone's kick, fixed at the press, and its salt; the commitment heard.
    std::optional<Chute_Online> segredo_;
    std::string sal_, compromisso_;
    bool revelado_ = false;    // the kick's numbers came (or failed) this turn
    int defesaGuardada_ = -1;  // this keeping phone's dive by hand, until the kick is fixed
    bool respondeu_ = false;   // this keeping phone sent its choice this turn
    bool golpeado_ = false;    // the host struck the ball (or voided a kick never revealed)
    double tempoBatida_ = 0;   // the host's turn clock at the strike
    double tempoTurno_ = 0;
    bool aberto_ = false;     // authorised and not yet struck: the turn takes choices
    bool encerrado_ = false;  // the host ended this turn: its figures may go
    int destruidas_ = 0;
    int ultimoBatedor_ = -1, ultimoGoleiro_ = -1;  // the states the other phone was last told
    int enviosBola_ = 0;
    float tempoBola_ = 0;
    int turnos_ = 0;
};

GM_Gameplay_Multiplayer* gerente_online();

}  // namespace online
