#pragma once
// `penalti-tool play-season --data-dir DIR --seed N --club ID [--seasons K]`: plays the
// shipped world's seasons headless from a data folder, the user's club's games simulated
// like every other, through the game's own services: the season builder, the date
// simulation and the save written after each date. One line per date; a broken
// invariant is reported and ends the run with exit code 1. The same arguments give
// the same seasons.
#include <string>
#include <vector>

namespace tools {

int play_season_main(const std::vector<std::string>& args);

}  // namespace tools
