#pragma once
// The script on each button of a list that calls its screen's controller: at start it
// mutes its own click while effects are off and finds the controller on the object
// tagged "GameContrl"; a press hands its value (a place, a row) to `ClickButtonJogador`.
#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/tela/quadro_cena.hpp"
#include "shell/tela/tags.hpp"

namespace shell {

template <class Controle, class Valor>
class Botao_Da_Tela : public engine::Component {
public:
    Controle* gameCtrl = nullptr;
    engine::AudioSource* audioS = nullptr;
    Valor valor{};

    void start() override {
        if (audioS) audioS->set_mute(!AudioManager::EfeitosLigados());
        if (!gameCtrl) gameCtrl = controle_da_cena<Controle>(tags::GameContrl);
        if (auto* b = object().template get<engine::Button>()) b->add_listener([this] { ClickBtn(); });
    }
    void ClickBtn() {
        if (gameCtrl) gameCtrl->ClickButtonJogador(valor);
    }
};

}  // namespace shell
