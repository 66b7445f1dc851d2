/*
 * Finds the online fade among the tagged objects; null when no engine runs or none has it.
 */
#include "online/lobby/fade_canvas_multiplayer.hpp"

namespace online {

Fade_Canvas_Multiplayer* Fade_Canvas_Multiplayer::instance() {
    if (!engine::Engine::has_current()) return nullptr;
    for (auto* o : engine::app().find_all_with_tag(tag))
        if (auto* f = o->get<Fade_Canvas_Multiplayer>()) return f;
    return nullptr;
}

}  // namespace online
