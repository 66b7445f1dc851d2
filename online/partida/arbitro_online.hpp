#pragma once
// The host's referee of one online shoot-out, free of the scene: the coin toss and
// the kick-or-defend choice (each once, from the phone allowed, each with a time
// limit and a default), each turn's kicker and keeper from the orders, who may send
// what during a turn, the shot clock and the kick made for a kicker that never kicks,
// the knockout rule, and the one win a phone is credited when the other leaves once
// play has begun. Every refusal says why.
//
// Neither side's choice for a kick is known before the other's is fixed: the kicker's
// phone commits to its kick at the press (a hash, once, after the whistle) and reveals
// it at the strike; the keeper's phone gives its choice (zone, by hand or not) only once
// the kick is committed, the automatic keeper's only from the run-up's prepare event,
// and nothing after the strike.
//
//   Arbitro_Online a(escalaMdt, ordemMdt, escalaVis, ordemVis);
//   a.EscolherCor(1, Role::Host); a.Sortear(face); a.EscolherBatida(true, vencedor);
//   a.NovoTurno(); ... a.Avancar(dt); a.Comprometer(hash, quem); a.Preparar();
//   a.Defender(zona, mao, quem); a.Bater(); a.Revelar(chute, sal, quem);
//   bool fim = a.Resultado(resultado);
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/modelos.hpp"
#include "engine/math.hpp"
#include "engine/net/wire.hpp"
#include "match/regras/regras_disputa.hpp"
#include "match/regras/zona_gol.hpp"
#include "online/protocolo/mensagens_online.hpp"

namespace online {

struct Chute_Online {
    float forca = 0;
    engine::Vec3 alvo = match::base_alvo;
    int efeito = 0;  // 0 none, 1..3
};

// Seconds of the host's clock.
struct Tempos_Partida {
    double moeda = 15;    // to choose the coin's colour
    double escolha = 15;  // for the toss winner to choose to kick or keep goal
    double apito = 6;     // from a turn's set-up to the whistle
    double relogio = 30;  // from a turn's set-up to the kick made for the kicker
};

enum class Etapa_Partida { Moeda, Sorteio, Escolha, Turno, Decidida, Abandonada };

class Arbitro_Online {
public:
    Arbitro_Online(data::Lista<data::Jogador> jogCasa, std::vector<int> ordemCasa, data::Lista<data::Jogador> jogFora,
                   std::vector<int> ordemFora, Tempos_Partida tempos = {});

    Etapa_Partida etapa() const { return etapa_; }

    // The toss. The host chooses the coin's colour (0 or 1), once, before the coin; the
    // host's draw names the face; the winner chooses to kick first or keep goal, once.
    std::string EscolherCor(int cor, engine::net::Role quem);
    std::string Sortear(int face);
    std::string EscolherBatida(bool bater, engine::net::Role quem);
    int cor() const { return cor_; }
    bool hostVenceu() const { return hostVenceu_; }
    bool casaBatendo() const { return casaBatendo_; }

    // The host's clock: the colour and the choice fall to their defaults past their
    // limits; in a turn the whistle blows, and past the clock the kick is made for the kicker.
    void Avancar(double segundos);

    // A turn: the kicking side's next kicker from its order (round and round), the other
    // side's keeper, the kicker's power ceiling.
    std::string NovoTurno();
    const std::shared_ptr<data::Jogador>& jogC() const { return jogC_; }
    const std::shared_ptr<data::Jogador>& jogG() const { return jogG_; }
    int maxPower() const { return maxPower_; }
    engine::net::Role Batedor() const;
    engine::net::Role Defensor() const;
    bool autorizado() const { return etapa_ == Etapa_Partida::Turno && tempo_ >= tempos_.apito; }
    double tempoTurno() const { return tempo_; }

    // The kick button: the commitment to the kick, 64 hex digits (once, from the
    // kicker's phone, after the whistle).
    std::string Comprometer(const std::string& compromisso, engine::net::Role quem);
    // The kick is fixed: committed, or made for the kicker by the clock.
    bool comprometido() const { return compromisso_.has_value() || chuteForcado_; }
    // The run-up's prepare event: the automatic keeper's zone is due.
    void Preparar();
    bool preparado() const { return preparado_; }
    // The keeper's choice, once: a dive by hand from the moment the kick is fixed, the
    // automatic keeper's zone from the prepare event; never after the strike.
    std::string Defender(int zona, bool mao, engine::net::Role quem);
    // The foot meets the ball: the keeper's choice is final.
    std::string Bater();
    bool batido() const { return batido_; }
    // The kick's numbers and salt, at the strike: they must match the commitment.
    std::string Revelar(const Chute_Online& chute, const std::string& sal, engine::net::Role quem);
    // The revealed kick, or the one made for the kicker.
    const std::optional<Chute_Online>& chute() const { return chute_; }
    bool chuteForcado() const { return chuteForcado_; }
    // Where the keeper dives (-1: he never did) and whether by hand.
    int zonaMergulho() const { return mergulho_ ? *mergulho_ : -1; }
    bool mergulhou() const { return mergulho_.has_value(); }
    bool mergulhoMao() const { return mao_; }

    // The ball's result of the turn's struck kick (1 goal, 2 wide or over, 3 saved, 4
    // short; a kick never revealed counts as 2): the score, the knockout rule, then the
    // other side kicks. True when decided.
    bool Resultado(int resultado);
    const match::Placar_Disputa& placar() const { return placar_; }
    int turnos() const { return turnos_; }

    // The other phone left: true, once, when that credits this phone with a win (play
    // has begun and the match was not decided).
    bool AdversarioSaiu();
    bool vitoriaCreditada() const { return vitoria_; }

    // What the message checks need to know of the turn.
    ContextoPartida contexto() const;

private:
    data::Lista<data::Jogador> jogCasa_, jogFora_;
    std::vector<int> ordemCasa_, ordemFora_;
    Tempos_Partida tempos_;
    Etapa_Partida etapa_ = Etapa_Partida::Moeda;
    int cor_ = -1;
    bool hostVenceu_ = false, escolheu_ = false, casaBatendo_ = true;
    double tempo_ = 0;
    int contaBatedorCasa_ = 0, contaBatedorFora_ = 0, turnos_ = 0;
    std::shared_ptr<data::Jogador> jogC_, jogG_;
    int maxPower_ = 12;
    std::optional<std::string> compromisso_;
    std::optional<Chute_Online> chute_;
    bool chuteForcado_ = false, resultado_ = false, preparado_ = false, batido_ = false, revelacao_ = false;
    std::optional<int> mergulho_;
    bool mao_ = false;
    match::Placar_Disputa placar_;
    bool vitoria_ = false;
};

// "" when the kick's numbers are usable for this ceiling: finite, power 0..maxPower, the
// aim inside the target's reach on the goal, spin 0..3.
std::string Verificar_Chute(const Chute_Online& c, int maxPower);

}  // namespace online
