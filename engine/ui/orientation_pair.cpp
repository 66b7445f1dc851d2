#include "engine/ui/orientation_pair.hpp"

#include <vector>

namespace engine::ui {
namespace {
// One switch per running scene; tests may run two engines side by side (both ends of
// an online match), so each engine finds its own.
std::vector<OrientationSwitch*>& switches() {
    static std::vector<OrientationSwitch*> all;
    return all;
}
void forget(OrientationSwitch* s) { std::erase(switches(), s); }
}  // namespace

bool portrait_shown() {
    if (auto* s = OrientationSwitch::instance()) return s->portrait();
    return !Engine::has_current() || is_portrait(screen().orientation());
}

OrientationSwitch* OrientationSwitch::instance() {
    if (!Engine::has_current()) return nullptr;
    Engine* e = &Engine::current();
    for (auto it = switches().rbegin(); it != switches().rend(); ++it)
        if (&(*it)->object().engine() == e) return *it;
    return nullptr;
}

void OrientationSwitch::awake() {
    forget(this);
    switches().push_back(this);
    apply();
}

void OrientationSwitch::on_destroy() { forget(this); }

OrientationSwitch::~OrientationSwitch() { forget(this); }

void OrientationSwitch::apply() {
    device_ = screen().orientation();
    portrait_ = is_portrait(device_);
    if (canvases.portrait) canvases.portrait->set_active(portrait_);
    if (canvases.landscape) canvases.landscape->set_active(!portrait_);
    if (on_change) on_change();
}

void OrientationSwitch::update() {
    if (follow && screen().orientation() != device_) apply();
}

}  // namespace engine::ui
