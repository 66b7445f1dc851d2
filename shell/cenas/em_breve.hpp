#pragma once
// A screen for a mode that is not in the game yet: it says so and goes back to the menu.
#include <string>

#include "engine/engine.hpp"

namespace shell {

class GM_EmBreve : public engine::Component {
public:
    void start() override;
    void Voltar();
    bool saindo() const { return saindo_; }

private:
    engine::Task WaitVoltar();
    bool saindo_ = false;
};

// The builder of such a scene; `chave_titulo` names the mode.
engine::SceneBuilder cena_em_breve(std::string chave_titulo);

}  // namespace shell
