#include "shell/sound/sound_providers.hpp"

#include <map>

#include "engine/resources.hpp"
#include "shell/art/looks.hpp"
#include "shell/resource_paths.hpp"
#include "shell/sound/sound_paths.hpp"
#include "shell/sound/sounds.hpp"

namespace penalti::sound {
namespace {
// Clubs of one country share their chants: made once per flavour.
std::vector<engine::ClipPtr> flavour_set(int flavour) {
    static std::map<int, std::vector<engine::ClipPtr>> made;
    auto it = made.find(flavour);
    if (it == made.end()) it = made.emplace(flavour, chants(flavour)).first;
    return it->second;
}
}  // namespace

void register_sound_providers(engine::Resources& r) {
    for (const char* prefix : {"Sounds/SFX/", "Sounds/Reacoes/", "Sounds/Clima/"})
        r.add_clips_provider(prefix, [](std::string_view path) -> std::vector<engine::ClipPtr> {
            if (auto c = effect(path)) return {c};
            return {};
        });
    r.add_clips_provider("Sounds/Musica/", [](std::string_view path) -> std::vector<engine::ClipPtr> {
        if (path == sound_paths::kMusicaMenu) return menu_music();
        if (auto c = effect(path)) return {c};
        return {};
    });
    // A club's own chants come in the flavour of its country.
    r.add_clips_provider(sound_paths::kTorcidas, [](std::string_view path) -> std::vector<engine::ClipPtr> {
        auto id = resource_paths::id_of(path.substr(16), 3);
        if (!id) return {};
        return flavour_set(flavour_of_country(art::club_look(*id).pais_id));
    });
    r.add_clips_provider(sound_paths::kTorcidasGenerico, [](std::string_view path) -> std::vector<engine::ClipPtr> {
        auto id = resource_paths::id_of(path.substr(25), 3);
        if (!id || *id > 1) return {};
        return flavour_set(*id);
    });
}

}  // namespace penalti::sound
