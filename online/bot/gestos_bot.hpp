#pragma once
// What a scripted player does with its finger, in order: each step waits some game
// seconds after the one before, then presses a widget by path or puts the pointer
// down, moves it or lifts it. Run at the start of a frame, before the widgets read
// the pointer, so a step reaches them as a finger would.
#include <deque>
#include <string>

#include "engine/math.hpp"

namespace engine {
class Engine;
}

namespace online {

struct Gesto {
    enum class Tipo { Apertar, Tocar, Mover, Soltar };
    Tipo tipo = Tipo::Apertar;
    double espera = 0;    // game seconds after the previous step
    std::string caminho;  // Apertar: the widget's path
    engine::Vec2 ponto;   // Tocar, Mover, Soltar: screen pixels
};

class Gestos {
public:
    void apertar(const std::string& caminho, double espera) {
        fila_.push_back({Gesto::Tipo::Apertar, espera, caminho, {}});
    }
    // The finger down at `de`, taken to `ate`, held there `segundos`, then lifted.
    void arrastar(engine::Vec2 de, engine::Vec2 ate, double segundos, double espera);
    // A tap: down and up at one point.
    void tocar(engine::Vec2 p, double espera);

    // Runs the steps that are due (at most one pointer step a frame). A press that
    // finds its widget absent or not usable is given up, as a user's missed tap.
    void avancar(engine::Engine& e);
    // Drops what is left; a finger still down is lifted where it is.
    void cancelar(engine::Engine& e);
    bool vazio() const { return fila_.empty(); }
    void iniciar(double agora) { ultimo_ = agora; }

private:
    std::deque<Gesto> fila_;
    double ultimo_ = 0;
    bool dedo_ = false;
    engine::Vec2 onde_;
};

}  // namespace online
