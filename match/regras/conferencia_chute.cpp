/*
 * Books one kick at a time and then draws the conclusions of the final score. Conferir_Resultado
 * passes a kick through the competition's records, the running score and the end rule, all acting
 * on the caller's Placar_Disputa. Once that score says the shoot-out is over, Finalizar_Disputa
 * reads it without changing it.
 */
#include "match/regras/conferencia_chute.hpp"

#include "data/modo_jogo.hpp"
#include "match/regras/cobrancas_partida.hpp"

namespace match {

Chute_Conferido Conferir_Resultado(const Competicao_Partida& cp, Placar_Disputa& placar, const Chute_Batido& chute) {
    Chute_Conferido c;
    if (placar.fimJogo) {
        c.fimJogo = true;  // a decided shoot-out books no more kicks
        return c;
    }
    // The record is booked before the score, and the end rule comes last because it judges the
    // score this kick has just changed.
    Registrar_Cobranca(cp, chute.atacante_id, chute.goleiro_id, chute.resultado);
    c.gol = Registrar_Resultado(placar, chute.casaBatendo, chute.resultado);
    // A spin-3 goal of the user earns two achievements, a spin-3 miss one, and any other miss
    // none.
    if (chute.usuarioBatendo) {
        if (c.gol) {
            c.conquistas.push_back({Conquista::Gol_Marcado});
            if (chute.efeito == 3) c.conquistas.push_back({Conquista::Gol_Efeito3});
        } else if (chute.efeito == 3) {
            c.conquistas.push_back({Conquista::Efeito3_Perdido});
        }
    }
    c.fimJogo = Aplicar_Regra(cp.regra, placar);
    return c;
}

Fim_Disputa Finalizar_Disputa(const Competicao_Partida& cp, const Placar_Disputa& placar, int casa_fora) {
    Fim_Disputa f;
    f.casa_venceu = placar.placarCasa > placar.placarFora;
    f.narracao = placar.placarCasa > placar.placarFora ? 10 : (placar.placarFora > placar.placarCasa ? 11 : 13);

    // Other kinds still return the crowd and narration decided above.
    if (cp.tipo != data::Tipo_Jogo::amistoso && cp.tipo != data::Tipo_Jogo::copa) return f;
    const bool em_casa = casa_fora == 1, fora = casa_fora == 2;
    // With casa_fora 2 and a score of 2-3 the user won; a level score, or casa_fora outside 1 and
    // 2, never counts as a win.
    const bool venceu =
        (em_casa && placar.placarCasa > placar.placarFora) || (fora && placar.placarFora > placar.placarCasa);
    if (!venceu) {
        f.conquistas.push_back({Conquista::Partidas_Nao_Vencidas, true});
        return f;
    }
    if (cp.tipo == data::Tipo_Jogo::amistoso) {
        f.conquistas.push_back({Conquista::Amistosos_Vencidos_1, true});
        f.conquistas.push_back({Conquista::Amistosos_Vencidos_2, true});
    } else {
        f.conquistas.push_back({Conquista::Partida_Copa_Vencida});
    }
    // Three goals from three kicks are perfect, four from five are not. Only a win gets this far,
    // so no kicks and no goals cannot pass as perfect.
    const int chutes = em_casa ? placar.contaBatidaCasa : placar.contaBatidaFora;
    const int gols = em_casa ? placar.placarCasa : placar.placarFora;
    if (chutes == gols) f.conquistas.push_back({Conquista::Disputa_Perfeita});
    return f;
}

}  // namespace match
