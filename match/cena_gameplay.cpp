/*
 * Sets up the penalty match in two steps. One readies the services that outlive a single scene,
 * testing first whether each is already there; the other creates the match's controller and
 * interface manager, gives the manager its pictures and then builds the interface once for each
 * copy of the canvas.
 */
#include "match/cena_gameplay.hpp"

#include "engine/engine.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/view3d/camera.hpp"
#include "engine/view3d/view3d_system.hpp"
#include "match/cena_gameplay_partes.hpp"
#include "match/cena_gameplay_sprites.hpp"
#include "match/gm_gameplay_amistoso.hpp"
#include "match/partida_padrao.hpp"
#include "match/quadro_partida.hpp"
#include "match/ui_manager_amistoso.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/sound/sound_paths.hpp"
#include "shell/tela/quadro_cena.hpp"

namespace match {

using namespace engine;

void cena::preparar_cena(Scene& s) {
    auto& e = s.engine();
    // Each system is looked up before it is added, so calling this again for a later scene leaves
    // the running one in place.
    if (!e.system<PhysicsSystem>()) e.add_system<PhysicsSystem>();
    if (!e.system<View3DSystem>()) e.add_system<View3DSystem>();
    registrar_animacoes();
    registrar_templates();
    if (!shell::AudioManager::instance()) shell::criar_audio_manager(s.object("AudioManager"));
}

void build_amistoso_gameplay(Scene& s) {
    Garantir_Partida();
    auto q = quadro_partida<GM_Gameplay_Amistoso, UI_Manager_Amistoso>(
        s, {.fonte = Fonte_Registro::Amistoso, .apito_final = true});
    auto& gm = *q.controle;
    auto& ui = *q.ui;
    sprites_do_placar(ui);
    ui.sFXSom = resources().frame("Sprites/UI/Icones", "Efeitos_On");
    ui.sFXMudo = resources().frame("Sprites/UI/Icones", "Efeitos_Off");
    ui.sBackSom = resources().frame("Sprites/UI/Icones", "Musica_On");
    ui.sBackMudo = resources().frame("Sprites/UI/Icones", "Musica_Off");

    // construir_interface reads the manager's sky sprites as it runs, so the manager's sprites are
    // filled in above this call. The callback receives the portrait flag, while
    // construir_interface takes the landscape one, hence the negation.
    q.em_cada_copia([&](GameObject& canv, bool retrato) { cena::construir_interface(canv, gm, ui, !retrato); });
}

}  // namespace match
