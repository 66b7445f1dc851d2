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

struct Lugares {
    Place titulo, sair, browser, adversario, dados, confronto, ficha;
};

Lugares lugares(bool retrato) {
    if (retrato)
        return {Place::fractions(0.18f, 0.935f, 0.82f, 0.985f), Place::at({0, 1}, {95, -88}, {150, 120}),
                Place::fractions(0.05f, 0.5f, 0.95f, 0.915f),    Place::fractions(0.05f, 0.445f, 0.95f, 0.49f),
                Place::fractions(0.05f, 0.04f, 0.95f, 0.43f),    Place::fractions(0.05f, 0.44f, 0.95f, 0.915f),
                Place::fractions(0.05f, 0.04f, 0.95f, 0.42f)};
    return {Place::fractions(0.2f, 0.9f, 0.8f, 0.985f),  Place::at({0, 1}, {95, -62}, {150, 100}),
            Place::fractions(0.03f, 0.15f, 0.49f, 0.88f), Place::fractions(0.03f, 0.03f, 0.49f, 0.135f),
            Place::fractions(0.51f, 0.04f, 0.97f, 0.88f), Place::fractions(0.03f, 0.04f, 0.55f, 0.88f),
            Place::fractions(0.57f, 0.04f, 0.97f, 0.88f)};
}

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
    for (auto* t : {proprio, a.txt, a.nick, a.ok}) {
        t->best_fit = true;
        t->raycast_target = false;
    }
    a.img->raycast_target = false;
    return a;
}

void copia(engine::GameObject& canv, GM_Selecao_Multiplayer& gm, Vista_Selecao_Online& v, bool retrato) {
    auto* g = &gm;
    Lugares l = lugares(retrato);
    v.canvas = &canv;
    v.ceuBack = &shell::imagem_cobre(canv, "ceuBack", Place::fill(), shell::sprite("Sprites/Ceu/Dia"), {0.5f, 1.f});
    v.ceuBack->raycast_target = false;
    auto& est = shell::imagem_cobre(canv, "panelEstadio", Place::fill(), nullptr, {0.5f, 0.f});
    est.raycast_target = false;
    v.panelEstadio = &est.object();
    v.imgEstadio = &est;
    auto& ge = est.object().add<engine::CanvasGroup>();
    ge.alpha = 0;
    ge.blocks_raycasts = false;
    est.object().add<engine::Animator>().controller = shell::controle_paineis();
    image(canv, "Sombra", Place::fill(), paleta::veu_estadio(150)).raycast_target = false;
    auto& chuva = image(canv, "clima", Place::fill(), paleta::chuva_selecao, shell::sprite("Sprites/Clima/Chuva"));
    chuva.raycast_target = false;
    v.clima = &chuva.object();
    v.clima->set_active(false);

    shell::rotulo(canv, "Titulo", l.titulo, "Multiplayer.EscolhaClube", 72, paleta::dourado);
    auto& sair = shell::seta(canv, "Btn_Sair", l.sair, "✕", 60);
    sair.add_listener([g] { g->AbandonarPartida(); });
    shell::marcar_voltar(sair);

    auto sair_ = [g] { g->AbandonarPartida(); };
    v.mdt = shell::cartao_seletor(canv, "panelMdt", l.browser, "Multiplayer.Mandante", "Multiplayer.Sair",
                                  "Amistoso.Selecionar",
                                  {[g] { g->BackLigaMdt(); }, [g] { g->NextLigaMdt(); }, [g] { g->BackMdt(); },
                                   [g] { g->NextMdt(); }, sair_, [g] { g->SelectMandt(); }});
    v.vis = shell::cartao_seletor(canv, "panelVis", l.browser, "Multiplayer.Visitante", "Multiplayer.Sair",
                                  "Amistoso.Selecionar",
                                  {[g] { g->BackLigaVis(); }, [g] { g->NextLigaVis(); }, [g] { g->BackVisit(); },
                                   [g] { g->NextVisit(); }, sair_, [g] { g->SelectVisit(); }});
    v.adv = faixa_adversario(canv, l.adversario, v.txtNick);
    v.dados = visual::cartao_medias(canv, l.dados);

    v.confronto = visual::cartao_confronto(canv, l.confronto, false);
    v.ficha = visual::cartao_ficha(canv, l.ficha, false);
    v.ficha.btnKitCasa->add_listener([g] { g->TrocaKitMdt(); });
    v.ficha.btnKitFora->add_listener([g] { g->TrocaKitVis(); });
    v.ficha.tNoite->on_value_changed.add([g](bool on) { g->ChangeHorario(on); });
    v.ficha.tDia->on_value_changed.add([g](bool on) { g->ChangeHorario(!on); });
    v.ficha.btnClima->add_listener([g] { g->ChangeClima(); });
    v.ficha.btnFichaTecOk->add_listener([g] { g->PlayStart(); });
    for (auto* t : {v.ficha.tDia, v.ficha.tNoite}) t->set_interactable(false);
    v.ficha.btnClima->set_interactable(false);
}

}  // namespace

void build_selecao_multiplayer(engine::Scene& cena) {
    auto& dbObj = cena.object("ConnectionDB");
    dbObj.set_tag(ConnectionDB_Multiplayer::tag);
    auto& conn = dbObj.add<ConnectionDB_Multiplayer>();
    auto q = shell::quadro_cena<GM_Selecao_Multiplayer>(cena, {.tag = shell::tags::GameContrl, .seguir_rotacao = false});
    auto& gm = *q.controle;
    gm.connection = &conn;
    gm.pv = &q.objeto->add<engine::net::NetView>();
    gm.pv->view_name = vistas::selecao;
    gm.saida = &q.objeto->add<Saida_Online>();
    gm.saida->parar = [&gm] { gm.parar(); };
    gm.saida->retomar = [&gm] { gm.retomar(); };
    q.em_cada([&gm](engine::GameObject& canv, bool retrato) {
        copia(canv, gm, gm.vistas.of(retrato), retrato);
        gm.saida->paineis.of(retrato) = Saida_Online::montar(canv, retrato, *gm.saida);
    });
    q.ao_voltar([&gm] { gm.AbandonarPartida(); });
}

}  // namespace online
