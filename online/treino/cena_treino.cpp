// The training scene: the match world (built for the training manager through the match
// interface) and one canvas per orientation with the kicking and keeping controls, the
// joystick, the Next button, the training-type list and the pause menus.
#include "online/treino/cena_treino.hpp"

#include "engine/engine.hpp"
#include "engine/localization.hpp"
#include "engine/ui/build.hpp"
#include "engine/view3d/camera.hpp"
#include "match/cena_gameplay_partes.hpp"
#include "match/cena_gameplay_sprites.hpp"
#include "match/constantes_partida.hpp"
#include "match/controles_turno.hpp"
#include "match/kit_partida.hpp"
#include "match/menus_pausa.hpp"
#include "match/quadro_partida.hpp"
#include "online/treino/gm_gameplay_treino.hpp"
#include "online/treino/ui_manager_treino.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/sound/sound_paths.hpp"
#include "shell/tela/quadro_cena.hpp"
#include "shell/ui/botao_voltar.hpp"

namespace online {

using namespace engine;
using ui::Place;

namespace {

using namespace match::kit;

void controles(GameObject& canv, GM_Gameplay_Treino& gm, UI_Manager_Treino& ui, bool paisagem) {
    Tela_Treino& t = ui.tela.of(!paisagem);
    const bool P = !paisagem;
    auto lugar = [P](Place retrato, Place deitado) { return P ? retrato : deitado; };

    // --- Always shown: pause and the training type ---------------------------------
    auto& pb = botoes_pausa(canv, Place::fractions(0.86f, 0.93f, 0.98f, 0.99f), paisagem, [&ui] { ui.Pause(); });
    t.pButtons = &pb;
    auto& caixa = cartao(
        pb, "Tipo", lugar(Place::fractions(0.02f, 0.92f, 0.66f, 0.995f), Place::fractions(0.01f, 0.86f, 0.36f, 0.99f)));
    ui::text(caixa.object(), "Rotulo", Place::fractions(0.03f, 0, 0.38f, 1), engine::tr("Treino.Tipo"), 34, kAmarelo);
    auto& dd = ui::dropdown(caixa.object(), "Lista", Place::fractions(0.4f, 0.1f, 0.98f, 0.9f),
                            {"TreinoAlternado", "TreinoAtaque", "TreinoDefesa"}, 34);
    dd.on_value_changed.add([&ui](int) { ui.TrocaTipoTreino(); });
    t.dropTreino = &dd;

    // --- Kicking and keeping sets, joystick, Next: the match's shared ones ----------------
    auto c = match::construir_controles_turno(
        canv, gm, [&ui] { ui.Next(); }, paisagem);
    // The kick's result in a word, over the goal.
    auto& res = ui::text(canv, "Resultado",
                         lugar(Place::fractions(0.1f, 0.78f, 0.9f, 0.86f), Place::fractions(0.3f, 0.74f, 0.7f, 0.84f)),
                         "", 96, kAmarelo);
    res.bold = true;
    res.raycast_target = false;
    res.object().set_active(false);
    t.resultado = &res;
    t.uiAtaque = c.ataque;
    t.uiDefesa = c.defesa;

    // --- Pause and its menus: the match's shared ones, without the audio panel ----------
    auto& menus = *ui.menus;
    menus.paineis.of(P) = match::construir_menus_pausa(
        canv, lugar(Place::fractions(0.1f, 0.28f, 0.9f, 0.72f), Place::fractions(0.3f, 0.04f, 0.7f, 0.8f)),
        menus.acoes(), {.audio = false, .pergunta_sair = "Treino.SairPergunta"});
}

}  // namespace

void build_treino(Scene& s) {
    // The practice ground: its own record, no supporters in the stands; the scene's fade is
    // the training's own.
    auto q = match::quadro_partida<GM_Gameplay_Treino, UI_Manager_Treino>(
        s, {.fonte = match::Fonte_Registro::Treino, .fade = false, .organizadas = false});
    auto& gm = *q.controle;
    auto& ui = *q.ui;
    ui.menus = &q.objeto->add<match::Menus_Pausa>();
    q.em_cada_copia([&](GameObject& canv, bool retrato) { controles(canv, gm, ui, !retrato); });
    // Covered from the start; the first turn's authorisation fades it in.
    auto& fc = ui::canvas(s, "Canvas_Fade", {1080, 1920}, 100);
    shell::criar_fade_de<Fade_Canvas_Treino>(fc, fc);
}

}  // namespace online
