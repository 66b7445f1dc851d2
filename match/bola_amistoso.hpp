#pragma once
// The ball of one kick and its trigger child. The ball takes the kick's impulse,
// bends by its spin each physics step, watches the planes behind and in front of
// the goal line and settles a kick that neither scores nor goes wide by deadline.
// Each kick is decided once: every deadline and the end-of-turn wait is started a
// single time, and all of them end with the ball (a new one comes every turn).
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine {
class Animator;
}

namespace match {

class Interface_Partida;

// What a ball makes of the moments the kinds of match tell apart.
struct Regras_Bola {
    // A ball beyond the goal after touching the keeper counts as saved (3); otherwise it
    // is wide or over (2) whatever it touched.
    bool fora_apos_goleiro_e_defesa = true;
    // The code of a ball left undecided by its deadline without a keeper's touch: 4
    // (stopped short) where the kind records it apart, else 3.
    int parada_sem_goleiro = 4;
    // "Stopped short", "post" and the other lines of the narrator.
    bool narra = true;
};

class Bola_Amistoso : public engine::Component {
public:
    static constexpr const char* tag = "Bola";

    Interface_Partida* gameManager = nullptr;
    engine::RigidBody* rb = nullptr;
    engine::Animator* anim = nullptr;
    Regras_Bola regras;
    bool chutou = false;
    bool contactGK = false;
    bool contactTrave = false;
    int resultParc = 0;
    bool resultFim = false;
    bool podeNarrar = true;
    std::vector<engine::ClipPtr> audioC;  // 0 the kick (also a keeper's touch)
    engine::AudioSource* audioS = nullptr;

    void start() override;
    void fixed_update() override;
    void AddForce(engine::Vec3 dir, float velocity, int efeito);

    engine::Task WaitResult(float time);
    engine::Task WaitStop();

    // Which deadlines were started (each at most once per kick).
    bool prazo_sem_contato() const { return prazo4_; }
    bool prazo_com_contato() const { return prazo3_; }

private:
    friend class Sensor_Bola;
    void AnimaResultado(int r);
    void Narrar(int codigo);
    bool jogando() const;
    bool prazo4_ = false, prazo3_ = false;
};

// The ball's trigger child: reports the goal, keeper, frame, net and pitch contacts.
class Sensor_Bola : public engine::Component {
public:
    Bola_Amistoso* bola = nullptr;
    Interface_Partida* gameManager = nullptr;
    engine::AudioSource* audioS = nullptr;
    engine::RigidBody* rb = nullptr;

    void start() override;
    void on_trigger_enter(engine::GameObject& other) override;
};

// The ball of training and the tutorial: no narrator, and no "stopped short" of its own
// (a ball that dies in front of the line is a save); beyond the goal is always wide.
class Bola_Treino : public Bola_Amistoso {
public:
    Bola_Treino() { regras = {.fora_apos_goleiro_e_defesa = false, .parada_sem_goleiro = 3, .narra = false}; }
};

}  // namespace match
