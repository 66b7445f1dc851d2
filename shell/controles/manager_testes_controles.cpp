/*
 * Runs the practice through per-frame input and a few coroutines. start() fills both orientation
 * copies from the stored settings; TestaAtaque or TestaDefesa then sets statusBatendo, and
 * WaitStart closes the pause panel before NextTurn creates the markers, shows the controls and
 * narrates. During a turn Controla_Alvo writes a marker's posicao from a tap or a joystick drag,
 * and the marker's late_update turns it into a place on the goal picture. statusBatendo decides
 * which marker moves and which limits hold. Once saida_ is taken, taps, drags, pausing and new
 * turns are ignored.
 */
#include "shell/controles/manager_testes_controles.hpp"

#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/ui/ui_system.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/controles/tipo_controle.hpp"
#include "shell/formato_id.hpp"
#include "shell/tela/kit.hpp"
#include "shell/texto.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace shell {
using engine::Vec3;

// The blocker is stretched over the whole root and gets no sorting of its own. It belongs to root;
// the pointer returned is only a view of it.
engine::GameObject* ManualDropdown::create_blocker(engine::GameObject& root) {
    auto& b = root.create_child("Blocker");
    engine::rect_of(b).stretch();
    b.add<engine::UiImage>().color = paleta::bloqueio_lista;
    return &b;
}

void MarcadorGol::late_update() {
    // Over the goal picture of the parent: z across, y up.
    auto& rt = engine::rect_of(object());
    // Equal anchors make a point in fractions of the parent: z = 4.5 gives 0.5 + 4.5 / 18 = 0.75
    // across, y = 3.25 gives 0.5 up. ponto_no_gol does the inverse, so both must use the same
    // gol_z and gol_y.
    rt.anchor_min = rt.anchor_max = {0.5f + posicao.z / (2 * Manager_Testes_Controles::gol_z),
                                     posicao.y / Manager_Testes_Controles::gol_y};
}

Controles_Guardados Controles_Guardados::ler() {
    auto& s = engine::settings();
    Controles_Guardados c;
    if (s.has_key("JoystickType")) c.tipo = s.get_int("JoystickType");
    // A missing, zero, negative or non-finite speed would leave the target standing still.
    if (s.has_key("JoystickSpeed")) {
        const float v = s.get_float("JoystickSpeed");
        if (std::isfinite(v) && v > 0) c.velocidade = v;
    }
    return c;
}

// Objects are hidden first and ResetValues runs last, so the stored type is selected in lists that
// are already final.
void Manager_Testes_Controles::start() {
    if (auto* sw = engine::ui::OrientationSwitch::instance()) sw->on_change = [this] { ChangeOrientation(); };
    ChangeOrientation();
    for (auto* par : {&joy, &btnPause, &uiAtaque, &uiDefesa, &uiNarrador})
        for (auto* j : *par)
            if (j) j->set_active(false);
    for (auto* d : dropType)
        if (d)
            for (int i = 0; i < int(d->options().size()); ++i)
                d->set_option_text(i, Texto("Gameplay." + d->options()[size_t(i)].text));
    // The landscape list takes the portrait's translated options, so an index means the same
    // control type in both copies.
    if (dropType.portrait && dropType.landscape) {
        std::vector<engine::DropdownOption> ops = dropType.portrait->options();
        dropType.landscape->set_options(ops);
    }
    ResetValues();
}

// cameraGame is both the parent given to new markers and the area tested for taps, so it has to
// follow the copy on show.
void Manager_Testes_Controles::ChangeOrientation() { cameraGame = gol.shown(); }

// The dropdowns are set without notifying, so ModeChanged is called once by hand. The dropdown on
// show supplies the type; the stored number serves only when there is none.
void Manager_Testes_Controles::ResetValues() {
    // Each stored value has its own default: a type without a speed never freezes aiming.
    auto c = Controles_Guardados::ler();
    for (auto* s : sldSpeedJoy)
        if (s) s->set_value(c.velocidade);
    for (auto* d : dropType)
        if (d) d->set_value_without_notify(c.tipo);
    auto* atual = dropType.shown();
    ModeChanged(atual ? atual->value() : c.tipo);
}

void Manager_Testes_Controles::ModeChanged(int index) { Aplicar_Tipo_Controle(joystick, joy, index); }

// comecando_ stays set through WaitStart's one-second wait, so another press in that time neither
// starts a second turn nor changes statusBatendo.
void Manager_Testes_Controles::TestaAtaque() {
    if (comecando_ || saida_.tomada()) return;
    statusBatendo = true;
    start_coroutine(WaitStart());
}

void Manager_Testes_Controles::TestaDefesa() {
    if (comecando_ || saida_.tomada()) return;
    statusBatendo = false;
    start_coroutine(WaitStart());
}

engine::Task Manager_Testes_Controles::fecha_pausa(engine::GameObject* p) {
    tocar(p, estados::PauseOut);
    // The panel may be destroyed during the wait, so it is held by a Ref and checked again
    // afterwards instead of keeping the raw pointer.
    engine::Ref<engine::GameObject> r(p);
    co_await engine::wait_seconds(0.5);
    if (auto* o = r.get()) o->set_active(false);
}

engine::Task Manager_Testes_Controles::WaitStart() {
    comecando_ = true;
    start_coroutine(fecha_pausa(panelPause.shown()));
    // Longer than the 0.5 s of fecha_pausa, so the panel is already hidden when the turn begins.
    co_await engine::wait_seconds(1);
    comecando_ = false;
    NextTurn();
}

// Gives null when the model cannot be instantiated or carries no MarcadorGol; the users of alvo
// and luva test for that.
MarcadorGol* Manager_Testes_Controles::cria(const std::string& modelo) {
    auto* o = object().engine().instantiate(modelo, cameraGame);
    return o ? o->get<MarcadorGol>() : nullptr;
}

void Manager_Testes_Controles::NextTurn() {
    // The markers are made on the first turn and reused; one that could not be made is tried again
    // on the next.
    if (!alvo) alvo = cria(prefAlvo);
    if (!luva) luva = cria(prefLuva);
    // Has to come before the activations below, since it hides the same buttons and markers they
    // show.
    DesativaBotoes();
    for (auto* b : btnPause)
        if (b) b->set_active(true);
    if (statusBatendo) AtivaAtaque();
    else AtivaDefesa();
    struct Par {
        engine::GameObject* obj;
        engine::Joystick* j;
        ManualDropdown* d;
    };
    // Both copies are prepared, not just the one on show, so the joystick is centred and rightly
    // shown after a rotation too. Type 3 aims by tapping and keeps it hidden.
    for (Par p : {Par{joy.portrait, joystick.portrait, dropType.portrait},
                  Par{joy.landscape, joystick.landscape, dropType.landscape}}) {
        if (p.j) p.j->center();
        if (p.obj) p.obj->set_active(!(p.d && p.d->value() == 3));
    }
    for (auto* n : uiNarrador)
        if (n) n->set_active(true);
    Narrar(statusBatendo ? 1 : 2);
}

void Manager_Testes_Controles::DesativaBotoes() {
    for (auto* m : {alvo, luva})
        if (m) m->object().set_active(false);
    for (auto* o : {btnPause.shown(), uiAtaque.shown(), uiDefesa.shown(), uiNarrador.shown(), joy.shown()})
        if (o) o->set_active(false);
    if (auto* j = joystick.shown()) j->release();
}

// The marker's object becomes active at base_alvo but its sprite stays hidden; the first tap or
// joystick movement reveals it.
void Manager_Testes_Controles::AtivaAtaque() {
    if (auto* ui = uiAtaque.shown()) ui->set_active(true);
    if (auto* d = dropType.shown(); d && d->value() != 3)
        if (auto* j = joy.shown()) j->set_active(true);
    if (alvo) {
        alvo->object().set_active(true);
        if (alvo->sprite) alvo->sprite->set_active(false);
        alvo->posicao = base_alvo;
    }
}

void Manager_Testes_Controles::AtivaDefesa() {
    if (auto* ui = uiDefesa.shown()) ui->set_active(true);
    if (auto* d = dropType.shown(); d && d->value() != 3)
        if (auto* j = joy.shown()) j->set_active(true);
    if (luva) {
        luva->object().set_active(true);
        if (luva->sprite) luva->sprite->set_active(false);
        luva->posicao = base_alvo;
    }
    // Each defence turn starts with the automatic keeper on, whatever the last turn left. Colour 1
    // stands for on, as in AutomaticGK.
    automaticGk = true;
    for (auto* i : iconAutoGK)
        if (i && colAutoGK.size() > 1) i->color = colAutoGK[1];
}

void Manager_Testes_Controles::AutomaticGK() {
    // As in the match: the icon switches the automatic keeper and shows it by its colour.
    automaticGk = !automaticGk;
    for (auto* i : iconAutoGK)
        if (i && colAutoGK.size() > 1) i->color = colAutoGK[automaticGk ? 1 : 0];
}

void Manager_Testes_Controles::AtivaAlvo() {
    if (alvo && alvo->sprite) alvo->sprite->set_active(!alvo->sprite->active_self());
}
void Manager_Testes_Controles::AtivaLuva() {
    if (luva && luva->sprite) luva->sprite->set_active(!luva->sprite->active_self());
}
void Manager_Testes_Controles::DesativaDefesaTotal() {
    for (auto* u : uiDefesa)
        if (u) u->set_active(false);
}

// Leaves mundo untouched when it returns false, so callers must test the result first.
bool Manager_Testes_Controles::ponto_no_gol(engine::Vec2 tela, Vec3& mundo) const {
    if (!cameraGame || !cameraGame->active_in_hierarchy()) return false;
    auto& rt = engine::rect_of(*cameraGame);
    const auto& r = rt.rect();
    if (!r.contains(tela)) return false;
    // What the pointer lands on must be the goal itself, not a control drawn over it.
    if (auto* ui = engine::UiSystem::of(object().engine()))
        if (auto* recebe = ui->press_receiver(tela); recebe && recebe != cameraGame) return false;
    // Screen y grows downwards and goal y upwards, hence the 1 - ... flip. A point three quarters
    // across and halfway down gives z = 0.25 * 2 * 9 = 4.5 and y = 3.25.
    float fz = (tela.x - r.x) / r.w, fy = 1 - (tela.y - r.y) / r.h;
    mundo = {49.9f, fy * gol_y, (fz - 0.5f) * 2 * gol_z};
    return true;
}

// The glove has a tighter range than the target: y = 6.3 becomes 6 when kicking but 5.5 when
// keeping. x passes through unchanged.
Vec3 Manager_Testes_Controles::limita(Vec3 p, bool batendo) {
    if (batendo) return {p.x, engine::clamp(p.y, 0, 6), engine::clamp(p.z, -8, 8)};
    return {p.x, engine::clamp(p.y, 0.2f, 5.5f), engine::clamp(p.z, -7.5f, 7.5f)};
}

void Manager_Testes_Controles::Controla_Alvo() {
    if (!alvo || !luva || saida_.tomada()) return;
    auto& in = engine::input();
    Vec3 hit;
    if (in.pointer_pressed && ponto_no_gol(in.pointer, hit)) {
        MarcadorGol* m = statusBatendo ? alvo : luva;
        if (!m->object().active_self()) m->object().set_active(true);
        ++m->cliques;
        if (auto* a = m->object().get<engine::Animator>()) a->set_trigger("Click");
        m->posicao = statusBatendo ? Vec3{49.9f, hit.y, hit.z} : hit;
        if (m->sprite) m->sprite->set_active(true);
        if (!narraJoy) {
            narraJoy = true;
            Narrar(statusBatendo ? 15 : 16);
        }
    }
    bool arrastando = (joystick.portrait && joystick.portrait->is_dragging()) ||
        (joystick.landscape && joystick.landscape->is_dragging());
    if (arrastando) {
        if (!narraJoy) {
            narraJoy = true;
            Narrar(6);
        }
        MovePosition();
    } else {
        // Cleared in each frame without a drag, so message 6 is told once per drag, not once per
        // frame.
        narraJoy = false;
    }
}

void Manager_Testes_Controles::MovePosition() {
    auto* j = joystick.shown();
    MarcadorGol* m = statusBatendo ? alvo : luva;
    if (!j || !m) return;
    engine::Vec2 d = j->steering();
    // Scaled by the frame time to keep the speed independent of the frame rate: with speedJoy 6, a
    // 0.02 s frame and a steering of 1, the marker moves 0.12.
    float passo = speedJoy * engine::time().delta;
    // The marker faces the kicker: its own x runs across the goal (world z), its y up.
    m->posicao = limita({m->posicao.x, m->posicao.y + d.y * passo, m->posicao.z + d.x * passo}, statusBatendo);
    if (m->sprite) m->sprite->set_active(true);
}

void Manager_Testes_Controles::Narrar(int code) {
    if (auto* n = animNarrador.shown())
        if (auto* a = n->get<engine::Animator>()) a->set_trigger("Falando");
    // A stopped coroutine never reaches its own last line, so narrando is cleared here; left set,
    // the new Narracao would return at once and the text would stay cut off.
    if (narrando) {
        stop_coroutine(corNarracao);
        narrando = false;
    }
    corNarracao = start_coroutine(Narracao(Texto("Narracao.Ctrl." + D2(code))));
}

engine::Task Manager_Testes_Controles::Narracao(std::string texto) {
    if (narrando) co_return;
    narrando = true;
    for (auto* t : narracaoTxt)
        if (t) t->text.clear();
    // One character at a time: whole UTF-8 sequences, so an accent never shows half-drawn.
    for (size_t i = 0; i < texto.size();) {
        // The lead byte tells the sequence length: 0xC3, which opens "ã", falls in the 0xC0 range
        // and takes 2 bytes. substr stops at the end of the string, so a cut sequence does not
        // read past it.
        size_t n = 1;
        unsigned char c = static_cast<unsigned char>(texto[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        std::string ch = texto.substr(i, n);
        for (auto* t : narracaoTxt)
            if (t) t->text += ch;
        i += n;
        co_await engine::wait_seconds(0.03);
    }
    narrando = false;
}

void Manager_Testes_Controles::Pause() {
    if (saida_.tomada()) return;
    DesativaBotoes();
    abrir_painel(panelPause.shown(), estados::PauseIn);
}

// Writes the same keys that Controles_Guardados::ler reads, before the exit begins. A control
// missing from the copy on show leaves its stored value as it was.
void Manager_Testes_Controles::SalvarSair() {
    if (saida_.tomada()) return;
    auto* d = dropType.shown();
    auto* s = sldSpeedJoy.shown();
    if (d) engine::settings().set_int("JoystickType", d->value());
    if (s) engine::settings().set_float("JoystickSpeed", s->value());
    saida_.sair(*this, WaitOut());
}

engine::Task Manager_Testes_Controles::WaitOut() {
    FadeOut();
    // Gives the fade a second to play before the scene is replaced.
    co_await engine::wait_seconds(1);
    engine::scenes().load("Main_Menu");
}

void Manager_Testes_Controles::FadeIn() {
    if (auto* f = fadeCanv.shown()) f->FadeIn();
}
void Manager_Testes_Controles::FadeOut() {
    if (auto* f = fadeCanv.shown()) f->FadeOut();
}

}  // namespace shell
