#pragma once
// The hub's news box and its champion picture, one component per family configured by the
// mode. The box announces one game at a time under a cover that lifts and falls (the sky of
// the game's hour, the home stadium, both crests and a headline drawn from the templates);
// once the competition has its champion the title headline shows with the champion picture
// (sky, stadium, trophy, crest, party colours and the eleven starters as title figures).
#include <optional>
#include <vector>

#include "data/modo_jogo.hpp"
#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "hubs/hub/campeao.hpp"
#include "hubs/hub/noticias.hpp"
#include "match/panel_titulo.hpp"

namespace hubs {

class Familia_NewsCampeao : public engine::Component {
public:
    const data::Modo_Jogo* modo = nullptr;
    struct Vista {
        engine::GameObject* panelTitulo = nullptr;
        engine::UiImage *imgCeu = nullptr, *imgEstadio = nullptr, *imgClube = nullptr, *imgTrofeu = nullptr;
        engine::UiImage *imgFesta_A = nullptr, *imgFesta_B = nullptr;
        std::vector<match::Jog_Titulo*> jogs;
    };
    engine::ui::Pair<Vista> vistas;
    std::optional<Campeao_Painel> campeao;

    // Shows or hides the picture; the first showing fills it.
    void Mostrar(bool sim);
    bool preenchido() const { return preenchido_; }
    // Builds the picture inside the news box (hidden).
    static void Montar(engine::GameObject& caixa, Familia_NewsCampeao& c, bool retrato);

private:
    void PreencheCampeao();
    bool preenchido_ = false;
};

class Familia_News : public engine::Component {
public:
    const data::Modo_Jogo* modo = nullptr;
    Familia_NewsCampeao* campeao = nullptr;
    struct Vista {
        engine::GameObject* caixa = nullptr;
        engine::UiImage *imgCeu = nullptr, *imgEstadio = nullptr, *imgClubeCasa = nullptr, *imgClubeFora = nullptr;
        engine::Text *txtNews = nullptr, *txtX = nullptr;
        engine::GameObject* cobre = nullptr;  // the cover, with its animator
    };
    engine::ui::Pair<Vista> vistas;
    Noticias_Hub noticias;
    int index = 0;  // -1: the title headline

    void start() override;
    // Builds the box into a hub copy, at `lugar`.
    static void Montar(engine::GameObject& pai, const engine::ui::Place& lugar, Familia_News& n, Familia_NewsCampeao& c,
                       bool retrato);

private:
    engine::Task LoadNews();
    void Mostrar();
    void TrocaNoticia(const Manchete& m);
    void TrocaNoticiaSemJogos();
    void NoticiaCampeao();
};

}  // namespace hubs
