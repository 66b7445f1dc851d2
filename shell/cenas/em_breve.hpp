#pragma once
// A screen for a mode that is not in the game yet: it says so and goes back to the menu.
#include <string>

#include "engine/engine.hpp"
#include "shell/tela/trava_cena.hpp"

namespace shell {

class GM_EmBreve : public engine::Component {
public:
    void Voltar();
    bool saindo() const { return saida_.tomada(); }

private:
    Trava_Cena saida_;
};

// The builder of such a scene; `chave_titulo` names the mode.
engine::SceneBuilder cena_em_breve(std::string chave_titulo);

}  // namespace shell
