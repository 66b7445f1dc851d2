#pragma once
// The hub scene of a competition mode ("Copa_Menu", "Campeonato_Menu", "FG_Menu",
// "Temporada_Menu"), built from the mode's record.
#include "data/modo_jogo.hpp"
#include "engine/scenes.hpp"

namespace hubs {

engine::SceneBuilder cena_hub(const data::Modo_Jogo& modo);

}  // namespace hubs
