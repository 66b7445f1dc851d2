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

class GM_Gameplay_Amistoso;
class UI_Manager_Amistoso;

class Bola_Amistoso : public engine::Component {
public:
    static constexpr const char* tag = "Bola";

    GM_Gameplay_Amistoso* gameManager = nullptr;
    engine::RigidBody* rb = nullptr;
    engine::Animator* anim = nullptr;
    UI_Manager_Amistoso* narracao = nullptr;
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
    void AnimaResultado(int r);
    void Narrar(int codigo);
    bool jogando() const;
    bool prazo4_ = false, prazo3_ = false;
};

// The ball's trigger child: reports the goal, keeper, frame, net and pitch contacts.
class Sensor_Bola : public engine::Component {
public:
    Bola_Amistoso* bola = nullptr;
    GM_Gameplay_Amistoso* gameManager = nullptr;
    UI_Manager_Amistoso* narracao = nullptr;
    engine::AudioSource* audioS = nullptr;
    engine::RigidBody* rb = nullptr;

    void start() override;
    void on_trigger_enter(engine::GameObject& other) override;
};

}  // namespace match
