#pragma once
// The frame of a match scene in one call, for every kind of match: the match's physics, view,
// animations, templates and audio service; the screen kit's frame (orientation read once,
// the kit's one back-key handler) with the kind's match on the controller object and its
// interface beside it, wired to each other; the whistles and the spin icons; the record of
// the kind's own source; the world (pitch, goal, stadium, crowd, cameras, markers).
//
//   auto q = match::quadro_partida<GM_Gameplay_Treino, UI_Manager_Treino>(s, {.fonte = Fonte_Registro::Treino});
//   q.em_cada_copia([&](engine::GameObject& canv, bool retrato) { ...the kind's widgets... });
#include <functional>

#include "engine/audio/audio_source.hpp"
#include "engine/resources.hpp"
#include "engine/view3d/camera.hpp"
#include "match/cena_gameplay_partes.hpp"
#include "match/cena_gameplay_sprites.hpp"
#include "match/registro_partida.hpp"
#include "shell/sound/sound_paths.hpp"
#include "shell/tela/quadro_cena.hpp"

namespace match {

struct Opcoes_Partida {
    Fonte_Registro fonte = Fonte_Registro::Amistoso;  // where the set-up is read from
    bool apito_final = false;                         // a second whistle (audioClip[1]) for the end of a shoot-out
    bool fade = true;                                 // the kit's fade canvas (false: the kind makes its own)
    bool organizadas = true;                          // the home supporters sing (false: an empty practice ground)
};

template <class GM, class UI>
struct Quadro_Partida : shell::Quadro<GM> {
    UI* ui = nullptr;
    // Builds each orientation's widgets; the interface's copy gets that orientation's camera.
    void em_cada_copia(const std::function<void(engine::GameObject&, bool)>& f) const {
        this->em_cada([&](engine::GameObject& canv, bool retrato) {
            f(canv, retrato);
            auto* cam = this->controle->camera.of(retrato);
            ui->tela.of(retrato).mCam = cam ? &cam->object() : nullptr;
        });
    }
};

template <class GM, class UI>
Quadro_Partida<GM, UI> quadro_partida(engine::Scene& s, const Opcoes_Partida& o) {
    cena::preparar_cena(s);
    Quadro_Partida<GM, UI> q;
    static_cast<shell::Quadro<GM>&>(q) =
        shell::quadro_cena<GM>(s, {.tag = GM::tag, .seguir_rotacao = false, .fade = o.fade, .servicos = false});
    GM& gm = *q.controle;
    q.ui = &q.objeto->template add<UI>();
    gm.uiManager = q.ui;
    q.ui->gameManager = &gm;
    gm.audioSource = &q.objeto->template add<engine::AudioSource>();
    gm.audioClip = {engine::resources().clip(penalti::sound_paths::kApitoAutorizacao)};
    if (o.apito_final) gm.audioClip.push_back(engine::resources().clip(penalti::sound_paths::kApitoFinal));
    for (int i = 0; i < 4; ++i) gm.imgEfeito.push_back(cena::sprite_efeito(i));
    gm.registro = Ler_Registro(o.fonte);
    cena::construir_mundo(s, gm);
    if (!o.organizadas)
        if (auto* org = engine::app().find("Organizadas")) org->set_active(false);
    return q;
}

// The kick marks (scored, missed, not yet kicked) and the intro's skies (day, night, each
// with rain), for a kind whose interface shows the shoot-out's scoreboard and intro.
template <class UI>
void sprites_do_placar(UI& ui) {
    ui.imgResult = {cena::sprite_icone_chute(0), cena::sprite_icone_chute(1), cena::sprite_icone_chute(2)};
    ui.sDia = engine::resources().sprite("Sprites/Ceu/Dia");
    ui.sNoite = engine::resources().sprite("Sprites/Ceu/Noite");
    ui.sDia_chuva = engine::resources().sprite("Sprites/Ceu/Dia_Chuva");
    ui.sNoite_chuva = engine::resources().sprite("Sprites/Ceu/Noite_Chuva");
}

}  // namespace match
