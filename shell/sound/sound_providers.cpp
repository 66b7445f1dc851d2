#include "shell/sound/sound_providers.hpp"

#include <map>
#include <mutex>

#include "engine/clip_store.hpp"
#include "engine/paths.hpp"
#include "engine/resources.hpp"
#include "shell/art/looks.hpp"
#include "shell/resource_paths.hpp"
#include "shell/sound/sound_paths.hpp"
#include "shell/sound/sound_recipe.hpp"
#include "shell/sound/sounds.hpp"

namespace penalti::sound {
namespace {
// What the synthesiser made once is read back on the next run: kept in the data folder
// under the name of what it is and the version of the code that made it.
std::vector<engine::ClipPtr> kept(const std::string& what, const std::function<std::vector<engine::ClipPtr>()>& make) {
    return engine::clip_store::kept(engine::paths::persistent_data() / "Cache" / "Sounds",
                                    std::string(kSoundRecipe) + " " + what, make);
}

// Clubs of one country share their chants: made once per flavour. The providers may run
// on the worker queue, so the shared sets are guarded.
std::vector<engine::ClipPtr> flavour_set(int flavour) {
    static std::mutex guard;
    static std::map<int, std::vector<engine::ClipPtr>> made;
    std::lock_guard lock(guard);
    auto it = made.find(flavour);
    if (it == made.end())
        it = made.emplace(flavour, kept("chants " + std::to_string(flavour), [flavour] { return chants(flavour); }))
                 .first;
    return it->second;
}

std::vector<engine::ClipPtr> one_effect(std::string_view path) {
    return kept(std::string(path), [path]() -> std::vector<engine::ClipPtr> {
        if (auto c = effect(path)) return {c};
        return {};
    });
}
}  // namespace

void register_sound_providers(engine::Resources& r) {
    for (const char* prefix : {"Sounds/SFX/", "Sounds/Reacoes/", "Sounds/Clima/"})
        r.add_clips_provider(prefix, one_effect);
    r.add_clips_provider("Sounds/Musica/", [](std::string_view path) -> std::vector<engine::ClipPtr> {
        if (path == sound_paths::kMusicaMenu) return kept(std::string(path), menu_music);
        return one_effect(path);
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
