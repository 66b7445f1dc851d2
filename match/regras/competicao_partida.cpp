/*
 * Works out which competition a match belongs to and what follows from that. Determinar_Competicao
 * reads the kind and game id from Dados_Jogo, opens the mode's competition or today's season one,
 * and lets preencher copy its identity, phase and rule into a Competicao_Partida. The trophy, ball
 * style and match weight are then derived from that value alone, without opening the competition
 * again.
 */
#include "match/regras/competicao_partida.hpp"

#include <string>

#include "data/competicao/competicoes_da_data.hpp"
#include "data/competicao/vista_competicao.hpp"
#include "data/dados_jogo.hpp"
#include "data/modo_jogo.hpp"
#include "engine/log.hpp"

namespace match {

namespace {

using namespace data;

// A group game (phase 1) plays the league rule; a knockout game (and a game whose phase
// is unknown) the knockout rule.
Regra_Disputa regra_de(Competicao c, int fase_id) {
    // Leagues are settled first, so the phase id matters only for competitions with groups.
    if (E_Liga(c)) return Regra_Disputa::Liga;
    if (Tem_Grupos(c)) return fase_id == 1 ? Regra_Disputa::Liga : Regra_Disputa::MataMata;
    return Regra_Disputa::MataMata;
}

// The match's game in the competition, and what the later steps need of it.
bool preencher(Competicao_Partida& cp, const std::unique_ptr<Vista_Competicao>& v) {
    // Nothing in cp is written until the game has been found, so a failed call leaves it
    // unchanged.
    if (!v) return false;
    const auto g = v->Jogo(cp.jogo_id);
    if (!g) return false;
    cp.competicao = v->Tipo();
    cp.competicao_id = v->Id();
    cp.pais_id = v->Pais_ID();
    cp.clube_usuario = v->Marca();
    cp.fase_id = g->fase_id;
    const auto decisivo = v->Jogo_Decisivo();
    // A competition of a single game is its own final; otherwise the game must be the decisive
    // one, and with no decisive game yet this is false.
    cp.final = Jogo_Unico(cp.competicao) || (decisivo && decisivo->jogo_id == cp.jogo_id);
    cp.regra = regra_de(cp.competicao, cp.fase_id);
    return true;
}

// A season date: the user's own competition of today's kind, when it holds the game.
bool temporada(Competicao_Partida& cp) {
    // Only the first entry of today's list is tried, and the empty test must come before front().
    const auto hoje = Competicoes_Da_Data(Data_De_Hoje());
    return !hoje.empty() && preencher(cp, data::Abrir_Competicao(hoje.front().tipo));
}

}  // namespace

bool Competicao_Partida::mata_mata() const { return regra == Regra_Disputa::MataMata; }

int Competicao_Partida::trofeu_id() const { return Trofeu_Da_Competicao(competicao, competicao_id, pais_id).id; }

// Without a competition, a mode whose own trophy is Generico returns it with id 0; other modes get
// a default Trofeu.
data::Trofeu Competicao_Partida::trofeu() const {
    if (competicao != Competicao::Nenhuma) return Trofeu_Da_Competicao(competicao, competicao_id, pais_id);
    const auto proprio = Modo_Do_Tipo(tipo).trofeu;
    return proprio == Tipo_Trofeu::Generico ? Trofeu{proprio, 0} : Trofeu{};
}

std::unique_ptr<Vista_Competicao> Abrir_Competicao(const Competicao_Partida& cp) {
    return data::Abrir_Competicao(cp.competicao, cp.competicao_id);
}

Competicao_Partida Determinar_Competicao() {
    Competicao_Partida cp;
    cp.tipo = Dados_Jogo::tipo;
    cp.jogo_id = Dados_Jogo::jogo_id;
    if (!Tipo_Jogo::Conhecido(cp.tipo)) {
        engine::log::warning("Match: unknown match kind " + std::to_string(cp.tipo) + "; playing it as a friendly");
        cp.tipo = Tipo_Jogo::amistoso;
    }
    const Modo_Jogo& modo = Modo_Do_Tipo(cp.tipo);
    // Starts true so that a kind with neither a competition nor a season date, such as a friendly,
    // passes without the warning below.
    bool achou = true;
    if (modo.competicao != Competicao::Nenhuma) achou = preencher(cp, data::Abrir_Competicao(modo.competicao));
    else if (modo.tipo == Tipo_Jogo::temporada) achou = temporada(cp);
    if (!achou) {
        engine::log::warning("Match: no competition holds game " + std::to_string(cp.jogo_id) + " of match kind " +
                             std::to_string(cp.tipo) + "; its kicks and result are not recorded");
        // Kind and game id are saved across the reset, since Estilo_Bola and trofeu still choose
        // by kind when no competition is set.
        const int tipo = cp.tipo, jogo = cp.jogo_id;
        cp = Competicao_Partida{};
        cp.tipo = tipo;
        cp.jogo_id = jogo;
    }
    return cp;
}

int Estilo_Bola(const Competicao_Partida& cp) {
    switch (cp.competicao) {
        case Competicao::Copa:
        case Competicao::Temp_Copa:
        case Competicao::Temp_Campeonato: return 2;
        case Competicao::Campeonato:
        case Competicao::FaseGrupos:
        case Competicao::Temp_FaseGrupos: return 3;
        case Competicao::Temp_Supercopa:
        case Competicao::Temp_Recopa: return 4;
        case Competicao::Nenhuma: break;
    }
    // No competition found: a mode keeps its own look, a season date the template's.
    return Modo_Do_Tipo(cp.tipo).estilo_bola;
}

// In a group-stage competition a phase 1 game weighs 1, a later one 2 and the final 3. Leagues and
// matches without a competition fall to the default of 1.
int Peso_Jogo(const Competicao_Partida& cp) {
    switch (cp.competicao) {
        case Competicao::Copa:
        case Competicao::Temp_Copa: return cp.final ? 3 : 2;
        case Competicao::FaseGrupos:
        case Competicao::Temp_FaseGrupos: return cp.final ? 3 : (cp.fase_id == 1 ? 1 : 2);
        case Competicao::Temp_Supercopa:
        case Competicao::Temp_Recopa: return 3;
        default: return 1;
    }
}

}  // namespace match
