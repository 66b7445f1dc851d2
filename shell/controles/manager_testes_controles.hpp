#pragma once
// The controls practice "Controles": choose the aiming control (three joystick modes or
// tapping the goal) and its speed, try them on the goal with the target (kicking) or the
// glove (keeping), and leave storing "JoystickType" and "JoystickSpeed" for the matches.
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "shell/tela/paleta.hpp"
#include "shell/tela/trava_cena.hpp"

namespace shell {

class Fade_Canvas;

// The dropdown of these screens: its blocker is tinted and stays in its canvas's order.
class ManualDropdown : public engine::Dropdown {
protected:
    engine::GameObject* create_blocker(engine::GameObject& root_canvas) override;
};

// A marker on the goal plane (x = 49.9): its world y and z place it over the goal picture.
class MarcadorGol : public engine::Component {
public:
    engine::Vec3 posicao{49.9f, 2.41f, 0};
    engine::GameObject* sprite = nullptr;  // the drawn part, shown or hidden
    int cliques = 0;                       // "Click" animation triggers
    void late_update() override;
};

// The two stored controls, each with its own default (type 0, speed 20).
struct Controles_Guardados {
    int tipo = 0;
    float velocidade = 20;
    static Controles_Guardados ler();
};

class Manager_Testes_Controles : public engine::Component {
public:
    static constexpr engine::Vec3 base_alvo{49.9f, 2.41f, 0};
    // The goal picture covers z -9..9 and y 0..6.5 of the goal plane.
    static constexpr float gol_z = 9.f, gol_y = 6.5f;

    std::string prefAlvo = "Controles_Alvo", prefLuva = "Controles_Luva";
    MarcadorGol *alvo = nullptr, *luva = nullptr;
    template <class T>
    using Par = engine::ui::Pair<T>;
    Par<engine::Slider*> sldSpeedJoy;
    Par<engine::GameObject*> uiAtaque, uiDefesa;
    std::vector<engine::Color> colAutoGK{paleta::vidro(120), estilo_luva()};
    Par<engine::UiImage*> iconAutoGK;
    Par<engine::GameObject*> btnPause, panelPause;
    Par<engine::Text*> narracaoTxt;
    Par<engine::GameObject*> animNarrador;
    bool narrando = false;
    Par<engine::GameObject*> uiNarrador;
    engine::TaskId corNarracao = 0;
    bool statusBatendo = true;
    Par<ManualDropdown*> dropType;
    Par<engine::GameObject*> joy;
    Par<engine::Joystick*> joystick;
    float speedJoy = 6;
    bool narraJoy = false;
    Par<engine::GameObject*> gol;              // the goal pictures ("Gol_Destino")
    engine::GameObject* cameraGame = nullptr;  // the goal picture of the orientation shown
    Par<Fade_Canvas*> fadeCanv;                // each copy has its own fade

    void start() override;
    void update() override { Controla_Alvo(); }

    void ChangeOrientation();  // after the copy on show changed
    void ResetValues();
    void ModeChanged(int index);
    void TestaAtaque();
    void TestaDefesa();
    void Pause();
    void AtivaAlvo();
    void AtivaLuva();
    void DesativaDefesaTotal();
    void AutomaticGK();
    bool automaticGk = true;
    void SalvarSair();
    void FadeIn();
    void FadeOut();
    void Narrar(int code);
    bool saindo() const { return saida_.tomada(); }

    // Where a screen point falls on the goal plane, if on the goal picture.
    bool ponto_no_gol(engine::Vec2 tela, engine::Vec3& mundo) const;
    static engine::Vec3 limita(engine::Vec3 p, bool batendo);

private:
    static engine::Color estilo_luva() { return paleta::dourado; }
    void Controla_Alvo();
    void MovePosition();
    void NextTurn();
    void DesativaBotoes();
    void AtivaAtaque();
    void AtivaDefesa();
    MarcadorGol* cria(const std::string& modelo);
    engine::Task WaitStart();
    engine::Task WaitOut();
    engine::Task Narracao(std::string texto);
    engine::Task fecha_pausa(engine::GameObject* p);
    Trava_Cena saida_;
    bool comecando_ = false;
};

void build_controles(engine::Scene& cena);

}  // namespace shell
