// The language and favourite-club scene, both orientation copies from one function.
#include "engine/animation/animator.hpp"
#include "shell/clube_preferido/gm_clube_preferido.hpp"
#include "shell/load_resources.hpp"
#include "shell/tela/kit.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace shell {
using namespace engine::ui;
using engine::Vec2;

namespace {
// A panel that carries its own animator, hidden (alpha 0) until its "In" state plays.
engine::GameObject& animado(engine::GameObject& o) {
    // The group's alpha fades the panel together with its children, so a panel's state animates
    // one value instead of one per widget.
    o.add<engine::CanvasGroup>().alpha = 0;
    o.add<engine::Animator>().controller = controle_paineis();
    return o;
}
engine::GameObject& painel_animado(engine::GameObject& pai, std::string nome, const Place& lugar) {
    return animado(cartao_painel(pai, std::move(nome), lugar).object());
}

// Builds one orientation copy under canv and returns pointers to the widgets that the controller
// later writes to. p selects the narrow, tall layout, otherwise the wide one. Siblings made later
// are drawn over earlier ones, so the order of the blocks here is also the depth order.
GM_Clube_Preferido::Copia montar(engine::GameObject& canv, GM_Clube_Preferido& gm, bool p) {
    GM_Clube_Preferido::Copia c;
    image(canv, "Fundo", Place::fill(), paleta::verde_noite);
    // The sky of the hour and the stadium of the club on show, behind everything; both keep their aspect.
    ceu_do_horario(canv);
    // Until a club shows, a stadium of the game stands behind the language panel.
    auto& est = animado(imagem_cobre(canv, "panelEstadio", p ? Place::fractions(0, 0.22f, 1, 0.72f) : Place::fill(),
                                     LoadResources::BackgroundEstadio(1), {0.5f, 0})
                            .object());
    // Undoes the alpha 0 that animado has just set, so a picture is there before the first club's
    // "EstadioEscolhaIn" plays.
    est.get<engine::CanvasGroup>()->alpha = 1;
    if (p) gramado(canv, "Gramado", Place::fractions(0, 0, 1, 0.31f));  // under the picture's touchline
    c.panelEstadio = &est;
    image(canv, "Sombra", Place::fill(), paleta::veu_estadio(90)).raycast_target = false;
    auto& titulo = rotulo(
        canv, "Titulo", p ? Place::at({0.5f, 1}, {0, -110}, {1000, 120}) : Place::at({0.5f, 1}, {0, -70}, {1400, 100}),
        "Clube.Titulo", 76, paleta::dourado);
    titulo.bold = true;

    // Stadium data: pre-match picture, name, city.
    auto& ficha =
        painel_animado(canv, "panelFicha",
                       p ? Place::at({0.5f, 1}, {0, -430}, {960, 380}) : Place::at({0, 0.5f}, {500, -40}, {860, 800}));
    c.panelFicha = &ficha;
    // In the tall layout the picture is centred at x 190 and 320 wide, so it covers 30 to 350; the
    // three texts start at 380 and keep a gap of 30. In the wide layout it hangs from the top,
    // down to 460 of 800, and the texts stack from the bottom up to 290.
    c.imgEstadioConfronto =
        &image(ficha, "imgEstadioConfronto",
               p ? Place::at({0, 0.5f}, {190, 0}, {320, 320}) : Place::at({0.5f, 1}, {0, -250}, {420, 420}));
    c.imgEstadioConfronto->preserve_aspect = true;
    rotulo(ficha, "Rotulo",
           p ? Place{{0, 1}, {1, 1}, {380, -110}, {-30, -30}} : Place{{0, 0}, {1, 0}, {30, 230}, {-30, 290}},
           "Clube.Estadio", 38, paleta::cinza, p ? engine::HAlign::Left : engine::HAlign::Center);
    c.txtEstadio =
        &text(ficha, "txtEstadio",
              p ? Place{{0, 0.35f}, {1, 0.75f}, {380, 0}, {-30, 0}} : Place{{0, 0}, {1, 0}, {30, 130}, {-30, 230}}, "",
              52, paleta::branco, p ? engine::HAlign::Left : engine::HAlign::Center);
    c.txtEstadio->bold = true;
    c.txtEstadio->best_fit = true;
    c.txtCidade =
        &text(ficha, "txtCidade",
              p ? Place{{0, 0.05f}, {1, 0.35f}, {380, 0}, {-30, 0}} : Place{{0, 0}, {1, 0}, {30, 50}, {-30, 130}}, "",
              40, paleta::cinza, p ? engine::HAlign::Left : engine::HAlign::Center);
    c.txtCidade->best_fit = true;

    // The chooser. Children by place: 0 back, 1 club plate, 2 next, 3 choose, 4 league row.
    auto& mdt =
        painel_animado(canv, "panelMdt",
                       p ? Place::at({0.5f, 0}, {0, 620}, {960, 1040}) : Place::at({1, 0.5f}, {-500, -40}, {880, 800}));
    c.panelMdt = &mdt;
    // Height of the plate's and the arrows' centre above the panel's bottom. Tall: 560 with a
    // plate 500 high covers 310 to 810, between the choose button (ends at 190) and the league row
    // (starts at 870).
    float meio = p ? 560 : 420;
    botao(mdt, "Btn_BackMdt", Place::at({0, 0}, {100, meio}, {140, 220}), "Clube.Anterior", paleta::botao_escuro, 80)
        .add_listener([&gm] { gm.BackMdt(); });
    auto& placa = shell::placa(mdt, "clubeMdt", Place::at({0.5f, 0}, {0, meio}, p ? Vec2{560, 500} : Vec2{470, 390}),
                               paleta::vidro(22), 30);
    placa.object().add<engine::Button>();
    // The name has to be the plate's child 0 and the crest its child 1: SetMdtImgText fetches both
    // by index, not by name.
    auto& nome = text(placa.object(), "Nome", {{0, 0}, {1, 0}, {10, 10}, {-10, 110}}, "", 60, paleta::branco);
    nome.bold = true;
    nome.best_fit = true;
    nome.raycast_target = false;
    auto& crest = image(placa.object(), "Emblema", {{0, 0}, {1, 1}, {60, 120}, {-60, -20}});
    crest.preserve_aspect = true;
    crest.raycast_target = false;
    c.clubeMdt = &placa.object();
    botao(mdt, "Btn_NextMdt", Place::at({1, 0}, {-100, meio}, {140, 220}), "Clube.Proximo", paleta::botao_escuro, 80)
        .add_listener([&gm] { gm.NextMdt(); });
    // WaitInMandt and SetMdtImgText reach this button as child 3 of the panel, so a widget
    // inserted before it would make them look at the wrong child.
    auto& escolher = botao(mdt, "Btn_Selecionar", {{0.1f, 0}, {0.9f, 0}, {0, 40}, {0, 190}}, "Clube.Escolher",
                           paleta::dourado, 56, paleta::verde_noite);
    // Stays off until a language is picked; from then on SetMdtImgText sets it by whether a club
    // is on show.
    escolher.set_interactable(false);
    escolher.add_listener([&gm] { gm.SelectClube(); });
    auto& liga = node(mdt, "Liga", {{0, 1}, {1, 1}, {20, -170}, {-20, -30}});
    botao(liga, "Btn_BackLiga", Place::fractions(0, 0, 0.16f, 1), "Clube.Anterior", paleta::botao, 70)
        .add_listener([&gm] { gm.BackLigaMdt(); });
    c.ligaMdt = &text(liga, "ligaMdt", Place::fractions(0.18f, 0, 0.82f, 1), "", 50, paleta::dourado);
    c.ligaMdt->bold = true;
    c.ligaMdt->best_fit = true;
    botao(liga, "Btn_NextLiga", Place::fractions(0.84f, 0, 1, 1), "Clube.Proximo", paleta::botao, 70)
        .add_listener([&gm] { gm.NextLigaMdt(); });

    // The language panel over everything.
    auto& idioma = animado(image(canv, "panelIdioma", Place::fill(), paleta::sombra).object());
    c.panelIdioma = &idioma;
    auto& card = cartao_painel(idioma, "Card", Place::at({0.5f, 0.5f}, {0, 0}, p ? Vec2{900, 880} : Vec2{1300, 700}));
    auto& tit = text(card.object(), "Titulo", {{0, 1}, {1, 1}, {30, -170}, {-30, -30}}, "Idioma · Idioma · Language",
                     60, paleta::dourado);
    tit.best_fit = true;
    tit.bold = true;
    struct Lingua {
        const char* nome;
        const char* texto;
        // codigo is what Set_Idioma writes to the save; pais just picks the flag picture.
        int codigo, pais;
    } linguas[] = {
        {"Btn_Portugues", "Português", 1, 27}, {"Btn_Espanol", "Español", 2, 60}, {"Btn_English", "English", 3, 201}};
    for (int i = 0; i < 3; ++i) {
        auto& l = linguas[i];
        // Tall: rows 130 high at a step of 220, so the third runs from -640 to -770 in a card of
        // 880. Wide: columns 0.28 broad with gaps of 0.04, the second from 0.36 to 0.64.
        Place lugar = p ? Place{{0.1f, 1}, {0.9f, 1}, {0, -330.f - 220.f * float(i)}, {0, -200.f - 220.f * float(i)}}
                        : Place{{0.04f + 0.32f * float(i), 0}, {0.32f + 0.32f * float(i), 0}, {0, 60}, {0, 470}};
        auto& b = botao_fixo(card.object(), l.nome, lugar, l.texto, paleta::botao, 52);
        // Copied out for the listener to hold by value: l refers to the local array, which is gone
        // once montar returns.
        int codigo = l.codigo;
        b.add_listener([&gm, codigo] { gm.Set_Idioma(codigo); });
        auto* t = b.object().child("Text");
        if (p) {
            // Clears the flag, which covers x 30 to 190 on the button's left.
            rect_of(*t).offset_min = {220, 18};
        } else {
            // Clears the flag above the label, which reaches 235 below the button's top.
            rect_of(*t).offset_max = {-12, -260};
        }
        auto& band = image(b.object(), "Bandeira",
                           p ? Place::at({0, 0.5f}, {110, 5}, {160, 100}) : Place::at({0.5f, 1}, {0, -150}, {260, 170}),
                           engine::Color::white(), LoadResources::Pais(l.pais));
        band.preserve_aspect = true;
        band.raycast_target = false;
    }
    return c;
}
}  // namespace

void build_clube_preferido(engine::Scene& cena) {
    auto q = quadro_cena<GM_Canvas_ClubePreferido>(cena, {.seguir_rotacao = false});
    // One controller serves both copies; it is added before they are built because their listeners
    // capture it.
    auto& gm = q.objeto->add<GM_Clube_Preferido>();
    // Both entries of copias must be filled before the controller's start, which takes a pointer
    // to the one on show.
    q.em_cada([&gm](engine::GameObject& canv, bool p) { gm.copias.of(p) = montar(canv, gm, p); });
}

}  // namespace shell
