#pragma once
// The knockout brackets of the hubs, one component configured by the mode: the cup mode's
// cup, the group stage's knockouts and the season's national cups (a card steps through
// the ten cups by country). The bracket screen itself (`Tela_Chave`: columns, slots with
// badges, abbreviations, scores and connector pieces, the champion with the crown) is
// shared with the season's continental panel. Brackets open and close behind the fade.
#include <string>
#include <vector>

#include "data/modo_jogo.hpp"
#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "hubs/hub/chaveamento.hpp"

namespace hubs {

// One bracket screen in one orientation.
struct Tela_Chave {
    struct Bloco {
        engine::UiImage* escudo = nullptr;
        engine::Text *abrev = nullptr, *placar = nullptr;
    };
    struct Slot {
        engine::GameObject* obj = nullptr;
        Bloco mandante, visitante;
        engine::UiImage* peca = nullptr;
    };
    const Layout_Chave* layout = nullptr;
    engine::GameObject* panelCopa = nullptr;  // the whole screen
    engine::ScrollView* rolagem = nullptr;
    engine::RectTransform* back = nullptr;   // the content area
    std::vector<engine::GameObject*> fases;  // the columns, scene order
    std::vector<Slot> confrontos;            // the slots, scene order
    engine::Text* nomeCopa = nullptr;
    engine::UiImage *imgTrofeuCopa = nullptr, *imgCampeao = nullptr, *imgCoroa = nullptr, *imgPais = nullptr;
    engine::UiImage* img_Trofeu = nullptr;  // the national cup's trophy again, beside its name
};

// Builds the screen (inactive) into a hub copy; `fechar` is bound to its close button.
Tela_Chave Montar_Tela_Chave(engine::GameObject& canv, const std::string& nome, const Layout_Chave& layout,
                             std::function<void()> fechar);
// Shows a bracket: the content area back at its origin and sized, the columns of its size,
// every game in its slot, the champion and the crown once the final is decided.
void Preencher_Tela_Chave(Tela_Chave& t, const Chaveamento& c);
// The fade around opening or closing a bracket, run on `dono`: fade out, 1 s, both copies
// on or off, 0.5 s, fade in; nothing while `trocando` (set during the sequence).
void Trocar_Chave(engine::Component& dono, Tela_Chave& retrato, Tela_Chave& paisagem, bool mostrar, bool& trocando);

class Familia_Chaveamento : public engine::Component {
public:
    const data::Modo_Jogo* modo = nullptr;
    struct Vista {
        Tela_Chave tela;
        // The season's card of the cup on show: its name, flag and trophy.
        engine::GameObject* panelCopas = nullptr;
        engine::Text* txtNomeCopa = nullptr;
        engine::UiImage *imgPais = nullptr, *imgTrofeu = nullptr;
    };
    engine::ui::Pair<Vista> vistas;
    int copa_id = 0;          // the competition on show
    Chaveamento chaveamento;  // what it shows

    void start() override;
    void IniciaCopa(int id);
    void NextCopa();
    void Chaveamento_In();
    void Chaveamento_Out();
    void Copas_In();
    void Copas_Out();
    bool trocando() const { return trocando_; }

    // Builds the bracket (and for the season its card, with the cup ranking's button bound to
    // `ranking_copa`) into a hub copy; false for a mode without a bracket.
    static bool Montar(engine::GameObject& canv, Familia_Chaveamento& k, bool retrato,
                       std::function<void()> ranking_copa = {});

private:
    bool trocando_ = false;
};

}  // namespace hubs
