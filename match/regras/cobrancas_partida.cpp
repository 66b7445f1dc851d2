#include "match/regras/cobrancas_partida.hpp"

#include "match/regras/lugar_competicao.hpp"

namespace match {

void Registrar_Cobranca(const Competicao_Partida& cp, int atacante_id, int goleiro_id, int resultado) {
    if (auto lugar = detalhe::Abrir_Lugar(cp)) lugar->Adicionar_Cobranca(atacante_id, goleiro_id, resultado);
}

void Limpar_Cobrancas_Rematch(const Competicao_Partida& cp) {
    if (auto lugar = detalhe::Abrir_Lugar(cp)) lugar->Remover_Cobrancas();
}

}  // namespace match
