#pragma once
// Figure sheets: one sheet per body part and look index, every frame of the
// family's animations drawn on one skeleton so all parts line up.
#include <vector>

#include "engine/resources.hpp"
#include "shell/art/figure_frames.hpp"

namespace penalti::art {

enum class Part { Body, Eyebrown, Beard, Hair, Border, Boot, Accessory, Gloves, Kit, Number };

// How a kit layer is dressed.
struct KitChoice {
    int club = 0;
    bool home = true;         // "Casa" or "Fora"
    bool keeper_kit = false;  // the goalkeeper's kit (long sleeves, own colours)
};

struct PartRequest {
    FigureFamily family = FigureFamily::Player;
    Part part = Part::Body;
    int index = 0;           // look index, outline index or shirt number
    bool left_foot = false;  // "E" sheets: the figure drawn mirrored
    KitChoice kit;           // for Part::Kit
};

std::vector<engine::Sprite> figure_sheet(const PartRequest& request);

// The single pictures the title figure wears: the outfield kit on keeper frame
// 000 ("Normal") or 031 ("Celebrate").
std::vector<engine::Sprite> title_kit(int club, bool home, bool celebrate);

// The flat kit picture of the menus: shirt and shorts seen from the front.
std::vector<engine::Sprite> kit_picture(int club, bool home);

// Frame size of the figure sheets, in pixels.
constexpr int kFigureFrame = 128;

}  // namespace penalti::art
