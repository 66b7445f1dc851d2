/*
 * Sets up two developer scenes on the match's own world and holds the components that drive them.
 * In the kick bench, update takes the aim and the dive zone, Batida starts the dive, Chutar
 * releases the ball after the zone's delay, and Preparar puts everything back for another try. The
 * jogando flag ties these together: it is true from Preparar until Batida, and a click or kick at
 * other times is ignored. In the keeper bench, keys play animation states and ChangeStyle dresses
 * the figure from its index fields. Both scenes build the world first and then instantiate from
 * its templates.
 */
#include "tools/bancada/bancadas.hpp"

#include <cmath>
#include <cstdio>

#include "engine/animation/animator.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ui/build.hpp"
#include "engine/view3d/camera.hpp"
#include "engine/view3d/view3d_system.hpp"
#include "match/bola_amistoso.hpp"
#include "match/cena_gameplay_partes.hpp"
#include "match/constantes_partida.hpp"
#include "match/gm_gameplay_amistoso.hpp"
#include "shell/aparencia/sprite_swap.hpp"
#include "shell/aparencia/tabelas_aparencia.hpp"

namespace tools::bancada {

using engine::Vec3;
namespace fz = match::fisica;

// --- kick bench ------------------------------------------------------------------------------

std::pair<const char*, float> GetMouse::Mergulho(int canto) {
    // The row number is the zone, so rows must stay in zone order. The second value is how many
    // seconds Chutar waits before the ball leaves.
    static const std::pair<const char*, float> tabela[] = {{"Defesa_0", 0.3f},  {"Defesa_1", 0.4f}, {"Defesa_2", 0.3f},
                                                           {"Defesa_3", 0.33f}, {"Defesa_4", 0.4f}, {"Defesa_5", 0.6f},
                                                           {"Defesa_6", 0.3f},  {"Defesa_7", 0.3f}, {"Defesa_8", 0.3f}};
    // A zone outside 1 to 8 falls back to row 0: zone 5 gives Defesa_5 with 0.6, zone 9 gives
    // Defesa_0 with 0.3.
    return canto >= 1 && canto <= 8 ? tabela[canto] : tabela[0];
}

void GetMouse::start() { Preparar(); }

// Replaces the ball and the keeper with new instances instead of resetting the old ones, so
// nothing of the last kick or dive carries over. It runs at the start and again on space, so the
// old objects may or may not exist.
void GetMouse::Preparar() {
    auto& e = engine::app();
    if (auto* b = bola.get()) e.destroy(*b);
    auto* nova = e.instantiate("Amistoso/Bola");
    if (nova) nova->transform().set_position(fz::marca_penalti);
    bola.reset(nova);
    // The aim goes back to the default point, so a kick without a click still has a target.
    position = base_alvo;
    if (alvo) {
        alvo->set_active(true);
        alvo->transform().set_position(base_alvo);
    }
    if (positionTxt) {
        char t[64];
        std::snprintf(t, sizeof t, "(%.2f, %.2f, %.2f)", position.x, position.y, position.z);
        positionTxt->text = t;
    }
    jogando = true;
    if (btnBatida) btnBatida->set_interactable(true);
    if (auto* g = gk.get()) e.destroy(*g);
    gk.reset(e.instantiate("Amistoso/GK"));
}

void GetMouse::update() {
    auto& in = engine::input();
    if (jogando && in.pointer_pressed) {
        // The point of the goal under the pointer: only the aiming surface answers.
        auto* fis = engine::app().system<engine::PhysicsSystem>();
        // Camera and physics are looked up at the click; if either is absent the click does
        // nothing and the last aim stands.
        auto* cam = engine::app().find_object_of_type<engine::Camera>();
        engine::RaycastHit hit;
        if (fis && cam &&
            fis->raycast(cam->screen_point_to_ray(in.pointer), hit, engine::kRayInfinity,
                         engine::Layers::mask(engine::Layers::RaysOnly)) &&
            hit.object && hit.object->compare_tag("Gol_Destino")) {
            // Depth comes from base_alvo and not from the hit, which keeps the target in one
            // plane. A hit at (50.3, 1.2, -2) aims at (49.9, 1.2, -2).
            position = {base_alvo.x, hit.point.y, hit.point.z};
            if (alvo) {
                alvo->set_active(true);
                alvo->transform().set_position(position);
            }
            if (positionTxt) {
                char t[64];
                std::snprintf(t, sizeof t, "(%.2f, %.2f, %.2f)", position.x, position.y, position.z);
                positionTxt->text = t;
            }
        }
    }
    // Outside the jogando check, so a new try can be set up after the kick.
    if (in.key_pressed(engine::Key::Space)) Preparar();
    static const engine::Key teclado[] = {engine::Key::Keypad0, engine::Key::Keypad1, engine::Key::Keypad2,
                                          engine::Key::Keypad3, engine::Key::Keypad4, engine::Key::Keypad5,
                                          engine::Key::Keypad6, engine::Key::Keypad7, engine::Key::Keypad8};
    for (int d = 0; d <= 8; ++d)
        if (in.key_held(teclado[d])) cantoGK = d;  // with several held, the highest wins
}

// Starts the dive at once, fixes the direction from the ball to the target, and leaves the kick
// itself to Chutar. The aim is closed before the coroutine starts, so a second press cannot start
// another kick in the same try.
void GetMouse::Batida() {
    if (!jogando) return;
    auto [estado, atraso] = Mergulho(cantoGK);
    if (auto* g = gk.get())
        if (auto* an = g->get<engine::Animator>()) an->play(estado);
    Vec3 dir{0, 0, 0};
    if (auto* b = bola.get()) {
        Vec3 d = position - b->transform().position();
        // Scales the offset to length 1 so that distance does not change the force: (3, 0, 4) has
        // length 5 and becomes (0.6, 0, 0.8). With the target on the ball, dir stays zero, which
        // avoids a division by zero.
        const float n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (n > 0.00001f) dir = d * (1.f / n);
    }
    if (alvo) alvo->set_active(false);
    jogando = false;
    if (btnBatida) btnBatida->set_interactable(false);
    start_coroutine(Chutar(atraso, dir));
}

// The ball is looked up after the wait and not before it, because the one on the spot when Batida
// ran may be gone by then. Without a ball the kick is dropped.
engine::Task GetMouse::Chutar(float atraso, Vec3 direcao) {
    co_await engine::wait_seconds(atraso);
    auto* b = bola.get();
    if (!b) co_return;
    if (auto* rb = b->get<engine::RigidBody>()) rb->add_impulse(direcao * velocity);
    if (auto* ba = b->get<match::Bola_Amistoso>()) ba->chutou = true;  // the ball's own flight logic from here
}

// --- keeper-sprite bench ---------------------------------------------------------------------

namespace {
// Passes a style to one part under "Corpo/". A part that is absent, or lacks the component S, is
// skipped without a message, so a keeper with fewer parts can still be dressed.
template <class S, class... A>
void vestir(engine::GameObject& raiz, const char* parte, A&&... a) {
    if (auto* o = raiz.find(std::string("Corpo/") + parte))
        if (auto* s = o->get<S>()) s->SetStyle(std::forward<A>(a)...);
}
}  // namespace

void GK_Sprites_Ctrl::start() {
    animBody = object().get<engine::Animator>();
    ChangeStyle();
}

// Applies the index fields to the parts; changing a field has no visible effect until this runs
// again. The outline index is worked out from the hair index before the outline is dressed, so the
// two shapes match, and the result is kept in iBorder for the next call.
void GK_Sprites_Ctrl::ChangeStyle() {
    auto& g = object();
    vestir<shell::SpriteSwap_GK_Body>(g, "Body", iBody);
    vestir<shell::SpriteSwap_GK_Eyebrown>(g, "Eyebrown", iEye);
    vestir<shell::SpriteSwap_GK_Beard>(g, "Beard", iBeard);
    vestir<shell::SpriteSwap_GK_Kit>(g, "Kit", sLocal, iKit);
    vestir<shell::SpriteSwap_GK_Boot>(g, "Boot", iBoot);
    vestir<shell::SpriteSwap_GK_Gloves>(g, "Gloves", iGloves);
    iBorder = shell::Tabela_Border(iHair, iBorder);  // beyond the table the outline stays as it was
    vestir<shell::SpriteSwap_GK_Hair>(g, "Hair", iHair);
    vestir<shell::SpriteSwap_GK_Border>(g, "Border", iBorder);
}

void GK_Sprites_Ctrl::update() {
    auto& in = engine::input();
    // Without an animator every key is ignored, right shift included.
    if (!animBody) return;
    static const engine::Key teclado[] = {engine::Key::Keypad0, engine::Key::Keypad1, engine::Key::Keypad2,
                                          engine::Key::Keypad3, engine::Key::Keypad4, engine::Key::Keypad5,
                                          engine::Key::Keypad6, engine::Key::Keypad7, engine::Key::Keypad8};
    auto tocar = [&](const std::string& estado) {
        // Passing through Idle takes the animator out of its current state first, so asking for
        // the same dive twice does not ask for a state it is already in.
        animBody->play("Idle");
        animBody->play(estado);
    };
    for (int d = 0; d <= 8; ++d)
        if (in.key_pressed(teclado[d])) tocar("Defesa_" + std::to_string(d));
    if (in.key_pressed(engine::Key::A)) tocar("Provoca_Esq");
    if (in.key_pressed(engine::Key::S)) tocar("Provoca_bracos");
    if (in.key_pressed(engine::Key::D)) tocar("Provoca_Dir");
    if (in.key_pressed(engine::Key::RightShift)) ChangeStyle();
}

void Character::update() {
    auto& t = object().transform();
    // The rotation turns the direction from the object's own axes into the world's. Scaling by the
    // frame time keeps the pace independent of frame rate: speed 10 over 0.02 s moves 0.2 units
    // for a direction of length 1. A longer direction moves faster, as it is not normalised.
    t.set_position(t.position() + t.rotation() * (direction * (speed * engine::time().delta)));
}

void PlayerMove::fixed_update() {
    auto* rb = object().get<engine::RigidBody>();
    if (!rb) return;
    auto& in = engine::input();
    // Replaces the whole velocity at each physics step, so with both axes at 0 the body stops
    // instead of gliding on.
    rb->set_velocity({in.axis_horizontal() * speed, 0, in.axis_vertical() * speed});
}

// --- scenes ----------------------------------------------------------------------------------

namespace {
// The match's pitch, goal, stadium and cameras, and its ball and keeper templates, with a
// manager that never runs (its object stays off): the bench drives the pieces itself.
match::GM_Gameplay_Amistoso& mundo_da_partida(engine::Scene& s) {
    auto& e = s.engine();
    // The systems belong to the engine and not to the scene, so they are added just when it has
    // none yet.
    if (!e.system<engine::PhysicsSystem>()) e.add_system<engine::PhysicsSystem>();
    if (!e.system<engine::View3DSystem>()) e.add_system<engine::View3DSystem>();
    match::cena::registrar_animacoes();
    match::cena::registrar_templates();
    auto& parado = s.object("Partida_Parada");
    // Turned off before the manager is added, so that it is never on an active object.
    // construir_mundo still needs it, to fill in the references used below.
    parado.set_active(false);
    auto& gm = parado.add<match::GM_Gameplay_Amistoso>();
    match::cena::construir_mundo(s, gm);
    // One camera: the one of the screen's shape.
    const bool retrato = e.screen_height() >= e.screen_width();
    if (gm.camera.portrait) gm.camera.portrait->object().set_active(retrato);
    if (gm.camera.landscape) gm.camera.landscape->object().set_active(!retrato);
    // A dry day: the manager that would set the weather never runs here.
    if (gm.iluminaNoite) gm.iluminaNoite->set_active(false);
    if (auto* chuva = engine::app().find("Chuva")) chuva->set_active(false);
    return gm;
}
}  // namespace

// Wires the target, the text and the button into GetMouse, which tests them for null before use.
// The ball and the keeper are not made here: Preparar makes them.
void build_bancada_chute(engine::Scene& s) {
    mundo_da_partida(s);
    auto& ctrl = s.object("GetMouse");
    auto& gm = ctrl.add<GetMouse>();
    gm.alvo = engine::app().instantiate("Amistoso/Alvo");
    auto& canv = engine::ui::canvas(s, "Canvas_Bancada");
    using engine::ui::Place;
    gm.positionTxt = &engine::ui::text(canv, "positionTxt", Place::fractions(0.02f, 0.93f, 0.98f, 0.99f), "", 40);
    gm.btnBatida = &engine::ui::button(canv, "btnBatida", Place::at({0.5f, 0.08f}, {0, 0}, {500, 140}), "Chutar");
    // The listener holds a plain pointer, so the component has to live as long as the button can
    // be pressed.
    auto* g = &gm;
    gm.btnBatida->add_listener([g] { g->Batida(); });
}

void build_bancada_goleiro(engine::Scene& s) {
    mundo_da_partida(s);
    auto* gk = engine::app().instantiate("Amistoso/GK");
    if (!gk) return;
    auto& ctrl = gk->add<GK_Sprites_Ctrl>();
    // Starting looks; the other indices keep their defaults. iBorder is not set because
    // ChangeStyle derives it from iHair.
    ctrl.iHair = 8;
    ctrl.iBeard = 1;
    ctrl.iGloves = 2;
    auto& canv = engine::ui::canvas(s, "Canvas_Bancada");
    engine::ui::text(canv, "Ajuda", engine::ui::Place::fractions(0.02f, 0.9f, 0.98f, 0.99f),
                     "0-8: mergulhos  A S D: provocações  Shift direito: vestir", 34);
}

}  // namespace tools::bancada
