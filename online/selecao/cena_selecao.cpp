// The club choice scene: the list service, both orientation copies of the screen
// (each side's browser, the opponent's strip, the club sheet, the match-up and the
// match sheet over the sky and the stadium) and the leaving panels.
#include "engine/animation/animator.hpp"
#include "engine/ui/toggle.hpp"
#include "online/protocolo/mensagens_online.hpp"
#include "online/selecao/gm_selecao_multiplayer.hpp"
#include "shell/tela/kit.hpp"
#include "shell/ui/botao_voltar.hpp"

namespace online {
using namespace engine::ui;
using engine::Color;
namespace paleta = shell::paleta;
namespace visual = preparation::visual;

namespace {

// Builds the strip and returns the opponent's widgets. This phone's own nickname label goes out
// through proprio instead, because it is kept in the view and not in the opponent's box.
Caixa_Adversario faixa_adversario(engine::GameObject& canv, const Place& lugar, engine::Text*& proprio) {
    Caixa_Adversario a;
    auto& faixa = image(canv, "Adversario", lugar, paleta::sombra);
    faixa.raycast_target = false;
    a.caixa = &faixa.object();
    proprio = &text(faixa.object(), "txtNick", Place::fractions(0.02f, 0, 0.3f, 1), "", 36, paleta::dourado,
                    engine::HAlign::Left);
    text(faixa.object(), "VS", Place::fractions(0.3f, 0, 0.38f, 1), "×", 40, paleta::cinza);
    a.img = &image(faixa.object(), "imgAdv", Place::fractions(0.39f, 0.05f, 0.47f, 0.95f));
    a.img->preserve_aspect = true;
    a.txt = &text(faixa.object(), "txtAdv", Place::fractions(0.48f, 0, 0.68f, 1), "", 36, paleta::branco,
                  engine::HAlign::Left);
    a.nick = &text(faixa.object(), "txtNickAdv", Place::fractions(0.68f, 0, 0.9f, 1), "", 32, paleta::cinza,
                   engine::HAlign::Left);
    a.ok = &text(faixa.object(), "imgAdvOk", Place::fractions(0.9f, 0, 0.99f, 1), "…", 44, paleta::cinza);
    // Nicknames and club names vary in length, so the labels fit their text to the box. None of
    // them is a raycast target, and neither is the strip itself, which overlaps the club's
    // details.
    for (auto* t : {proprio, a.txt, a.nick, a.ok}) {
        t->best_fit = true;
        t->raycast_target = false;
    }
    a.img->raycast_target = false;
    return a;
}

void copia(engine::GameObject& canv, GM_Selecao_Multiplayer& gm, Vista_Selecao_Online& v, bool retrato) {
    // The listeners below copy this pointer, so the controller must live as long as the buttons
    // do.
    auto* g = &gm;
    // The opponent's strip stands over the club's details.
    const auto l = shell::lugares_selecao(retrato, true);
    v.canvas = &canv;
    shell::fundo_selecao(canv, v);
    shell::cabecalho_selecao(canv, l, "Multiplayer.EscolhaClube", "Btn_Sair", [g] { g->AbandonarPartida(); });

    auto sair_ = [g] { g->AbandonarPartida(); };
    // The six actions go by position: league back, league next, club back, club next, leave,
    // select. Swapping two would still compile. This card and the away card below take the same
    // place on the screen; mostrarBrowser brings in only the one for this phone's side.
    v.mdt = shell::cartao_seletor(canv, "panelMdt", l.lista, "Multiplayer.Mandante", "Multiplayer.Sair",
                                  "Amistoso.Selecionar",
                                  {[g] { g->BackLigaMdt(); }, [g] { g->NextLigaMdt(); }, [g] { g->BackMdt(); },
                                   [g] { g->NextMdt(); }, sair_, [g] { g->SelectMandt(); }});
    v.vis = shell::cartao_seletor(canv, "panelVis", l.lista, "Multiplayer.Visitante", "Multiplayer.Sair",
                                  "Amistoso.Selecionar",
                                  {[g] { g->BackLigaVis(); }, [g] { g->NextLigaVis(); }, [g] { g->BackVisit(); },
                                   [g] { g->NextVisit(); }, sair_, [g] { g->SelectVisit(); }});
    v.adv = faixa_adversario(canv, l.faixa, v.txtNick);
    v.dados = visual::cartao_medias(canv, l.dados);

    v.confronto = visual::cartao_confronto(canv, l.confronto, false);
    v.ficha = visual::cartao_ficha(canv, l.ficha, false);
    v.ficha.btnKitCasa->add_listener([g] { g->TrocaKitMdt(); });
    v.ficha.btnKitFora->add_listener([g] { g->TrocaKitVis(); });
    // Both toggles report through one method that takes "is it night". Night switched on passes
    // true, and Day switched off passes !false, also true, so the two agree whichever one reports
    // first.
    v.ficha.tNoite->on_value_changed.add([g](bool on) { g->ChangeHorario(on); });
    v.ficha.tDia->on_value_changed.add([g](bool on) { g->ChangeHorario(!on); });
    v.ficha.btnClima->add_listener([g] { g->ChangeClima(); });
    v.ficha.btnFichaTecOk->add_listener([g] { g->PlayStart(); });
    // The sky controls start locked on both phones. StartUI unlocks them for the host once both
    // phones have their lists.
    for (auto* t : {v.ficha.tDia, v.ficha.tNoite}) t->set_interactable(false);
    v.ficha.btnClima->set_interactable(false);
}

}  // namespace

// Assembles the scene around one controller: the list service comes first, then the networked view
// and the shared exit on the controller's object, and last the two orientation copies, whose
// buttons and panels need the controller and the exit to exist.
void build_selecao_multiplayer(engine::Scene& cena) {
    auto& dbObj = cena.object("ConnectionDB");
    // The controller's update looks the service up by this tag if its own pointer is empty.
    dbObj.set_tag(ConnectionDB_Multiplayer::tag);
    auto& conn = dbObj.add<ConnectionDB_Multiplayer>();
    auto q =
        shell::quadro_cena<GM_Selecao_Multiplayer>(cena, {.tag = shell::tags::GameContrl, .seguir_rotacao = false});
    auto& gm = *q.controle;
    gm.connection = &conn;
    gm.pv = &q.objeto->add<engine::net::NetView>();
    // Must equal the view name in the message table, or the check refuses this scene's calls.
    gm.pv->view_name = vistas::selecao;
    gm.saida = &q.objeto->add<Saida_Online>();
    // The exit calls back into the controller through these two: parar clears the stage, retomar
    // restores the stage the choice had reached.
    gm.saida->parar = [&gm] { gm.parar(); };
    gm.saida->retomar = [&gm] { gm.retomar(); };
    // Runs for each orientation and files the widgets under it, so later drawing reaches the
    // hidden copy too and a rotation shows the current state.
    q.em_cada([&gm](engine::GameObject& canv, bool retrato) {
        copia(canv, gm, gm.vistas.of(retrato), retrato);
        gm.saida->paineis.of(retrato) = Saida_Online::montar(canv, retrato, *gm.saida);
    });
    q.ao_voltar([&gm] { gm.AbandonarPartida(); });
}

}  // namespace online
