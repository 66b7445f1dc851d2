#pragma once
// The kicker and the keeper of one turn, dressed from the player's looks. Their
// animators play the run-up, the dives, the taunts and the reactions; the run-up
// raises SetPrepare and SetKick, the end of a dive raises FimAnima. The keeper's
// dives move the kinematic body that the ball meets.
#include <functional>
#include <memory>

#include "data/modelos.hpp"
#include "engine/engine.hpp"
#include "engine/ui/text.hpp"

namespace engine {
class Animator;
}

namespace match {

class Interface_Partida;

// State name of a keeper animation code: 1..8 the dives, 9..11 the taunts, 12 "Idle",
// 13 "Comemora", 14 "Triste", anything else "Defesa_0".
const char* Estado_Goleiro(int animacao);

class GK_Amistoso : public engine::Component {
public:
    static constexpr const char* tag = "GK";

    engine::Animator* anim = nullptr;
    Interface_Partida* gameManager = nullptr;
    int provocacao_num = 0;
    bool pulou = false;
    std::shared_ptr<data::Jogador> jogG;
    engine::GameObject *body = nullptr, *beard = nullptr, *eyebrown = nullptr, *kit = nullptr, *boot = nullptr,
                       *gloves = nullptr, *hair = nullptr, *border = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::Text* tName = nullptr;
    engine::Vec3 pos;
    bool fimAnima = false;
    int resultGol = 0;
    // Told every state this keeper plays (the online host shows them on the other phone).
    std::function<void(int)> espelho;

    void awake() override;
    void start() override;
    void ChangeStyle();
    void Provoca(int provocacao);
    void PlayAnim(int animacao);
    void DefesaAnim(int cantoGK);
    void FimAnima(int levanta);
    void AnimaResult(int result);
    // The zone of the dive this turn (-1 before it).
    int zona_mergulho() const { return zona_; }

private:
    int zona_ = -1;
};

class Player_Amistoso : public engine::Component {
public:
    Interface_Partida* gameManager = nullptr;
    bool correu = false;
    engine::Animator* animBody = nullptr;
    std::shared_ptr<data::Jogador> jogC;
    engine::GameObject *body = nullptr, *beard = nullptr, *eyebrown = nullptr, *kit = nullptr, *number = nullptr,
                       *boot = nullptr, *accessory = nullptr, *gloves = nullptr, *hair = nullptr, *border = nullptr;
    engine::Text* tName = nullptr;
    // Told every state this kicker plays (the online host shows them on the other phone).
    std::function<void(int)> espelho;

    void awake() override;
    void start() override;
    void update() override;
    void ChangeStyle();
    void AnimaChute();
    void PlayAnimation(int code);
    void AnimaResult(int result);
    engine::Task WaitPlayer();
};

// Training and the tutorial dress the same figures; without a player they wear the
// plain looks (every look index 0) and the home kit of no club.
using GK_Treino = GK_Amistoso;
using Player_Treino = Player_Amistoso;

}  // namespace match
