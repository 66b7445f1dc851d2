/*
 * Returns both match records to their defaults; resetting a shared pointer drops only the record's
 * own reference, so a club held elsewhere lives on.
 */
#include "data/dados_jogo.hpp"

namespace data {

// Starter lists end with size zero, not eleven: refill them before indexing a slot.
void Dados_Jogo::ClearAll() {
    casaFora = 0;
    mandante.reset();
    visitante.reset();
    escalaMdt.clear();
    escalaVis.clear();
    escalacaoMdt.reset();
    escalacaoVis.reset();
    formacaoMdt.clear();
    formacaoVis.clear();
    ordemMdt.clear();
    ordemVis.clear();
    kitCasa.clear();
    kitFora.clear();
    horario = 0;
    clima = 0;
    jogo_id = 0;
    estadio = 0;
    tipo = 0;
}

void Dados_Jogo_Multiplayer::ClearAll() {
    mandante.reset();
    visitante.reset();
    escalaMdt.clear();
    escalaVis.clear();
    formacaoMdt.clear();
    formacaoVis.clear();
    ordemMdt.clear();
    ordemVis.clear();
    kitCasa.clear();
    kitFora.clear();
    horario = 0;
    clima = 0;
    estadio = 0;
}

}  // namespace data
