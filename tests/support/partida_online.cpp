/*
 * Drives two headless phones through an online match by pressing the buttons a user would press.
 * abrir connects both to the relay, puts them in one room, fills the match record and loads the
 * match scene; toss, apito and fim_do_turno then carry play from turn to turn. The waits inside
 * the match go through ate, which measures its limit on the host's game clock. Steps that return
 * text answer with an empty string on success, so the first failure can be passed straight up.
 */
#include "support/partida_online.hpp"

#include "data/dados_jogo.hpp"
#include "data/db_load_original.hpp"
#include "engine/net/net_client.hpp"
#include "engine/ui/input_field.hpp"
#include "match/bola_amistoso.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/partida_padrao.hpp"
#include "match/regras/ordem_cobranca.hpp"
#include "online/cenas_online.hpp"
#include "online/partida/gm_gameplay_multiplayer.hpp"
#include "online/partida/ui_manager_multiplayer.hpp"

namespace penalti::testing {

using data::Dados_Jogo_Multiplayer;
using engine::net::NetClient;

DriverOptions opcoes_online(bool paisagem, float frame_time) {
    DriverOptions o;
    o.scene = "Multiplayer_Lobby";
    o.frame_time = frame_time;
    // The comma joins both assignments into one statement, so the `if` governs the height as well
    // as the width.
    if (paisagem) o.width = 960, o.height = 540;
    return o;
}

// Rates and bursts grow by the same factor, which keeps the proportion between them.
engine::net::RelayLimits limites_rapidos() {
    engine::net::RelayLimits l;
    l.calls_per_second *= 50;
    l.call_burst *= 50;
    l.frames_per_second *= 50;
    l.frame_burst *= 50;
    return l;
}

// The two strings are simply joined, so `canvas` must end in a slash. An object that is not found
// counts as closed, which lets callers poll before the scene has created it.
bool aberto(Driver& d, const std::string& caminho, const std::string& canvas) {
    auto* o = d.find(canvas + caminho);
    return o && o->active_in_hierarchy();
}

// Looked up afresh on each call, so no pointer is kept across a scene change. The result can be
// null, as fim_do_turno allows for.
online::GM_Gameplay_Multiplayer* gm(Driver& d) {
    return d.engine().find_object_of_type<online::GM_Gameplay_Multiplayer>();
}
online::UI_Manager_Multiplayer* ui(Driver& d) {
    return d.engine().find_object_of_type<online::UI_Manager_Multiplayer>();
}

std::vector<uint64_t> Figuras_Online::todas() const {
    std::vector<uint64_t> t = bolas;
    t.insert(t.end(), batedores.begin(), batedores.end());
    t.insert(t.end(), goleiros.begin(), goleiros.end());
    return t;
}

// Returns ids instead of pointers, so a result can still be compared after the objects are gone.
// The three lists share one type, so their order here must follow the fields of Figuras_Online; a
// swap would compile.
Figuras_Online figuras(Driver& d) {
    auto ids = [&](auto lista) {
        std::vector<uint64_t> out;
        for (auto* c : lista) out.push_back(c->object().id());
        return out;
    };
    auto& e = d.engine();
    return {ids(e.find_objects_of_type<match::Bola_Amistoso>(true)),
            ids(e.find_objects_of_type<match::Player_Amistoso>(true)),
            ids(e.find_objects_of_type<match::GK_Amistoso>(true))};
}

std::string preencher_registro(bool chuva) {
    auto* db = data::DB_Load_Original::instance();
    if (!db) return "no unedited data";
    std::vector<std::shared_ptr<data::Clube_Copa>> clubes;
    // The null test has to come first because the club is dereferenced next. The line-up is
    // required too, since its positions are copied below.
    for (auto& c : db->clubes)
        if (c && match::Titulares_Do_Clube(*c).size() == 11 && c->escalacao) clubes.push_back(c);
    if (clubes.size() < 2) return "fewer than two clubs with eleven starters";
    using D = Dados_Jogo_Multiplayer;
    D::mandante = clubes[0];
    D::visitante = clubes[1];
    // The starters are stored before the kicking orders are worked out, because those read
    // escalaMdt and escalaVis.
    D::escalaMdt = match::Titulares_Do_Clube(*D::mandante);
    D::escalaVis = match::Titulares_Do_Clube(*D::visitante);
    D::formacaoMdt.assign(D::mandante->escalacao->posicao.begin(), D::mandante->escalacao->posicao.end());
    D::formacaoVis.assign(D::visitante->escalacao->posicao.begin(), D::visitante->escalacao->posicao.end());
    D::ordemMdt = match::Camisas(match::Ordem_Por_Estilo(D::escalaMdt, D::mandante->tec_estilo));
    D::ordemVis = match::Camisas(match::Ordem_Por_Estilo(D::escalaVis, D::visitante->tec_estilo));
    D::kitCasa = "Casa";
    D::kitFora = "Fora";
    D::horario = 1;
    D::clima = chuva ? 1 : 0;
    D::estadio = D::mandante->estadio_ID;
    return "";
}

std::string conectar(RelayHarness& relay, Driver& d, const std::string& apelido, const std::string& C) {
    if (!d.press(C + "Inicio/Btn_Conectar")) return "no connect button";
    if (!relay.pump([&] { return aberto(d, "Painel_Login", C); })) return "the nickname panel never opened";
    d.find(C + "Painel_Login/Card/Conteudo/Ipt_Nome")->get<engine::InputField>()->set_text(apelido);
    // The condition is never true, so this pumps until the 0.2 limit and gives the typed name time
    // to be handled.
    relay.pump([] { return false; }, 0.2);
    return "";
}

std::string Partida_Online::abrir(bool paisagem, bool chuva, float frame_time) {
    if (!relay.ok()) return "no relay: " + relay.error();
    C = paisagem ? "Canvas_L/" : Canvas_Retrato;
    auto o = opcoes_online(paisagem, frame_time);
    // Copied into the options before the phones are built, so `preparar` must be set before abrir
    // is called.
    o.setup = preparar;
    host = std::make_unique<Driver>(o);
    guest = std::make_unique<Driver>(o);
    for (Driver* d : {host.get(), guest.get()}) {
        relay.add(*d);
        // The override is set before the phone runs and before conectar presses the button, so the
        // connection goes to the test relay.
        NetClient::of(d->engine()).set_address_override(relay.address());
        d->seconds(1.2);
    }
    if (auto e = conectar(relay, *host, "Ana", C); !e.empty()) return "host: " + e;
    if (auto e = conectar(relay, *guest, "Bia", C); !e.empty()) return "guest: " + e;
    if (!host->press(C + "Painel_Login/Card/Conteudo/Btn_Jogar")) return "the host cannot play";
    // The guest presses play only once the host is in a room, so there is one to join.
    if (!relay.pump([&] { return NetClient::of(host->engine()).in_room(); })) return "the host never got a room";
    if (!guest->press(C + "Painel_Login/Card/Conteudo/Btn_Jogar")) return "the guest cannot play";
    // The host takes both phones on to the club choice; the record is filled as the
    // scenes after it would, and the host opens the match.
    if (!relay.pump([&] {
            return host->scene() == online::cenas_apos_lobby[0] && guest->scene() == online::cenas_apos_lobby[0];
        }))
        return "the phones never reached the club choice";
    if (auto e = preencher_registro(chuva); !e.empty()) return e;
    const char* gameplay = online::cenas_apos_lobby[3];
    // Only the host loads the scene; the wait below checks that the guest has followed.
    if (!NetClient::of(host->engine()).load_scene(host->engine().scenes().index_of(gameplay)))
        return "the host could not open the match";
    if (!relay.pump([&] { return host->scene() == gameplay && guest->scene() == gameplay; }))
        return "the phones never reached the match";
    return "";
}

// The pump also stops when game time runs out, so `cond` is asked once more to tell success from
// timeout. With the host's clock at 10 and `segundos` 40, the wait ends at 50. As `cond` runs
// repeatedly, it should be free of side effects.
bool Partida_Online::ate(const std::function<bool()>& cond, double segundos) {
    double fim = host->engine().time().time + segundos;
    return relay.pump([&] { return cond() || host->engine().time().time >= fim; }, 120) && cond();
}

void Partida_Online::passo(double segundos) {
    double fim = host->engine().time().time + segundos;
    relay.pump([&] { return host->engine().time().time >= fim; }, 120);
}

// Reads the host's current turn, so the answer can change between turns and should not be kept.
// The host must already have its GM_Gameplay_Multiplayer.
Driver& Partida_Online::batedor() { return de(gm(*host)->casaBatendo); }
Driver& Partida_Online::defensor() { return de(!gm(*host)->casaBatendo); }

std::string Partida_Online::toss(bool escolher) {
    if (!ate([&] { return aberto(*host, "Menu_Moeda/Escolha_Cor", C); }, 40)) return "the toss never opened";
    // This press is expected to fail, and comes before the host's own choice, while the colour
    // panel is still open.
    if (guest->press(C + "Menu_Moeda/Escolha_Cor/Btn_Azul")) return "the guest chose the coin's colour";
    if (!host->press(C + "Menu_Moeda/Escolha_Cor/Btn_Amarelo")) return "the host cannot choose the colour";
    if (!ate(
            [&] {
                return aberto(*host, "Menu_Moeda/Escolha_Batida", C) && aberto(*guest, "Menu_Moeda/Escolha_Batida", C);
            },
            20))
        return "the kick-or-keep choice never opened on both phones";
    bool hostVenceu = ui(*host)->HostVenceu();
    if (ui(*guest)->HostVenceu() != hostVenceu) return "the phones disagree on the toss's winner";
    if (escolher) {
        // The loser tries first, while the choice is still pending. If the host won,
        // de(!hostVenceu) is the guest.
        if (de(!hostVenceu).press(C + "Menu_Moeda/Escolha_Batida/Btn_Bater")) return "the loser chose";
        if (!de(hostVenceu).press(C + "Menu_Moeda/Escolha_Batida/Btn_Bater")) return "the winner cannot choose";
    }
    if (!ate([&] { return gm(*host)->partidaIniciada && gm(*guest)->partidaIniciada; }, 30)) return "play never began";
    return "";
}

// Also true when the match is over, so check placar.fimJogo before kicking. Kicker and keeper are
// worked out again on each poll, as the sides may change during the wait.
bool Partida_Online::apito() {
    return ate(
        [&] {
            auto* g = gm(*host);
            return g->placar.fimJogo || (aberto(batedor(), "Ataque", C) && aberto(defensor(), "Defesa", C));
        },
        30);
}

// `turnos` is the count of turns started so far: given 3, the wait ends when it reaches 4. A
// missing match object ends the wait at once, and the final gm test then turns that into false.
bool Partida_Online::fim_do_turno(int turnos) {
    return ate(
               [&] {
                   auto* g = gm(*host);
                   return !g || g->placar.fimJogo || g->turnos_iniciados() > turnos;
               },
               60) &&
        gm(*host);
}

}  // namespace penalti::testing
