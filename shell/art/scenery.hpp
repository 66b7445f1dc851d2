#pragma once
// Stadium pictures, crowds, skies, weather overlays, balls and goal nets.
#include <vector>

#include "engine/resources.hpp"

namespace penalti::art {

// Stands, crowd in the home colours, floodlights and the pitch edge; the sky is left clear.
std::vector<engine::Sprite> stadium_background(int stadium_id);
// The pre-match picture: the stadium under a day sky, in one square picture.
std::vector<engine::Sprite> stadium_prematch(int stadium_id);
// Match-intro sheet: "000" the stadium panorama, "001" and "002" two crowd layers in
// light greys (tinted at runtime by the home club's colours).
std::vector<engine::Sprite> stadium_intro(int id);
// The crowd of the match scene in the club's colours: "000"-"001" watching, "002"-"003" cheering.
std::vector<engine::Sprite> crowd_sheet(int club_id);

enum class Sky { Dia, Noite, DiaChuva, NoiteChuva };
std::vector<engine::Sprite> sky(Sky s);
// Rain streaks, four frames that loop; and the night shade with floodlight glow.
std::vector<engine::Sprite> rain_overlay();
std::vector<engine::Sprite> night_overlay();

// Ball styles 0 to 4: eight frames of one turn ("000"-"007").
std::vector<engine::Sprite> ball_sheet(int style);
// Goal net: the generic white net (id 0) or one in a club's colours.
engine::MaterialPtr net_material(int id);

}  // namespace penalti::art
