#pragma once
// The widgets of the preparation screens beyond the screen kit: player rows, the
// backdrop and club header of the line-up and kicking-order screens, ability bars.
#include <string>

#include "data/modelos.hpp"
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

// The card of a club's ten ability averages, each value on a bar of its band's colour.
struct Cartao_Medias {
    engine::GameObject* card = nullptr;  // "panel_dados"
    engine::UiImage* img[10] = {};       // "imgDadoscobr" / "imgDadosGK"
    engine::Text* txt[10] = {};          // "txt_dadoscobr" / "txt_dadosgk"
};
Cartao_Medias cartao_medias(engine::GameObject& canv, const engine::ui::Place& lugar);
struct Cores_Faixa {
    engine::Color azul, vermelho, amarelo, verde;
};
// The club's averages (none: every bar 0).
void mostrar_medias(engine::UiImage* const* img, engine::Text* const* txt, const data::Clube_Copa* clube,
                    const Cores_Faixa& cores);

// The match-up card: both crests and short names, the stadium's picture, name and place
// (with arrows to change the stadium when asked).
struct Cartao_Confronto {
    engine::GameObject* card = nullptr;  // "panelConfronto"
    engine::UiImage *emblemaMdt = nullptr, *emblemaVis = nullptr, *imgEstadioConfronto = nullptr;
    engine::Text *confrMdt = nullptr, *confrVis = nullptr, *txtEstadio = nullptr, *txtCidade = nullptr;
    engine::Button *backEstadio = nullptr, *nextEstadio = nullptr;
};
Cartao_Confronto cartao_confronto(engine::GameObject& canv, const engine::ui::Place& lugar, bool setas_estadio);

// The match sheet: both kits with their buttons, the sky with day and night, rain, play
// (and back when asked). Every button starts switched off.
struct Cartao_Ficha {
    engine::GameObject* card = nullptr;  // "panel_fichatec"
    engine::UiImage *kitCasa = nullptr, *kitFora = nullptr, *ceu = nullptr;
    engine::Text *kitCasaTxt = nullptr, *kitForaTxt = nullptr, *iconClima = nullptr;
    engine::Button *btnKitCasa = nullptr, *btnKitFora = nullptr, *btnClima = nullptr, *btnFichaTecOk = nullptr,
                   *btnFichaTecReset = nullptr;
    engine::Toggle *tDia = nullptr, *tNoite = nullptr;
};
Cartao_Ficha cartao_ficha(engine::GameObject& canv, const engine::ui::Place& lugar, bool com_voltar);
// The title of a set-up card.
void titulo_cartao(engine::GameObject& card, const std::string& chave);

}  // namespace preparation::visual
