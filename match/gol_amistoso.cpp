/*
 * Plays a contact sound when the ball's sensor enters a post or net, and gives nets the look
 * chosen by the match's record. Both net types dress themselves first and then run the shared
 * start that finds the audio source.
 */
#include "match/gol_amistoso.hpp"

#include "engine/view3d/mesh.hpp"
#include "match/interface_partida.hpp"
#include "shell/load_resources.hpp"

namespace match {

void Som_Contato::start() {
    if (!audioS) audioS = object().get<engine::AudioSource>();
}

void Som_Contato::Tocar(engine::GameObject& other) {
    if (!other.compare_tag("Bola")) return;
    // The contact is counted even when no source or clip is there to play it.
    ++toques;
    if (audioS && !audioClips.empty() && audioClips[0]) audioS->play_one_shot(audioClips[0]);
}

void Som_Contato::on_trigger_enter(engine::GameObject& other) { Tocar(other); }

namespace {
// Before the match's record is known (a net outside a match scene) the net stays plain.
void vestir_rede(engine::GameObject& o) {
    auto* partida = partida_da_cena();
    if (!partida || !partida->registro.veste_redes) return;
    auto mat = shell::LoadResources::GetMaterial(Material_Rede(partida->registro));
    if (!mat) return;
    if (auto* m = o.get<engine::Mesh>()) {
        m->color = mat->color;
        // A material without a texture changes only the colour; the mesh keeps its own texture.
        if (mat->texture) m->texture = mat->texture;
    }
}
}  // namespace

void Rede::start() {
    vestir_rede(object());
    Som_Contato::start();
}

void Rede_Cloth::start() {
    vestir_rede(object());
    Som_Contato::start();
}

}  // namespace match
