#pragma once
// The pieces the scene builder of "Amistoso_Gameplay" is made of: the world, the
// templates, the animations and the interface of each orientation.
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/math.hpp"

namespace match {
class GM_Gameplay_Amistoso;
class Interface_Partida;
class UI_Manager_Amistoso;
struct Tela;
}  // namespace match

namespace match::cena {

// Part objects of the figures (paths below the figure's root) and their reference sheets.
const std::vector<std::string>& partes_goleiro();
const std::vector<std::string>& partes_batedor();
std::string folha_goleiro();
std::string folha_batedor();
std::string folha_bola();
// Where the kicker starts his run-up and where his foot meets the ball (world).
engine::Vec3 inicio_corrida();
engine::Vec3 pe_na_bola();

// Small helpers of the world.
class Sombra_No_Chao : public engine::Component {  // the ball's shadow stays on the grass
public:
    void late_update() override;
};
// A keeper's picture hangs this far from his tilting body in world terms: the
// frames draw the dive themselves, so the body's lean must not swing the picture.
// Once the keeper reacts to the result he stands: the picture's feet go back to
// the grass wherever his body was left by the dive.
class Figura_Em_Pe : public engine::Component {
public:
    engine::Vec3 deslocamento;
    bool no_chao = false;
    void late_update() override;
};
// The nets hold a ball that is inside the goal: moving out through the roof, the back
// or a side it stops against the net (whose cloth takes its push) and is turned back,
// having lost most of its speed. A ball outside the goal (over the bar, wide) is left alone.
class Rede_Segura : public engine::Component {
public:
    void fixed_update() override;
};
class Luz_Noite : public engine::Component {  // night lighting dims the view's light
public:
    void on_enable() override;
    void on_disable() override;
};
class Chuva_Gotas : public engine::Component {  // falling rain streaks
public:
    void update() override;

private:
    std::vector<engine::Vec3> gotas_;
};
class Guarda_Malha : public engine::Component {  // keeps a cloth net's mesh data alive
public:
    std::shared_ptr<void> malha;
};

// What every match scene needs before its objects: the physics world and the 3D view
// (a bare engine gets them here), the match's animations and templates, the audio service.
void preparar_cena(engine::Scene& s);

void registrar_animacoes();
void registrar_templates();

// The pitch, the goal with its nets and triggers, the stadium, the crowd, the cameras,
// the zone markers; wires what the match reads of them. Every kind of match builds its
// world with this, on its own manager (`gm.registro` filled first: the sky reads it).
void construir_mundo(engine::Scene& s, Interface_Partida& gm);
// One orientation's canvas with every widget of the match, wired to both managers.
void construir_interface(engine::GameObject& canv, GM_Gameplay_Amistoso& gm, UI_Manager_Amistoso& ui, bool paisagem);

}  // namespace match::cena
