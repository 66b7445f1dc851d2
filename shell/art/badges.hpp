#pragma once
// Crests, flags, game banners, trophies and the maker's logo.
#include <vector>

#include "engine/resources.hpp"
#include "shell/art/canvas.hpp"

namespace penalti::art {

enum class CrestSet { Real, Generico };
enum class TrophyKind { Generico, Liga, Copa, Supercopa, Continental, Recopa };

std::vector<engine::Sprite> crest(CrestSet set, int club_id);
std::vector<engine::Sprite> flag(int country_id);
std::vector<engine::Sprite> banner(int country_id);
std::vector<engine::Sprite> trophy(TrophyKind kind, int id);
std::vector<engine::Sprite> logo();

// The colours and layout of a country's flag, shared by the flags and the ribbons of the cups.
struct FlagLook {
    int layout = 0;  // 0 vertical tricolour, 1 horizontal tricolour, 2 two bands, 3 cross, 4 disc, 5 star on field
    Rgb c[3];
};
FlagLook flag_look(int country_id);

}  // namespace penalti::art
