/*
 * Builds the widgets the shell's screens share and runs their small behaviours. Labels pair a text
 * with a TextoLocalizado, which rewrites it after a language change. Panels are made inactive,
 * with an animator on the card from one shared controller; the opening and closing functions
 * switch the root on or off and play a state on that card. Par_Orientacao keeps one of two
 * canvases active, according to the screen's orientation.
 */
#include "shell/cenas/estilo.hpp"

#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "shell/menu/menu_widgets.hpp"
#include "shell/sound/sound_paths.hpp"
#include "shell/texto.hpp"
#include "shell/ui/graficos.hpp"

namespace shell {
using namespace engine::ui;

void TextoLocalizado::awake() {
    if (!alvo) alvo = object().get<engine::Text>();
    atualiza();
}

void TextoLocalizado::atualiza() {
    idioma_ = engine::localization().language();
    if (alvo) alvo->text = Texto(chave);
}

// The language is compared every frame, but the text is rebuilt only when it differs. Text written
// straight into alvo therefore stays until the next language change.
void TextoLocalizado::update() {
    if (engine::localization().language() != idioma_) atualiza();
}

engine::Text& rotulo(engine::GameObject& pai, std::string nome, const Place& lugar, std::string chave, float tamanho,
                     engine::Color cor, engine::HAlign alinha) {
    auto& t = text(pai, std::move(nome), lugar, Texto(chave), tamanho, cor, alinha);
    t.raycast_target = false;
    t.best_fit = true;
    // The key is moved only here, because Texto(chave) above still had to read it.
    t.object().add<TextoLocalizado>().chave = std::move(chave);
    return t;
}

void som_de_clique(engine::Button& b) {
    // The source follows the effects switch like every source not tagged "AudioManager".
    button_sound(b, engine::resources().clip(penalti::sound_paths::kClique), 0.8f);
}

engine::Button& botao_fixo(engine::GameObject& pai, std::string nome, const Place& lugar, std::string texto,
                           engine::Color fundo, float fonte, engine::Color cor_texto) {
    // A rounded face over a darker lip; the label sits on the face.
    auto& face = placa(pai, std::move(nome), lugar, fundo, 22, 10);
    auto& o = face.object();
    auto& b = o.add<engine::Button>();
    // The label's bottom inset, 18, is 10 more than its top inset, 8. That matches the 10 given to
    // placa for the lip and keeps the text centred on the face.
    auto& t = text(o, "Text", {{0, 0}, {1, 1}, {12, 18}, {-12, -8}}, std::move(texto), fonte, cor_texto);
    t.raycast_target = false;
    t.best_fit = true;
    t.bold = true;
    som_de_clique(b);
    return b;
}

engine::Button& botao(engine::GameObject& pai, std::string nome, const Place& lugar, std::string chave,
                      engine::Color fundo, float fonte, engine::Color cor_texto) {
    auto& b = botao_fixo(pai, std::move(nome), lugar, Texto(chave), fundo, fonte, cor_texto);
    // The child is found by the name botao_fixo gives its label and is used without a null test,
    // so the two names must change together.
    b.object().child("Text")->add<TextoLocalizado>().chave = std::move(chave);
    return b;
}

engine::Button& botao_icone(engine::GameObject& pai, std::string nome, const Place& lugar, engine::SpritePtr ic,
                            engine::Color fundo) {
    auto& bg = placa(pai, std::move(nome), lugar, fundo, 26, 0);
    auto& b = bg.object().add<engine::Button>();
    auto& img = image(bg.object(), "Icone", Place::fill(14), engine::Color::white(), std::move(ic));
    img.preserve_aspect = true;
    img.raycast_target = false;
    som_de_clique(b);
    return b;
}

Placa& cartao_painel(engine::GameObject& pai, std::string nome, const Place& lugar) {
    auto& c = placa(pai, std::move(nome), lugar, estilo::cartao, 36);
    c.brilho = 0.16f;
    c.borda = 4;
    c.cor_borda = estilo::dourado;
    return c;
}

engine::GameObject& gramado(engine::GameObject& pai, std::string nome, const Place& lugar, int faixas) {
    // Mowing stripes in the two greens of the stadium pictures' pitch, wider towards
    // the viewer so the lawn lies flat.
    auto& g = image(pai, std::move(nome), lugar, engine::Color::rgb8(68, 164, 70));
    g.raycast_target = false;
    float total = 0;
    // Stripe i weighs 1 + 0.35 * i, and dividing by the total makes the heights add up to 1. With
    // six stripes the total is 11.25: the top one takes 1 / 11.25, about 0.09 of the lawn, and the
    // bottom one 2.75 / 11.25, about 0.24.
    for (int i = 0; i < faixas; ++i) total += 1.f + 0.35f * float(i);
    float topo = 1;
    for (int i = 0; i < faixas; ++i) {
        float alto = (1.f + 0.35f * float(i)) / total;
        // Only odd stripes are drawn; the even ones are the lighter base image showing through,
        // though they still use up their height.
        if (i % 2)
            image(g.object(), "Faixa_" + std::to_string(i), Place::fractions(0, topo - alto, 1, topo), engine::Color::rgb8(58, 150, 62))
                .raycast_target = false;
        topo -= alto;
    }
    return g.object();
}

ImagemCobre& ceu_do_horario(engine::GameObject& pai) {
    // The image starts without a sprite; Back_Horario receives it together with the day and night
    // sprites.
    auto& ceu = imagem_cobre(pai, "Ceu", Place::fill(), nullptr, {0.5f, 1});
    auto& horario = ceu.object().add<Back_Horario>();
    horario.img = &ceu;
    horario.sDia = sprite("Sprites/Ceu/Dia");
    horario.sNoite = sprite("Sprites/Ceu/Noite");
    return ceu;
}

engine::SpritePtr sprite(const std::string& path) { return engine::resources().sprite(path); }
engine::SpritePtr icone(const std::string& frame) { return engine::resources().frame("Sprites/UI/Icones", frame); }

// The controller is built on the first call and found by name afterwards, so all panels share it.
// In states grow the card from 0.85 to full size while alpha goes from 0 to 1; Out states run the
// same values backwards.
engine::ControllerPtr controle_painel() {
    if (auto c = engine::find_controller("Painel_Shell")) return c;
    engine::AnimatorController c;
    c.add_state("Idle", 0.1f);
    for (const char* in : {"Options_In", "MenuIn", "MenuDadosIn", "EstadioEscolhaIn", "PauseIn"}) {
        auto& s = c.add_state(in, 0.35f);
        s.track("", engine::TrackProperty::Scale, {{0, engine::Vec3{0.85f, 0.85f, 1}}, {0.35f, engine::Vec3{1, 1, 1}}});
        s.track("", engine::TrackProperty::Alpha, {{0, 0.f}, {0.35f, 1.f}});
    }
    for (const char* out : {"Options_Out", "MenuOut", "PauseOut"}) {
        auto& s = c.add_state(out, 0.35f);
        s.track("", engine::TrackProperty::Scale, {{0, engine::Vec3{1, 1, 1}}, {0.35f, engine::Vec3{0.85f, 0.85f, 1}}});
        s.track("", engine::TrackProperty::Alpha, {{0, 1.f}, {0.35f, 0.f}});
    }
    engine::register_controller("Painel_Shell", std::move(c));
    return engine::find_controller("Painel_Shell");
}

Painel painel(engine::GameObject& canvas, std::string nome, std::string chave_titulo, engine::Vec2 tamanho) {
    Painel p;
    auto& fundo = image(canvas, std::move(nome), Place::fill(), estilo::sombra);
    p.raiz = &fundo.object();
    // The card has to stay the root's first child, since tocar looks for the animator on child 0
    // and does nothing when there is none.
    auto& card = cartao_painel(*p.raiz, "Card", Place::at({0.5f, 0.5f}, {0, 0}, tamanho));
    p.card = &card.object();
    p.card->add<engine::CanvasGroup>();
    auto& anim = p.card->add<engine::Animator>();
    anim.controller = controle_painel();
    anim.update_mode = engine::AnimatorUpdate::Unscaled;
    rotulo(*p.card, "Titulo", {{0, 1}, {1, 1}, {30, -140}, {-30, -24}}, std::move(chave_titulo), 64, estilo::dourado).bold = true;
    // The title ends 140 below the card's top edge and the content starts at 160, which leaves a
    // gap of 20.
    p.conteudo = &node(*p.card, "Conteudo", {{0, 0}, {1, 1}, {40, 40}, {-40, -160}});
    p.raiz->set_active(false);
    return p;
}

void tocar(engine::GameObject* p, const char* estado) {
    if (!p || p->child_count() == 0) return;
    if (auto* a = p->child(0)->get<engine::Animator>()) a->play(estado);
}

void abrir_painel_proprio(engine::GameObject* p, const char* estado) {
    if (!p) return;
    p->set_active(true);
    if (auto* a = p->get<engine::Animator>()) a->play(estado);
}

void abrir_painel(engine::GameObject* p, const char* estado) {
    if (!p) return;
    p->set_active(true);
    tocar(p, estado);
}

// The wait outlasts the 0.35 seconds of the Out states, so the card has finished shrinking before
// the root is switched off. The panel may be destroyed during the wait, so afterwards it is
// reached through the Ref and not through p.
engine::Task fechar_painel(engine::GameObject* p, const char* estado) {
    if (!p) co_return;
    engine::Ref<engine::GameObject> r(p);
    tocar(p, estado);
    co_await engine::wait_seconds(0.5);
    if (auto* o = r.get()) o->set_active(false);
}

bool retrato(engine::Orientation o) {
    return o == engine::Orientation::Portrait || o == engine::Orientation::PortraitUpsideDown;
}
bool retrato_agora() { return retrato(engine::screen().orientation()); }

// Any orientation other than the two portrait ones, Unknown included, shows the landscape canvas.
// The new value is stored before ao_girar runs, and start comes through here too, so the callback
// also fires for the first choice.
void Par_Orientacao::ChangeOrientation() {
    deviceOrientation = engine::screen().orientation();
    bool p = retrato(deviceOrientation);
    if (canvP) canvP->set_active(p);
    if (canvL) canvL->set_active(!p);
    if (ao_girar) ao_girar();
}

void Par_Orientacao::update() {
    // The exact orientation is compared, not just portrait against landscape: turning from
    // Portrait to PortraitUpsideDown keeps the same canvas but still calls ao_girar.
    if (seguir && engine::screen().orientation() != deviceOrientation) ChangeOrientation();
}

}  // namespace shell
