#pragma once
// A picture painted on the engine's worker queue, so the frame that builds its screen or
// changes it never waits for the painting (nor for the look tables it reads): the image
// shows nothing until its sheet is there, then the sheet's first frame.
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/image.hpp"

namespace shell {

class Imagem_Preparada : public engine::Component {
public:
    engine::UiImage* img = nullptr;
    std::string caminho;
    engine::Color cor = engine::Color::white();  // the image's colour once shown

    void update() override;
    // Shows the sheet when it is ready (a missing picture: nothing); true once shown.
    bool mostrar();
};

// Shows the sheet at `caminho` in `img`: at once when cached, else once the worker has
// painted it. Called again on the same image, the later path wins.
Imagem_Preparada& preparar_imagem(engine::UiImage& img, std::string caminho);
// Has the worker paint the sheet at `caminho` now (or its pixels again, when a window's
// renderer let them go), so showing it later costs no frame.
void pintar_adiante(const std::string& caminho);

}  // namespace shell
