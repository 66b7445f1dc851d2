/*
 * Feeds the shared order screen from this phone's side of the record, and sets the rules by which
 * both sides' orders are sent, read and defaulted. Confirming on the screen goes through PlayOrdem
 * to the sender, and leaving goes through AbandonarPartida to the exit. The host works on the Mdt
 * lists and the guest on the Vis lists.
 */
#include "online/ordem/gm_ordem_multiplayer.hpp"

#include "data/dados_jogo.hpp"
#include "online/comum/escolhas_online.hpp"
#include "online/protocolo/cliente_online.hpp"
#include "online/protocolo/mensagens_online.hpp"
#include "shell/tela/tags.hpp"

namespace online {
using data::Dados_Jogo_Multiplayer;
using D = data::Dados_Jogo_Multiplayer;

namespace {

bool host() {
    // With no client found the answer is false, so the screen falls to the Vis lists.
    auto* net = engine::net::NetClient::find(engine::app());
    return net && net->is_host();
}

}  // namespace

void GM_Ordem_Multiplayer::start() {
    if (auto why = Registro_Incompleto(true); !why.empty())
        return envio.saida->Voltar("the kicking order opened: " + why);
    for (auto* v : {&tela->vistas.portrait, &tela->vistas.landscape}) Trocar_Rotulo(v->btnBack, "Multiplayer.Sair");
}

void GM_Ordem_Multiplayer::PlayOrdem() { envio.envio->Enviar(); }

void GM_Ordem_Multiplayer::AbandonarPartida() { envio.saida->AbandonarPartida(); }

void build_ordem_multiplayer(engine::Scene& cena) {
    auto q = preparation::montar_tela_ordem(cena, false);
    auto* tela = q.controle;
    auto* gm = &q.objeto->add<GM_Ordem_Multiplayer>();
    gm->tela = tela;
    tela->fonte = preparation::Fonte_Ordem{
        [] { return Clube_Proprio(); },
        [] { return host() ? D::escalaMdt : D::escalaVis; },
        [] { return host() ? D::formacaoMdt : D::formacaoVis; },
        [gm](const preparation::Modelo_Ordem&) { gm->PlayOrdem(); },
        [gm] { gm->AbandonarPartida(); },
    };
    Regras_Envio r;
    r.msgMdt = "SetOrdemMdt";
    r.msgVis = "SetOrdemVis";
    r.segundos = 30;
    // The model is looked up when the message is made; while it is null, the message is built from
    // an empty order.
    r.minha = [tela] { return Mensagem_Ordem(tela->modelo ? tela->modelo->OrdemUsuario() : std::vector<int>{}); };
    r.aplicar = [](bool mdt, const engine::net::Args& a) {
        // Read into a local list, so a refused order leaves the stored one as it was.
        std::vector<int> o;
        auto why = Ler_Ordem(a, mdt ? D::escalaMdt : D::escalaVis, o);
        if (why.empty()) (mdt ? D::ordemMdt : D::ordemVis) = o;
        return why;
    };
    r.padrao = [](bool mdt) {
        (mdt ? D::ordemMdt : D::ordemVis) =
            Ordem_Padrao(mdt ? D::escalaMdt : D::escalaVis, (mdt ? D::mandante : D::visitante).get());
    };
    gm->envio = montar_tela_envio(q, vistas::ordem, std::move(r));
}

}  // namespace online
