#pragma once
// The game's sounds, made by the synthesiser at load time.
#include <string_view>
#include <vector>

#include "engine/resources.hpp"

namespace penalti::sound {

// The clip of one of the fixed effect paths (sound_paths.hpp); null for an unknown one.
engine::ClipPtr effect(std::string_view path);

// The three or more looping menu tracks.
std::vector<engine::ClipPtr> menu_music();

// Supporters' chants in a flavour: 0 the generic set, 1 the country-27 samba set,
// any other the flavour a country id gives (flavour_of_country).
std::vector<engine::ClipPtr> chants(int flavour);
int flavour_of_country(int country_id);

}  // namespace penalti::sound
