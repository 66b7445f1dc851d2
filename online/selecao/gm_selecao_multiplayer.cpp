/*
 * Runs the club choice as a state that two phones keep in step: buttons send calls through the
 * networked view, and the handlers registered in awake change the places, confirmed clubs, kits
 * and sky. The host owns the home side and the match settings, the guest the away side. Update
 * moves the scene on by flags: list ready, both lists announced, both clubs confirmed. The host
 * then sends SetDadosGame, which stores the match for the scenes that follow, and after it
 * PlayGame, which is refused without stored data.
 */
#include "online/selecao/gm_selecao_multiplayer.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "data/dados_jogo.hpp"
#include "data/db_load_original.hpp"
#include "engine/log.hpp"
#include "engine/ui/toggle.hpp"
#include "online/comum/cena_seguinte.hpp"
#include "online/comum/escolhas_online.hpp"
#include "online/protocolo/mensagens_online.hpp"
#include "preparation/selecao_amistoso_modelo.hpp"
#include "shell/load_resources.hpp"
#include "shell/localization_manager.hpp"
#include "shell/tela/kit.hpp"
#include "shell/texto.hpp"

namespace online {
using engine::net::Call;
using shell::LoadResources;

namespace {

// Logs a call that is dropped, with its sender. It returns nothing, so a void handler can refuse
// and leave in one statement.
void recusada(const Call& c, const std::string& porque) {
    engine::log::warning("Online: " + c.name + " from the " +
                         (c.local                                   ? "this phone"
                              : c.sender == engine::net::Role::Host ? "host"
                                                                    : "guest") +
                         " refused: " + porque);
}

// Relies on the message table's check of argument count and types: std::get throws on another
// type, and the index is not tested here.
int32_t inteiro(const Call& c, size_t i) { return std::get<int32_t>(c.args[i]); }
bool logico(const Call& c, size_t i) { return std::get<bool>(c.args[i]); }

}  // namespace

void ConnectionDB_Multiplayer::start() {
    auto* db = data::DB_Load_Original::instance();
    if (db) listLigas = preparation::Montar_Listas_Amistoso(db->ligas, db->estadios).listLigas;
    else engine::log::warning("Online: no unedited database in the scene");
    // Raised after the list is built, because update announces this phone as ready as soon as it
    // sees the flag.
    select_dados = true;
}

// Without a client the answer is false, so the phone is treated as the guest.
bool GM_Selecao_Multiplayer::host() const {
    auto* net = engine::net::NetClient::find(object().engine());
    return net && net->is_host();
}

const data::Lista<data::Liga>& GM_Selecao_Multiplayer::ligas() const {
    // The method returns a reference, so the empty answer needs a list that outlives the call.
    static const data::Lista<data::Liga> nenhuma;
    return connection ? connection->listLigas : nenhuma;
}

std::shared_ptr<data::Clube_Copa> GM_Selecao_Multiplayer::ClubeMdt() const {
    return Clube_No_Lugar(ligas(), indexLigaMdt, indexMdt);
}
std::shared_ptr<data::Clube_Copa> GM_Selecao_Multiplayer::ClubeVis() const {
    return Clube_No_Lugar(ligas(), indexLigaVis, indexVis);
}

// --- the calls ---------------------------------------------------------------------------

void GM_Selecao_Multiplayer::awake() {
    if (!pv) return;
    pv->on("SetDbMdtOK", [this](const Call&) { dbMdtOk = true; });
    pv->on("SetDbVisOK", [this](const Call&) { dbVisOk = true; });
    // Builds the handler for one side's nickname. The label is picked on the receiving phone:
    // SetNickMdt (mdt true) writes the own label on the host, where host() is true, and the
    // opponent's label on the guest.
    auto nick = [this](bool mdt) {
        return [this, mdt](const Call& c) {
            const auto& n = std::get<std::string>(c.args[0]);
            todas([&](Vista_Selecao_Online& v) { (mdt == host() ? v.txtNick : v.adv.nick)->text = n; });
        };
    };
    pv->on("SetNickMdt", nick(true));
    pv->on("SetNickVis", nick(false));
    // The step handlers move a place without drawing it. The phone that pressed redraws in
    // SetImgText, which then sends the resulting place itself, so both phones settle on one club
    // even if their steps came out differently.
    pv->on("IndexMdtNext", [this](const Call&) { browse(true, false, +1); });
    pv->on("IndexMdtBack", [this](const Call&) { browse(true, false, -1); });
    pv->on("IndexLigaMdtNext", [this](const Call&) { browse(true, true, +1); });
    pv->on("IndexLigaMdtBack", [this](const Call&) { browse(true, true, -1); });
    pv->on("IndexVisNext", [this](const Call&) { browse(false, false, +1); });
    pv->on("IndexVisBack", [this](const Call&) { browse(false, false, -1); });
    pv->on("IndexLigaVisNext", [this](const Call&) { browse(false, true, +1); });
    pv->on("IndexLigaVisBack", [this](const Call&) { browse(false, true, -1); });
    auto adv = [this](bool mdt) {
        return [this, mdt](const Call& c) {
            // The places are checked against the list before they are stored, because they arrive
            // from the other phone.
            if (auto why = Ler_Lugares(c.args, ligas()); !why.empty()) return recusada(c, why);
            // A late place must not move a confirmed side, or its indices would no longer point at
            // the club stored for it.
            if (mdt ? mdtOk : visOk) return recusada(c, "that side has confirmed its club");
            (mdt ? indexMdt : indexVis) = inteiro(c, 0);
            (mdt ? indexLigaMdt : indexLigaVis) = inteiro(c, 1);
            SetAdversario();
        };
    };
    pv->on("SetMdtAdv", adv(true));
    pv->on("SetVisAdv", adv(false));
    pv->on("SetOkMdt", [this](const Call& c) { confirmado(true, c); });
    pv->on("SetOkVis", [this](const Call& c) { confirmado(false, c); });
    pv->on("RecusaOkVis", [this](const Call& c) {
        // The id ties the refusal to one choice. If both phones take club 7 at once, the host's
        // SetOkMdt already frees the guest, so the refusal of 7 finds visOk false and does
        // nothing. If the guest has confirmed club 9 by then, 7 does not match and 9 stands.
        if (!visOk || !visitante || visitante->clube_ID != inteiro(c, 0)) return;
        recusaVis();
    });
    auto kit = [this](bool casa) {
        return [this, casa](const Call& c) {
            // WaitInConfronto sets the starting kits, which would overwrite an earlier change. The
            // final kits travel again in SetDadosGame, so a change refused here does not alter the
            // match.
            if (!confrontoIn) return recusada(c, "the match-up is not open");
            (casa ? kits.casaPrimeiro : kits.foraPrimeiro) = logico(c, 0);
            SetFichaTec();
        };
    };
    pv->on("SetKitCasa", kit(true));
    pv->on("SetKitFora", kit(false));
    pv->on("ChangeClimaAll", [this](const Call& c) {
        chuva = logico(c, 0);
        SetCeu();
    });
    pv->on("ChangeHorarioAll", [this](const Call& c) {
        // The argument means day, the field means night. ChangeHorario(true) sends false, and
        // !false makes it night.
        noite = !logico(c, 0);
        SetCeu();
    });
    pv->on("SetDadosGame", [this](const Call& c) {
        int clima = inteiro(c, 2), horario = inteiro(c, 3);
        // Both clubs are dereferenced below, so they must be confirmed first. Weather is 0 for dry
        // and 1 for rain, time is 0 for day and 1 for night, as PlayStart sends them.
        if (!(mdtOk && visOk && mandante && visitante)) return recusada(c, "both clubs are not confirmed");
        if (dadosGravados) return recusada(c, "the match is already set");
        if ((clima != 0 && clima != 1) || (horario != 0 && horario != 1))
            return recusada(c, "weather " + std::to_string(clima) + " and time " + std::to_string(horario));
        preparation::Kits k{logico(c, 0), logico(c, 1)};
        // Clashing kits are replaced by the starting pair only if that pair does not clash itself;
        // otherwise the kits sent are kept.
        if (preparation::Kits_Colidem(*mandante, *visitante, k)) {
            auto inicial = preparation::Kits_Iniciais(*mandante, *visitante);
            if (!preparation::Kits_Colidem(*mandante, *visitante, inicial)) {
                engine::log::warning("Online: the kits sent clash; the sides wear kits that do not");
                k = inicial;
            }
        }
        using D = data::Dados_Jogo_Multiplayer;
        D::mandante = mandante;
        D::visitante = visitante;
        D::horario = horario;
        D::clima = clima;
        // The value names which of the club's own kits is worn, not the side it plays on: an away
        // team in its first kit has kitFora = "Casa".
        D::kitCasa = k.casaPrimeiro ? "Casa" : "Fora";
        D::kitFora = k.foraPrimeiro ? "Casa" : "Fora";
        D::estadio = mandante->estadio_ID;
        dadosGravados = true;
    });
    pv->on("PlayGame", [this](const Call& c) {
        if (!dadosGravados) return recusada(c, "the match is not set");
        // Ends waits still pending, so that none of them brings a card in during the fade.
        stop_all_coroutines();
        start_coroutine(WaitFade());
    });
}

// Moves one side by a club or by a league, on whichever phone handles the call. The other side's
// club id goes along so the step can avoid that club; 0 stands for no club there. A confirmed side
// or an empty list stays as it is.
void GM_Selecao_Multiplayer::browse(bool mdt, bool liga, int direcao) {
    auto& ls = ligas();
    if (ls.empty() || (mdt ? mdtOk : visOk)) return;
    int& index = mdt ? indexMdt : indexVis;
    int& indexLiga = mdt ? indexLigaMdt : indexLigaVis;
    auto outro = mdt ? ClubeVis() : ClubeMdt();
    int outro_id = outro ? outro->clube_ID : 0;
    if (liga) {
        indexLiga = Passo_Liga(indexLiga, int(ls.size()), direcao);
        // A club index means nothing in another league, so a league step also picks a new starting
        // club.
        index = Inicio_Liga(*ls[size_t(indexLiga)], outro_id);
    } else if (indexLiga >= 0 && indexLiga < int(ls.size())) {
        index = Passo_Clube(*ls[size_t(indexLiga)], index, direcao, outro_id);
    }
}

// Takes one side's confirmation, on both phones. The away side gives way in a clash: its claim on
// the home club is refused, while a home claim on the away club releases the away side and goes
// through.
void GM_Selecao_Multiplayer::confirmado(bool mdt, const Call& c) {
    if (mdt ? mdtOk : visOk) return recusada(c, "that side has confirmed its club");
    std::shared_ptr<data::Clube_Copa> clube;
    if (auto why = Ler_Confirmacao(c.args, ligas(), clube); !why.empty()) return recusada(c, why);
    if (!mdt && mdtOk && mandante && mandante->clube_ID == clube->clube_ID) {
        recusada(c, clube->nome_abrev + " is already the home club");
        // Only the host answers, and only a call from the other phone. The guest has already
        // marked itself confirmed and would otherwise go on waiting.
        if (host() && !c.local && pv) pv->rpc("RecusaOkVis", {int32_t(clube->clube_ID)});
        return;
    }
    if (mdt && visOk && visitante && visitante->clube_ID == clube->clube_ID) {
        // Both phones took one club at once: the host's word stands, the guest chooses again.
        engine::log::warning("Online: the host confirmed " + clube->nome_abrev + " too; the away side chooses again");
        recusaVis();
    }
    (mdt ? indexMdt : indexVis) = inteiro(c, 0);
    (mdt ? indexLigaMdt : indexLigaVis) = inteiro(c, 1);
    (mdt ? mandante : visitante) = clube;
    (mdt ? mdtOk : visOk) = true;
    SetAdversario();
}

void GM_Selecao_Multiplayer::recusaVis() {
    // Must be cleared before the browse below, which does nothing for a confirmed side. The host
    // stops after clearing; the guest gets its browser back and, through SetImgText, sends its new
    // place.
    visOk = false;
    visitante = nullptr;
    if (host()) return;
    engine::log::line("Online: the away club was taken; choose another");
    if (saida) saida->MostrarAguarda(false);
    // Off the taken club, then the browser again.
    browse(false, false, +1);
    SetImgText(false);
    mostrarBrowser(true);
}

// --- every frame -------------------------------------------------------------------------

void GM_Selecao_Multiplayer::update() {
    if (!connection) connection = shell::controle_da_cena<ConnectionDB_Multiplayer>(ConnectionDB_Multiplayer::tag);
    // confereDB makes this a single announcement, though select_dados stays up in later frames.
    if (connection && connection->select_dados && !confereDB) {
        confereDB = true;
        if (pv) pv->rpc(host() ? "SetDbMdtOK" : "SetDbVisOK");
    }
    // Places are indices into the league list, so browsing opens only when both phones have
    // reported theirs.
    if (dbMdtOk && dbVisOk && !menutela) {
        menutela = true;
        StartUI();
    }
    // The flag goes up before the coroutine starts, so the next frame does not start a second one.
    // It also opens the kit handlers.
    if (mdtOk && visOk && !confrontoIn) {
        confrontoIn = true;
        start_coroutine(WaitInConfronto());
    }
}

void GM_Selecao_Multiplayer::StartUI() {
    bool h = host();
    status = h ? "mdt" : "vis";
    auto* mc = data::MemoryCard_Load::instance();
    // Browsing starts at the player's favourite club; without a memory card the id passed is 0.
    auto lugar = Lugar_Do_Favorito(ligas(), mc ? mc->GetClube() : 0);
    (h ? indexLigaMdt : indexLigaVis) = lugar.liga;
    (h ? indexMdt : indexVis) = lugar.clube;
    auto* net = engine::net::NetClient::find(object().engine());
    if (pv) pv->rpc(h ? "SetNickMdt" : "SetNickVis", {net ? net->nickname() : std::string("Player")});
    todas([h](Vista_Selecao_Online& v) {
        for (auto* t : {v.ficha.tDia, v.ficha.tNoite}) t->set_interactable(h);
        v.ficha.btnClima->set_interactable(h);
    });
    start_coroutine(WaitInBrowser());
}

engine::Task GM_Selecao_Multiplayer::WaitInBrowser() {
    bool h = host();
    todas([h](Vista_Selecao_Online& v) { (h ? v.mdt : v.vis).select->set_interactable(true); });
    // h also names the side to draw: true is the home side on the host, false the away side on the
    // guest. The call sends the starting place, so the opponent's strip is filled before any
    // button is pressed.
    SetImgText(h);
    SetAdversario();
    co_await engine::wait_seconds(0.5);
    mostrarBrowser(true);
}

void GM_Selecao_Multiplayer::mostrarBrowser(bool sim) {
    bool h = host();
    todas([&](Vista_Selecao_Online& v) {
        shell::animar((h ? v.mdt : v.vis).card, sim ? "MenuIn" : "MenuOut", sim);
        shell::animar(v.dados.card, sim ? "MenuDadosIn" : "MenuDadosOut", sim);
        // SelectMandt and SelectVisit lock the button, so it is unlocked whenever the browser
        // returns, as after a refused club.
        if (sim) (h ? v.mdt : v.vis).select->set_interactable(true);
    });
}

// --- drawing ------------------------------------------------------------------------------

void GM_Selecao_Multiplayer::SetImgText(bool mdt) {
    auto& ls = ligas();
    int l = mdt ? indexLigaMdt : indexLigaVis;
    // A place outside the list gives no league, and the labels go blank.
    auto liga = l >= 0 && l < int(ls.size()) ? ls[size_t(l)] : nullptr;
    auto clube = mdt ? ClubeMdt() : ClubeVis();
    const preparation::visual::Cores_Faixa cores{blue, red, yellow, green};
    todas([&](Vista_Selecao_Online& v) {
        auto& b = mdt ? v.mdt : v.vis;
        b.liga->text = liga ? shell::LocalizationManager::LocalizeNomeCamp(liga->liga) : "";
        b.nome->text = clube ? clube->nome_abrev : "";
        b.emblema->sprite = clube ? LoadResources::Emblema(clube->clube_ID) : nullptr;
        preparation::visual::mostrar_medias(v.dados.img, v.dados.txt, clube.get(), cores);
    });
    // A phone sends only its own side's place: mdt equals host() for home on the host and for away
    // on the guest. The club index goes first, then the league, as the handler reads them.
    if (mdt == host() && pv) pv->rpc(mdt ? "SetMdtAdv" : "SetVisAdv", {int32_t(mdt ? indexMdt : indexVis), int32_t(l)});
}

// Shows the side this phone does not control. Until that side confirms, the name follows its
// browsing and the mark stays "…".
void GM_Selecao_Multiplayer::SetAdversario() {
    bool h = host();
    auto outro = h ? ClubeVis() : ClubeMdt();
    bool ok = h ? visOk : mdtOk;
    todas([&](Vista_Selecao_Online& v) {
        v.adv.txt->text = outro ? outro->nome_abrev : "";
        v.adv.img->sprite = outro ? LoadResources::Emblema(outro->clube_ID) : nullptr;
        v.adv.ok->text = ok ? "✓" : "…";
        v.adv.ok->color = ok ? shell::paleta::verde_barra : shell::paleta::cinza;
    });
}

// Needs both clubs set, which update ensures by waiting for both confirmations; SetConfronto
// dereferences them untested.
engine::Task GM_Selecao_Multiplayer::WaitInConfronto() {
    SetConfronto();
    // Each phone works the starting kits out from the same two clubs, so no call is needed to
    // agree on them.
    kits = preparation::Kits_Iniciais(*mandante, *visitante);
    SetFichaTec();
    SetCeu();
    bool h = host();
    todas([h](Vista_Selecao_Online& v) {
        for (auto* b : {v.ficha.btnKitCasa, v.ficha.btnKitFora, v.ficha.btnFichaTecOk}) b->set_interactable(h);
    });
    co_await engine::wait_seconds(0.5);
    if (saida) saida->MostrarAguarda(false);
    todas([](Vista_Selecao_Online& v) {
        shell::animar(v.confronto.card, "MenuIn", true);
        shell::animar(v.ficha.card, "MenuDadosIn", true);
    });
}

void GM_Selecao_Multiplayer::SetConfronto() {
    todas([&](Vista_Selecao_Online& v) {
        auto& c = v.confronto;
        c.confrMdt->text = mandante->nome_abrev;
        c.confrVis->text = visitante->nome_abrev;
        c.emblemaMdt->sprite = LoadResources::Emblema(mandante->clube_ID);
        c.emblemaVis->sprite = LoadResources::Emblema(visitante->clube_ID);
        c.txtEstadio->text = mandante->estadio;
        c.txtCidade->text = "(" + mandante->cidade + ", " + mandante->pais + ")";
        c.imgEstadioConfronto->sprite = LoadResources::PreJogoEstadio(mandante->estadio_ID);
        v.imgEstadio->sprite = LoadResources::BackgroundEstadio(mandante->estadio_ID);
        shell::animar(v.panelEstadio, "EstadioEscolhaIn", false);
    });
}

void GM_Selecao_Multiplayer::SetFichaTec() {
    if (!mandante || !visitante) return;
    int mid = mandante->clube_ID, vid = visitante->clube_ID;
    todas([&](Vista_Selecao_Online& v) {
        auto& f = v.ficha;
        // A true flag means the club's first kit for either side, so an away team with
        // foraPrimeiro true is drawn with KitCasa of its own id.
        f.kitCasa->sprite = kits.casaPrimeiro ? LoadResources::KitCasa(mid) : LoadResources::KitFora(mid);
        f.kitFora->sprite = kits.foraPrimeiro ? LoadResources::KitCasa(vid) : LoadResources::KitFora(vid);
        f.kitCasaTxt->text = shell::Texto(kits.casaPrimeiro ? "Amistoso.KitCasa" : "Amistoso.KitFora");
        f.kitForaTxt->text = shell::Texto(kits.foraPrimeiro ? "Amistoso.KitCasa" : "Amistoso.KitFora");
    });
}

// Night and rain choose one of four skies: night without rain gives "Sprites/Ceu/Noite". Both
// copies and the match sheet share the loaded sprite.
void GM_Selecao_Multiplayer::SetCeu() {
    const char* ceu = noite ? (chuva ? "Sprites/Ceu/Noite_Chuva" : "Sprites/Ceu/Noite")
                            : (chuva ? "Sprites/Ceu/Dia_Chuva" : "Sprites/Ceu/Dia");
    auto s = shell::sprite(ceu);
    todas([&](Vista_Selecao_Online& v) {
        v.ceuBack->sprite = s;
        v.ficha.ceu->sprite = s;
        v.clima->set_active(chuva);
        v.ficha.iconClima->text = chuva ? "☂" : "☀";
        v.ficha.tDia->set_is_on(!noite, false);
        v.ficha.tNoite->set_is_on(noite, false);
    });
}

// --- the controls --------------------------------------------------------------------------

void GM_Selecao_Multiplayer::NextMdt() {
    // The host's browsing buttons share this guard: home side still open and both lists ready. The
    // away buttons below mirror it for the guest.
    if (!host() || mdtOk || !menutela || !pv) return;
    pv->rpc("IndexMdtNext");
    // Drawn after the call, because it reads the index that this phone's own handler has just
    // moved.
    SetImgText(true);
}
void GM_Selecao_Multiplayer::BackMdt() {
    if (!host() || mdtOk || !menutela || !pv) return;
    pv->rpc("IndexMdtBack");
    SetImgText(true);
}
void GM_Selecao_Multiplayer::NextLigaMdt() {
    if (!host() || mdtOk || !menutela || !pv) return;
    pv->rpc("IndexLigaMdtNext");
    SetImgText(true);
}
void GM_Selecao_Multiplayer::BackLigaMdt() {
    if (!host() || mdtOk || !menutela || !pv) return;
    pv->rpc("IndexLigaMdtBack");
    SetImgText(true);
}
void GM_Selecao_Multiplayer::NextVisit() {
    if (host() || visOk || !menutela || !pv) return;
    pv->rpc("IndexVisNext");
    SetImgText(false);
}
void GM_Selecao_Multiplayer::BackVisit() {
    if (host() || visOk || !menutela || !pv) return;
    pv->rpc("IndexVisBack");
    SetImgText(false);
}
void GM_Selecao_Multiplayer::NextLigaVis() {
    if (host() || visOk || !menutela || !pv) return;
    pv->rpc("IndexLigaVisNext");
    SetImgText(false);
}
void GM_Selecao_Multiplayer::BackLigaVis() {
    if (host() || visOk || !menutela || !pv) return;
    pv->rpc("IndexLigaVisBack");
    SetImgText(false);
}

void GM_Selecao_Multiplayer::SelectMandt() {
    auto c = ClubeMdt();
    if (!host() || mdtOk || !menutela || !c || !pv) return;
    if (visOk && visitante && visitante->clube_ID == c->clube_ID) return;  // the away side has it
    mostrarBrowser(false);
    todas([](Vista_Selecao_Online& v) { v.mdt.select->set_interactable(false); });
    if (saida) saida->MostrarAguarda(true);
    // Club place, league place, then club id. The handler stores the two places, so their order
    // must match SetMdtAdv.
    pv->rpc("SetOkMdt", {int32_t(indexMdt), int32_t(indexLigaMdt), int32_t(c->clube_ID)});
}

void GM_Selecao_Multiplayer::SelectVisit() {
    auto c = ClubeVis();
    if (host() || visOk || !menutela || !c || !pv) return;
    if (mdtOk && mandante && mandante->clube_ID == c->clube_ID) return;  // the home side has it
    mostrarBrowser(false);
    todas([](Vista_Selecao_Online& v) { v.vis.select->set_interactable(false); });
    if (saida) saida->MostrarAguarda(true);
    pv->rpc("SetOkVis", {int32_t(indexVis), int32_t(indexLigaVis), int32_t(c->clube_ID)});
}

void GM_Selecao_Multiplayer::TrocaKitMdt() {
    if (!host() || !confrontoIn || iniciado || !pv) return;
    // The swap takes and returns the kits of both sides, so both flags are sent, not only the one
    // whose button was pressed.
    kits = preparation::Troca_Kit_Casa(*mandante, *visitante, kits);
    pv->rpc("SetKitCasa", {kits.casaPrimeiro});
    pv->rpc("SetKitFora", {kits.foraPrimeiro});
}

void GM_Selecao_Multiplayer::TrocaKitVis() {
    if (!host() || !confrontoIn || iniciado || !pv) return;
    kits = preparation::Troca_Kit_Fora(*mandante, *visitante, kits);
    pv->rpc("SetKitFora", {kits.foraPrimeiro});
    pv->rpc("SetKitCasa", {kits.casaPrimeiro});
}

void GM_Selecao_Multiplayer::ChangeClima() {
    if (!host() || iniciado || !pv) return;
    pv->rpc("ChangeClimaAll", {!chuva});
    // Sends the current time again and does not flip it: by day noite is false, the argument is
    // true for day, and the handler stores !true, which is false.
    pv->rpc("ChangeHorarioAll", {!noite});
}

void GM_Selecao_Multiplayer::ChangeHorario(bool eh_noite) {
    // A toggle that reports the time already set sends nothing, which also absorbs the second
    // report when Day and Night change together.
    if (!host() || iniciado || !pv || eh_noite == noite) return;
    pv->rpc("ChangeHorarioAll", {!eh_noite});
}

void GM_Selecao_Multiplayer::PlayStart() {
    if (!host() || !confrontoIn || iniciado || !pv) return;
    // Set first, so a second tap cannot send the match twice. It also locks the kit and sky
    // controls, so the values sent below stay the final ones.
    iniciado = true;
    todas([](Vista_Selecao_Online& v) { v.ficha.btnFichaTecOk->set_interactable(false); });
    pv->rpc("SetDadosGame", {kits.casaPrimeiro, kits.foraPrimeiro, int32_t(chuva ? 1 : 0), int32_t(noite ? 1 : 0)});
    // Must follow SetDadosGame, whose handler raises the flag that PlayGame tests.
    pv->rpc("PlayGame");
}

engine::Task GM_Selecao_Multiplayer::WaitFade() {
    shell::FadeOut_Cena();
    co_await engine::wait_seconds(1);
    // Both phones fade, but only the host asks for the next scene.
    if (host())
        if (auto* net = engine::net::NetClient::find(object().engine())) Carregar_Seguinte(*net);
}

// --- leaving --------------------------------------------------------------------------------

void GM_Selecao_Multiplayer::parar() {
    // Pending waits go first; otherwise one could bring a card back after it was sent off. The
    // loop then moves out only the cards that are in.
    stop_all_coroutines();
    todas([](Vista_Selecao_Online& v) {
        for (auto* c : {v.mdt.card, v.vis.card, v.dados.card, v.confronto.card, v.ficha.card})
            if (shell::dentro(c)) shell::animar(c, "MenuOut", false);
    });
}

void GM_Selecao_Multiplayer::retomar() {
    // The latest stage is tested first, because the earlier flags stay up: during the match-up
    // menutela is still true and would bring the club browser back. Before the lists are ready
    // there is nothing to show.
    if (confrontoIn) {
        todas([](Vista_Selecao_Online& v) {
            shell::animar(v.confronto.card, "MenuIn", true);
            shell::animar(v.ficha.card, "MenuDadosIn", true);
        });
    } else if (confirmou()) {
        if (saida) saida->MostrarAguarda(true);
    } else if (menutela) {
        mostrarBrowser(true);
    }
}

// Clears the cards and leaves the rest to the shared exit. Without an exit it returns before
// touching the screen, so the player is not left with an empty one.
void GM_Selecao_Multiplayer::AbandonarPartida() {
    if (!saida) return;
    todas([](Vista_Selecao_Online& v) {
        for (auto* c : {v.mdt.card, v.vis.card, v.dados.card, v.confronto.card, v.ficha.card})
            if (shell::dentro(c)) shell::animar(c, "MenuOut", false);
    });
    saida->AbandonarPartida();
}

void GM_Selecao_Multiplayer::CancelExit() {
    if (saida) saida->CancelExit();
}

}  // namespace online
