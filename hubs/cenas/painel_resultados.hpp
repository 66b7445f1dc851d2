#pragma once
// The hub's results ticker, one component configured by the mode: the results of the
// previous round, phase or season date, one at a time, fading in for 4 s and out again.
#include "data/modo_jogo.hpp"
#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "hubs/hub/resultados.hpp"

namespace hubs {

class Familia_Resultados : public engine::Component {
public:
    const data::Modo_Jogo* modo = nullptr;
    struct Vista {
        engine::GameObject* caixa = nullptr;
        engine::Text* txtResult = nullptr;  // its object carries the animator
    };
    engine::ui::Pair<Vista> vistas;
    Resultados_Painel resultados;
    int index = 0;

    void start() override;
    static void Montar(engine::GameObject& pai, const engine::ui::Place& lugar, Familia_Resultados& r, bool retrato);

private:
    engine::Task LoadResults();
    void TrocaResultado();
};

}  // namespace hubs
