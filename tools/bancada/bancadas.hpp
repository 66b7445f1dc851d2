#pragma once
// The developer benches: scenes for trying the kick and the keeper's dives on the match's own
// ball, keeper and goal (`--scene Bancada_Chute`), and the keeper figure's looks and moves
// (`--scene Bancada_Goleiro`). Keyboard and mouse drive them; nothing in the game opens them.
#include "engine/engine.hpp"
#include "engine/math.hpp"

namespace engine {
class Animator;
class Text;
class Button;
}  // namespace engine

namespace tools::bancada {

// Click a target on the goal, pick a dive zone with the keypad (0-8), press the kick button;
// space sets up a new try.
class GetMouse : public engine::Component {
public:
    engine::Text* positionTxt = nullptr;
    engine::Vec3 position;
    engine::Ref<engine::GameObject> bola;
    float velocity = 10;  // the impulse (ball mass 0.3: about 33 m/s)
    engine::GameObject* alvo = nullptr;
    engine::Vec3 base_alvo{49.9f, 2.41f, 0};
    bool jogando = false;
    engine::Button* btnBatida = nullptr;
    engine::Ref<engine::GameObject> gk;
    int cantoGK = 0;

    void start() override;
    void update() override;
    void Batida();
    void Preparar();
    // The dive state and its delay for a zone.
    static std::pair<const char*, float> Mergulho(int canto);

private:
    engine::Task Chutar(float atraso, engine::Vec3 direcao);
};

// Dresses a keeper from look indices and plays its dives and taunts from the keyboard:
// keypad 0-8 the dives, A/S/D the taunts, right shift dresses it again.
class GK_Sprites_Ctrl : public engine::Component {
public:
    engine::Animator* animBody = nullptr;
    std::string sLocal = "Casa";
    int iBody = 0, iBeard = 0, iEye = 0, iKit = 1, iBoot = 0, iGloves = 0, iHair = 0, iBorder = 0;
    void start() override;
    void update() override;
    void ChangeStyle();
};

// Moves its object at a constant speed along a direction of its own axes.
class Character : public engine::Component {
public:
    float speed = 10;
    engine::Vec3 direction;
    void update() override;
};

// Drives a rigid body on the ground with the arrow keys.
class PlayerMove : public engine::Component {
public:
    float speed = 10;
    void fixed_update() override;
};

void build_bancada_chute(engine::Scene& s);
void build_bancada_goleiro(engine::Scene& s);

}  // namespace tools::bancada
