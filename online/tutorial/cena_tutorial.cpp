// The scene "Tutorial": the practice ground of the match pieces, the tutorial's match and
// script on one object, and each orientation's controls, narrator, next button, pause
// menus and end panel. Portrait and landscape are built by one function; only places differ.
#include "online/tutorial/cena_tutorial.hpp"

#include "engine/localization.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/view3d/camera.hpp"
#include "match/cena_gameplay_partes.hpp"
#include "match/cena_gameplay_sprites.hpp"
#include "match/controles_turno.hpp"
#include "match/kit_partida.hpp"
#include "match/menus_pausa.hpp"
#include "match/quadro_partida.hpp"
#include "match/registro_partida.hpp"
#include "online/tutorial/gm_gameplay_tutorial.hpp"
#include "online/tutorial/ui_manager_tutorial.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/sound/sound_paths.hpp"
#include "shell/tela/quadro_cena.hpp"
#include "shell/ui/botao_voltar.hpp"

namespace online::tutorial {

using namespace engine;
using ui::Place;
using namespace match::kit;
using C = Controle_Tutorial;

namespace {

// A control's place in each orientation.
struct Lugar {
    Place retrato, paisagem;
    // Here true means landscape, the reverse of Pair::of, where true means portrait. Passing the
    // wrong flag compiles and puts the control in the other layout's place.
    const Place& de(bool p) const { return p ? paisagem : retrato; }
};

// Builds one lesson button and files its object in the orientation's table under its
// Controle_Tutorial value, through which it is later found. A value used twice in one orientation
// would overwrite the first entry, so each button needs its own.
Button& botao_licao(GameObject& grupo, Tela_Tutorial& t, C c, const char* nome, const Lugar& l, bool paisagem,
                    const char* chave, std::function<void()> f, Color cor, float fonte = 36) {
    auto& b = botao(grupo, nome, l.de(paisagem), tr(chave), std::move(f), cor, fonte);
    t.controles[size_t(c)] = &b.object();
    return b;
}

// Runs once per canvas and fills only that orientation's half of every pair in ui, gm and menus.
// The button handlers hold references to gm, ui and menus, so those three must live as long as the
// canvas.
void construir_interface(GameObject& canv, GM_Gameplay_Tutorial& gm, UI_Manager_Tutorial& ui, match::Menus_Pausa& menus,
                         bool paisagem) {
    // The pair is indexed by portrait, hence the negation; retrato below serves the same purpose
    // for the pairs in gm.
    Tela_Tutorial& t = ui.tela.of(!paisagem);
    const bool retrato = !paisagem;
    t.canv = &canv;

    // --- Upper display: the coach and his line ------------------------------------------
    auto& sup = ui::node(
        canv, "HUD_Superior",
        paisagem ? Place::fractions(0.16f, 0.78f, 0.78f, 0.98f) : Place::fractions(0.03f, 0.84f, 0.97f, 0.98f));
    t.hudSuperior = &sup;
    placa_lisa(sup, "Fundo", Place::fill(), shell::paleta::fundo_dica);
    auto& boneco = ui::node(sup, "Narrador", Place::fractions(0.01f, 0.08f, 0.13f, 0.92f));
    ui::image(boneco, "Cabeca", Place::fill(), kAmarelo, match::cena::sprite_disco(kAmarelo)).preserve_aspect = true;
    // The caption in white on a dark band across the coach's chin, readable on the gold disc.
    placa_lisa(boneco, "Nome_Fundo", Place::fractions(-0.05f, 0, 1.05f, 0.32f), Color(0.03f, 0.05f, 0.15f, 0.9f));
    ui::text(boneco, "Nome", Place::fractions(-0.05f, 0, 1.05f, 0.32f), tr("Tutorial.Narrador"), 26, Color::white())
        .bold = true;
    t.animNarrador = &animador(boneco, "Amistoso/Narrador");
    t.narracaoTxt =
        &ui::text(sup, "Narracao", Place::fractions(0.15f, 0.05f, 0.98f, 0.95f), "", 40, Color::white(), HAlign::Left);
    // The box is fixed while the lines differ in length by lesson and language, so the text wraps
    // and its size adapts.
    t.narracaoTxt->wrap = true;
    t.narracaoTxt->best_fit = true;

    // --- Lower display: a band under the controls ----------------------------------------
    auto& inf =
        ui::node(canv, "HUD_Inferior", paisagem ? Place::fractions(0, 0, 1, 0.04f) : Place::fractions(0, 0, 1, 0.025f));
    t.hudInferior = &inf;
    // Neither the band nor its title takes touches: the joystick's box also starts at height 0 and
    // overlaps them.
    ui::image(inf, "Faixa", Place::fill(), Color(0.05f, 0.08f, 0.2f, 0.85f)).raycast_target = false;
    ui::text(inf, "Titulo", Place::fill(), tr("Menu.Tutorial"), 24, kAmarelo).raycast_target = false;

    // --- Match buttons (pause) -----------------------------------------------------------
    t.pButtons =
        &botoes_pausa(canv, Place::fractions(0.88f, 0.78f, 0.98f, 0.83f), paisagem, [&menus] { menus.Pause(); });

    // --- Attack controls -------------------------------------------------------------------
    auto& atq = ui::node(canv, "Ataque", Place::fill());
    // The same node goes into the script's table and the match's pair, so either side shows or
    // hides the whole group, with every button built under it.
    t.controles[size_t(C::uiAtaque)] = gm.uiAtaque.of(retrato) = &atq;
    // In portrait the power bar stands at the right edge as in the friendly, the lesson
    // buttons beside it; in landscape every button stacks at the right.
    const Lugar principal{Place::fractions(0.62f, 0.04f, 0.96f, 0.14f), Place::fractions(0.8f, 0.06f, 0.98f, 0.28f)};
    // The slots climb from the bottom right and serve both the attack and the defence group. The
    // two groups therefore cover each other and must not be shown together.
    const Lugar segundo{Place::fractions(0.62f, 0.15f, 0.96f, 0.22f), Place::fractions(0.8f, 0.31f, 0.98f, 0.43f)};
    const Lugar terceiro{Place::fractions(0.62f, 0.23f, 0.96f, 0.3f), Place::fractions(0.8f, 0.46f, 0.98f, 0.58f)};
    const Lugar quarto{Place::fractions(0.62f, 0.31f, 0.96f, 0.38f), Place::fractions(0.8f, 0.61f, 0.98f, 0.73f)};
    // In portrait the power bar fills x 0.86 to 0.94 from height 0.23 to 0.43, across the third
    // and fourth slots, so the attack buttons there end at 0.84. Landscape keeps the full places,
    // because its bar ends at 0.77, left of the column that begins at 0.8.
    const Lugar terceiro_estreito{Place::fractions(0.55f, 0.23f, 0.84f, 0.3f), terceiro.paisagem};
    const Lugar quarto_estreito{Place::fractions(0.55f, 0.31f, 0.84f, 0.38f), quarto.paisagem};
    gm.btnChute.of(retrato) = &botao_licao(
        atq, t, C::btnBatida, "Btn_Chute", principal, paisagem, "Gameplay.Chutar", [&gm] { gm.AnimaChute(); }, kVerde,
        54);
    auto& ef = botao_licao(
        atq, t, C::btn_Efeito, "Btn_Efeito", segundo, paisagem, "Gameplay.Efeito", [&gm] { gm.TrocaEfeito(); },
        kBotaoSecundario);
    auto& icone = ui::image(ef.object(), "Icone", Place::fractions(0.02f, 0.08f, 0.26f, 0.92f), Color::white(),
                            match::cena::sprite_efeito(0));
    icone.preserve_aspect = true;
    gm.iconEfeito.of(retrato) = &icone;
    // The icon covers the button's width up to 0.26, so the label is moved to begin at 0.28. The
    // keeper switch below does the same with 0.2 and 0.22. Changing an icon's width means changing
    // its label's start too.
    if (auto* rotulo = ef.object().child("Text")) Place{{0.28f, 0}, {1, 1}, {0, 16}, {-10, -6}}.apply(rect_of(*rotulo));
    botao_licao(
        atq, t, C::btn_DNA, "Btn_DNA", terceiro_estreito, paisagem, "Gameplay.DNA", [&gm] { gm.DNA(); }, kBotaoOlheiro);
    botao_licao(
        atq, t, C::btn_Alvo, "Btn_Alvo", quarto_estreito, paisagem, "Gameplay.MostrarAlvo", [&gm] { gm.AtivaAlvo(); },
        shell::paleta::alvo_partida);
    auto& forca = ui::slider(
        atq, "Forca",
        paisagem ? Place::fractions(0.72f, 0.06f, 0.77f, 0.5f) : Place::fractions(0.86f, 0.23f, 0.94f, 0.43f), 10, 25,
        15);
    // The value grows upward. Of the range given above, only the minimum of 10 lasts: NextTurn
    // sets the maximum to maxPower - 1 and the value to the starting power each turn.
    forca.direction = SliderDirection::BottomToTop;
    em_pe(forca);
    gm.sldForca.of(retrato) = &forca;
    t.controles[size_t(C::sld_Forca)] = &forca.object();
    // Anchors beyond 0 to 1 put the word above the bar and make it 2.2 times as wide, since the
    // bar itself is too narrow. As a child of the bar, it appears and vanishes with it.
    ui::text(forca.object(), "Forca_Rotulo", Place::fractions(-0.6f, 1.0f, 1.6f, 1.12f), tr("Gameplay.Forca"), 32);

    // --- Defence controls --------------------------------------------------------------------
    auto& def = ui::node(canv, "Defesa", Place::fill());
    t.controles[size_t(C::uiDefesa)] = gm.uiDefesa.of(retrato) = &def;
    gm.btnDefesa.of(retrato) = &botao_licao(
        def, t, C::btnDefesa, "Btn_Defesa", principal, paisagem, "Gameplay.Defender", [&gm] { gm.Defender(); }, kAzul,
        54);
    auto& autoBtn = botao_licao(
        def, t, C::btn_AutoGK, "Btn_AutoGK", segundo, paisagem, "Gameplay.Automatico", [&gm] { gm.AutomaticGK(); },
        kBotaoSecundario);
    // Colour 1 is the one IconesAutoGK uses while the keeper is automatic. The disc is white so
    // that the tint shows unaltered.
    auto& luz = ui::image(autoBtn.object(), "Icone", Place::fractions(0.02f, 0.15f, 0.2f, 0.85f), gm.colorAutoGK[1],
                          match::cena::sprite_disco(Color::white()));
    luz.preserve_aspect = true;
    gm.iconAutoGK.of(retrato) = &luz;
    if (auto* rotulo = autoBtn.object().child("Text"))
        Place{{0.22f, 0}, {1, 1}, {0, 16}, {-10, -6}}.apply(rect_of(*rotulo));
    botao_licao(
        def, t, C::btn_Spy, "Btn_Olheiro", terceiro, paisagem, "Gameplay.Olheiro", [&gm] { gm.OlheiroGK(); },
        kBotaoOlheiro);
    botao_licao(
        def, t, C::btn_Provoca, "Btn_Provoca", quarto, paisagem, "Gameplay.Provocar", [&gm] { gm.ProvocaGK(); },
        shell::paleta::provocar_partida);
    // Only the defence group needs a fifth slot; the attack group has four buttons.
    const Lugar quinto{Place::fractions(0.62f, 0.39f, 0.96f, 0.46f), Place::fractions(0.8f, 0.76f, 0.98f, 0.86f)};
    botao_licao(
        def, t, C::btn_Luva, "Btn_Luva", quinto, paisagem, "Gameplay.MostrarLuva", [&gm] { gm.AtivaLuva(); },
        shell::paleta::alvo_partida);

    // --- The run-up's bar and the glove hint: the match's shared ones -----------------------
    match::construir_sinal_corrida(canv, gm, paisagem);

    // --- Joystick: clear of the kicker, below the ball in portrait, at the left in landscape ----
    auto& joy = ui::joystick(
        canv, "Joystick",
        paisagem ? Place::fractions(0.0f, 0.0f, 0.25f, 0.5f) : Place::fractions(0.3f, 0.0f, 0.62f, 0.17f), 300);
    gm.joy.of(retrato) = &joy.object();

    // --- Next stage ---------------------------------------------------------------------------
    auto& next = botao(
        canv, "Btn_Next",
        paisagem ? Place::fractions(0.38f, 0.05f, 0.62f, 0.18f) : Place::fractions(0.25f, 0.17f, 0.61f, 0.24f),
        tr("Tutorial.Proximo"), [&ui] { ui.TutoDefesa(); }, kVerde, 48);
    gm.btnNext.of(retrato) = &next.object();
    // Hidden until a result calls for MostraNext(true). Shown earlier, it would let the user leave
    // the kicking lessons through TutoDefesa before trying them.
    next.object().set_active(false);

    // --- Pause and its menus ------------------------------------------------------------------
    const Place pq = paisagem ? Place::fractions(0.3f, 0.04f, 0.7f, 0.76f) : Place::fractions(0.1f, 0.28f, 0.9f, 0.72f);
    menus.paineis.of(retrato) = match::construir_menus_pausa(canv, pq, menus.acoes(),
                                                             {.audio = true, .pergunta_sair = "Tutorial.SairPergunta"});

    // --- End panel ------------------------------------------------------------------------------
    auto pf =
        painel(canv, "Fim",
               paisagem ? Place::fractions(0.25f, 0.08f, 0.75f, 0.72f) : Place::fractions(0.08f, 0.3f, 0.92f, 0.68f),
               "Tutorial.FimTitulo");
    t.pFim = pf.raiz;
    // Contents go on the card, while the root is what gets shown or hidden, so t.pFim keeps the
    // root.
    auto& fq = *pf.card;
    ui::text(fq, "Texto", Place::fractions(0.06f, 0.38f, 0.94f, 0.8f), tr("Tutorial.FimTexto"), 44).wrap = true;
    shell::marcar_voltar(botao(
        fq, "Btn_Menu", Place::fractions(0.2f, 0.06f, 0.8f, 0.28f), tr("Tutorial.FimBotao"),
        [&ui] { ui.FechaPartidaFim(); }, kVerde, 44));
    pf.raiz->set_active(false);

    // Nothing of the match shows before the script's first steps.
    for (auto* o : {t.hudSuperior, t.hudInferior, t.pButtons, t.controle(C::uiAtaque), t.controle(C::uiDefesa)})
        o->set_active(false);
}

}  // namespace

// Builds in order of need: first the match and its interface, then the pause menus with their
// hooks, then the markers, and last the two canvases, whose buttons and panels refer to all of
// these.
void build_tutorial(Scene& s) {
    auto& e = s.engine();
    // The practice ground: the tutorial's own record, never another mode's.
    auto q =
        match::quadro_partida<GM_Gameplay_Tutorial, UI_Manager_Tutorial>(s, {.fonte = match::Fonte_Registro::Tutorial});
    auto& gm = *q.controle;
    auto& ui = *q.ui;
    // The menus sit on the match's own object, and ui receives the pointer directly instead of
    // searching for it.
    auto& menus = q.objeto->add<match::Menus_Pausa>();
    ui.menus = &menus;

    menus.sFXSom = resources().frame("Sprites/UI/Icones", "Efeitos_On");
    menus.sFXMudo = resources().frame("Sprites/UI/Icones", "Efeitos_Off");
    menus.sBackSom = resources().frame("Sprites/UI/Icones", "Musica_On");
    menus.sBackMudo = resources().frame("Sprites/UI/Icones", "Musica_Off");
    // The settings dialog works on the match's own fields through these addresses. Unlike in the
    // training scene, no resume hook is set here, so closing the menu starts no new turn from this
    // code.
    menus.typeJoy = &gm.typeJoy;
    menus.speedJoy = &gm.speedJoy;
    menus.ModeChanged = [&gm](int i) { gm.ModeChanged(i); };
    menus.FadeIn = [&ui] { ui.FadeIn(); };
    menus.FadeOut = [&ui] { ui.FadeOut(); };

    // The target and the glove stand in the scene for the whole tutorial.
    gm.alvo.reset(e.instantiate(gm.prefAlvo));
    // gm owns both markers. NextTurn moves and toggles them but, unlike the ball, keeper and
    // kicker, does not rebuild them, so they are created once here.
    gm.luva.reset(e.instantiate(gm.prefLuva));
    // The callback reports portrait, while construir_interface expects landscape, so the flag is
    // inverted.
    q.em_cada_copia([&](GameObject& canv, bool retrato) { construir_interface(canv, gm, ui, menus, !retrato); });
}

}  // namespace online::tutorial
