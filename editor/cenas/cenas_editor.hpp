#pragma once
// The database editor's scenes.
#include "engine/scenes.hpp"

namespace editor {

void build_edit_mode(engine::Scene& cena);
void build_edit_formacao_menu(engine::Scene& cena);

}  // namespace editor
