/*
 * Plays queued finger steps by game time. A tap or drag is split into down, move and up steps on
 * one queue, which avancar drains and cancelar empties, both keeping track of a finger still down.
 */
#include "online/bot/gestos_bot.hpp"

#include "engine/engine.hpp"
#include "engine/interaction.hpp"
#include "engine/log.hpp"

namespace online {

void Gestos::arrastar(engine::Vec2 de, engine::Vec2 ate, double segundos, double espera) {
    fila_.push_back({Gesto::Tipo::Tocar, espera, {}, de});
    fila_.push_back({Gesto::Tipo::Mover, 0.05, {}, ate});
    // The hold is the wait before the lift: with segundos 0.5 the finger rises 0.5 s after the
    // move.
    fila_.push_back({Gesto::Tipo::Soltar, segundos, {}, ate});
}

void Gestos::tocar(engine::Vec2 p, double espera) {
    fila_.push_back({Gesto::Tipo::Tocar, espera, {}, p});
    fila_.push_back({Gesto::Tipo::Soltar, 0.05, {}, p});
}

void Gestos::avancar(engine::Engine& e) {
    double agora = e.time().time;
    while (!fila_.empty() && agora - ultimo_ >= fila_.front().espera) {
        Gesto g = fila_.front();
        fila_.pop_front();
        // Counted from when the step ran, not when it was due, so a late frame delays the rest and
        // shortens no hold.
        ultimo_ = agora;
        auto& in = e.input();
        switch (g.tipo) {
            case Gesto::Tipo::Apertar:
                if (!engine::press_path(e, g.caminho)) engine::log::line("Bot: " + g.caminho + " could not be pressed");
                break;
            case Gesto::Tipo::Tocar: in.press(g.ponto), dedo_ = true, onde_ = g.ponto; return;
            case Gesto::Tipo::Mover: in.move(g.ponto), onde_ = g.ponto; return;
            case Gesto::Tipo::Soltar: in.release(g.ponto), dedo_ = false; return;
        }
    }
}

void Gestos::cancelar(engine::Engine& e) {
    fila_.clear();
    if (dedo_) e.input().release(onde_);
    dedo_ = false;
}

}  // namespace online
