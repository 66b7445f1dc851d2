#pragma once
// Every resource path the game can ask for, listed from the ids of the football
// content: for baking the art to files and for checking that nothing is missing.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "shell/art/figure_frames.hpp"

namespace penalti {

struct ContentIds {
    std::vector<int> clubs, countries, stadiums, leagues;
    std::vector<int> cup_countries;  // countries with a national cup and supercup
    // Look indices of the figure sheets and the shirt numbers.
    std::vector<int> body, eyebrown, beard, hair, boot, accessory, gloves, numbers;
};

// The ids of the art look source (or the built-in ranges when it lists none),
// with every look index the sprite families provide.
ContentIds default_content_ids();
// The ids of the shipped tables, with the look indices the players use added to the full ranges.
ContentIds content_ids_from_tables(const nlohmann::json& tables);

enum class ResourceKind { Sheet, Clips, Material };

struct ResourceEntry {
    ResourceKind kind = ResourceKind::Sheet;
    std::string path;
    std::string family;                       // the path family, for reports
    std::optional<art::FigureFamily> figure;  // sheets whose frames must match their family's
};

std::vector<ResourceEntry> resource_catalogue(const ContentIds& ids);

// The resources one match scene loads: both clubs' crests, kits and nets, the
// stadium, a kicker's and a keeper's sheets, the ball and the crowd.
std::vector<ResourceEntry> match_scene_resources(int home, int away, int stadium);

}  // namespace penalti
