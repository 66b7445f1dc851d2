/*
 * Presses the first enabled pressable component of the object at a path; if that one is not
 * interactable, later components are not tried.
 */
#include "engine/interaction.hpp"

#include "engine/engine.hpp"

namespace engine {

bool press_path(Engine& engine, std::string_view path) {
    GameObject* o = engine.find(path);
    if (!o || !o->active_in_hierarchy()) return false;
    for (auto& c : o->components())
        if (auto* p = dynamic_cast<Pressable*>(c.get()); p && c->enabled()) {
            if (!p->interactable()) return false;
            p->press();
            return true;
        }
    return false;
}

}  // namespace engine
