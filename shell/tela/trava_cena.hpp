#pragma once
// One scene-changing sequence at a time, and the one way a screen leaves: the first press
// that leaves the screen takes the lock, and every later press (a second tap during the
// fade, another button) finds it taken and does nothing. The buttons handed to the lock
// stop taking presses too.
//
//   saida.sair(*this, "Main_Menu");                      // fade out, 1 s, load
//   saida.sair(*this, [m] { m->Limpar(); engine::scenes().load("Main_Menu"); });
//   saida.sair(*this, WaitFade(true));                   // a screen's own sequence (a save on the way)
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"

namespace shell {

class Trava_Cena {
public:
    // True for the first caller; false while the lock is taken.
    bool tomar();
    bool tomada() const { return tomada_; }
    // For a sequence that ends on the same screen (a panel that slid away).
    void soltar();
    // Buttons switched off while the lock is taken.
    void travar_com(engine::Button* b) {
        if (b) botoes_.push_back(b);
    }

    // Takes the lock and starts the usual change on `dono`: the scene fades out, `espera`
    // seconds pass and `carregar` runs. False (and nothing started) when already taken.
    bool sair(engine::Component& dono, std::function<void()> carregar, double espera = 1.0);
    bool sair(engine::Component& dono, std::string cena, double espera = 1.0);
    // Takes the lock and runs the screen's own way out on `dono` (work between the fade and
    // the load: a save); the sequence is dropped unstarted when the lock is taken. A
    // sequence that ends on the same screen after all (a failed save) calls soltar().
    bool sair(engine::Component& dono, engine::Task sequencia);

private:
    bool tomada_ = false;
    std::vector<engine::Button*> botoes_;
};

// The running scene's fade plays its fade-out (nothing when the scene has none).
void FadeOut_Cena();

}  // namespace shell
