/*
 * Runs the shoot-out as a chain of stages, where each method first checks the stage and the
 * sender, then changes state. An empty string means accepted; a refusal returns its reason.
 * EscolherCor, Sortear and EscolherBatida lead to the first turn. Within a turn the order is
 * commit, prepare, strike, reveal, result, and NovoTurno must be called again after each undecided
 * result. Avancar shares one clock among the stages and supplies the defaults when time runs out.
 */
#include "online/partida/arbitro_online.hpp"

#include <cmath>

#include "match/regras/forca_chute.hpp"
#include "match/regras/ordem_cobranca.hpp"
#include "online/partida/compromisso_chute.hpp"

namespace online {

using engine::net::Role;

namespace {
bool finito(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
const char* nome(Role r) { return r == Role::Host ? "host" : r == Role::Guest ? "guest" : "nobody"; }
}  // namespace

std::string Verificar_Chute(const Chute_Online& c, int maxPower) {
    // Finiteness is tested first because NaN would pass both range comparisons.
    if (!std::isfinite(c.forca) || c.forca < 0 || c.forca > float(maxPower))
        return "power " + std::to_string(c.forca) + " outside 0.." + std::to_string(maxPower);
    if (!finito(c.alvo)) return "an aim that is not a point";
    // An aim out of reach is refused, not pulled in: y and z must come back from the limiter
    // unchanged.
    auto dentro = match::Limitar_Alvo(c.alvo);
    if (dentro.y != c.alvo.y || dentro.z != c.alvo.z) return "an aim outside the goal's reach";
    if (c.efeito < 0 || c.efeito > 3) return "spin " + std::to_string(c.efeito);
    return "";
}

Arbitro_Online::Arbitro_Online(data::Lista<data::Jogador> jogCasa, std::vector<int> ordemCasa,
                               data::Lista<data::Jogador> jogFora, std::vector<int> ordemFora, Tempos_Partida tempos)
    : jogCasa_(std::move(jogCasa)), jogFora_(std::move(jogFora)), tempos_(tempos) {
    // Uses the member lists, since the parameters of nearly the same name have been moved from.
    ordemCasa_ = match::Ordem_Validada(jogCasa_, ordemCasa, "home");
    ordemFora_ = match::Ordem_Validada(jogFora_, ordemFora, "away");
}

std::string Arbitro_Online::EscolherCor(int cor, Role quem) {
    if (quem != Role::Host) return std::string("the coin's colour is the host's, not the ") + nome(quem) + "'s";
    if (etapa_ != Etapa_Partida::Moeda) return "the colour is already chosen";
    if (cor != 0 && cor != 1) return "colour " + std::to_string(cor);
    cor_ = cor;
    etapa_ = Etapa_Partida::Sorteio;
    return "";
}

std::string Arbitro_Online::Sortear(int face) {
    if (etapa_ != Etapa_Partida::Sorteio) return "no coin to toss now";
    if (face != 0 && face != 1) return "face " + std::to_string(face);
    hostVenceu_ = face == cor_;
    etapa_ = Etapa_Partida::Escolha;
    // The clock also ran while the coin was waiting, so it restarts here to give the winner the
    // full time to choose.
    tempo_ = 0;
    return "";
}

std::string Arbitro_Online::EscolherBatida(bool bater, Role quem) {
    if (etapa_ != Etapa_Partida::Escolha) return "no choice to make now";
    // None needs its own test: when the guest won, "is host" is false for None too, and the first
    // comparison alone would let it through.
    if ((quem == Role::Host) != hostVenceu_ || quem == Role::None)
        return std::string("the choice is the toss winner's, not the ") + nome(quem) + "'s";
    // The host plays the home side: it kicks first when it won and chose to kick, or lost
    // and the guest chose to keep goal.
    casaBatendo_ = hostVenceu_ == bater;
    // NovoTurno leaves the choice stage only with this flag set.
    escolheu_ = true;
    return NovoTurno();
}

void Arbitro_Online::Avancar(double segundos) {
    // Written as a negation so that NaN is dropped along with zero and negative steps; once added,
    // NaN would stay in the clock and no limit would be reached.
    if (!(segundos > 0)) return;
    tempo_ += segundos;
    switch (etapa_) {
        case Etapa_Partida::Moeda:
            if (tempo_ >= tempos_.moeda) EscolherCor(0, Role::Host);
            break;
        case Etapa_Partida::Escolha:
            // The winner who never chooses kicks first.
            if (tempo_ >= tempos_.escolha) EscolherBatida(true, hostVenceu_ ? Role::Host : Role::Guest);
            break;
        case Etapa_Partida::Turno:
            // With the default times the whistle comes at 6 seconds and this kick at 30, leaving
            // the kicker 24 seconds to commit.
            if (!comprometido() && tempo_ >= tempos_.relogio) {
                chute_ = Chute_Online{float(match::Forca_Inicial(maxPower_)), match::base_alvo, 0};
                // Makes comprometido() true, so the clock acts once and a late commitment is
                // refused. As no hash is stored, Revelar refuses too and this kick stands.
                chuteForcado_ = true;
            }
            break;
        default: break;
    }
}

std::string Arbitro_Online::NovoTurno() {
    // Without this check a second call would skip a kicker and wipe a kick still in play.
    if (etapa_ == Etapa_Partida::Turno && !resultado_) return "the turn's kick has no result yet";
    if (etapa_ != Etapa_Partida::Turno && !(etapa_ == Etapa_Partida::Escolha && escolheu_))
        return "no turn to start now";
    etapa_ = Etapa_Partida::Turno;
    // A reference, so the step below moves the counter of the side that is kicking and leaves the
    // other side's place alone.
    int& conta = casaBatendo_ ? contaBatedorCasa_ : contaBatedorFora_;
    jogC_ = match::Batedor_Da_Vez(casaBatendo_ ? jogCasa_ : jogFora_, casaBatendo_ ? ordemCasa_ : ordemFora_, conta);
    conta = match::Proximo_Lugar_Ordem(conta);
    const auto& defesa = casaBatendo_ ? jogFora_ : jogCasa_;
    // The keeper is the first player of the defending list, or null when that list is empty.
    jogG_ = defesa.empty() ? nullptr : defesa[0];
    maxPower_ = match::Forca_Maxima(jogC_ ? jogC_->forca_c : 0);
    match::Iniciar_Chute(placar_, casaBatendo_);
    ++turnos_;
    tempo_ = 0;
    // The hash and the forced flag must both go: either one left over would make the new turn's
    // kick count as already taken.
    compromisso_.reset();
    chute_.reset();
    chuteForcado_ = resultado_ = preparado_ = batido_ = revelacao_ = mao_ = false;
    mergulho_.reset();
    return "";
}

Role Arbitro_Online::Batedor() const { return casaBatendo_ ? Role::Host : Role::Guest; }
Role Arbitro_Online::Defensor() const { return casaBatendo_ ? Role::Guest : Role::Host; }

std::string Arbitro_Online::Comprometer(const std::string& compromisso, Role quem) {
    if (etapa_ != Etapa_Partida::Turno) return "no turn is running";
    if (quem != Batedor()) return std::string("the kick is the kicker's phone's, not the ") + nome(quem) + "'s";
    if (!autorizado()) return "the referee has not whistled";
    if (comprometido()) return "this turn's kick is already taken";
    if (!Hex_Valido(compromisso, digitos_compromisso)) return "a commitment that is not 64 hex digits";
    compromisso_ = compromisso;
    return "";
}

void Arbitro_Online::Preparar() {
    // Ignored until the kick is fixed; an early call is not remembered, so the automatic keeper
    // stays refused until a later one.
    if (etapa_ == Etapa_Partida::Turno && comprometido()) preparado_ = true;
}

std::string Arbitro_Online::Defender(int zona, bool mao, Role quem) {
    if (etapa_ != Etapa_Partida::Turno) return "no turn is running";
    if (quem != Defensor()) return std::string("the keeper is the keeper's phone's, not the ") + nome(quem) + "'s";
    if (zona < 0 || zona >= match::zonas_gol) return "zone " + std::to_string(zona);
    if (!comprometido()) return "the kick is not fixed yet";
    // A dive by hand may come as soon as the kick is fixed, while the automatic one also waits for
    // Preparar.
    if (!mao && !preparado_) return "the automatic keeper answers at the run-up, not before";
    if (batido_) return "the ball is already struck";
    if (mergulho_) return "the keeper has already dived this turn";
    mergulho_ = zona;
    mao_ = mao;
    return "";
}

std::string Arbitro_Online::Bater() {
    if (etapa_ != Etapa_Partida::Turno || !comprometido()) return "no kick to strike";
    if (batido_) return "the ball is already struck";
    // Closes Defender for this turn and opens Revelar and Resultado.
    batido_ = true;
    return "";
}

std::string Arbitro_Online::Revelar(const Chute_Online& c, const std::string& sal, Role quem) {
    if (etapa_ != Etapa_Partida::Turno) return "no turn is running";
    if (quem != Batedor()) return std::string("the kick is the kicker's phone's, not the ") + nome(quem) + "'s";
    if (!compromisso_) return "no commitment to reveal";
    if (!batido_) return "the kick is revealed at the strike, not before";
    if (revelacao_) return "this turn's kick is already revealed";
    revelacao_ = true;  // one attempt: a wrong one is not tried again
    if (!Hex_Valido(sal, digitos_sal)) return "a salt that is not 32 hex digits";
    // Checked against this turn's ceiling, since a matching hash proves only that the kick was not
    // changed, not that its numbers are allowed.
    if (auto why = Verificar_Chute(c, maxPower_); !why.empty()) return why;
    if (Compromisso_Chute(c, sal) != *compromisso_) return "the kick does not match its commitment";
    // Reached only by a matching reveal; after a refused one chute() stays empty.
    chute_ = c;
    return "";
}

bool Arbitro_Online::Resultado(int resultado) {
    // False here means the result was ignored, while the false at the end means it was counted and
    // play goes on.
    if (etapa_ != Etapa_Partida::Turno || !batido_ || resultado_ || resultado < 1 || resultado > 4) return false;
    resultado_ = true;
    match::Registrar_Resultado(placar_, casaBatendo_, resultado);
    if (match::Aplicar_Regra(match::Regra_Disputa::MataMata, placar_)) {
        etapa_ = Etapa_Partida::Decidida;
        return true;
    }
    // The sides swap at once but the stage stays Turno, so Batedor() already names the next kicker
    // before NovoTurno sets up that turn.
    casaBatendo_ = !casaBatendo_;
    return false;
}

bool Arbitro_Online::AdversarioSaiu() {
    if (etapa_ == Etapa_Partida::Decidida || etapa_ == Etapa_Partida::Abandonada) return false;
    // Read before the stage is overwritten. Leaving during the toss or the choice abandons the
    // match without a win.
    bool comecou = etapa_ == Etapa_Partida::Turno;
    etapa_ = Etapa_Partida::Abandonada;
    vitoria_ = comecou;
    return comecou;
}

ContextoPartida Arbitro_Online::contexto() const {
    ContextoPartida c;
    // Each field is filled only in the stage where it has meaning; otherwise it keeps its default.
    if (etapa_ == Etapa_Partida::Turno) c.host_batendo = casaBatendo_;
    if (etapa_ == Etapa_Partida::Escolha) c.host_venceu_sorteio = hostVenceu_;
    return c;
}

}  // namespace online
