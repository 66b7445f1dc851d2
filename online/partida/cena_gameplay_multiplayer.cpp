// The scene "Multiplayer_Gameplay": the match frame every kind shares (the world dressed
// from the online record, the manager and its interface), the match's networked views,
// and one orientation's widgets built by one function: scoreboard, narrator, the shared
// kicking and keeping sets, the intro with the line-up sheet and the coin toss, the end
// panel and the exit panels.
#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/view3d/camera.hpp"
#include "engine/view3d/view3d_system.hpp"
#include "match/cena_gameplay_partes.hpp"
#include "match/cena_gameplay_sprites.hpp"
#include "match/constantes_partida.hpp"
#include "match/controles_turno.hpp"
#include "match/kit_partida.hpp"
#include "match/quadro_partida.hpp"
#include "match/registro_partida.hpp"
#include "online/cenas_online.hpp"
#include "online/comum/saida_online.hpp"
#include "online/partida/gm_gameplay_multiplayer.hpp"
#include "online/partida/ui_manager_multiplayer.hpp"
#include "online/protocolo/mensagens_online.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/load_resources.hpp"
#include "shell/sound/sound_paths.hpp"
#include "shell/tela/quadro_cena.hpp"
#include "shell/ui/graficos.hpp"

namespace online {

using namespace engine;
using namespace match::kit;
using ui::Place;

namespace {

void construir_interface(GameObject& canv, GM_Gameplay_Multiplayer& gm, UI_Manager_Multiplayer& ui, Saida_Online& saida,
                         bool paisagem) {
    Tela_Online& t = ui.tela.of(!paisagem);
    t.canv = &canv;
    auto tr = [](const char* k) { return engine::tr(k); };
    auto lugar = [paisagem](Place retrato, Place deitado) { return paisagem ? deitado : retrato; };

    // --- Scoreboard ----------------------------------------------------------------
    montar_placar(canv, t, paisagem, ui.imgResult[2], false);
    // The shot clock in numbers, under the score between the two rows of kicks.
    t.txtRelogioChute = &ui::text(*t.uiPlacar, "Relogio", Place::fractions(0.4f, 0.02f, 0.6f, 0.42f), "", 34, kAmarelo);

    // --- Narrator --------------------------------------------------------------------
    auto nar = montar_narrador(canv, paisagem);
    t.uiNarrador = nar.raiz;
    t.animNarrador = nar.anim;
    t.narracaoTxt = nar.texto;

    // --- Kicking and keeping sets, joystick, run-up bar: the ones every kind shares -----
    // (turns move on by the host's word: no next-kick button)
    match::construir_controles_turno(canv, gm, {}, paisagem);

    // --- Rain ----------------------------------------------------------------------------------
    t.clima = &camada_chuva(canv);

    // --- Intro: the match-up over the stadium, then each side's sheet -----------------------------
    auto& intro = ui::node(canv, "Intro", Place::fill());
    t.panelIntro = &intro;
    t.img_ceuBack = &shell::imagem_cobre(intro, "Ceu_Back", Place::fill(), nullptr, {0.5f, 1.f});
    shell::imagem_cobre(intro, "Estadio", lugar(Place::fractions(0, 0, 1, 0.78f), Place::fill()),
                        shell::LoadResources::BackgroundEstadio(gm.registro.estadio), {0.5f, 0.f});
    ui::image(intro, "Veu", Place::fill(), shell::paleta::veu_intro);
    auto& vs =
        ui::node(intro, "Confronto",
                 lugar(Place::fractions(0.05f, 0.74f, 0.95f, 0.93f), Place::fractions(0.2f, 0.62f, 0.8f, 0.95f)));
    cartao(vs, "Fundo", Place::fill());
    auto clube = [](const std::shared_ptr<data::Clube_Copa>& c) { return c ? c->clube_ID : 0; };
    ui::image(vs, "Mdt", Place::fractions(0.02f, 0.1f, 0.27f, 0.9f), Color::white(),
              shell::LoadResources::Emblema(clube(gm.registro.mandante)))
        .preserve_aspect = true;
    ui::image(vs, "Vis", Place::fractions(0.73f, 0.1f, 0.98f, 0.9f), Color::white(),
              shell::LoadResources::Emblema(clube(gm.registro.visitante)))
        .preserve_aspect = true;
    ui::text(vs, "X", Place::fractions(0.4f, 0.3f, 0.6f, 0.9f), "VS", 80, kAmarelo).bold = true;
    auto abrev = [](const std::shared_ptr<data::Clube_Copa>& c) { return c ? c->nome_abrev : std::string(); };
    ui::text(vs, "Nomes", Place::fractions(0.27f, 0.02f, 0.73f, 0.3f),
             abrev(gm.registro.mandante) + "  x  " + abrev(gm.registro.visitante), 36)
        .best_fit = true;

    auto& form = montar_folha_escalacao(intro, t, paisagem, false);
    form.set_active(false);

    // --- Coin toss and the kick-or-defend choice -------------------------------------------------------
    auto& menu =
        ui::node(canv, "Menu_Moeda",
                 lugar(Place::fractions(0.06f, 0.25f, 0.94f, 0.72f), Place::fractions(0.25f, 0.03f, 0.75f, 0.6f)));
    t.pMenu = &menu;
    shell::animador_painel(menu);
    cartao(menu, "Fundo", Place::fill());
    t.txtMdtCC =
        &ui::text(menu, "Titulo", Place::fractions(0.05f, 0.85f, 0.95f, 0.98f), tr("Gameplay.CaraCoroa"), 50, kAmarelo);
    t.txtMdtCC->best_fit = true;
    // The clock of the choice that waits, in numbers, at the menu's foot.
    t.txtRelogioMoeda = &ui::text(menu, "Relogio", Place::fractions(0.35f, 0.03f, 0.65f, 0.17f), "", 44, kAmarelo);
    auto& moeda = ui::node(menu, "Moeda", Place::fractions(0.3f, 0.3f, 0.7f, 0.8f));
    t.moeda = &moeda;
    animador(moeda, "Amistoso/Moeda");
    ui::image(moeda, "Face", Place::fill(), kAzul, match::cena::sprite_disco(Color::white())).preserve_aspect = true;
    auto escolha = [&](const char* nome, const std::string& texto) -> std::pair<GameObject*, Text*> {
        auto& e = ui::node(menu, nome, Place::fractions(0.04f, 0.03f, 0.96f, 0.8f));
        auto& tx = ui::text(e, "Texto", Place::fractions(0, 0.78f, 1, 1), texto, 40);
        tx.wrap = true;
        e.set_active(false);
        return {&e, &tx};
    };
    auto [cc, txcc] = escolha("Escolha_Cor", tr("Gameplay.EscolhaCor"));
    (void)txcc;
    t.escolhaCC = cc;
    t.btnMoedaAzul = &botao(
        *cc, "Btn_Azul", Place::fractions(0.05f, 0.2f, 0.45f, 0.65f), tr("Gameplay.Azul"), [&ui] { ui.EscolheAzul(); },
        kAzul, 48);
    t.btnMoedaAmarelo = &botao(
        *cc, "Btn_Amarelo", Place::fractions(0.55f, 0.2f, 0.95f, 0.65f), tr("Gameplay.Amarelo"),
        [&ui] { ui.EscolheAmarelo(); }, kBotaoMoedaAmarelo, 48);
    auto [eb, txeb] = escolha("Escolha_Batida", "");
    t.escolhaBatida = eb;
    t.txtEscolhe = txeb;
    t.btnBater = &botao(
        *eb, "Btn_Bater", Place::fractions(0.05f, 0.2f, 0.45f, 0.65f), tr("Gameplay.Bater"),
        [&ui] { ui.EscolheBater(); }, kVerde, 46);
    t.btnDefender = &botao(
        *eb, "Btn_Defender", Place::fractions(0.55f, 0.2f, 0.95f, 0.65f), tr("Gameplay.DefenderPrimeiro"),
        [&ui] { ui.EscolheDefender(); }, kAzul, 46);

    // --- End panel ------------------------------------------------------------------------------------
    auto pf = painel(canv, "Fim",
                     lugar(Place::fractions(0.06f, 0.3f, 0.94f, 0.7f), Place::fractions(0.25f, 0.03f, 0.75f, 0.74f)),
                     "Gameplay.FimDeJogo", Color::clear());
    t.pFim = pf.raiz;
    auto& fq = *pf.card;
    t.imgFimMdt = &ui::image(fq, "Emblema_Mdt", Place::fractions(0.04f, 0.42f, 0.3f, 0.8f));
    t.imgFimVis = &ui::image(fq, "Emblema_Vis", Place::fractions(0.7f, 0.42f, 0.96f, 0.8f));
    t.imgFimMdt->preserve_aspect = t.imgFimVis->preserve_aspect = true;
    t.txtFimMdt = &ui::text(fq, "Placar_Mdt", Place::fractions(0.3f, 0.45f, 0.45f, 0.8f), "0", 110, Color::white());
    ui::text(fq, "Traco", Place::fractions(0.45f, 0.45f, 0.55f, 0.8f), "-", 90);
    t.txtFimVis = &ui::text(fq, "Placar_Vis", Place::fractions(0.55f, 0.45f, 0.7f, 0.8f), "0", 110, Color::white());
    t.nickMdtFim = &ui::text(fq, "Apelido_Mdt", Place::fractions(0.02f, 0.3f, 0.32f, 0.42f), "", 34, kVerde);
    t.nickVisFim = &ui::text(fq, "Apelido_Vis", Place::fractions(0.68f, 0.3f, 0.98f, 0.42f), "", 34, kVerde);
    t.imgVencedor = &ui::image(fq, "Vencedor", Place::fractions(0.42f, 0.24f, 0.58f, 0.44f));
    t.imgVencedor->preserve_aspect = true;
    botao(
        fq, "Btn_Sair", Place::fractions(0.25f, 0.04f, 0.75f, 0.22f), tr("Gameplay.Continuar"),
        [&saida] { saida.Out_Multiplayer(); }, kVerde, 40);
    t.pFim->set_active(false);

    // --- Leaving: the exit button stands over the intro and the match alike; then the
    // waiting, exit, opponent-left and disconnecting panels over everything.
    botao(
        canv, "Btn_Sair",
        lugar(Place::fractions(0.895f, 0.94f, 0.99f, 0.995f), Place::fractions(0.92f, 0.87f, 0.99f, 0.99f)), "X",
        [&saida] { saida.AbandonarPartida(); }, shell::paleta::abandonar_partida, 52);
    saida.paineis.of(!paisagem) = Saida_Online::montar(canv, !paisagem, saida);
}

}  // namespace

void build_gameplay_multiplayer(Scene& s) {
    auto q = match::quadro_partida<GM_Gameplay_Multiplayer, UI_Manager_Multiplayer>(
        s, {.fonte = match::Fonte_Registro::Online, .apito_final = true});
    auto& gc = *q.objeto;
    auto& gm = *q.controle;
    auto& ui = *q.ui;
    // The match's calls on the controller; each figure's on a view of its own.
    auto vista = [&](GameObject& o, const char* nome) -> net::NetView& {
        auto& v = o.add<net::NetView>();
        v.view_name = nome;
        return v;
    };
    gm.pv = &vista(gc, vistas::partida);
    gm.pvBola = &vista(gc.create_child("Vista_Bola"), vistas::bola);
    gm.pvBatedor = &vista(gc.create_child("Vista_Batedor"), vistas::batedor);
    gm.pvGoleiro = &vista(gc.create_child("Vista_Goleiro"), vistas::goleiro);
    auto& saida = gc.add<Saida_Online>();
    ui.pv = gm.pv;
    ui.saida = &saida;
    saida.parar = [&ui] { ui.Parar(); };
    saida.adversario_saiu = [&ui] { ui.AdversarioSaiu(); };
    saida.sem_efeito = [&gm] { return gm.placar.fimJogo; };
    // The match faded the music out as it began: every way out brings it back.
    saida.ao_voltar = [] {
        if (auto* a = shell::AudioManager::instance()) a->SetAudioBackIn();
    };
    match::sprites_do_placar(ui);
    q.em_cada_copia([&](GameObject& canv, bool retrato) { construir_interface(canv, gm, ui, saida, !retrato); });
}

}  // namespace online
