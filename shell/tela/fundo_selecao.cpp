/*
 * Supplies the layout and backdrop shared by the club-choosing screens. lugares_selecao picks one
 * of two sets of places by orientation, and cabecalho_selecao puts the title and exit button where
 * that set says. fundo_selecao makes the sky, has estadio_escolhido add the stadium and shade,
 * then adds the rain, and returns the parts a screen changes later.
 */
#include "shell/tela/fundo_selecao.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "shell/tela/paineis.hpp"
#include "shell/tela/paleta.hpp"
#include "shell/tela/widgets.hpp"
#include "shell/ui/botao_voltar.hpp"
#include "shell/ui/graficos.hpp"

namespace shell {

using engine::Color;
using engine::ui::Place;

Lugares_Selecao lugares_selecao(bool retrato, bool com_faixa) {
    Lugares_Selecao l;
    if (retrato) {
        l.titulo = Place::fractions(0.18f, 0.935f, 0.82f, 0.985f);
        l.sair = Place::at({0, 1}, {95, -88}, {150, 120});
        // In portrait the strip lies between list and details: with it they stop at 0.5 and 0.43,
        // leaving 0.445 to 0.49 free; without it they close in to 0.475 and 0.455.
        l.lista = Place::fractions(0.05f, com_faixa ? 0.5f : 0.475f, 0.95f, 0.915f);
        l.faixa = Place::fractions(0.05f, 0.445f, 0.95f, 0.49f);
        l.dados = Place::fractions(0.05f, 0.04f, 0.95f, com_faixa ? 0.43f : 0.455f);
        // The match-up and the sheet cover the same ground as the list and details, so one pair
        // has to be hidden while the other shows.
        l.confronto = Place::fractions(0.05f, 0.44f, 0.95f, 0.915f);
        l.ficha = Place::fractions(0.05f, 0.04f, 0.95f, 0.42f);
    } else {
        l.titulo = Place::fractions(0.2f, 0.9f, 0.8f, 0.985f);
        l.sair = Place::at({0, 1}, {95, -62}, {150, 100});
        // In landscape the strip lies under the list, so only the list's lower edge moves and the
        // details keep their full column.
        l.lista = Place::fractions(0.03f, com_faixa ? 0.15f : 0.04f, 0.49f, 0.88f);
        l.faixa = Place::fractions(0.03f, 0.03f, 0.49f, 0.135f);
        l.dados = Place::fractions(0.51f, 0.04f, 0.97f, 0.88f);
        l.confronto = Place::fractions(0.03f, 0.04f, 0.55f, 0.88f);
        l.ficha = Place::fractions(0.57f, 0.04f, 0.97f, 0.88f);
    }
    return l;
}

void cabecalho_selecao(engine::GameObject& canv, const Lugares_Selecao& l, const std::string& chave_titulo,
                       const std::string& nome_sair, std::function<void()> sair) {
    rotulo(canv, "Titulo", l.titulo, chave_titulo, 72, paleta::dourado);
    auto& b = seta(canv, nome_sair, l.sair, "✕", 60);
    b.add_listener(std::move(sair));
    marcar_voltar(b);
}

// Fills only the two stadium fields of f; ceuBack and clima stay as the caller left them.
void estadio_escolhido(engine::GameObject& canv, Fundo_Selecao& f) {
    auto& est = imagem_cobre(canv, "panelEstadio", Place::fill(), nullptr, {0.5f, 0.f});
    est.raycast_target = false;
    f.panelEstadio = &est.object();
    f.imgEstadio = &est;
    auto& ge = est.object().add<engine::CanvasGroup>();
    // Invisible at first, as there is no picture yet.
    ge.alpha = 0;
    ge.blocks_raycasts = false;
    est.object().add<engine::Animator>().controller = controle_paineis();
    engine::ui::image(canv, "Sombra", Place::fill(), paleta::veu_estadio(150)).raycast_target = false;
}

Fundo_Selecao fundo_selecao(engine::GameObject& canv) {
    Fundo_Selecao f;
    // Pictures keep their aspect and are cropped to the screen: the sky keeps its top, the stadium its pitch.
    f.ceuBack = &imagem_cobre(canv, "ceuBack", Place::fill(), sprite("Sprites/Ceu/Dia"), {0.5f, 1.f});
    f.ceuBack->raycast_target = false;
    estadio_escolhido(canv, f);
    auto& chuva = engine::ui::image(canv, "clima", Place::fill(), paleta::chuva_selecao, sprite("Sprites/Clima/Chuva"));
    chuva.raycast_target = false;
    f.clima = &chuva.object();
    f.clima->set_active(false);
    return f;
}

}  // namespace shell
