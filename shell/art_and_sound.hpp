#pragma once
// The game's drawn art and synthesised sound, as resource providers.
namespace penalti {

// Registers a provider for every sprite, sheet, material and clip path family of
// the game on the engine's resource store. Club and country looks come from the
// art look source (shell/art/looks.hpp); when none was set, from the shipped
// tables, and failing those from the ids alone.
void register_art_and_sound_providers();

}  // namespace penalti
