#pragma once
// What the set-up screens that choose clubs share: the places of the title (top middle),
// of the exit arrow (top left corner), of the match-up and the club's sheet, and the backdrop: the sky, the chosen
// stadium's picture (it fades in once there is one), a shade and the rain (hidden until
// the weather asks for it).
#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/build.hpp"

namespace engine {
class UiImage;
}

namespace shell {

// The title, the exit arrow, the club list, the strip over the club's details (`com_faixa`:
// the online opponent's; the list and the details then make room for it), the details,
// and for the match-up that follows: the match-up and the club's sheet.
struct Lugares_Selecao {
    engine::ui::Place titulo, sair, lista, faixa, dados, confronto, ficha;
};
Lugares_Selecao lugares_selecao(bool retrato, bool com_faixa);

struct Fundo_Selecao {
    engine::UiImage* ceuBack = nullptr;
    engine::GameObject* panelEstadio = nullptr;  // plays the panels' fades
    engine::UiImage* imgEstadio = nullptr;
    engine::GameObject* clima = nullptr;
};
Fundo_Selecao fundo_selecao(engine::GameObject& canv);
// The backdrop into a screen's view with those fields.
template <class Vista>
void fundo_selecao(engine::GameObject& canv, Vista& v) {
    const auto f = fundo_selecao(canv);
    v.ceuBack = f.ceuBack;
    v.panelEstadio = f.panelEstadio;
    v.imgEstadio = f.imgEstadio;
    v.clima = f.clima;
}
// The title and the exit arrow "Btn" (the back key's button) calling `sair`.
void cabecalho_selecao(engine::GameObject& canv, const Lugares_Selecao& l, const std::string& chave_titulo,
                       const std::string& nome_sair, std::function<void()> sair);
// Only the chosen stadium's picture and the shade, over a backdrop the screen makes itself.
void estadio_escolhido(engine::GameObject& canv, Fundo_Selecao& f);

}  // namespace shell
