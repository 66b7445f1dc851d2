/*
 * Lets a screen start one way out at a time. Each `sair` first goes through `tomar`, and just the
 * call that takes the lock gets its sequence started as a coroutine on `dono`. The usual sequence
 * never releases the lock itself, so a sequence that stays on the screen must call `soltar`.
 */
#include "shell/tela/trava_cena.hpp"

#include "engine/scenes.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace shell {

namespace {

// The change itself: fade the scene out, wait `espera` seconds of game time, load.
engine::Task trocar_cena(std::function<void()> carregar, double espera) {
    FadeOut_Cena();
    co_await engine::wait_seconds(espera);
    carregar();
}

}  // namespace

bool Trava_Cena::tomar() {
    if (tomada_) return false;
    tomada_ = true;
    for (auto* b : botoes_) b->set_interactable(false);
    return true;
}

void Trava_Cena::soltar() {
    tomada_ = false;
    for (auto* b : botoes_) b->set_interactable(true);
}

bool Trava_Cena::sair(engine::Component& dono, std::function<void()> carregar, double espera) {
    if (!tomar()) return false;
    dono.start_coroutine(trocar_cena(std::move(carregar), espera));
    return true;
}

bool Trava_Cena::sair(engine::Component& dono, engine::Task sequencia) {
    if (!tomar()) return false;
    dono.start_coroutine(std::move(sequencia));
    return true;
}

bool Trava_Cena::sair(engine::Component& dono, std::string cena, double espera) {
    // The name moves into the lambda because the load runs after this call has returned, when a
    // captured reference would dangle.
    return sair(
        dono, [cena = std::move(cena)] { engine::scenes().load(cena); }, espera);
}

void FadeOut_Cena() {
    if (auto* f = Fade_Canvas::instance()) f->FadeOut();
}

}  // namespace shell
