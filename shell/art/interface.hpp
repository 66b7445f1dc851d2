#pragma once
// Help pages, menu icons and the fade panel.
#include <string>
#include <vector>

#include "engine/resources.hpp"

namespace penalti::art {

enum class HelpSet { Ataque, Defesa };
// One help page (0-6) in portrait or landscape, with its hint in the language
// (1 Portuguese, 2 Spanish, 3 English; anything else Portuguese).
std::vector<engine::Sprite> help_page(HelpSet set, bool portrait, int language, int page);
constexpr int kHelpPages = 7;

// Menu icons: frames "Musica_On", "Musica_Off", "Efeitos_On", "Efeitos_Off", "Cadeado", "Idioma".
std::vector<engine::Sprite> menu_icons();
const std::vector<std::string>& menu_icon_names();
// A plain black panel that the fade animations stretch and fade.
std::vector<engine::Sprite> fade_panel();

}  // namespace penalti::art
