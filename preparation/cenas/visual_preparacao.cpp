#include "preparation/cenas/visual_preparacao.hpp"

#include <cstdio>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/screen.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/texto.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace preparation::visual {
using namespace engine::ui;
using engine::Color;

const char* const chaves_atributos[10] = {
    "Atributo.Precisao", "Atributo.Frieza",    "Atributo.Confianca", "Atributo.Visao",  "Atributo.Forca",
    "Atributo.Feeling",  "Atributo.FriezaGK",  "Atributo.ConfiancaGK", "Atributo.VisaoGK", "Atributo.Olheiro"};

engine::ControllerPtr controle_paineis() {
    if (auto c = engine::find_controller("Paineis_Preparacao")) return c;
    engine::AnimatorController c;
    c.add_state("Idle", 0.1f);
    const float t = 0.35f;
    for (const char* in : {"MenuIn", "MenuDadosIn", "EstadioEscolhaIn", "Panel_In"}) {
        auto& s = c.add_state(in, t);
        s.track("", engine::TrackProperty::Scale, {{0, engine::Vec3{0.92f, 0.92f, 1}}, {t, engine::Vec3{1, 1, 1}}});
        s.track("", engine::TrackProperty::Alpha, {{0, 0.f}, {t, 1.f}});
    }
    for (const char* out : {"MenuOut", "MenuDadosOut", "EstadioEscolhaOut", "Panel_Out"}) {
        auto& s = c.add_state(out, t);
        s.track("", engine::TrackProperty::Scale, {{0, engine::Vec3{1, 1, 1}}, {t, engine::Vec3{0.92f, 0.92f, 1}}});
        s.track("", engine::TrackProperty::Alpha, {{0, 1.f}, {t, 0.f}});
    }
    engine::register_controller("Paineis_Preparacao", std::move(c));
    return engine::find_controller("Paineis_Preparacao");
}

engine::GameObject& cartao(engine::GameObject& pai, std::string nome, const Place& lugar, bool visivel, Color cor) {
    auto& fundo = image(pai, std::move(nome), lugar, cor);
    auto& o = fundo.object();
    auto& g = o.add<engine::CanvasGroup>();
    g.alpha = visivel ? 1.f : 0.f;
    g.interactable = g.blocks_raycasts = visivel;
    o.add<engine::Animator>().controller = controle_paineis();
    image(o, "Faixa", {{0, 1}, {1, 1}, {0, -10}, {0, 0}}, shell::estilo::dourado).raycast_target = false;
    return o;
}

void animar(engine::GameObject* card, const char* estado, bool entra) {
    if (!card) return;
    if (auto* g = card->get<engine::CanvasGroup>()) g->interactable = g->blocks_raycasts = entra;
    if (auto* a = card->get<engine::Animator>()) a->play(estado);
}

bool dentro(const engine::GameObject* card) {
    auto* g = card ? card->get<engine::CanvasGroup>() : nullptr;
    return g && g->interactable;
}

engine::Button& seta(engine::GameObject& pai, std::string nome, const Place& lugar, std::string glifo, float tamanho) {
    auto& b = button(pai, std::move(nome), lugar, std::move(glifo), shell::estilo::botao_escuro, tamanho);
    if (auto* t = b.object().child("Text")->get<engine::Text>()) t->color = shell::estilo::dourado;
    som_clique(b);
    return b;
}

engine::Button& botao(engine::GameObject& pai, std::string nome, const Place& lugar, std::string chave, Color fundo,
                      float fonte) {
    // The shell's button already carries the click.
    return shell::botao(pai, std::move(nome), lugar, std::move(chave), fundo, fonte);
}

Par_Canvas par_canvas(engine::Scene& cena) {
    Par_Canvas p;
    for (bool retrato : {true, false}) {
        auto& c = canvas(cena, retrato ? "Canvas_P" : "Canvas_L", retrato ? engine::Vec2{1080, 1920} : engine::Vec2{1920, 1080});
        c.get<engine::Canvas>()->follow_orientation = false;
        (retrato ? p.canvP : p.canvL) = &c;
    }
    mostrar_orientacao(p, engine::screen().orientation());
    return p;
}

bool mostrar_orientacao(const Par_Canvas& par, engine::Orientation o) {
    bool p = shell::retrato(o);
    par.canvP->set_active(p);
    par.canvL->set_active(!p);
    return p;
}

void fade_da_cena(engine::Scene& cena) {
    auto& fade = canvas(cena, "Canvas_Fade", {1080, 1920}, 100);
    shell::criar_fade(fade, fade);
}

void FadeOut() {
    if (auto* f = shell::Fade_Canvas::daCena()) f->FadeOut();
}

engine::Task Trocar_Cena(std::function<void()> carregar, double espera) {
    FadeOut();
    co_await engine::wait_seconds(espera);
    carregar();
}

bool Efeitos_Ligados() { return shell::AudioManager::EfeitosLigados(); }

void Ajustar_Efeitos() {
    if (auto* a = shell::AudioManager::instance()) a->SetAudioFX(Efeitos_Ligados());
}

void som_clique(engine::Button& b) {
    auto& src = engine::ui::button_sound(b, engine::resources().clip("Sounds/SFX/Clique"), 0.8f);
    src.set_mute(!Efeitos_Ligados());
}

engine::AudioSource& linha_jogador(engine::GameObject& o, float altura) {
    using namespace engine::ui;
    rect_of(o).set_size_delta({1000, altura});
    o.add<engine::UiImage>().color = Color::clear();
    auto& b = o.add<engine::Button>();
    static const float xs[4] = {0, 0.15f, 0.29f, 1};
    static const char* nomes[3] = {"Posicao", "Numero", "Nome"};
    for (int i = 0; i < 3; ++i) {
        auto& parte = image(o, nomes[i], {{xs[i], 0}, {xs[i + 1], 1}, {i ? 3.f : 0.f, 2}, {0, -2}}, Color::white());
        parte.raycast_target = false;
        auto& t = text(parte.object(), "Text", {{0, 0}, {1, 1}, {i == 2 ? 18.f : 0.f, 0}, {0, 0}}, "", 36,
                       Color::rgb8(22, 30, 26), i == 2 ? engine::HAlign::Left : engine::HAlign::Center);
        t.bold = i < 2;
        t.best_fit = true;
        t.raycast_target = false;
    }
    auto& src = o.add<engine::AudioSource>();
    src.clip = engine::resources().clip("Sounds/SFX/Clique");
    b.sound.reset(&src);
    return src;
}

void fundo_tela(engine::GameObject& canv) {
    using namespace engine::ui;
    image(canv, "Fundo", Place::fill(), shell::estilo::verde_noite).raycast_target = false;
    image(canv, "Gramado", Place::fractions(0, 0, 1, 0.5f), Color::rgb8(16, 70, 38, 120)).raycast_target = false;
}

Cabecalho_Clube cabecalho_clube(engine::GameObject& canv, const engine::ui::Place& lugar) {
    using namespace engine::ui;
    namespace estilo = shell::estilo;
    Cabecalho_Clube c;
    auto& cab = node(canv, "Cabecalho", lugar);
    c.imgClube = &image(cab, "imgClube", Place::fractions(0, 0, 0.16f, 1));
    c.imgClube->preserve_aspect = true;
    c.txtNomeClube = &text(cab, "txtNomeClube", Place::fractions(0.18f, 0.48f, 1, 1), "", 54, estilo::branco, engine::HAlign::Left);
    c.txtNomeClube->bold = true;
    c.txtTecnico = &text(cab, "txtTecnico", Place::fractions(0.18f, 0, 1, 0.46f), "", 38, estilo::cinza, engine::HAlign::Left);
    for (auto* t : {c.txtNomeClube, c.txtTecnico}) {
        t->best_fit = true;
        t->raycast_target = false;
    }
    return c;
}

void Barra::set(float v) {
    if (preenchimento) preenchimento->fill_amount = v / 10.f;
    if (preenchimento) {
        preenchimento->color = v >= 7 ? verde_barra : v >= 5 ? amarelo : vermelho;
    }
    if (valor) {
        char buf[16];
        if (v <= 0) buf[0] = 0;
        else std::snprintf(buf, sizeof buf, "%d", int(v + 0.5f));
        valor->text = buf;
    }
}

Barra barra(engine::GameObject& pai, std::string nome, const Place& lugar, std::string chave, float fonte, float corte) {
    Barra b;
    auto& linhaO = node(pai, std::move(nome), lugar);
    auto& rot = shell::rotulo(linhaO, "Nome", Place::fractions(0, 0, corte, 1), std::move(chave), fonte, shell::estilo::cinza,
                               engine::HAlign::Left);
    rot.best_fit = false;
    b.fundo = &image(linhaO, "Fundo", {{corte, 0.28f}, {0.86f, 0.72f}, {0, 0}, {0, 0}}, Color::rgb8(255, 255, 255, 30));
    b.preenchimento = &image(b.fundo->object(), "Fill", Place::fill(), verde_barra);
    b.preenchimento->fill_method = engine::FillMethod::Horizontal;
    b.preenchimento->fill_amount = 0;
    b.fundo->raycast_target = b.preenchimento->raycast_target = false;
    b.valor = &text(linhaO, "Valor", Place::fractions(0.88f, 0, 1, 1), "", fonte + 2, shell::estilo::branco);
    b.valor->raycast_target = false;
    return b;
}

}  // namespace preparation::visual
