// The training scene: the match world (built for the training manager through the match
// interface) and one canvas per orientation with the kicking and keeping controls, the
// joystick, the Next button, the training-type list and the pause menus.
#include "online/treino/cena_treino.hpp"

#include "engine/engine.hpp"
#include "engine/localization.hpp"
#include "engine/ui/build.hpp"
#include "engine/view3d/camera.hpp"
#include "match/cena_gameplay_partes.hpp"
#include "match/cena_gameplay_sprites.hpp"
#include "match/kit_partida.hpp"
#include "match/menus_pausa.hpp"
#include "match/constantes_partida.hpp"
#include "online/treino/gm_gameplay_treino.hpp"
#include "online/treino/ui_manager_treino.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/sound/sound_paths.hpp"
#include "shell/tela/quadro_cena.hpp"
#include "shell/ui/botao_voltar.hpp"

namespace online {

using namespace engine;
using ui::Place;

namespace {

using namespace match::kit;

Button& botao(GameObject& pai, const std::string& nome, Place pl, const char* chave, std::function<void()> f,
              Color cor = kAzul, float fonte = 44) {
    return match::kit::botao(pai, nome, pl, chave[0] ? engine::tr(chave) : std::string(), std::move(f), cor, fonte);
}

void controles(GameObject& canv, GM_Gameplay_Treino& gm, UI_Manager_Treino& ui, bool paisagem) {
    Tela_Treino& t = ui.tela.of(!paisagem);
    const bool P = !paisagem;
    auto lugar = [P](Place retrato, Place deitado) { return P ? retrato : deitado; };

    // --- Always shown: pause and the training type ---------------------------------
    auto& pb = ui::node(canv, "Botoes", Place::fill());
    t.pButtons = &pb;
    shell::marcar_voltar(botao(pb, "Btn_Pause", lugar(Place::fractions(0.84f, 0.93f, 0.98f, 0.99f), Place::fractions(0.92f, 0.87f, 0.99f, 0.99f)),
                               "Gameplay.Pausa", [&ui] { ui.Pause(); }, Color::rgb8(40, 40, 60, 220), 36));
    auto& caixa = cartao(pb, "Tipo", lugar(Place::fractions(0.02f, 0.92f, 0.66f, 0.995f), Place::fractions(0.01f, 0.86f, 0.36f, 0.99f)));
    ui::text(caixa.object(), "Rotulo", Place::fractions(0.03f, 0, 0.38f, 1), engine::tr("Treino.Tipo"), 34, kAmarelo);
    auto& dd = ui::dropdown(caixa.object(), "Lista", Place::fractions(0.4f, 0.1f, 0.98f, 0.9f),
                            {"TreinoAlternado", "TreinoAtaque", "TreinoDefesa"}, 34);
    dd.on_value_changed.add([&ui](int) { ui.TrocaTipoTreino(); });
    t.dropTreino = &dd;

    // --- Kicking ---------------------------------------------------------------------
    auto& atq = ui::node(canv, "Ataque", Place::fill());
    t.uiAtaque = &atq;
    gm.btnChute.of(P) = &botao(atq, "Btn_Chute", lugar(Place::fractions(0.62f, 0.04f, 0.96f, 0.14f), Place::fractions(0.8f, 0.06f, 0.98f, 0.28f)),
                               "Gameplay.Chutar", [&gm] { gm.AnimaChute(); }, kVerde, 54);
    auto& ef = botao(atq, "Btn_Efeito", lugar(Place::fractions(0.62f, 0.15f, 0.78f, 0.24f), Place::fractions(0.8f, 0.31f, 0.89f, 0.47f)), "",
                     [&gm] { gm.TrocaEfeito(); }, Color::rgb8(50, 50, 80), 30);
    gm.iconEfeito.of(P) = &ui::image(ef.object(), "Icone", Place::fill(10), Color::white(), match::cena::sprite_efeito(0));
    gm.iconEfeito.of(P)->preserve_aspect = true;
    botao(atq, "Btn_AtivaAlvo", lugar(Place::fractions(0.62f, 0.25f, 0.84f, 0.31f), Place::fractions(0.8f, 0.5f, 0.98f, 0.6f)), "Treino.Alvo",
          [&gm] { gm.AtivaAlvo(); }, Color::rgb8(50, 50, 80), 32);
    auto& forca = ui::slider(atq, "Forca", lugar(Place::fractions(0.86f, 0.27f, 0.94f, 0.47f), Place::fractions(0.72f, 0.06f, 0.77f, 0.5f)),
                             match::fisica::forca_minima, 23, 15);
    forca.direction = SliderDirection::BottomToTop;
    em_pe(forca);
    gm.sldForca.of(P) = &forca;
    ui::text(atq, "Forca_Rotulo", lugar(Place::fractions(0.8f, 0.475f, 1.0f, 0.5f), Place::fractions(0.68f, 0.51f, 0.81f, 0.56f)),
             engine::tr("Gameplay.Forca"), 32);

    // --- Keeping ---------------------------------------------------------------------
    auto& def = ui::node(canv, "Defesa", Place::fill());
    t.uiDefesa = &def;
    gm.btnDefesa.of(P) = &botao(def, "Btn_Defesa", lugar(Place::fractions(0.62f, 0.04f, 0.96f, 0.14f), Place::fractions(0.8f, 0.06f, 0.98f, 0.28f)),
                                "Gameplay.Defender", [&gm] { gm.Defender(); }, kAzul, 54);
    auto& autoBtn = botao(def, "Btn_AutoGK", lugar(Place::fractions(0.62f, 0.15f, 0.96f, 0.23f), Place::fractions(0.8f, 0.31f, 0.98f, 0.45f)),
                          "Gameplay.Automatico", [&gm] { gm.AutomaticGK(); }, Color::rgb8(50, 50, 80), 36);
    auto& icon = ui::image(autoBtn.object(), "Icone", Place::fractions(0.02f, 0.15f, 0.2f, 0.85f), gm.colorAutoGK[1],
                           match::cena::sprite_disco(Color::white()));
    icon.preserve_aspect = true;
    gm.iconAutoGK.of(P) = &icon;
    struct Extra {
        const char* nome;
        const char* chave;
        Place retrato, deitado;
        std::function<void()> f;
    } extras[] = {
        {"Btn_Olheiro", "Gameplay.Olheiro", Place::fractions(0.62f, 0.24f, 0.96f, 0.31f), Place::fractions(0.8f, 0.48f, 0.98f, 0.6f),
         [&gm] { gm.OlheiroGK(); }},
        {"Btn_AtivaLuva", "Treino.Luva", Place::fractions(0.62f, 0.32f, 0.96f, 0.38f), Place::fractions(0.8f, 0.63f, 0.98f, 0.73f),
         [&gm] { gm.AtivaLuva(); }},
        {"Btn_DNA", "Treino.DNA", Place::fractions(0.02f, 0.2f, 0.3f, 0.26f), Place::fractions(0.02f, 0.63f, 0.2f, 0.73f),
         [&gm] { gm.DNA(); }},
        {"Btn_Provoca", "Treino.Provocar", Place::fractions(0.02f, 0.27f, 0.3f, 0.33f), Place::fractions(0.22f, 0.63f, 0.4f, 0.73f),
         [&gm] { gm.ProvocaGK(); }},
    };
    for (auto& x : extras) botao(def, x.nome, lugar(x.retrato, x.deitado), x.chave, x.f, Color::rgb8(50, 50, 80), 32);

    // --- Joystick and Next ---------------------------------------------------------------
    auto& joy = ui::joystick(canv, "Joystick", lugar(Place::fractions(0.3f, 0.0f, 0.62f, 0.17f), Place::fractions(0.0f, 0.0f, 0.25f, 0.5f)), 300);
    gm.joy.of(P) = &joy.object();
    auto& next = botao(canv, "Btn_Next", lugar(Place::fractions(0.25f, 0.17f, 0.75f, 0.24f), Place::fractions(0.38f, 0.05f, 0.62f, 0.18f)),
                       "Gameplay.Proxima", [&ui] { ui.Next(); }, kVerde, 48);
    gm.btnNext.of(P) = &next.object();
    next.object().set_active(false);

    // --- Pause and its menus: the match's shared ones, without the audio panel ----------
    auto& menus = *ui.menus;
    menus.paineis.of(P) = match::construir_menus_pausa(
        canv, lugar(Place::fractions(0.1f, 0.28f, 0.9f, 0.72f), Place::fractions(0.3f, 0.04f, 0.7f, 0.8f)), menus.acoes(),
        {.audio = false, .pergunta_sair = "Treino.SairPergunta"});
}

}  // namespace

void build_treino(Scene& s) {
    match::cena::preparar_cena(s);

    auto q = shell::quadro_cena<GM_Gameplay_Treino>(
        s, {.tag = GM_Gameplay_Treino::tag, .seguir_rotacao = false, .fade = false, .servicos = false});
    auto& gc = *q.objeto;
    auto& gm = *q.controle;
    auto& ui = gc.add<UI_Manager_Treino>();
    ui.menus = &gc.add<match::Menus_Pausa>();
    gc.add<shell::Tecla_Voltar>();  // the back key presses the shown back button (pause in play)
    gm.uiManager = &ui;
    ui.gameManager = &gm;
    gm.audioSource = &gc.add<AudioSource>();
    gm.audioClip = {resources().clip(penalti::sound_paths::kApitoAutorizacao)};
    for (int i = 0; i < 4; ++i) gm.imgEfeito[size_t(i)] = match::cena::sprite_efeito(i);

    // The practice ground: its own record, no supporters in the stands.
    gm.registro = match::Ler_Registro(match::Fonte_Registro::Treino);
    match::cena::construir_mundo(s, gm);
    if (auto* org = engine::app().find("Organizadas")) org->set_active(false);

    q.em_cada([&](GameObject& canv, bool retrato) {
        controles(canv, gm, ui, !retrato);
        auto* cam = gm.camera.of(retrato);
        ui.tela.of(retrato).mCam = cam ? &cam->object() : nullptr;
    });
    // Covered from the start; the first turn's authorisation fades it in.
    auto& fc = ui::canvas(s, "Canvas_Fade", {1080, 1920}, 100);
    shell::criar_fade_de<Fade_Canvas_Treino>(fc, fc);
}

}  // namespace online
