/*
 * Takes the user through the set-up of a friendly: home or away, the home club, the away club,
 * then a match sheet with stadium, kits, hour and weather. The model holds the step and all the
 * choices. A handler that changes step asks the model first, animates the old cards out and starts
 * the WaitIn coroutine that brings in the next ones, while the Set methods copy the model to the
 * views through todas(). Nothing opens until ConnectionDB_Amistoso has raised select_dados.
 * PlayGame() leaves for the line-up scene once the model has filled in the match data.
 */
#include "preparation/cenas/gm_selecao_amistoso.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "data/db_load.hpp"
#include "data/modo_jogo.hpp"
#include "engine/animation/animator.hpp"
#include "engine/log.hpp"
#include "preparation/faixas_atributo.hpp"
#include "shell/load_resources.hpp"
#include "shell/localization_manager.hpp"
#include "shell/texto.hpp"
#include "shell/ui/botao_voltar.hpp"
#include "shell/ui/graficos.hpp"

namespace preparation {
using namespace engine::ui;
using engine::Color;
using shell::LoadResources;
namespace paleta = shell::paleta;

// Prepares the league and stadium lists that the controller builds its model from.
void ConnectionDB_Amistoso::start() {
    db = data::DB_Load::instance();
    listas = {};
    if (db) listas = Montar_Listas_Amistoso(db->ligas, db->estadios);
    else engine::log::warning("Amistoso: no database service in the scene");
    // Raised last, when the lists are complete, because the controller reads them as soon as it
    // sees the flag. It is raised without a database too, so the screen then opens on empty lists
    // instead of waiting for good.
    select_dados = true;
}

// --- opening -----------------------------------------------------------------------

void GM_Selecao_Amistoso::start() {
    memoryCard = data::MemoryCard_Load::instance();
    connection = shell::controle_da_cena<ConnectionDB_Amistoso>(ConnectionDB_Amistoso::tag);
}

// Polls for the lists, so it does not matter which of the two components starts first. menutela
// lets the opening run only once.
void GM_Selecao_Amistoso::update() {
    if (!menutela && connection && connection->select_dados) {
        menutela = true;
        // Without a memory card the model is given 0 as the user's club.
        modelo.emplace(connection->listas, memoryCard ? memoryCard->GetClube() : 0);
        start_coroutine(WaitInConfig());
    }
}

// Brings in the home-or-away card, at the opening and again after ResetConfig() or ResetClubes().
engine::Task GM_Selecao_Amistoso::WaitInConfig() {
    todas([](Vista_Selecao& v) {
        v.btnCasa->set_interactable(true);
        v.btnFora->set_interactable(true);
    });
    // The stadium backdrop is sent out only if it can be seen. At the opening it may still have
    // alpha 0, while after a picker or the match sheet it can be showing. The copy on show is
    // tested and both are animated.
    auto* g = mostrada().panelEstadio->get<engine::CanvasGroup>();
    if (g && g->alpha > 0) todas([](Vista_Selecao& v) { shell::animar(v.panelEstadio, "EstadioEscolhaOut", false); });
    co_await engine::wait_seconds(0.5);
    todas([](Vista_Selecao& v) { shell::animar(v.panel_configs, "MenuIn", true); });
}

// --- choice and home picker -----------------------------------------------------------

void GM_Selecao_Amistoso::BtnCasa() {
    // The step check drops a press that arrives when the model is at another step, such as one on
    // a card already sliding out.
    if (!modelo || modelo->etapa != Etapa_Amistoso::Escolha) return;
    modelo->BtnCasa();
    todas([](Vista_Selecao& v) { shell::animar(v.panel_configs, "MenuOut", false); });
    start_coroutine(WaitInMandt());
}

// Leads to the same home picker as BtnCasa(). The difference between the two lives in the model
// alone.
void GM_Selecao_Amistoso::BtnFora() {
    if (!modelo || modelo->etapa != Etapa_Amistoso::Escolha) return;
    modelo->BtnFora();
    todas([](Vista_Selecao& v) { shell::animar(v.panel_configs, "MenuOut", false); });
    start_coroutine(WaitInMandt());
}

// The home card is filled before the wait, so it slides in with its club already on it. The select
// button has to be switched on here because SelectMandt() and ResetConfig() switch it off.
engine::Task GM_Selecao_Amistoso::WaitInMandt() {
    todas([](Vista_Selecao& v) { v.mdt.select->set_interactable(true); });
    SetPicker(true);
    co_await engine::wait_seconds(0.5);
    todas([](Vista_Selecao& v) {
        shell::animar(v.panelMdt, "MenuIn", true);
        shell::animar(v.panel_dados, "MenuDadosIn", true);
    });
}

// The flag only says which card to write. League and club are whatever the model has on show at
// its current step, so the caller must pass the flag that fits that step. With no league or club
// the texts are emptied and the pictures cleared.
void GM_Selecao_Amistoso::SetPicker(bool mandante) {
    if (!modelo) return;
    auto liga = modelo->LigaEmExibicao();
    auto clube = modelo->ClubeEmExibicao();
    std::string nomeLiga = liga ? shell::LocalizationManager::LocalizeNomeCamp(liga->liga) : "";
    todas([&](Vista_Selecao& v) {
        auto& p = mandante ? v.mdt : v.vis;
        p.liga->text = nomeLiga;
        p.nome->text = clube ? clube->nome_abrev : "";
        p.emblema->sprite = clube ? LoadResources::Emblema(clube->clube_ID) : nullptr;
        // Only the home club changes the backdrop, to its own stadium. Browsing away clubs leaves
        // the home stadium in place.
        if (mandante) {
            v.imgEstadio->sprite = clube ? LoadResources::BackgroundEstadio(clube->estadio_ID) : nullptr;
            shell::animar(v.panelEstadio, "EstadioEscolhaIn", false);
        }
    });
    // One averages card serves both pickers, so it must follow every change of the club on show.
    SetDados();
}

// c keeps the club alive while its raw pointer is used in the lambda; with no club on show that
// pointer is null.
void GM_Selecao_Amistoso::SetDados() {
    auto c = modelo ? modelo->ClubeEmExibicao() : nullptr;
    const visual::Cores_Faixa cores{blue, red, yellow, green};
    todas([&](Vista_Selecao& v) { visual::mostrar_medias(v.img_dados, v.txt_dados, c.get(), cores); });
}

// The four home arrows work alike: the model moves first, then SetPicker(true) redraws the card
// from it.
void GM_Selecao_Amistoso::NextMdt() {
    if (modelo) {
        modelo->NextMdt();
        SetPicker(true);
    }
}
void GM_Selecao_Amistoso::BackMdt() {
    if (modelo) {
        modelo->BackMdt();
        SetPicker(true);
    }
}
// A league step can bring another club on show, so the club, crest, backdrop and averages are
// redrawn along with the league name.
void GM_Selecao_Amistoso::NextLigaMdt() {
    if (modelo) {
        modelo->NextLigaMdt();
        SetPicker(true);
    }
}
void GM_Selecao_Amistoso::BackLigaMdt() {
    if (modelo) {
        modelo->BackLigaMdt();
        SetPicker(true);
    }
}

// When the model refuses the choice, the card stays open and nothing moves.
void GM_Selecao_Amistoso::SelectMandt() {
    if (!modelo || !modelo->SelectMandt()) return;
    todas([](Vista_Selecao& v) {
        // Switched off at once, so the button takes no second press while the card slides out.
        // WaitInMandt() switches it on again if the user returns.
        v.mdt.select->set_interactable(false);
        shell::animar(v.panelMdt, "MenuOut", false);
        shell::animar(v.panel_dados, "MenuDadosOut", false);
    });
    start_coroutine(WaitInVisit());
}

// Goes back from the home picker to the home-or-away card, and only from that step.
void GM_Selecao_Amistoso::ResetConfig() {
    if (!modelo || modelo->etapa != Etapa_Amistoso::Mandante) return;
    modelo->ResetConfig();
    todas([](Vista_Selecao& v) {
        v.mdt.select->set_interactable(false);
        shell::animar(v.panelMdt, "MenuOut", false);
        shell::animar(v.panel_dados, "MenuDadosOut", false);
    });
    start_coroutine(WaitInConfig());
}

// --- away picker -----------------------------------------------------------------------

engine::Task GM_Selecao_Amistoso::WaitInVisit() {
    // There are two waits because the averages card is shared. The first gives it half a second to
    // leave with the home club's figures before SetPicker(false) overwrites them, the second comes
    // before it returns with the away club's. The away card therefore enters one second after the
    // choice, where the home card needs half a second.
    co_await engine::wait_seconds(0.5);
    todas([](Vista_Selecao& v) { v.vis.select->set_interactable(true); });
    SetPicker(false);
    co_await engine::wait_seconds(0.5);
    todas([](Vista_Selecao& v) {
        shell::animar(v.panelVis, "MenuIn", true);
        shell::animar(v.panel_dados, "MenuDadosIn", true);
    });
}

// The away arrows mirror the home ones with false, which writes the away card and leaves the
// backdrop alone.
void GM_Selecao_Amistoso::NextVisit() {
    if (modelo) {
        modelo->NextVisit();
        SetPicker(false);
    }
}
void GM_Selecao_Amistoso::BackVisit() {
    if (modelo) {
        modelo->BackVisit();
        SetPicker(false);
    }
}
void GM_Selecao_Amistoso::NextLigaVisit() {
    if (modelo) {
        modelo->NextLigaVisit();
        SetPicker(false);
    }
}
void GM_Selecao_Amistoso::BackLigaVisit() {
    if (modelo) {
        modelo->BackLigaVisit();
        SetPicker(false);
    }
}

// Accepting the away club completes the pair, and the match sheet opens only after the model has
// said yes.
void GM_Selecao_Amistoso::SelectVisit() {
    if (!modelo || !modelo->SelectVisit()) return;
    todas([](Vista_Selecao& v) {
        shell::animar(v.panel_dados, "MenuDadosOut", false);
        v.vis.select->set_interactable(false);
        shell::animar(v.panelVis, "MenuOut", false);
    });
    start_coroutine(WaitInConfronto());
}

// Goes back one step, from the away picker to the home one. The model must step back first, since
// SetPicker(true) shows the club of its current step. The home card needs no exit animation here:
// SelectMandt() has already sent it out.
void GM_Selecao_Amistoso::ResetMdt() {
    if (!modelo || modelo->etapa != Etapa_Amistoso::Visitante) return;
    modelo->ResetMdt();
    SetPicker(true);
    todas([](Vista_Selecao& v) {
        shell::animar(v.panel_dados, "MenuDadosOut", false);
        v.vis.select->set_interactable(false);
        shell::animar(v.panelVis, "MenuOut", false);
    });
    start_coroutine(WaitInMandt());
}

// --- match sheet -------------------------------------------------------------------------

engine::Task GM_Selecao_Amistoso::WaitInConfronto() {
    // The model decides once, on entry, whether the kits may be changed, and both kit buttons
    // follow that answer. The play and back buttons are switched on again because leaving the
    // sheet switches them off.
    bool kits = modelo->KitsEditaveis();
    todas([kits](Vista_Selecao& v) {
        v.btnFichaTecOk->set_interactable(true);
        v.btnFichaTecReset->set_interactable(true);
        v.btnKitCasa->set_interactable(kits);
        v.btnKitFora->set_interactable(kits);
    });
    // Both cards are filled before the wait, so they arrive with this match's clubs, stadium and
    // kits and not those of an earlier visit.
    SetConfronto();
    SetFichaTec();
    co_await engine::wait_seconds(0.5);
    todas([](Vista_Selecao& v) {
        shell::animar(v.panelConfronto, "MenuIn", true);
        shell::animar(v.panel_fichatec, "MenuDadosIn", true);
    });
}

// Needs both clubs in the model, as it reads them directly. WaitInConfronto() calls it only after
// SelectVisit() has succeeded.
void GM_Selecao_Amistoso::SetConfronto() {
    auto& m = *modelo;
    todas([&](Vista_Selecao& v) {
        v.confrMdt->text = m.mandante->nome_abrev;
        v.confrVis->text = m.visitante->nome_abrev;
        v.emblemaMdt->sprite = LoadResources::Emblema(m.mandante->clube_ID);
        v.emblemaVis->sprite = LoadResources::Emblema(m.visitante->clube_ID);
    });
    SetEstadio();
}

// Writes the stadium to the match card and to the backdrop, which until now showed the home club's
// ground. With no stadium both pictures are cleared and both texts emptied.
void GM_Selecao_Amistoso::SetEstadio() {
    auto e = modelo->Estadio();
    todas([&](Vista_Selecao& v) {
        v.txtEstadio->text = e ? e->nome : "";
        v.txtCidade->text = e ? "(" + e->cidade + ", " + e->pais + ")" : "";
        v.imgEstadioConfronto->sprite = e ? LoadResources::PreJogoEstadio(e->estadio_id) : nullptr;
        v.imgEstadio->sprite = e ? LoadResources::BackgroundEstadio(e->estadio_id) : nullptr;
    });
}

void GM_Selecao_Amistoso::SetFichaTec() {
    auto& m = *modelo;
    todas([&](Vista_Selecao& v) {
        int mid = m.mandante->clube_ID, vid = m.visitante->clube_ID;
        // Each flag tells whether a club wears its own first kit, not which side it plays on. With
        // foraPrimeiro true the away club appears in its KitCasa picture, and the label under it
        // reads Amistoso.KitCasa.
        v.kitCasa->sprite = m.kits.casaPrimeiro ? LoadResources::KitCasa(mid) : LoadResources::KitFora(mid);
        v.kitFora->sprite = m.kits.foraPrimeiro ? LoadResources::KitCasa(vid) : LoadResources::KitFora(vid);
        v.kitCasaTxt->text = shell::Texto(m.kits.casaPrimeiro ? "Amistoso.KitCasa" : "Amistoso.KitFora");
        v.kitForaTxt->text = shell::Texto(m.kits.foraPrimeiro ? "Amistoso.KitCasa" : "Amistoso.KitFora");
    });
    SetCeu();
}

// Draws hour and weather together, since they share one sky picture. Night without rain gives
// Sprites/Ceu/Noite, the sun sign, a hidden clima object and the night tint on both stadium
// pictures. Before there is a model it draws a dry day.
void GM_Selecao_Amistoso::SetCeu() {
    bool noite = modelo && modelo->noite, chuva = modelo && modelo->chuva;
    const char* ceu = noite ? (chuva ? "Sprites/Ceu/Noite_Chuva" : "Sprites/Ceu/Noite")
                            : (chuva ? "Sprites/Ceu/Dia_Chuva" : "Sprites/Ceu/Dia");
    auto s = shell::sprite(ceu);
    // The stadium pictures are daylight shots: under a night sky they take the floodlit
    // evening's dimmer, bluer light the match itself plays in.
    const engine::Color luz = noite ? paleta::luz_noite_selecao : engine::Color::white();
    todas([&](Vista_Selecao& v) {
        v.ceuBack->sprite = s;
        v.ceuFicha->sprite = s;
        if (v.imgEstadio) v.imgEstadio->color = luz;
        if (v.imgEstadioConfronto) v.imgEstadioConfronto->color = luz;
        v.clima->set_active(chuva);
        v.iconClima->text = chuva ? "☂" : "☀";
        // Both toggles are set from the one flag, so they show opposite states. copia() wires
        // their changes to ChangeHorario(), which itself ends in this method.
        v.tDia->set_is_on(!noite, false);
        v.tNoite->set_is_on(noite, false);
    });
}

// Kits can be changed only on the match sheet. The redraw goes through SetFichaTec(), so picture
// and label change together.
void GM_Selecao_Amistoso::TrocaKitCasa() {
    if (!modelo || modelo->etapa != Etapa_Amistoso::Confronto) return;
    modelo->TrocaKitCasa();
    SetFichaTec();
}

void GM_Selecao_Amistoso::TrocaKitFora() {
    if (!modelo || modelo->etapa != Etapa_Amistoso::Confronto) return;
    modelo->TrocaKitFora();
    SetFichaTec();
}

// Stadium steps redraw only the stadium; clubs and kits stay as they are.
void GM_Selecao_Amistoso::NextEstadio() {
    if (modelo && modelo->etapa == Etapa_Amistoso::Confronto) {
        modelo->NextEstadio();
        SetEstadio();
    }
}
void GM_Selecao_Amistoso::BackEstadio() {
    if (modelo && modelo->etapa == Etapa_Amistoso::Confronto) {
        modelo->BackEstadio();
        SetEstadio();
    }
}

// Takes the wanted state instead of flipping the current one, so being called by both toggles for
// a single change gives the same result as one call.
void GM_Selecao_Amistoso::ChangeHorario(bool noite) {
    if (!modelo) return;
    modelo->ChangeHorario(noite);
    SetCeu();
}

void GM_Selecao_Amistoso::ChangeClima() {
    if (!modelo) return;
    modelo->ChangeClima();
    SetCeu();
}

// The match data is filled in before the scene change is asked for. If the model cannot fill it,
// or the exit is already taken, the user stays on the sheet.
void GM_Selecao_Amistoso::PlayGame() {
    if (saida.tomada() || !modelo || !modelo->PreencherDadosJogo()) return;
    // The play button is switched off only after the exit has been granted; a refused exit leaves
    // it usable.
    if (!saida.sair(*this, std::string(data::Modo_Amistoso().escalacao))) return;
    todas([](Vista_Selecao& v) { v.btnFichaTecOk->set_interactable(false); });
}

// Goes back to the very first choice, home or away, not to the away picker. The exit check keeps
// it from restarting the sequence once the screen is being left.
void GM_Selecao_Amistoso::ResetClubes() {
    if (!modelo || modelo->etapa != Etapa_Amistoso::Confronto || saida.tomada()) return;
    modelo->ResetClubes();
    todas([](Vista_Selecao& v) {
        for (auto* b : {v.btnFichaTecOk, v.btnFichaTecReset, v.btnKitCasa, v.btnKitFora}) b->set_interactable(false);
        shell::animar(v.panelConfronto, "MenuOut", false);
        shell::animar(v.panel_fichatec, "MenuDadosOut", false);
    });
    start_coroutine(WaitInConfig());
}

// Works at every step and even before the model exists.
void GM_Selecao_Amistoso::Out_Amistoso() {
    if (saida.tomada()) return;
    // Running coroutines are stopped before the exit, so a pending WaitIn cannot bring a card in
    // while the screen is being left. The order matters: stopping them after sair() would also end
    // any coroutine it had started on these objects.
    if (auto* f = shell::Fade_Canvas::instance())
        for (auto& c : f->object().components()) c->stop_all_coroutines();
    stop_all_coroutines();
    saida.sair(*this, "Main_Menu");
}

// --- the scene --------------------------------------------------------------------------

namespace {

// Builds the home or the away card from one layout. The actions are given by position: league
// back, league next, club back, club next, return, select. Both lists must keep that order or the
// arrows would drive the wrong step.
void picker(engine::GameObject& canv, GM_Selecao_Amistoso& gm, Vista_Selecao& v, bool mandante, const Place& lugar) {
    auto* g = &gm;
    const shell::Acoes_Seletor acoes = mandante
        ? shell::Acoes_Seletor{[g] { g->BackLigaMdt(); }, [g] { g->NextLigaMdt(); }, [g] { g->BackMdt(); },
                               [g] { g->NextMdt(); },     [g] { g->ResetConfig(); }, [g] { g->SelectMandt(); }}
        : shell::Acoes_Seletor{[g] { g->BackLigaVisit(); }, [g] { g->NextLigaVisit(); }, [g] { g->BackVisit(); },
                               [g] { g->NextVisit(); },     [g] { g->ResetMdt(); },      [g] { g->SelectVisit(); }};
    // A reference into the view, so the assignment below stores the card's widgets where
    // SetPicker() later looks for them.
    auto& p = mandante ? v.mdt : v.vis;
    p = shell::cartao_seletor(canv, mandante ? "panelMdt" : "panelVis", lugar,
                              mandante ? "Amistoso.Mandante" : "Amistoso.Visitante", "Amistoso.Voltar",
                              "Amistoso.Selecionar", acoes);
    (mandante ? v.panelMdt : v.panelVis) = p.card;
}

// Builds one orientation's widgets and stores in v those the controller has to write later. Both
// copies call the same controller, so a press in either moves the one model.
void copia(engine::GameObject& canv, GM_Selecao_Amistoso& gm, Vista_Selecao& v, bool retrato) {
    auto* g = &gm;
    const auto l = shell::lugares_selecao(retrato, false);
    // Home or away, over the middle of the screen.
    const Place configs =
        retrato ? Place::fractions(0.08f, 0.36f, 0.92f, 0.66f) : Place::fractions(0.26f, 0.22f, 0.74f, 0.82f);
    v.canvas = &canv;
    // Backdrop: the sky, the stadium picture over it, a shade, the rain.
    shell::fundo_selecao(canv, v);
    shell::cabecalho_selecao(canv, l, "Amistoso.Titulo", "Out_Amistoso", [g] { g->Out_Amistoso(); });

    // Home or away.
    auto& conf = shell::cartao_animado(canv, "panel_configs", configs);
    v.panel_configs = &conf;
    visual::titulo_cartao(conf, "Amistoso.CasaOuFora");
    shell::rotulo(conf, "Texto", Place::fractions(0.06f, 0.6f, 0.94f, 0.8f), "Amistoso.CasaOuForaTexto", 40,
                  paleta::cinza);
    v.btnCasa =
        &shell::botao(conf, "BtnCasa", Place::fractions(0.06f, 0.12f, 0.48f, 0.5f), "Amistoso.Casa", paleta::botao, 56);
    v.btnFora = &shell::botao(conf, "BtnFora", Place::fractions(0.52f, 0.12f, 0.94f, 0.5f), "Amistoso.Fora",
                              paleta::bronze, 56);
    v.btnCasa->add_listener([g] { g->BtnCasa(); });
    v.btnFora->add_listener([g] { g->BtnFora(); });

    // Both pickers take the same place on the screen, since the sequence sends the home card out
    // before it brings the away card in.
    picker(canv, gm, v, true, l.lista);
    picker(canv, gm, v, false, l.lista);

    // Averages of the club on show.
    auto medias = visual::cartao_medias(canv, l.dados);
    v.panel_dados = medias.card;
    // The ten images and ten texts are copied in the same order, as SetDados() hands both arrays
    // on together.
    std::copy(medias.img, medias.img + 10, v.img_dados);
    std::copy(medias.txt, medias.txt + 10, v.txt_dados);

    // The match: clubs and stadium.
    auto confr = visual::cartao_confronto(canv, l.confronto, true);
    v.panelConfronto = confr.card;
    v.emblemaMdt = confr.emblemaMdt, v.emblemaVis = confr.emblemaVis;
    v.confrMdt = confr.confrMdt, v.confrVis = confr.confrVis;
    v.imgEstadioConfronto = confr.imgEstadioConfronto;
    v.txtEstadio = confr.txtEstadio, v.txtCidade = confr.txtCidade;
    confr.backEstadio->add_listener([g] { g->BackEstadio(); });
    confr.nextEstadio->add_listener([g] { g->NextEstadio(); });

    // Kits, day or night, rain, play and back.
    auto ficha = visual::cartao_ficha(canv, l.ficha, true);
    v.panel_fichatec = ficha.card;
    v.kitCasa = ficha.kitCasa, v.kitFora = ficha.kitFora;
    v.kitCasaTxt = ficha.kitCasaTxt, v.kitForaTxt = ficha.kitForaTxt;
    v.btnKitCasa = ficha.btnKitCasa, v.btnKitFora = ficha.btnKitFora;
    v.tDia = ficha.tDia, v.tNoite = ficha.tNoite;
    v.iconClima = ficha.iconClima;
    v.btnFichaTecOk = ficha.btnFichaTecOk, v.btnFichaTecReset = ficha.btnFichaTecReset;
    // The sheet has a sky picture of its own besides the backdrop's, and SetCeu() gives both the
    // same sprite.
    v.ceuFicha = ficha.ceu;
    v.btnKitCasa->add_listener([g] { g->TrocaKitCasa(); });
    v.btnKitFora->add_listener([g] { g->TrocaKitFora(); });
    // Both toggles end in the same call: tNoite going on passes true, and tDia going off passes
    // !false, also true.
    v.tNoite->on_value_changed.add([g](bool on) { g->ChangeHorario(on); });
    v.tDia->on_value_changed.add([g](bool on) { g->ChangeHorario(!on); });
    ficha.btnClima->add_listener([g] { g->ChangeClima(); });
    v.btnFichaTecReset->add_listener([g] { g->ResetClubes(); });
    shell::marcar_voltar(*v.btnFichaTecReset);
    v.btnFichaTecOk->add_listener([g] { g->PlayGame(); });
}

}  // namespace

// The data object carries the tag by which the controller's start() looks it up, so tag and
// component must both be in place before the scene starts.
void build_amistoso_selecao(engine::Scene& cena) {
    auto& dbObj = cena.object("ConnectionDB");
    dbObj.set_tag(ConnectionDB_Amistoso::tag);
    dbObj.add<ConnectionDB_Amistoso>();
    auto q = shell::quadro_cena<GM_Selecao_Amistoso>(cena, {.tag = shell::tags::GameContrl, .seguir_rotacao = false});
    auto& gm = *q.controle;
    q.em_cada([&gm](engine::GameObject& canv, bool retrato) { copia(canv, gm, gm.vistas.of(retrato), retrato); });
}

}  // namespace preparation
