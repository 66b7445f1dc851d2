#include "match/regras/competicao_partida.hpp"

#include <string>

#include "data/competicao/calendario.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "data/dados_jogo.hpp"
#include "engine/log.hpp"
#include "match/regras/lugar_competicao.hpp"

namespace match {

namespace {

using namespace data;

// Today's calendar rows hold a row of that kind.
bool hoje_tem(Campo_Calendario campo) {
    if (!Temporada_Completa::temporada) return false;
    return Data_Tem(Temporada_Completa::calendario, Temporada_Completa::temporada->data_atual, campo);
}

// A knockout list: the game's phase and whether it is the list's last game (the final).
template <class Jogo>
bool marcar_jogo(Competicao_Partida& cp, const Lista<Jogo>& jogos) {
    auto g = detalhe::Jogo_Por_Id(jogos, cp.jogo_id);
    if (!g) return false;
    if constexpr (requires { g->fase_id; }) cp.fase_id = g->fase_id;
    cp.final = !jogos.empty() && jogos.back() && jogos.back()->jogo_id == cp.jogo_id;
    return true;
}

// A group game (phase 1) plays the league rule; a knockout game (and a game whose phase
// is unknown) the knockout rule.
Regra_Disputa regra_continental(int fase_id) { return fase_id == 1 ? Regra_Disputa::Liga : Regra_Disputa::MataMata; }

bool copa_modo(Competicao_Partida& cp) {
    if (!Copa_Completa::copa || !marcar_jogo(cp, Copa_Completa::jogos)) return false;
    cp.competicao = Competicao::Copa;
    cp.competicao_id = Copa_Completa::copa->copa_id;
    cp.pais_id = Copa_Completa::copa->pais_ID;
    cp.clube_usuario = Copa_Completa::copa->clube_id;
    cp.regra = Regra_Disputa::MataMata;
    return true;
}

bool campeonato_modo(Competicao_Partida& cp) {
    if (!Campeonato_Completo::campeonato || !detalhe::Jogo_Por_Id(Campeonato_Completo::jogos, cp.jogo_id)) return false;
    cp.competicao = Competicao::Campeonato;
    cp.competicao_id = Campeonato_Completo::campeonato->campeonato_id;
    cp.clube_usuario = Campeonato_Completo::campeonato->clube_id;
    cp.regra = Regra_Disputa::Liga;
    return true;
}

bool fase_grupos_modo(Competicao_Partida& cp) {
    if (!FaseGrupos_Completo::faseGrupos || !marcar_jogo(cp, FaseGrupos_Completo::jogos)) return false;
    cp.competicao = Competicao::FaseGrupos;
    cp.competicao_id = FaseGrupos_Completo::faseGrupos->faseGrupos_id;
    cp.clube_usuario = FaseGrupos_Completo::faseGrupos->clube_id;
    cp.regra = regra_continental(cp.fase_id);
    return true;
}

bool temp_copa(Competicao_Partida& cp) {
    auto c = Temporada_Completa::Copa();
    if (!c || !c->copa || !marcar_jogo(cp, c->jogos)) return false;
    cp.competicao = Competicao::Temp_Copa;
    cp.competicao_id = c->copa->copa_id;
    cp.pais_id = c->copa->pais_ID;
    cp.clube_usuario = c->copa->clube_id;
    cp.regra = Regra_Disputa::MataMata;
    return true;
}

bool temp_campeonato(Competicao_Partida& cp) {
    auto c = Temporada_Completa::Campeonato();
    if (!c || !c->campeonato || !detalhe::Jogo_Por_Id(c->jogos, cp.jogo_id)) return false;
    cp.competicao = Competicao::Temp_Campeonato;
    cp.competicao_id = c->campeonato->campeonato_id;
    cp.clube_usuario = c->campeonato->clube_id;
    cp.regra = Regra_Disputa::Liga;
    return true;
}

bool temp_fase_grupos(Competicao_Partida& cp) {
    auto fg = Temporada_Completa::FaseGrupo();
    if (!fg || !fg->faseGrupos || !marcar_jogo(cp, fg->jogos)) return false;
    cp.competicao = Competicao::Temp_FaseGrupos;
    cp.competicao_id = fg->faseGrupos->faseGrupos_id;
    cp.clube_usuario = fg->faseGrupos->clube_id;
    cp.regra = regra_continental(cp.fase_id);
    return true;
}

bool jogo_unico(Competicao_Partida& cp, const std::shared_ptr<Supercopa_Completa_Temporada>& s, Competicao tipo) {
    if (!s || !s->supercopa || !s->jogo) return false;
    cp.competicao = tipo;
    cp.competicao_id = s->supercopa->supercopa_id;
    cp.pais_id = s->supercopa->pais_ID;
    cp.clube_usuario = s->supercopa->clube_id;
    cp.final = true;
    cp.regra = Regra_Disputa::MataMata;
    return true;
}

bool temporada(Competicao_Partida& cp) {
    if (hoje_tem(&Calendario_Temporada::copa_id) && temp_copa(cp)) return true;
    if (hoje_tem(&Calendario_Temporada::campeonato_id) && temp_campeonato(cp)) return true;
    if (hoje_tem(&Calendario_Temporada::fg_id) && temp_fase_grupos(cp)) return true;
    if (hoje_tem(&Calendario_Temporada::supercopa_id) &&
        jogo_unico(cp, Temporada_Completa::Supercopa(), Competicao::Temp_Supercopa))
        return true;
    if (hoje_tem(&Calendario_Temporada::recopa_id) &&
        jogo_unico(cp, Temporada_Completa::recopa, Competicao::Temp_Recopa))
        return true;
    return false;
}

}  // namespace

bool Competicao_Partida::mata_mata() const { return regra == Regra_Disputa::MataMata; }

int Competicao_Partida::trofeu_id() const {
    switch (competicao) {
        case Competicao::Copa:
        case Competicao::Temp_Copa:
        case Competicao::Temp_Supercopa: return pais_id;
        case Competicao::Campeonato:
        case Competicao::Temp_Campeonato:
        case Competicao::FaseGrupos:
        case Competicao::Temp_FaseGrupos:
        case Competicao::Temp_Recopa: return competicao_id;
        case Competicao::Nenhuma: return 0;
    }
    return 0;
}

Competicao_Partida Determinar_Competicao() {
    Competicao_Partida cp;
    cp.tipo = Dados_Jogo::tipo;
    cp.jogo_id = Dados_Jogo::jogo_id;
    if (cp.tipo < 0 || cp.tipo > 4) {
        engine::log::warning("Match: unknown match kind " + std::to_string(cp.tipo) + "; playing it as a friendly");
        cp.tipo = 0;
    }
    bool achou = true;
    switch (cp.tipo) {
        case 1: achou = copa_modo(cp); break;
        case 2: achou = campeonato_modo(cp); break;
        case 3: achou = temporada(cp); break;
        case 4: achou = fase_grupos_modo(cp); break;
        default: break;
    }
    if (!achou) {
        engine::log::warning("Match: no competition holds game " + std::to_string(cp.jogo_id) + " of match kind " +
                             std::to_string(cp.tipo) + "; its kicks and result are not recorded");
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
    switch (cp.tipo) {
        case 1: return 2;
        case 2:
        case 4: return 3;
        case 3: return -1;
        default: return 0;
    }
}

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
