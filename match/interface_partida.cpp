/*
 * Turns taps and joystick movement into the aim point and zone of the user's role, and prepares
 * the scene's controls, weather and strike burst. When the user kicks, input moves the target and
 * updates position and cantoBatedor; when he keeps goal, it moves the glove and updates cantoGK.
 * IniciaControles must run before aiming, since it finds the joysticks and the camera that taps
 * are cast from.
 */
#include "match/interface_partida.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/screen.hpp"
#include "engine/view3d/camera.hpp"
#include "match/marcadores.hpp"
#include "match/regras/zona_gol.hpp"
#include "shell/controles/manager_testes_controles.hpp"
#include "shell/controles/tipo_controle.hpp"
#include "shell/tela/quadro_cena.hpp"

namespace match {

using engine::Vec3;

Interface_Partida* partida_da_cena() { return shell::controle_da_cena<Interface_Partida>(Interface_Partida::tag); }

// The member hides the namespace's base_alvo, so without the qualifier it would be initialised
// from itself.
Interface_Partida::Interface_Partida() : base_alvo(match::base_alvo) {}

void Interface_Partida::GetCantoBatedor() { cantoBatedor = Zona_Gol(position.y, position.z); }

void Interface_Partida::ModeChanged(int index) { shell::Aplicar_Tipo_Controle(joystick, joy, index); }

void Interface_Partida::IniciaControles(bool guardados) {
    // The components must be found before ModeChanged below, which applies the control type to
    // them.
    for (bool p : {true, false})
        if (auto* o = joy.of(p)) joystick.of(p) = o->get<engine::Joystick>();
    auto& s = engine::settings();
    if (!guardados) {
        typeJoy = 0;
        speedJoy = 20;
    } else if (s.has_key("JoystickType")) {
        // The controls practice's reading: a speed without a sound value falls back to 20.
        const auto lidos = shell::Controles_Guardados::ler();
        typeJoy = lidos.tipo;
        speedJoy = lidos.velocidade;
    } else {
        // Writing the defaults creates the key, so the next start takes the stored branch; with
        // guardados false the settings stay untouched.
        s.set_int("JoystickType", 0);
        s.set_float("JoystickSpeed", 20.f);
        typeJoy = 0;
        speedJoy = 20;
    }
    ModeChanged(typeJoy);
    for (auto* o : joy)
        if (o) o->set_active(false);
    cameraGame = camera.shown();
}

void Interface_Partida::AplicaClima() {
    // An hour other than 0 or 1 leaves both lights off.
    if (iluminaDia) iluminaDia->set_active(registro.horario == 0);
    if (iluminaNoite) iluminaNoite->set_active(registro.horario == 1);
    if (chuva) chuva->set_active(registro.clima == 1);
}

void Interface_Partida::Controla_Alvo() {
    auto& in = engine::input();
    const bool toques = typeJoy == 3 || toque_sempre;
    if (toques && in.pointer_pressed && cameraGame)
        if (auto* fis = engine::app().system<engine::PhysicsSystem>()) {
            engine::RaycastHit hit;
            auto raio = cameraGame->screen_point_to_ray(in.pointer);
            // Only the aiming surface answers, so the keeper standing in front never hides the goal.
            bool acertou =
                fis->raycast(raio, hit, engine::kRayInfinity, engine::Layers::mask(engine::Layers::RaysOnly)) &&
                hit.object && hit.object->compare_tag("Gol_Destino");
            if (acertou) {
                // The target is drawn in the markers' plane, while position keeps the point
                // actually hit, with its own x.
                Vec3 p{plano_marcadores_x, hit.point.y, hit.point.z};
                if (statusBatendo) {
                    if (alvo) {
                        alvo->set_active(true);
                        AnimaClique(*alvo.get());
                        alvo->transform().set_position(p);
                    }
                    position = hit.point;
                    GetCantoBatedor();
                } else {
                    if (luva) {
                        luva->set_active(true);
                        AnimaClique(*luva.get());
                        luva->transform().set_position(hit.point);
                    }
                    // The zone is set before Defender because the keeper dives to cantoGK. With
                    // the manual keeper, a tap before the whistle only places the glove; after it,
                    // the same tap also orders the dive.
                    cantoGK = Zona_Gol(hit.point.y, hit.point.z);
                    if (!automaticGk && autorizado) {
                        clicavel = false;
                        Defender();
                    }
                }
            }
        }
    // Checked after the taps because a dive just ordered clears clicavel, so the joystick cannot
    // shift the glove in that same frame.
    if (typeJoy == 3 || !clicavel) return;
    if ((joystick.portrait && joystick.portrait->is_dragging()) ||
        (joystick.landscape && joystick.landscape->is_dragging()))
        MovePosition();
}

void Interface_Partida::MovePosition() {
    auto* j = joystick.shown();
    if (!j) return;
    engine::Vec2 d = j->steering();
    float dt = engine::time().delta;
    // The markers face the kicker: across the goal (z) runs to the screen's right as -z.
    Vec3 mov{0, d.y * speedJoy * dt, -d.x * speedJoy * dt};
    if (statusBatendo) {
        if (!alvo) return;
        // Clamping comes first, so the marker, the aim point and its zone all agree at the limits.
        Vec3 p = Limitar_Alvo(alvo->transform().position() + mov);
        alvo->transform().set_position(p);
        AtivaMarcador(*alvo.get(), true);
        position = p;
        GetCantoBatedor();
    } else {
        if (!luva) return;
        Vec3 p = Limitar_Luva(luva->transform().position() + mov);
        luva->transform().set_position(p);
        AtivaMarcador(*luva.get(), true);
        cantoGK = Zona_Gol(p.y, p.z);
    }
}

void Interface_Partida::MostraImpacto(engine::Vec3 onde) {
    // One burst object is created at the first strike and moved for later ones; if none can be
    // created, nothing is shown.
    if (!impacto) impacto.reset(engine::app().instantiate(prefImpacto));
    if (!impacto) return;
    impacto->transform().set_position(onde + engine::Vec3{-0.3f, 0.3f, 0});
    if (auto* a = impacto->get<engine::Animator>()) a->set_trigger("Impacto");
}

}  // namespace match
