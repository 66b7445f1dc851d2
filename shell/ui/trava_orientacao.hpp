#pragma once
// The orientation lock kept in "LockOrientation" (1 locked, 0 free) and
// "DefaultOrientation" (the locked orientation minus 1: 0 portrait, 1 portrait upside
// down, 2 landscape left, 3 landscape right).
#include "engine/screen.hpp"
#include "engine/settings.hpp"

namespace shell {

struct Trava_Orientacao {
    engine::Screen& tela;
    engine::Settings& ajustes;

    // Boot: lock to the stored orientation (portrait for anything out of range) and
    // write both keys.
    void LockAutoRotate();
    // Menu scenes at start: locked when stored so, else automatic rotation (writing 0
    // when the key is absent). Returns whether it is locked.
    bool Start_AutoRotate();
    // The menu's button: locked <-> free. Returns whether it is now locked.
    bool Toggle();
    // Lock where the screen stands now.
    void LockCurrent();

    bool bloqueado() const;

private:
    void flags(bool on);
};

// The running engine's screen and settings.
Trava_Orientacao trava_orientacao();

}  // namespace shell
