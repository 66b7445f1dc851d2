#pragma once
// The title picture after a final: the champion's starters as celebrating figures
// under the match's sky, with the trophy, the competition's name, the champion's
// badge and song. Jog_Titulo dresses one figure; the hub champion screens use it too.
#include <memory>
#include <vector>

#include "data/modelos.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "match/regras/competicao_partida.hpp"

namespace match {

class Jog_Titulo : public engine::Component {
public:
    std::shared_ptr<data::Jogador> jogG;
    engine::GameObject *body = nullptr, *beard = nullptr, *eyebrown = nullptr, *kit = nullptr, *boot = nullptr,
                       *gloves = nullptr, *hair = nullptr;
    void ChangeStyle(const std::string& casaFora);
};

// A title figure under `pai`: its seven appearance parts stacked in `lugar`, each with its
// sprite swap, dressed by ChangeStyle.
Jog_Titulo& Figura_Titulo(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar);

class PanelTitulo : public engine::Component {
public:
    std::vector<Jog_Titulo*> jogs;  // eleven figures
    data::Lista<data::Jogador> players;
    engine::UiImage *ceu = nullptr, *clube = nullptr, *trofeu = nullptr;
    engine::Text* nomeTitulo = nullptr;
    engine::GameObject* clima = nullptr;
    engine::SpritePtr sDia, sNoite, sDia_chuva, sNoite_chuva;
    engine::ClipPtr campeao_mdt, campeao_vis;
    engine::AudioSource* audioS = nullptr;

    // The champion's starters. `campeao_casa` says which club won, so an empty list
    // still gets the right song, kit word and badge; figures beyond the list are hidden,
    // players beyond the figures are left out.
    void SetDados(const data::Lista<data::Jogador>& jogadores, bool campeao_casa, const Competicao_Partida& cp);
};

// The starters of a club as the title shows them: squad members whose id is among
// its line-up's starters, in squad order; without a stored line-up, the starters the
// match was played with.
data::Lista<data::Jogador> Titulares_Campeao(const data::Clube_Copa* clube, const data::Lista<data::Jogador>& em_campo);

}  // namespace match
