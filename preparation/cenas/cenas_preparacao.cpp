/*
 * Builds a mode's line-up scene by handing its policy to the shared screen builder.
 */
#include "preparation/cenas/cenas_preparacao.hpp"

#include "preparation/cenas/gm_escalacao.hpp"
#include "preparation/politica_escalacao.hpp"

namespace preparation {

engine::SceneBuilder build_escalacao(const data::Modo_Jogo& modo) { return cena_escalacao(Politica_De(modo)); }

}  // namespace preparation
