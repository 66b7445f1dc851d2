#pragma once
// Two small pieces the builders' scenes share: a text that shrinks to fit its place and
// a picture kept in proportion, neither taking presses.
#include <string>

#include "engine/ui/build.hpp"
#include "shell/tela/paleta.hpp"

namespace builders {

inline engine::Text& texto_ajustado(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar,
                                    float tamanho, engine::Color cor = shell::paleta::branco) {
    auto& t = engine::ui::text(pai, std::move(nome), lugar, "", tamanho, cor);
    t.best_fit = true;
    t.raycast_target = false;
    return t;
}

inline engine::UiImage& figura(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar) {
    auto& e = engine::ui::image(pai, std::move(nome), lugar);
    e.preserve_aspect = true;
    e.raycast_target = false;
    return e;
}

}  // namespace builders
