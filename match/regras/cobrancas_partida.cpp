/*
 * Passes kick records to the match's competition, opened on each call; when none can be opened,
 * both functions do nothing.
 */
#include "match/regras/cobrancas_partida.hpp"

namespace match {

void Registrar_Cobranca(const Competicao_Partida& cp, int atacante_id, int goleiro_id, int resultado) {
    if (auto v = Abrir_Competicao(cp)) v->Adicionar_Cobranca(cp.jogo_id, atacante_id, goleiro_id, resultado);
}

void Limpar_Cobrancas_Rematch(const Competicao_Partida& cp) {
    if (auto v = Abrir_Competicao(cp)) v->Remover_Cobrancas(cp.jogo_id);
}

}  // namespace match
