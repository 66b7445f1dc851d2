#pragma once
// Frame names of the figure sheets. Every sheet of one family (each body part,
// each index, each foot) holds exactly these frames, so a part swaps its sprite
// for the one of the same name.
//
// Kicker sheets ("Sprites/Players/..."), 23 frames:
//   000 standing (seen from behind), 001-008 run-up, 009-011 plant and wind-up,
//   012 strike, 013-014 follow-through, 015-018 celebration (facing the camera),
//   019-022 disappointment.
// Keeper sheets ("Sprites/GK/..."), 36 frames, all facing the camera:
//   000 ready stance, 001-003 idle, 004-006 arms taunt, 007-009 taunt right,
//   010-012 taunt left, 013-014 stay in the centre ("Defesa_0"), 015-030 the dives
//   to zones 1-8 (two frames each: take-off, full stretch; zones 1, 2, 5, 6 to the
//   screen's right, 3, 4, 7, 8 to its left), 031 standing with arms raised (the
//   standing and title frame), 032-033 celebration, 034-035 dejection.
#include <string>
#include <vector>

namespace penalti::art {

enum class FigureFamily { Player, Keeper };

const std::vector<std::string>& frame_names(FigureFamily family);

// First frame of each animation state, for the animation tables.
namespace frames {
constexpr int kPlayerStand = 0, kPlayerRunUp = 1, kPlayerRunUpCount = 8, kPlayerWindUp = 9, kPlayerStrike = 12,
              kPlayerFollow = 13, kPlayerCelebrate = 15, kPlayerSad = 19, kPlayerCount = 23;
constexpr int kKeeperReady = 0, kKeeperIdle = 1, kKeeperTauntArms = 4, kKeeperTauntRight = 7, kKeeperTauntLeft = 10,
              kKeeperCentre = 13, kKeeperDives = 15, kKeeperStanding = 31, kKeeperCelebrate = 32, kKeeperSad = 34,
              kKeeperCount = 36;
// The two frames of the dive to zone 1..8.
constexpr int keeper_dive(int zone, int step) { return kKeeperDives + (zone - 1) * 2 + step; }
}  // namespace frames

}  // namespace penalti::art
