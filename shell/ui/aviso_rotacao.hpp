#pragma once
// Says so when the device turns (F2 in the window) and the screen stays because its
// orientation is locked: a line at the foot of the screen for a few seconds, and one in
// the log, both pointing at the main menu's padlock that frees it.
#include "engine/engine.hpp"

namespace engine {
class Text;
}

namespace shell {

class Aviso_Rotacao : public engine::Component {
public:
    engine::GameObject* painel = nullptr;  // the notice, hidden until a refused turn
    engine::Text* texto = nullptr;
    static constexpr double segundos = 3.0;

    void start() override;
    void update() override;

private:
    int vistas_ = 0;   // refused turns already told
    double ate_ = -1;  // real time the notice goes away
};

// The notice on a canvas of its own over the scene's copies (under its fade).
Aviso_Rotacao& criar_aviso_rotacao(engine::Scene& cena);

}  // namespace shell
