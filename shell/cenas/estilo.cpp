#include "shell/cenas/estilo.hpp"

#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "shell/texto.hpp"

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

void TextoLocalizado::update() {
    if (engine::localization().language() != idioma_) atualiza();
}

engine::Text& rotulo(engine::GameObject& pai, std::string nome, const Place& lugar, std::string chave, float tamanho,
                     engine::Color cor, engine::HAlign alinha) {
    auto& t = text(pai, std::move(nome), lugar, Texto(chave), tamanho, cor, alinha);
    t.raycast_target = false;
    t.best_fit = true;
    t.object().add<TextoLocalizado>().chave = std::move(chave);
    return t;
}

engine::Button& botao(engine::GameObject& pai, std::string nome, const Place& lugar, std::string chave,
                      engine::Color fundo, float fonte, engine::Color cor_texto) {
    auto& b = button(pai, std::move(nome), lugar, Texto(chave), fundo, fonte);
    auto& o = b.object();
    // The lower edge: a strip of a darker shade drawn first.
    auto& borda = image(o, "Borda", {{0, 0}, {1, 0}, {0, 0}, {0, 10}}, {fundo.r * 0.6f, fundo.g * 0.6f, fundo.b * 0.6f, fundo.a});
    borda.raycast_target = false;
    borda.object().set_sibling_index(0);
    if (auto* t = o.child("Text")->get<engine::Text>()) {
        t->color = cor_texto;
        t->bold = true;
        t->object().add<TextoLocalizado>().chave = std::move(chave);
    }
    return b;
}

engine::Button& botao_icone(engine::GameObject& pai, std::string nome, const Place& lugar, engine::SpritePtr ic,
                            engine::Color fundo) {
    auto& bg = image(pai, std::move(nome), lugar, fundo);
    auto& b = bg.object().add<engine::Button>();
    auto& img = image(bg.object(), "Icone", Place::fill(14), engine::Color::white(), std::move(ic));
    img.preserve_aspect = true;
    img.raycast_target = false;
    return b;
}

engine::SpritePtr sprite(const std::string& path) { return engine::resources().sprite(path); }
engine::SpritePtr icone(const std::string& frame) { return engine::resources().frame("Sprites/UI/Icones", frame); }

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
    auto& card = image(*p.raiz, "Card", Place::at({0.5f, 0.5f}, {0, 0}, tamanho), estilo::cartao);
    p.card = &card.object();
    p.card->add<engine::CanvasGroup>();
    auto& anim = p.card->add<engine::Animator>();
    anim.controller = controle_painel();
    anim.update_mode = engine::AnimatorUpdate::Unscaled;
    image(*p.card, "Faixa", {{0, 1}, {1, 1}, {0, -14}, {0, 0}}, estilo::dourado).raycast_target = false;
    rotulo(*p.card, "Titulo", {{0, 1}, {1, 1}, {30, -140}, {-30, -24}}, std::move(chave_titulo), 64, estilo::dourado);
    p.conteudo = &node(*p.card, "Conteudo", {{0, 0}, {1, 1}, {40, 40}, {-40, -160}});
    p.raiz->set_active(false);
    return p;
}

void tocar(engine::GameObject* p, const char* estado) {
    if (!p || p->child_count() == 0) return;
    if (auto* a = p->child(0)->get<engine::Animator>()) a->play(estado);
}

void abrir_painel(engine::GameObject* p, const char* estado) {
    if (!p) return;
    p->set_active(true);
    tocar(p, estado);
}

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

void Par_Orientacao::ChangeOrientation() {
    deviceOrientation = engine::screen().orientation();
    bool p = retrato(deviceOrientation);
    if (canvP) canvP->set_active(p);
    if (canvL) canvL->set_active(!p);
    if (ao_girar) ao_girar();
}

void Par_Orientacao::update() {
    if (seguir && engine::screen().orientation() != deviceOrientation) ChangeOrientation();
}

}  // namespace shell
