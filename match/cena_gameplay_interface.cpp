// The match interface of one orientation: scoreboard, narrator, kicking and keeping
// controls, joystick, next-kick button, the intro with the line-ups, the coin toss,
// the pause menus, the end panel and the title picture. Portrait and landscape are
// built by this one function; only the places differ.
#include "data/dados_jogo.hpp"
#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_group.hpp"
#include "match/cena_gameplay_partes.hpp"
#include "match/cena_gameplay_sprites.hpp"
#include "match/constantes_partida.hpp"
#include "match/controles_turno.hpp"
#include "match/gm_gameplay_amistoso.hpp"
#include "match/kit_partida.hpp"
#include "match/menus_pausa.hpp"
#include "match/panel_titulo.hpp"
#include "match/ui_manager_amistoso.hpp"
#include "shell/aparencia/sprite_swap.hpp"
#include "shell/load_resources.hpp"
#include "shell/tela/kit.hpp"
#include "shell/tela/paineis.hpp"
#include "shell/ui/botao_voltar.hpp"
#include "shell/ui/fade_canvas.hpp"
#include "shell/ui/graficos.hpp"

namespace match::cena {

using namespace engine;
using ui::Place;

using namespace kit;

// Builds one copy of the interface on canv and leaves pointers to its parts in that orientation's
// Tela, through which the manager reaches them. Nodes made later are drawn over earlier ones, so
// the order of the sections is also the order of the layers. The button callbacks hold ui by
// reference and run long after this returns, so ui has to outlive the canvas.
void construir_interface(GameObject& canv, GM_Gameplay_Amistoso& gm, UI_Manager_Amistoso& ui, bool paisagem) {
    // of() is asked with the portrait flag, the opposite of paisagem.
    Tela& t = ui.tela.of(!paisagem);
    t.canv = &canv;
    auto tr = [](const char* k) { return engine::tr(k); };
    const float L = paisagem ? 1.f : 0.f;  // 1 in landscape, for places that differ

    // --- Scoreboard (top) ------------------------------------------------------
    montar_placar(canv, t, paisagem, sprite_icone_chute(2), true);
    // No sprite is given here; the title picture further down copies whatever the portrait copy's
    // trophy holds at that moment.
    t.trofeu = &ui::image(
        canv, "Trofeu",
        paisagem ? Place::fractions(0.01f, 0.84f, 0.08f, 0.99f) : Place::fractions(0.01f, 0.905f, 0.11f, 0.99f));
    t.trofeu->preserve_aspect = true;

    // --- Narrator (under the scoreboard) --------------------------------------------
    auto nar = montar_narrador(canv, paisagem);
    t.uiNarrador = nar.raiz;
    t.animNarrador = nar.anim;
    t.narracaoTxt = nar.texto;

    // --- Buttons panel (pause) -------------------------------------------------------
    // The back key opens the pause menu; in the menus it goes back one step, and closes the pause last.
    t.pButtons = &botoes_pausa(canv, Place::fractions(0.88f, 0.8f, 0.98f, 0.84f), paisagem, [&ui] { ui.Pause(); });

    // --- Kicking and keeping sets, joystick, next kick: the ones every kind shares --------
    auto c = construir_controles_turno(
        canv, gm, [&ui] { ui.Next(); }, paisagem);
    t.uiAtaque = c.ataque;
    t.uiDefesa = c.defesa;

    // --- Rain: over the pitch and the controls, under every panel and card --------------------
    t.clima = &camada_chuva(canv);

    // --- Intro -------------------------------------------------------------------------------
    auto& intro = ui::node(canv, "Intro", Place::fill());
    t.panelIntro = &intro;
    // The stadium, the emblems and the names are read from Dados_Jogo while building, so the
    // match's data must be set before the scene is made; a later change would not reach these
    // nodes.
    int estadio = data::Dados_Jogo::estadio;
    // The sky of the match's hour and weather (set at start) behind the stadium, whose
    // own sky is clear: a night match opens under a night sky.
    t.img_ceuBack = &shell::imagem_cobre(intro, "Ceu_Back", Place::fill(), nullptr, {0.5f, 1.f});
    // In portrait the stadium stops at 78% of the height and leaves the rest to the sky behind it;
    // in landscape it covers the whole screen.
    shell::imagem_cobre(intro, "Estadio", paisagem ? Place::fill() : Place::fractions(0, 0, 1, 0.78f),
                        shell::LoadResources::BackgroundEstadio(estadio), {0.5f, 0.f});
    ui::image(intro, "Veu", Place::fill(), shell::paleta::veu_intro);
    auto& vs =
        ui::node(intro, "Confronto",
                 paisagem ? Place::fractions(0.2f, 0.62f, 0.8f, 0.95f) : Place::fractions(0.05f, 0.74f, 0.95f, 0.93f));
    cartao(vs, "Fundo", Place::fill());
    // Without a home club the emblem of number 0 is asked for, and the names below fall back to an
    // empty text, so the intro can be built with no clubs set.
    auto& e1 =
        ui::image(vs, "Mdt", Place::fractions(0.02f, 0.1f, 0.27f, 0.9f), Color::white(),
                  shell::LoadResources::Emblema(data::Dados_Jogo::mandante ? data::Dados_Jogo::mandante->clube_ID : 0));
    e1.preserve_aspect = true;
    auto& e2 = ui::image(
        vs, "Vis", Place::fractions(0.73f, 0.1f, 0.98f, 0.9f), Color::white(),
        shell::LoadResources::Emblema(data::Dados_Jogo::visitante ? data::Dados_Jogo::visitante->clube_ID : 0));
    e2.preserve_aspect = true;
    ui::text(vs, "X", Place::fractions(0.4f, 0.3f, 0.6f, 0.9f), "VS", 80, kAmarelo).bold = true;
    ui::text(vs, "Nomes", Place::fractions(0.27f, 0.02f, 0.73f, 0.3f),
             (data::Dados_Jogo::mandante ? data::Dados_Jogo::mandante->nome_abrev : "") + "  x  " +
                 (data::Dados_Jogo::visitante ? data::Dados_Jogo::visitante->nome_abrev : ""),
             36)
        .best_fit = true;

    montar_folha_escalacao(intro, t, paisagem, true);
    auto& skip = botao(
        intro, "Btn_Skip",
        paisagem ? Place::fractions(0.85f, 0.02f, 0.99f, 0.12f) : Place::fractions(0.72f, 0.02f, 0.98f, 0.07f),
        tr("Gameplay.Pular"), [&ui] { ui.SkipIntro(); }, shell::paleta::pular_partida, 40);
    t.btnSkip = &skip.object();

    // --- Coin toss -----------------------------------------------------------------------------
    // Under the match-up header of the intro, which stays on during the toss.
    auto& menu =
        ui::node(canv, "Menu_Moeda",
                 paisagem ? Place::fractions(0.25f, 0.03f, 0.75f, 0.6f) : Place::fractions(0.06f, 0.25f, 0.94f, 0.72f));
    // The toss is a child of the canvas, not of the intro, and is made after it, so it lies over
    // the intro while that is still on.
    t.pMenu = &menu;
    shell::animador_painel(menu);
    cartao(menu, "Fundo", Place::fill());
    ui::text(menu, "Titulo", Place::fractions(0.05f, 0.85f, 0.95f, 0.98f), tr("Gameplay.CaraCoroa"), 56, kAmarelo)
        .bold = true;
    // The animator sits on this node and the tracks of "Amistoso/Moeda" look for a child called
    // "Face", so the name of the picture below must not change.
    auto& moeda = ui::node(menu, "Moeda", Place::fractions(0.3f, 0.3f, 0.7f, 0.8f));
    t.moeda = &moeda;
    animador(moeda, "Amistoso/Moeda");
    // A white disc takes the tint exactly as given, which lets the animator's colour track turn it
    // from blue to yellow.
    auto& face = ui::image(moeda, "Face", Place::fill(), kAzul, sprite_disco(Color::white()));
    face.preserve_aspect = true;
    // The four stages of the toss share one place on the card and begin hidden, so the manager can
    // show the one that is due. They are made after the coin and therefore cover it where they
    // overlap. "Texto" starts empty and is the first child of each stage.
    auto escolha = [&](const char* nome) -> GameObject& {
        auto& e = ui::node(menu, nome, Place::fractions(0.04f, 0.03f, 0.96f, 0.8f));
        ui::text(e, "Texto", Place::fractions(0, 0.78f, 1, 1), "", 40).wrap = true;
        e.set_active(false);
        return e;
    };
    auto& cc = escolha("Escolha_Cor");
    t.escolhaCC = &cc;
    // Relies on "Texto" being the first child made by escolha; a node created before it would make
    // this lookup return the wrong object.
    cc.child(0)->get<Text>()->text = tr("Gameplay.EscolhaCor");
    botao(
        cc, "Btn_Azul", Place::fractions(0.05f, 0.2f, 0.45f, 0.65f), tr("Gameplay.Azul"), [&ui] { ui.EscolheAzul(); },
        kAzul, 48);
    botao(
        cc, "Btn_Amarelo", Place::fractions(0.55f, 0.2f, 0.95f, 0.65f), tr("Gameplay.Amarelo"),
        [&ui] { ui.EscolheAmarelo(); }, kBotaoMoedaAmarelo, 48);
    auto& eb = escolha("Escolha_Batida");
    t.escolhaBatida = &eb;
    botao(
        eb, "Btn_Bater", Place::fractions(0.05f, 0.2f, 0.45f, 0.65f), tr("Gameplay.Bater"),
        [&ui] { ui.EscolheBater(); }, kVerde, 46);
    botao(
        eb, "Btn_Defender", Place::fractions(0.55f, 0.2f, 0.95f, 0.65f), tr("Gameplay.DefenderPrimeiro"),
        [&ui] { ui.EscolheDefender(); }, kAzul, 46);
    auto& pe = escolha("Perdeu_Escolha");
    t.perdeuEscolha = &pe;
    // The computer's choice is told as a statement, large and bright on the dark card.
    ui::text(pe, "Bate", Place::fractions(0, 0.3f, 1, 0.6f), tr("Gameplay.CPUBate"), 64, kAmarelo).bold = true;
    // "Bate" and "Defende" lie on the same rectangle, so one of them has to be hidden before this
    // stage is shown, or the two sentences would print over each other.
    ui::text(pe, "Defende", Place::fractions(0, 0.3f, 1, 0.6f), tr("Gameplay.CPUDefende"), 64, kAmarelo).bold = true;
    auto& ec = escolha("Escolha_CPU");
    t.escolhaCPU = &ec;
    ui::image(ec, "Azul", Place::fractions(0.35f, 0.25f, 0.65f, 0.7f), kAzul, sprite_disco(Color::white()))
        .preserve_aspect = true;
    // The two discs overlap exactly as well; the one showing tells the colour.
    ui::image(ec, "Amarelo", Place::fractions(0.35f, 0.25f, 0.65f, 0.7f), kAmarelo, sprite_disco(Color::white()))
        .preserve_aspect = true;

    // --- Pause and its menus -----------------------------------------------------------------
    // In landscape the menus stay below the scoreboard and its kick icons.
    Place pq = paisagem ? Place::fractions(0.3f, 0.04f, 0.7f, 0.76f) : Place::fractions(0.1f, 0.28f, 0.9f, 0.72f);
    // The pause menus are built from a plain set of actions and know nothing of this manager. The
    // lambdas capture ui and not the local a, so they stay valid after this function ends.
    Acoes_Pausa a;
    a.Pause = [&ui] { ui.Pause(); };
    a.Menu_Controles_In = [&ui] { ui.Menu_Controles_In(); };
    a.Menu_Controles_Out = [&ui] { ui.Menu_Controles_Out(); };
    a.MenuAjuda_In = [&ui] { ui.MenuAjuda_In(); };
    a.MenuAjuda_Out = [&ui] { ui.MenuAjuda_Out(); };
    a.Ajuda_Ataque_In = [&ui] { ui.Ajuda_Ataque_In(); };
    a.Ajuda_Defesa_In = [&ui] { ui.Ajuda_Defesa_In(); };
    a.BackImg_Ajuda = [&ui] { ui.BackImg_Ajuda(); };
    a.NextImg_Ajuda = [&ui] { ui.NextImg_Ajuda(); };
    a.Ajuda_Dicas_Out = [&ui] { ui.Ajuda_Dicas_Out(); };
    a.Ajusta_Ctrl_In = [&ui] { ui.Ajusta_Ctrl_In(); };
    a.Ajusta_Ctrl_Save = [&ui] { ui.Ajusta_Ctrl_Save(); };
    a.Ajusta_Ctrl_Cancel = [&ui] { ui.Ajusta_Ctrl_Cancel(); };
    a.MudaControle = [&ui] { ui.MudaControle(); };
    a.AudioIn = [&ui] { ui.AudioIn(); };
    a.AudioOut = [&ui] { ui.AudioOut(); };
    a.MuteFX = [&ui] { ui.MuteFX(); };
    a.MuteMenus = [&ui] { ui.MuteMenus(); };
    a.MenuSair_In = [&ui] { ui.MenuSair_In(); };
    a.MenuSair_Out = [&ui] { ui.MenuSair_Out(); };
    a.FechaPartida = [&ui] { ui.FechaPartida(); };
    const Paineis_Pausa m = construir_menus_pausa(canv, pq, a);
    // The same panels are recorded twice, in the menus' own set and in the Tela fields below. A
    // panel added to Paineis_Pausa needs both if both are to reach it.
    ui.Menus().paineis.of(!paisagem) = m;
    t.pPause = m.pPause, t.pCtrl = m.pCtrl, t.pCtrlAjuda = m.pCtrlAjuda, t.pCtrlAjudaImg = m.pCtrlAjudaImg;
    t.pCtrlAjusta = m.pCtrlAjusta, t.pSair = m.pSair, t.pAudio = m.pAudio;
    t.imgSomGame = m.imgSomGame, t.imgSomBack = m.imgSomBack;
    t.ctrlTipo = m.ctrlTipo, t.ctrlVelocidade = m.ctrlVelocidade;

    // --- Title picture (behind the end panel) ----------------------------------------------------
    auto& tit = ui::node(canv, "Titulo", Place::fill());
    // Made before the end panel, which is how it comes to lie behind it.
    t.panelTitulo = &tit;
    auto& pt = tit.add<PanelTitulo>();
    pt.ceu = &ui::image(tit, "Ceu", Place::fill());
    // The sky sprites are taken over at this moment; assigning new ones to ui afterwards would not
    // change this panel.
    pt.sDia = ui.sDia, pt.sNoite = ui.sNoite, pt.sDia_chuva = ui.sDia_chuva, pt.sNoite_chuva = ui.sNoite_chuva;
    pt.clima =
        &ui::image(tit, "Chuva", Place::fill(), Color::white(), resources().sprite("Sprites/Clima/Chuva")).object();
    // Both orientations take the trophy from the portrait copy. The test covers a landscape canvas
    // built while the portrait one has no trophy yet: the picture then starts empty.
    pt.trofeu = &ui::image(tit, "Trofeu", Place::fractions(0.35f, 0.66f, 0.65f, 0.9f), Color::white(),
                           ui.tela.portrait.trofeu ? ui.tela.portrait.trofeu->sprite : nullptr);
    pt.trofeu->preserve_aspect = true;
    pt.nomeTitulo =
        &ui::text(tit, "Nome", Place::fractions(0.05f, 0.9f, 0.95f, 0.98f), tr("Gameplay.Campeao"), 60, kAmarelo);
    pt.clube = &ui::image(tit, "Emblema", Place::fractions(0.02f, 0.8f, 0.16f, 0.98f));
    pt.clube->preserve_aspect = true;
    pt.audioS = &tit.add<AudioSource>();
    pt.campeao_mdt = resources().clip("Sounds/Musica/Campeao_Mandante");
    pt.campeao_vis = resources().clip("Sounds/Musica/Campeao_Visitante");
    // Eleven figures in two rows: 0 to 4 behind, 5 to 10 in front. Figure 7 is column 2 of the six
    // in front, so it spans 0.33 to 0.5 across and 0.08 to 0.38 up. The back row starts at 0.34,
    // and being made first it is covered by the front row where they overlap.
    for (int i = 0; i < 11; ++i) {
        int fila = i < 5 ? 0 : 1;
        int col = fila == 0 ? i : i - 5;
        int n = fila == 0 ? 5 : 6;
        float w = 1.f / float(n);
        float y0 = fila == 0 ? 0.34f : 0.08f;
        auto& jt = Figura_Titulo(tit, "Jog_" + std::to_string(i),
                                 Place::fractions(w * float(col), y0, w * float(col + 1), y0 + 0.3f));
        pt.jogs.push_back(&jt);
    }
    // Hidden once its contents are complete.
    tit.set_active(false);

    // --- End panel -----------------------------------------------------------------------------
    // Under the narrator's bar, whose last line stays on.
    auto pf =
        painel(canv, "Fim",
               paisagem ? Place::fractions(0.25f, 0.03f, 0.75f, 0.74f) : Place::fractions(0.06f, 0.3f, 0.94f, 0.7f),
               "Gameplay.FimDeJogo", Color::clear());
    auto& fim = *pf.raiz;
    // pFim is the root, so switching it shows or hides the whole panel; the emblems, scores and
    // buttons go on its card.
    t.pFim = &fim;
    auto& fq = *pf.card;
    t.imgFimMdt = &ui::image(fq, "Emblema_Mdt", Place::fractions(0.04f, 0.42f, 0.3f, 0.8f));
    t.imgFimMdt->preserve_aspect = true;
    t.imgFimVis = &ui::image(fq, "Emblema_Vis", Place::fractions(0.7f, 0.42f, 0.96f, 0.8f));
    t.imgFimVis->preserve_aspect = true;
    // The zeros hold the place until the final score is written through these pointers.
    t.txtFimMdt = &ui::text(fq, "Placar_Mdt", Place::fractions(0.3f, 0.45f, 0.45f, 0.8f), "0", 110, Color::white());
    ui::text(fq, "Traco", Place::fractions(0.45f, 0.45f, 0.55f, 0.8f), "-", 90);
    t.txtFimVis = &ui::text(fq, "Placar_Vis", Place::fractions(0.55f, 0.45f, 0.7f, 0.8f), "0", 110, Color::white());
    t.imgVencedor = &ui::image(fq, "Vencedor", Place::fractions(0.42f, 0.26f, 0.58f, 0.44f));
    t.imgVencedor->preserve_aspect = true;
    // Starts another match through the manager, while the button beside it closes this one with
    // FechaPartidaFim, not with the FechaPartida of the pause menu.
    botao(
        fq, "Btn_Novamente", Place::fractions(0.05f, 0.04f, 0.48f, 0.22f), tr("Gameplay.JogarNovamente"),
        [&ui] { ui.JogarNovamente(); }, kAzul, 40);
    botao(
        fq, "Btn_Sair", Place::fractions(0.52f, 0.04f, 0.95f, 0.22f), tr("Gameplay.Continuar"),
        [&ui] { ui.FechaPartidaFim(); }, kVerde, 40);
    fim.set_active(false);

    (void)L;
}

}  // namespace match::cena
