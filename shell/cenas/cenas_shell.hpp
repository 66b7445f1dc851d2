#pragma once
// The shell's scenes, for the scene order table.
#include "engine/scenes.hpp"

namespace shell {

void build_cena_inicial(engine::Scene& cena);
void build_main_menu(engine::Scene& cena);
void build_clube_preferido(engine::Scene& cena);
void build_controles(engine::Scene& cena);
engine::SceneBuilder cena_em_breve(std::string chave_titulo);

}  // namespace shell
