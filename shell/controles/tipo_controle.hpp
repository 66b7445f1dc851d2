#pragma once
// The aiming control chosen in the settings ("JoystickType"), applied to both copies of a
// screen: 0 to 2 are the joystick's modes (fixed, floating, dynamic), 3 is tapping the
// goal, which hides the joystick.
#include "engine/engine.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/orientation_pair.hpp"

namespace shell {

inline void Aplicar_Tipo_Controle(const engine::ui::Pair<engine::Joystick*>& joystick,
                                  const engine::ui::Pair<engine::GameObject*>& joy, int tipo) {
    if (tipo >= 0 && tipo <= 2) {
        for (auto* j : joystick)
            if (j) j->set_mode(tipo);
    } else if (tipo == 3) {
        for (auto* o : joy)
            if (o) o->set_active(false);
    }
}

}  // namespace shell
