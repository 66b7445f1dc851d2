/*
 * Shows, flips and animates a marker through its child "Imagem" and its animator; a marker that
 * lacks either part is left as it is.
 */
#include "match/marcadores.hpp"

#include "engine/animation/animator.hpp"

namespace match {

void AtivaMarcador(engine::GameObject& m, bool mostrar) {
    if (auto* img = m.child("Imagem")) img->set_active(mostrar);
}

void AlternaMarcador(engine::GameObject& m) {
    if (auto* img = m.child("Imagem")) img->set_active(!img->active_self());
}

void AnimaClique(engine::GameObject& m) {
    // Comes before the trigger, so "Click" plays on a visible picture.
    AtivaMarcador(m, true);
    if (auto* a = m.get<engine::Animator>()) a->set_trigger("Click");
}

void MostraDica(engine::GameObject& c) {
    if (auto* a = c.get<engine::Animator>()) a->set_trigger("Spy");
}

}  // namespace match
