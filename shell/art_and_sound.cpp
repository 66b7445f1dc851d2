#include "shell/art_and_sound.hpp"

#include "engine/resources.hpp"
#include "shell/art/art_providers.hpp"
#include "shell/art/looks.hpp"
#include "shell/sound/sound_providers.hpp"

namespace penalti {

void register_art_and_sound_providers() {
    if (!art::look_source().club) art::set_look_source_later(art::look_source_from_shipped_tables);
    art::register_art_providers(engine::resources());
    sound::register_sound_providers(engine::resources());
}

}  // namespace penalti
