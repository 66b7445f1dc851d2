#pragma once
// Watches a match frame by frame for the computer kicker's run-up: the game time from the
// whistle (the kick authorised while the user keeps goal) to the first frame the kicker
// plays "Player_Chute". Hook `observar` into the driver's after_frame.
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/engine.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/interface_partida.hpp"

namespace penalti::testing {

class Espera_Corrida {
public:
    std::vector<double> esperas;  // one per computer run-up, in game seconds after its whistle
    int sem_apito = 0;            // run-ups that started with no whistle before them

    void observar(engine::Engine& e) {
        if (!engine::Engine::has_current()) return;
        auto* gm = match::partida_da_cena();
        if (!gm) return;
        const double t = e.time().time;
        const bool apito = gm->autorizado && !gm->statusBatendo;
        if (apito && !apito_antes_) inicio_ = t;
        apito_antes_ = apito;
        auto* p = gm->Batedor();
        if (p != batedor_) {
            batedor_ = p;
            correndo_ = false;
        }
        const bool corre = p && p->animBody && p->animBody->is_in_state("Player_Chute");
        if (corre && !correndo_ && !gm->statusBatendo) {
            if (inicio_ >= 0) esperas.push_back(t - inicio_);
            else ++sem_apito;
            inicio_ = -1;
        }
        correndo_ = corre;
    }

private:
    bool apito_antes_ = false;
    double inicio_ = -1;
    const match::Player_Amistoso* batedor_ = nullptr;
    bool correndo_ = false;
};

}  // namespace penalti::testing
