/*
 * Writes a match's outcome into its competition and tells the scene where to go next.
 * Fechar_Partida runs Devolver_Resultado, which opens the competition, writes either the played
 * score or a walkover, moves a knockout winner on and collects the cup achievements. Clubs,
 * line-ups and kicking orders come from the global Dados_Jogo, so it may be cleared only after
 * that. The Devolucao passed between the helpers gathers what was written.
 */
#include "match/regras/devolucao_resultado.hpp"

#include <string>

#include "data/competicao/consultas_competicao.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "data/dados_jogo.hpp"
#include "data/modo_jogo.hpp"
#include "engine/log.hpp"
#include "match/regras/avanco_mata_mata.hpp"

namespace match {

namespace {

using namespace data;

// A missing club becomes 0, the same value that stands for no club in classificado_id.
int id_de(const std::shared_ptr<Clube_Copa>& c) { return c ? c->clube_ID : 0; }

bool e_copa(const Competicao_Partida& cp) {
    return cp.competicao == Competicao::Copa || cp.competicao == Competicao::Temp_Copa;
}
bool e_continental(const Competicao_Partida& cp) {
    return cp.competicao == Competicao::FaseGrupos || cp.competicao == Competicao::Temp_FaseGrupos;
}

// The winner code and the club sent on, by the competition's rule.
void decidir(const Competicao_Partida& cp, int h, int a, Devolucao& d) {
    // The scores are copied into the result first, since Devolver_Resultado writes the game from
    // these fields and not from its own parameters.
    d.placar_mandt = h;
    d.placar_visit = a;
    const int mandante = id_de(Dados_Jogo::mandante), visitante = id_de(Dados_Jogo::visitante);
    switch (cp.competicao) {
        case Competicao::Campeonato:
        case Competicao::Temp_Campeonato:
            // A league game sets no classificado_id: 1-1 is simply a draw and the table takes it
            // from there.
            d.vencedor = h > a ? Vencedor_Jogo::mandante : (h == a ? Vencedor_Jogo::empate : Vencedor_Jogo::visitante);
            break;
        case Competicao::FaseGrupos:
        case Competicao::Temp_FaseGrupos:
            d.vencedor = h > a ? Vencedor_Jogo::mandante : (a > h ? Vencedor_Jogo::visitante : Vencedor_Jogo::empate);
            // Set for group games too, where nobody moves on; Devolver_Resultado clears it again
            // in that case. A level score gives 0.
            d.classificado_id = h > a ? mandante : (a > h ? visitante : 0);
            break;
        default:  // cups and the one-game cups: never level under the knockout rule
            // Only h > a names the home club; every other score sends the visitor on.
            d.vencedor = h > a ? Vencedor_Jogo::mandante : Vencedor_Jogo::visitante;
            d.classificado_id = h > a ? mandante : visitante;
            break;
    }
}

// Sends the knockout winner on; group games, leagues and one-game cups move nobody.
void avancar(const Competicao_Partida& cp, int vencedor_id) {
    // The plain modes advance within one global list of games, while the season variants must
    // first find their own competition by competicao_id.
    switch (cp.competicao) {
        case Competicao::Copa:
            Avancar_Vencedor(Copa_Completa::jogos, Chave_Da_Copa(cp.pais_id), cp.jogo_id, vencedor_id);
            break;
        case Competicao::Temp_Copa:
            // The score is already written by now, so if the season no longer holds this cup the
            // result stays and only the advance is skipped.
            if (auto c = Temporada_Completa::Copa(cp.competicao_id))
                Avancar_Copa_Temporada(*c, cp.jogo_id, vencedor_id);
            break;
        case Competicao::FaseGrupos:
            // Phase 1 is the group stage, whose winners do not go straight into a bracket slot.
            if (cp.fase_id > 1)
                Avancar_Vencedor(FaseGrupos_Completo::jogos, Chave_MataMata::Continental, cp.jogo_id, vencedor_id);
            break;
        case Competicao::Temp_FaseGrupos:
            if (cp.fase_id > 1)
                if (auto fg = Temporada_Completa::FaseGrupo(cp.competicao_id))
                    Avancar_Continental_Temporada(*fg, cp.jogo_id, vencedor_id);
            break;
        default: break;
    }
}

// The user's club as the cup marks it, else the user's side of the match.
int clube_do_usuario(const Competicao_Partida& cp) {
    // The cup's own mark comes first; with casaFora other than 1 the fallback takes the user as
    // the visitor.
    if (cp.clube_usuario != 0) return cp.clube_usuario;
    return Dados_Jogo::casaFora == 1 ? id_de(Dados_Jogo::mandante) : id_de(Dados_Jogo::visitante);
}

void conquistas_copa(const Competicao_Partida& cp, Devolucao& d) {
    if (!e_copa(cp)) return;
    // A walkover never counts as a win, and in phase 1 it falls to the branch below and counts as
    // an early exit.
    if (!d.abandono && d.classificado_id != 0 && d.classificado_id == clube_do_usuario(cp)) {
        d.conquistas.push_back({Conquista::Jogo_Copa_Vencido});
        if (cp.fase_id == 6) d.conquistas.push_back({Conquista::Final_Copa48_Vencida});
    } else if (cp.fase_id == 1) {
        d.conquistas.push_back({Conquista::Eliminado_Primeira_Fase});
    }
}

// The opponent's kicker for walkover kick k: the squad player (opponent's club in the
// competition's clubs, else the club the match carried) wearing order entry k; failing
// that, the opponent's k-th starter; failing that, any player of its squad.
int atacante_abandono(const Lista<Clube_Copa>& clubes, int k) {
    // All three choices below must come from the side opposite the user, or the walkover goals
    // would be credited to the user's own players.
    const bool usuario_em_casa = Dados_Jogo::casaFora == 1;
    const auto& adversario = usuario_em_casa ? Dados_Jogo::visitante : Dados_Jogo::mandante;
    const auto& ordem = usuario_em_casa ? Dados_Jogo::ordemVis : Dados_Jogo::ordemMdt;
    const auto& titulares = usuario_em_casa ? Dados_Jogo::escalaVis : Dados_Jogo::escalaMdt;
    auto clube = Consultas_Competicao::Clube(clubes, id_de(adversario));
    if (!clube) clube = adversario;

    // The order holds shirt numbers, not player ids, so each entry is looked up in the squad. The
    // size check covers an order with fewer than three entries.
    if (k < int(ordem.size()) && clube)
        for (const auto& j : clube->elenco)
            if (j && j->num_camisa == ordem[size_t(k)]) return j->jogador_id;

    engine::log::warning("Match: walkover kick " + std::to_string(k + 1) +
                         " finds no squad player for its kicking-order entry; taking a starter instead");
    if (k < int(titulares.size()) && titulares[size_t(k)]) return titulares[size_t(k)]->jogador_id;
    for (const auto& j : titulares)
        if (j) return j->jogador_id;
    if (clube)
        for (const auto& j : clube->elenco)
            if (j) return j->jogador_id;
    // No player could be found at all; the goal is still recorded, with attacker id 0.
    return 0;
}

// Takes the first starter as the keeper, so the line-up must list the keeper first; an empty
// line-up or an empty first place gives 0.
int goleiro_usuario() {
    const auto& titulares = Dados_Jogo::casaFora == 1 ? Dados_Jogo::escalaMdt : Dados_Jogo::escalaVis;
    return !titulares.empty() && titulares.front() ? titulares.front()->jogador_id : 0;
}

void abandono(data::Vista_Competicao& lugar, int jogo_id, Devolucao& d) {
    d.abandono = true;
    const bool usuario_em_casa = Dados_Jogo::casaFora == 1;
    // With the user at home the game reads 0-3, with the user away 3-0.
    d.placar_mandt = usuario_em_casa ? 0 : 3;
    d.placar_visit = usuario_em_casa ? 3 : 0;
    d.vencedor = usuario_em_casa ? Vencedor_Jogo::visitante : Vencedor_Jogo::mandante;
    d.classificado_id = id_de(usuario_em_casa ? Dados_Jogo::visitante : Dados_Jogo::mandante);

    // Removal must come before the new records are added, or it would take the three walkover
    // goals with it. Kicks left from the unfinished shoot-out would contradict the 0-3 score.
    lugar.Remover_Cobrancas(jogo_id);
    lugar.Escrever_Resultado(jogo_id, d.placar_mandt, d.placar_visit, d.vencedor);
    const int goleiro = goleiro_usuario();
    // One goal record for each of the three goals in the score, taken by order entries 0, 1 and 2.
    for (int k = 0; k < 3; ++k)
        lugar.Adicionar_Cobranca(jogo_id, atacante_abandono(lugar.Clubes(), k), goleiro, Resultado_Cobranca::gol);
}

}  // namespace

Devolucao Devolver_Resultado(const Competicao_Partida& cp, int placar_casa, int placar_fora, bool fim_jogo) {
    Devolucao d;
    auto lugar = Abrir_Competicao(cp);
    // A friendly ends here, with escrito still false and no achievements.
    if (!lugar) return d;
    // Dados_Jogo is cleared by the first hand-back; a second exit of the same match
    // must not write (or walk over) the game again.
    if (!Dados_Jogo::mandante || !Dados_Jogo::visitante || Dados_Jogo::jogo_id != cp.jogo_id) {
        engine::log::warning("Match: game " + std::to_string(cp.jogo_id) +
                             " was already handed back or its match record is gone; nothing written");
        return d;
    }
    // A walkover ignores the scores passed in: a user who leaves while 2-1 ahead still loses 0-3.
    if (fim_jogo) {
        decidir(cp, placar_casa, placar_fora, d);
        lugar->Escrever_Resultado(cp.jogo_id, d.placar_mandt, d.placar_visit, d.vencedor);
    } else {
        abandono(*lugar, cp.jogo_id, d);
    }
    d.escrito = true;
    avancar(cp, d.classificado_id);
    conquistas_copa(cp, d);
    // Only a knockout moves a club on.
    const bool move = e_copa(cp) || (e_continental(cp) && cp.fase_id > 1);
    // A league walkover or a won group game has a club set here although nobody moved, so the
    // caller must see 0.
    if (!move) d.classificado_id = 0;
    return d;
}

std::string_view Cena_Apos_Partida(int tipo) { return Modo_Do_Tipo(tipo).Cena_Apos_Partida(); }

Fechamento Fechar_Partida(const Competicao_Partida& cp, int placar_casa, int placar_fora, bool fim_jogo) {
    Fechamento f;
    f.devolucao = Devolver_Resultado(cp, placar_casa, placar_fora, fim_jogo);
    // Clearing has to follow the hand-back, which reads these clubs and line-ups, and it is also
    // what makes a second hand-back stop early. The scene below depends only on cp.tipo, so it
    // survives the clearing.
    Dados_Jogo::ClearAll();
    f.cena = Cena_Apos_Partida(cp.tipo);
    f.musica_de_volta = f.cena == "Main_Menu";
    return f;
}

}  // namespace match
