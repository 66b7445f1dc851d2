/*
 * Turns the match's set-up and its course into JSON, only reading the sources. The set-up comes
 * from static shared data, so it has to be taken while that is still filled; the match comes from
 * the manager and interface passed in, which must still be alive.
 */
#include "online/bot/registro_bot.hpp"

#include "data/dados_jogo.hpp"
#include "online/partida/gm_gameplay_multiplayer.hpp"
#include "online/partida/ui_manager_multiplayer.hpp"

namespace online {

namespace {
nlohmann::json ids(const data::Lista<data::Jogador>& js) {
    auto a = nlohmann::json::array();
    // An empty slot becomes 0 and keeps its place: players 7, none, 9 give [7, 0, 9].
    for (auto& j : js) a.push_back(j ? j->jogador_id : 0);
    return a;
}
}  // namespace

nlohmann::json Registro_Preparacao() {
    using D = data::Dados_Jogo_Multiplayer;
    nlohmann::json j;
    j["mandante"] = D::mandante ? D::mandante->clube_ID : 0;
    j["visitante"] = D::visitante ? D::visitante->clube_ID : 0;
    j["kitCasa"] = D::kitCasa;
    j["kitFora"] = D::kitFora;
    j["horario"] = D::horario;
    j["clima"] = D::clima;
    j["estadio"] = D::estadio;
    j["escalaMdt"] = ids(D::escalaMdt);
    j["escalaVis"] = ids(D::escalaVis);
    j["formacaoMdt"] = D::formacaoMdt;
    j["formacaoVis"] = D::formacaoVis;
    j["ordemMdt"] = D::ordemMdt;
    j["ordemVis"] = D::ordemVis;
    return j;
}

nlohmann::json Registro_Partida(const GM_Gameplay_Multiplayer& gm, const UI_Manager_Multiplayer& ui) {
    nlohmann::json j;
    // Until the toss is done hostVenceu is false; with no kicks casaComeca is null, since front()
    // needs a non-empty list.
    j["sorteio"] = {
        {"cor", ui.caracoroaEscolha},
        {"moeda", ui.caracoroaResult},
        {"hostVenceu", ui.SorteioFeito() && ui.HostVenceu()},
        {"casaComeca", gm.cobrancas.empty() ? nlohmann::json() : nlohmann::json(gm.cobrancas.front().casa)}};
    auto kicks = nlohmann::json::array();
    for (const auto& k : gm.cobrancas)
        kicks.push_back({{"indice", k.indice},
                         {"casa", k.casa},
                         {"batedor", k.batedor},
                         {"camisa", k.camisa},
                         {"goleiro", k.goleiro},
                         {"zona", k.zona},
                         {"automatico", k.automatico},
                         {"relogio", k.relogio},
                         {"gol", k.gol}});
    j["cobrancas"] = kicks;
    const auto& p = gm.placar;
    j["placar"] = {{"casa", p.placarCasa}, {"fora", p.placarFora}};
    j["decidida"] = p.fimJogo;
    // The match's own copy of the clubs: the lobby empties the shared record on the way out.
    const auto& venc = p.placarCasa > p.placarFora ? gm.registro.mandante : gm.registro.visitante;
    // The side picked above counts only once fimJogo is set: a decided 4-3 gives the home club's
    // id, an undecided 4-3 gives 0, as does an absent club.
    j["vencedor"] = p.fimJogo && venc ? venc->clube_ID : 0;
    return j;
}

}  // namespace online
