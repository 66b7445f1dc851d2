// The controls practice scene: the goal, the markers, the practice menu, both copies.
#include "engine/animation/animator.hpp"
#include "shell/art/pintura.hpp"
#include "shell/controles/manager_testes_controles.hpp"
#include "shell/load_resources.hpp"
#include "shell/tela/kit.hpp"
#include "shell/ui/botao_voltar.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace shell {
using namespace engine::ui;
using engine::Vec2;

namespace {
// The drawn goal's net, the one paint of this screen's own.
constexpr engine::Color rede = engine::Color::rgb8(235, 240, 235, 60);

// Builds the narrator's controller on the first call and registers it by name; later calls, such
// as the other orientation copy's, get the registered one.
engine::ControllerPtr controle_narrador() {
    if (auto c = engine::find_controller("Narrador_Controles")) return c;
    engine::AnimatorController c;
    c.add_state("Idle", 0.1f);
    auto& f = c.add_state("Falando", 0.4f);
    // Lasts as long as its track, 0.4 s, then falls back to Idle by itself. The scale peaks at
    // 1.04 halfway and ends at 1, so the return shows no jump.
    f.next = "Idle";
    f.track("", engine::TrackProperty::Scale,
            {{0, engine::Vec3{1, 1, 1}}, {0.2f, engine::Vec3{1.04f, 1.04f, 1}}, {0.4f, engine::Vec3{1, 1, 1}}});
    c.add_transition("", "Falando", "Falando");
    engine::register_controller("Narrador_Controles", std::move(c));
    // Looked up again because c was moved into the registry and no longer holds the controller.
    return engine::find_controller("Narrador_Controles");
}

void registra_marcador(engine::Engine& e, const std::string& nome, engine::Color cor, const char* rotulo_txt) {
    // Templates belong to the engine, not to the scene, so building the scene again finds them
    // already registered.
    if (e.has_template(nome)) return;
    // The function runs later, when a marker is made: the colour and the pointer are captured by
    // value, and the text behind rotulo_txt must live that long. String literals, as passed by
    // build_controles, do.
    e.register_template(nome, [cor, rotulo_txt](engine::GameObject& o) {
        Place::at({0.5f, 0.5f}, {0, 0}, {120, 120}).apply(engine::rect_of(o));
        auto& m = o.add<MarcadorGol>();
        // As in the match, a faint ring shows the marker from the start; "Show target" lights up its picture.
        auto& contorno = image(o, "Contorno", Place::fill(), engine::Color::white());
        contorno.sprite = penalti::art::contorno_mira();
        contorno.raycast_target = false;
        auto& anel = image(o, "Sprite", Place::fill(), cor);
        anel.raycast_target = false;
        // An inset of 22 on a marker of 120 leaves a centre of 76, with the coloured picture
        // showing as a border around it.
        auto& miolo = image(anel.object(), "Miolo", Place::fill(22), paleta::vidro(220));
        miolo.raycast_target = false;
        auto& t = text(anel.object(), "Marca", Place::fill(), rotulo_txt, 56, paleta::tinta);
        t.raycast_target = false;
        t.bold = true;
        // The centre and the mark are children of this object, so switching it on or off takes
        // them along, while the faint ring is a sibling and stays.
        m.sprite = &anel.object();
    });
}

// Carries one copy's widgets from montar to build_controles, which spreads them over the manager's
// pairs. A new widget needs a field here, an assignment in montar and a line there.
struct Copia {
    engine::GameObject *canv, *gol, *uiAtaque, *uiDefesa, *btnPause, *panelPause, *uiNarrador, *animNarrador, *joy;
    engine::Joystick* joystick;
    engine::Text* narracao;
    engine::Slider* slider;
    ManualDropdown* drop;
    engine::UiImage* iconAutoGK;
    Fade_Canvas* fade;
};

Copia montar(engine::GameObject& canv, Manager_Testes_Controles& m, bool p) {
    // The braces set the pointers to null; the struct has no defaults of its own.
    Copia c{};
    c.canv = &canv;
    // The sky, then the stadium standing on the pitch; both keep their aspect.
    ceu_do_horario(canv);
    imagem_cobre(canv, "Fundo", Place::fractions(0, p ? 0.38f : 0.24f, 1, p ? 0.78f : 1.13f),
                 LoadResources::BackgroundEstadio(3), {0.5f, 0});
    // Overlaps the picture's lower edge, 0.45 against 0.38 in the tall layout and 0.4 against 0.24
    // in the wide one, so no gap opens between them.
    gramado(canv, "Gramado", Place::fractions(0, 0, 1, p ? 0.45f : 0.4f), p ? 7 : 5);  // under the touchline

    // The goal ("Gol_Destino"): 18 x 6.5 units of the goal plane; posts at z = +-8, bar at y = 5.6.
    Vec2 tam = p ? Vec2{1000, 361} : Vec2{1300, 469};
    // Both sizes keep the 18 : 6.5 ratio (1000 / 361 and 1300 / 469 are about 2.77), so a unit is
    // as long across as it is up. The parts drawn inside ignore raycasts and leave presses to this
    // rectangle.
    auto& gol = image(canv, "Gol_Destino", Place::at({0.5f, p ? 0.52f : 0.55f}, {0, 0}, tam), paleta::vidro(0));
    gol.object().set_tag("Gol_Destino");
    c.gol = &gol.object();
    // The plane runs from z = -9 to 9, so a point lies (z + 9) units from the left edge: the posts
    // at -8 and 8 fall on 1 and 17, the limits used for the net.
    float poste = 1.f / 18.f;  // fraction of the picture per unit
    image(gol.object(), "Rede", Place::fractions(poste * 1, 0, poste * 17, 5.6f / 6.5f), rede).raycast_target = false;
    // Fifteen upright threads one unit apart, at 2 to 16 units, leaving 1 and 17 to the posts.
    // Each is 0.002 of the width, 2 pixels of 1000.
    for (int i = 1; i < 16; ++i)
        image(gol.object(), "Fio_" + std::to_string(i),
              Place::fractions(poste * (1 + float(i)) - 0.001f, 0, poste * (1 + float(i)) + 0.001f, 5.6f / 6.5f),
              paleta::vidro(70))
            .raycast_target = false;
    // Five level threads at heights 1 to 5, below the bar at 5.6.
    for (int i = 1; i < 6; ++i)
        image(gol.object(), "Linha_" + std::to_string(i),
              Place::fractions(poste, float(i) / 6.5f - 0.002f, poste * 17, float(i) / 6.5f + 0.002f),
              paleta::vidro(70))
            .raycast_target = false;
    // 0.4 units wide, about 22 pixels of 1000; the right post mirrors it (18 - 1.1 = 16.9, 18 -
    // 0.7 = 17.3). Both rise to 5.75, the top of the bar, so the corners close.
    image(gol.object(), "Trave_E", Place::fractions(poste * 0.7f, 0, poste * 1.1f, 5.75f / 6.5f), paleta::branco)
        .raycast_target = false;
    image(gol.object(), "Trave_D", Place::fractions(poste * 16.9f, 0, poste * 17.3f, 5.75f / 6.5f), paleta::branco)
        .raycast_target = false;
    image(gol.object(), "Travessao", Place::fractions(poste * 0.7f, 5.6f / 6.5f, poste * 17.3f, 5.75f / 6.5f),
          paleta::branco)
        .raycast_target = false;

    // Narrator.
    auto& narr =
        cartao_painel(canv, "uiNarrador",
                      p ? Place::at({0.5f, 1}, {0, -170}, {1000, 220}) : Place::at({0.5f, 1}, {0, -120}, {1500, 180}));
    c.uiNarrador = &narr.object();
    auto& anim = narr.object().add<engine::Animator>();
    anim.controller = controle_narrador();
    // The animator sits on the card itself, so uiNarrador and animNarrador are the same object.
    c.animNarrador = &narr.object();
    c.narracao = &text(narr.object(), "narracaoTxt", Place::fill(34), "", 44, paleta::branco, engine::HAlign::Left);
    c.narracao->wrap = true;

    // Practice interfaces.
    auto& ataque = node(canv, "uiAtaque", Place::fill());
    auto& defesa = node(canv, "uiDefesa", Place::fill());
    c.uiAtaque = &ataque;
    c.uiDefesa = &defesa;
    botao(ataque, "Btn_AtivaAlvo", Place::at({0, 0}, {p ? 200.f : 230.f, p ? 260.f : 160.f}, {320, 120}),
          "Ctrl.MostrarAlvo", paleta::botao_escuro, 40)
        .add_listener([&m] { m.AtivaAlvo(); });
    // Fills the same rectangle as Btn_AtivaAlvo, so the two interfaces are not meant to be shown
    // together.
    botao(defesa, "Btn_AtivaLuva", Place::at({0, 0}, {p ? 200.f : 230.f, p ? 260.f : 160.f}, {320, 120}),
          "Ctrl.MostrarLuva", paleta::botao_escuro, 40)
        .add_listener([&m] { m.AtivaLuva(); });
    auto& auto_gk =
        botao_icone(defesa, "Btn_AutoGK", Place::at({0, 0}, {p ? 200.f : 230.f, p ? 420.f : 300.f}, {130, 130}),
                    LoadResources::GetBody(0));
    auto_gk.add_listener([&m] { m.AutomaticGK(); });
    c.iconAutoGK = auto_gk.object().get<engine::UiImage>();
    // A child of the canvas, not of either interface, so hiding one of them does not take the
    // joystick away.
    auto& j =
        joystick(canv, "Joystick", p ? Place::fractions(0.45f, 0, 1, 0.3f) : Place::fractions(0.6f, 0, 1, 0.42f), 300);
    c.joy = &j.object();
    c.joystick = &j;
    auto& pausa = botao(canv, "Btn_Pause", Place::at({0, 1}, {110, p ? -370.f : -290.f}, {160, 110}), "Ctrl.Menu",
                        paleta::botao_escuro, 38);
    pausa.add_listener([&m] { m.Pause(); });
    marcar_voltar(pausa);
    c.btnPause = &pausa.object();

    // The practice menu.
    auto pn = painel(canv, "panelPause", "Ctrl.Titulo", p ? Vec2{960, 1160} : Vec2{1400, 960});
    auto& ct = *pn.conteudo;
    rotulo(ct, "Rotulo_Tipo", {{0, 1}, {1, 1}, {0, -70}, {0, 0}}, "Ctrl.Tipo", 42, paleta::cinza, engine::HAlign::Left);
    // The order of the options matters: ModeChanged receives the chosen index, not the text.
    c.drop = &dropdown<ManualDropdown>(ct, "dropType", {{0, 1}, {1, 1}, {0, -190}, {0, -80}},
                                       {"Fixo", "Flutuante", "Dinamico", "Toque"}, 44);
    c.drop->on_value_changed.add([&m](int i) { m.ModeChanged(i); });
    rotulo(ct, "Rotulo_Velocidade", {{0, 1}, {1, 1}, {0, -290}, {0, -220}}, "Ctrl.Velocidade", 42, paleta::cinza,
           engine::HAlign::Left);
    c.slider = &slider(ct, "sldSpeedJoy", {{0, 1}, {1, 1}, {20, -380}, {-20, -310}}, 5, 40, 20);
    // The "20" repeats the slider's starting value by hand, because the listener below rewrites it
    // on a change. It shares the label's row, aligned to the other side.
    auto& valor = text(ct, "Valor_Velocidade", {{0, 1}, {1, 1}, {0, -290}, {0, -220}}, "20", 42, paleta::dourado,
                       engine::HAlign::Right);
    // Adding 0.5 before the cut rounds to the nearest whole number, 19.6 to 20; this holds because
    // the range, 5 to 40, is positive.
    c.slider->on_value_changed.add([&valor](float v) { valor.text = std::to_string(int(v + 0.5f)); });
    // Top and height of the practice buttons. Tall, they stack with a gap of 24: -470 to -600,
    // then -624 to -754. Wide, they share one row from -440 to -550, with 4% of the width between
    // them.
    float y0 = p ? -470.f : -440.f, alto = p ? 130.f : 110.f;
    if (p) {
        botao(ct, "Btn_TestaAtaque", {{0, 1}, {1, 1}, {0, y0 - alto}, {0, y0}}, "Ctrl.Chutar").add_listener([&m] {
            m.TestaAtaque();
        });
        botao(ct, "Btn_TestaDefesa", {{0, 1}, {1, 1}, {0, y0 - 2 * alto - 24}, {0, y0 - alto - 24}}, "Ctrl.Defender")
            .add_listener([&m] { m.TestaDefesa(); });
    } else {
        botao(ct, "Btn_TestaAtaque", {{0, 1}, {0.48f, 1}, {0, y0 - alto}, {0, y0}}, "Ctrl.Chutar").add_listener([&m] {
            m.TestaAtaque();
        });
        botao(ct, "Btn_TestaDefesa", {{0.52f, 1}, {1, 1}, {0, y0 - alto}, {0, y0}}, "Ctrl.Defender").add_listener([&m] {
            m.TestaDefesa();
        });
    }
    auto& salvar = botao(ct, "Btn_SalvarSair", {{0.1f, 0}, {0.9f, 0}, {0, 0}, {0, 130}}, "Ctrl.SalvarSair",
                         paleta::dourado, 48, paleta::verde_noite);
    salvar.add_listener([&m] { m.SalvarSair(); });
    marcar_voltar(salvar);
    // The copy is built with its menu open, so practice starts from the choice of attack or
    // defence.
    pn.raiz->set_active(true);
    c.panelPause = pn.raiz;

    // This orientation's own fade.
    auto& fade_no = node(canv, "Fade", Place::fill());
    c.fade = &criar_fade(fade_no, fade_no, false);
    return c;
}
}  // namespace

void build_controles(engine::Scene& cena) {
    // Registered ahead of the copies, so both names exist before the manager can ask for a marker.
    registra_marcador(cena.engine(), "Controles_Alvo", paleta::vermelho, "+");
    registra_marcador(cena.engine(), "Controles_Luva", paleta::dourado, "");
    // Each copy fades on its own canvas: the practice has no scene fade.
    auto q = quadro_cena<Manager_Testes_Controles>(cena, {.seguir_rotacao = false, .fade = false});
    auto& m = *q.controle;
    // The listeners made by montar hold the manager by reference and call it on a press, so its
    // pairs may still be empty while montar runs; they are filled right after, under the same p.
    q.em_cada([&m](engine::GameObject& canv, bool p) {
        Copia c = montar(canv, m, p);
        m.gol.of(p) = c.gol;
        m.uiAtaque.of(p) = c.uiAtaque, m.uiDefesa.of(p) = c.uiDefesa;
        m.btnPause.of(p) = c.btnPause, m.panelPause.of(p) = c.panelPause;
        m.uiNarrador.of(p) = c.uiNarrador, m.animNarrador.of(p) = c.animNarrador;
        m.narracaoTxt.of(p) = c.narracao;
        m.joy.of(p) = c.joy, m.joystick.of(p) = c.joystick;
        m.sldSpeedJoy.of(p) = c.slider, m.dropType.of(p) = c.drop;
        m.iconAutoGK.of(p) = c.iconAutoGK;
        m.fadeCanv.of(p) = c.fade;
    });
}

}  // namespace shell
