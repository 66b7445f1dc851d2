#pragma once
// A screen for a mode that is not in the game yet: it says so and goes back to the menu.
// A mode's hub that is not built yet also empties the mode's running competition on the
// way out, as the hub will, so the next visit of the loading scene starts afresh.
#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "shell/tela/trava_cena.hpp"

namespace shell {

class GM_EmBreve : public engine::Component {
public:
    std::function<void()> ao_sair;  // runs just before the main menu loads
    void Voltar();
    bool saindo() const { return saida_.tomada(); }

private:
    Trava_Cena saida_;
};

// The builder of such a scene; `chave_titulo` names the mode.
engine::SceneBuilder cena_em_breve(std::string chave_titulo, std::function<void()> ao_sair = {});

}  // namespace shell
