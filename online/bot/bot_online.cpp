#include "online/bot/bot_online.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "data/dados_jogo.hpp"
#include "engine/engine.hpp"
#include "engine/interaction.hpp"
#include "engine/log.hpp"
#include "engine/net/net_client.hpp"
#include "online/cenas_online.hpp"
#include "online/protocolo/cliente_online.hpp"

namespace online {

namespace {

struct Acao {
    const char* caminho;
    double espera;  // game seconds after the previous press
};

const std::string P = "Canvas_P/";

std::vector<Acao> roteiro(const std::string& cena, bool host, uint64_t semente) {
    if (cena == cena_lobby)
        return host ? std::vector<Acao>{{"Inicio/Btn_Conectar", 1.5}, {"Painel_Login/Card/Conteudo/Btn_Jogar", 1}}
                    : std::vector<Acao>{{"Inicio/Btn_Conectar", 1.5}, {"Painel_Login/Card/Conteudo/Btn_Jogar", 4}};
    if (cena == cenas_apos_lobby[0]) {
        if (!host) return {{"panelVis/Next", 2}, {"panelVis/Selecionar", 0.5}};
        std::vector<Acao> a;
        for (uint64_t i = 0; i < semente % 3; ++i) a.push_back({"panelMdt/NextLiga", 1});
        for (Acao x : {Acao{"panelMdt/Selecionar", 1}, Acao{"panel_fichatec/btnClima", 1}, Acao{"panel_fichatec/tNoite", 0.5},
                       Acao{"panel_fichatec/btnFichaTecOk", 1}})
            a.push_back(x);
        return a;
    }
    if (cena == cenas_apos_lobby[1])
        return host ? std::vector<Acao>{{"panel_Titu/Content_Titu/BtnTit1", 2}, {"panel_Titu/Content_Titu/BtnTit2", 0.3},
                                        {"Rodape/btnSubs", 0.3}, {"Rodape/btnJogar", 0.5}}
                    : std::vector<Acao>{};  // the guest leaves its line-up to the clock
    if (cena == cenas_apos_lobby[2])
        return host ? std::vector<Acao>{{"panel_Lista/contentTitu/BtnOrdem0", 2}, {"panel_Lista/contentTitu/BtnOrdem1", 0.3},
                                        {"Rodape/btnSubs", 0.3}, {"Rodape/btnJogar", 0.5}}
                    : std::vector<Acao>{{"Rodape/btnJogar", 2}};
    return {};
}

nlohmann::json ids(const data::Lista<data::Jogador>& js) {
    auto a = nlohmann::json::array();
    for (auto& j : js) a.push_back(j ? j->jogador_id : 0);
    return a;
}

}  // namespace

std::string Registro_Json(bool host, const std::string& fim) {
    using D = data::Dados_Jogo_Multiplayer;
    nlohmann::json j;
    j["papel"] = host ? "host" : "guest";
    j["fim"] = fim;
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
    return j.dump(2);
}

void Bot_Online::scene_loaded(engine::Engine& e) {
    cena_ = e.scenes().active_name();
    passo_ = 0;
    ultimo_ = e.time().time;
    bool lobby = cena_ == cena_lobby;
    if (!lobby && saiu_do_lobby_ == false && cena_ == cenas_apos_lobby[0]) saiu_do_lobby_ = true;
    // The match is where this record ends for now; a return to the lobby ends it too.
    if (cena_ == cenas_apos_lobby[3]) gravar(e, cena_);
    else if (lobby && saiu_do_lobby_) gravar(e, cena_);
}

void Bot_Online::gravar(engine::Engine& e, const std::string& fim) {
    if (terminou_) return;
    terminou_ = true;
    auto* net = engine::net::NetClient::find(e);
    std::string json = Registro_Json(net && net->in_room() ? net->is_host() : opcoes_.host, fim);
    if (!opcoes_.registro.empty()) {
        std::ofstream out(opcoes_.registro, std::ios::binary | std::ios::trunc);
        out << json << "\n";
        if (!out) engine::log::error("Bot: the record could not be written to " + opcoes_.registro);
    }
    engine::log::line("Bot: the run ended in " + fim + (net && net->is_host() ? " as the host" : ""));
    fim_em_ = e.time().time + 1;
}

void Bot_Online::frame_end(engine::Engine& e) {
    if (terminou_) {
        if (e.time().time >= fim_em_) e.quit();
        return;
    }
    // The flag says who presses play first; past the lobby the room's role decides the script.
    auto* net = engine::net::NetClient::find(e);
    bool host = net && net->in_room() ? net->is_host() : opcoes_.host;
    auto passos = roteiro(cena_, host, opcoes_.semente);
    if (passo_ >= int(passos.size())) return;
    const Acao& a = passos[size_t(passo_)];
    if (e.time().time - ultimo_ < a.espera) return;
    if (engine::press_path(e, P + a.caminho)) {
        ++passo_;
        ultimo_ = e.time().time;
    }
}

}  // namespace online
