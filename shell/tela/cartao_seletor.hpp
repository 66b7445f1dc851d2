#pragma once
// The league-and-club picker card of the set-up and loading screens: the league's name
// between two arrows, the club's crest between two more, its short name, and Back and
// Confirm below. A sliding card (`cartao_animado`); Confirm starts switched off.
#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace shell {

struct Cartao_Seletor {
    engine::GameObject* card = nullptr;
    engine::Text* liga = nullptr;        // "Liga"
    engine::Text* nome = nullptr;        // "Clube"
    engine::UiImage* emblema = nullptr;  // "Emblema"
    engine::Button* select = nullptr;    // "Selecionar"
};

struct Acoes_Seletor {
    std::function<void()> back_liga, next_liga, back, next, voltar, selecionar;
};

Cartao_Seletor cartao_seletor(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar,
                              const std::string& chave_titulo, const std::string& chave_voltar,
                              const std::string& chave_selecionar, const Acoes_Seletor& acoes);

}  // namespace shell
