/*
 * Clears the static match and competition records, and hooks that reset into GoogleTest through a
 * listener registered during static initialisation, before the tests run.
 */
#include "support/estado_jogo.hpp"

#include <gtest/gtest.h>

#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "data/dados_jogo.hpp"

namespace penalti::testing {

void Reiniciar_Estado_Jogo() {
    using namespace data;
    Dados_Jogo::ClearAll();
    Dados_Jogo_Multiplayer::ClearAll();
    Campeonato_Completo::ClearAll();
    // Each header pointer is reset after its ClearAll; limpar_tudo calls ClearAll again afterwards
    // to have empty headers.
    Campeonato_Completo::campeonato.reset();
    Copa_Completa::ClearAll();
    Copa_Completa::copa.reset();
    FaseGrupos_Completo::ClearAll();
    FaseGrupos_Completo::faseGrupos.reset();
    Temporada_Completa::ClearAll();
    Temporada_Completa::temporada.reset();
    Temporada_Completa::recopa.reset();
    Temporada_Completa::trophyRoom.reset();
}

namespace {

// The listener list takes ownership of the instance appended below.
class Reinicio_Por_Caso : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Reiniciar_Estado_Jogo(); }
};

// The support objects are linked whole into every test executable, so this runs in each.
const bool registrado = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Reinicio_Por_Caso);
    return true;
}();

}  // namespace

}  // namespace penalti::testing
