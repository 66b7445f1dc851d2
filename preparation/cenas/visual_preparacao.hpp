#pragma once
// The widgets of the preparation screens beyond the screen kit: player rows, the
// backdrop and club header of the line-up and kicking-order screens, ability bars.
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "shell/tela/kit.hpp"

namespace preparation::visual {

// One row of a player list, as a template body: position, shirt number and name
// parts over a button with its click. Returns the click's source for the row's component.
engine::AudioSource& linha_jogador(engine::GameObject& o, float altura);

// The dark backdrop with the lawn shade of the line-up and kicking-order screens.
void fundo_tela(engine::GameObject& canv);
// The club header of those screens: crest, club name and coach.
struct Cabecalho_Clube {
    engine::UiImage* imgClube = nullptr;
    engine::Text* txtNomeClube = nullptr;
    engine::Text* txtTecnico = nullptr;
};
Cabecalho_Clube cabecalho_clube(engine::GameObject& canv, const engine::ui::Place& lugar);

// A row of the details panels: a label and a bar of 0..10.
struct Barra {
    engine::UiImage* fundo = nullptr;
    engine::UiImage* preenchimento = nullptr;
    engine::Text* valor = nullptr;
    void set(float v);  // 0 clears
};
Barra barra(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar, std::string chave,
            float fonte = 30, float corte = 0.5f);

// Keys of the ten abilities, kicker's then keeper's.
extern const char* const chaves_atributos[10];

}  // namespace preparation::visual
