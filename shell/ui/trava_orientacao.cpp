/*
 * Switches the screen between automatic rotation and one fixed orientation, and stores the choice
 * so that a later start can bring it back. The object holds just two references, so the state
 * lives in the screen and the settings, and separate objects work on the same lock. Locking turns
 * the autorotate flags off, requests a position and stores both keys; at start the stored pair is
 * read and requested again.
 */
#include "shell/ui/trava_orientacao.hpp"

#include "engine/engine.hpp"

namespace shell {
using engine::Orientation;
namespace {
constexpr const char* kLock = "LockOrientation";
constexpr const char* kDefault = "DefaultOrientation";

Orientation posicao_guardada(int v) {
    switch (v) {
        case 1: return Orientation::PortraitUpsideDown;
        case 2: return Orientation::LandscapeLeft;
        case 3: return Orientation::LandscapeRight;
        default: return Orientation::Portrait;
    }
}
// Positions 1 to 4 become the stored 0 to 3. Callers test this before storing, so any other
// reading leaves the previously stored position in place.
bool posicao(Orientation o) { return int(o) >= 1 && int(o) <= 4; }
}  // namespace

Trava_Orientacao trava_orientacao() { return {engine::screen(), engine::settings()}; }

void Trava_Orientacao::flags(bool on) {
    tela.autorotate_portrait = tela.autorotate_portrait_upside_down = on;
    tela.autorotate_landscape_left = tela.autorotate_landscape_right = on;
}

bool Trava_Orientacao::bloqueado() const { return ajustes.get_int(kLock, 0) == 1; }

void Trava_Orientacao::LockAutoRotate() {
    flags(false);
    int guardada = ajustes.get_int(kDefault, 0);
    Orientation o = posicao_guardada(guardada);
    tela.request_orientation(o);
    ajustes.set_int(kLock, 1);
    // Stores what was really requested: a stored 7 is read as portrait and written back as 0.
    ajustes.set_int(kDefault, int(o) - 1);
}

bool Trava_Orientacao::Start_AutoRotate() {
    if (!ajustes.has_key(kLock)) {
        ajustes.set_int(kLock, 0);
        tela.request_orientation(Orientation::AutoRotation);
        return false;
    }
    if (ajustes.get_int(kLock) == 1) {
        flags(false);
        int d = ajustes.get_int(kDefault, 0);
        tela.request_orientation(d >= 1 && d <= 3 ? Orientation(d + 1) : Orientation::Portrait);
        return true;
    }
    tela.request_orientation(Orientation::AutoRotation);
    return false;
}

bool Trava_Orientacao::Toggle() {
    // Read before the flags and the request change, because this is the position a lock must hold.
    Orientation atual = tela.orientation();
    tela.autorotate_portrait = !tela.autorotate_portrait;
    tela.autorotate_portrait_upside_down = !tela.autorotate_portrait_upside_down;
    tela.autorotate_landscape_left = !tela.autorotate_landscape_left;
    tela.autorotate_landscape_right = !tela.autorotate_landscape_right;
    if (tela.autorotate_portrait) {
        tela.request_orientation(Orientation::AutoRotation);
        ajustes.set_int(kLock, 0);
        return false;
    }
    tela.request_orientation(atual);
    ajustes.set_int(kLock, 1);
    if (posicao(atual)) ajustes.set_int(kDefault, int(atual) - 1);
    return true;
}

void Trava_Orientacao::LockCurrent() {
    Orientation atual = tela.orientation();
    flags(false);
    if (posicao(atual)) tela.request_orientation(atual);
    ajustes.set_int(kLock, 1);
    if (posicao(atual)) ajustes.set_int(kDefault, int(atual) - 1);
}

}  // namespace shell
