#include "engine/ui/orientation_pair.hpp"

namespace engine::ui {
namespace {
OrientationSwitch* g_switch = nullptr;
}

bool portrait_shown() {
    if (auto* s = OrientationSwitch::instance()) return s->portrait();
    return !Engine::has_current() || is_portrait(screen().orientation());
}

OrientationSwitch* OrientationSwitch::instance() { return g_switch; }

void OrientationSwitch::awake() {
    g_switch = this;
    apply();
}

void OrientationSwitch::on_destroy() {
    if (g_switch == this) g_switch = nullptr;
}

OrientationSwitch::~OrientationSwitch() {
    if (g_switch == this) g_switch = nullptr;
}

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
