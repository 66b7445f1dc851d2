/*
 * Runs the line-up screen online by giving the single-player screen a policy and the timed
 * submission a set of rules. The policy supplies the club and formations and routes confirm and
 * back to this component; the rules build this phone's message, read an arriving one and provide a
 * default line-up. Reading and default both end in escrever, so the result for either side lands
 * in Dados_Jogo_Multiplayer.
 */
#include "online/escalacao/gm_escalacao_multiplayer.hpp"

#include "data/dados_jogo.hpp"
#include "online/cenas_online.hpp"
#include "online/comum/escolhas_online.hpp"
#include "online/protocolo/mensagens_online.hpp"

namespace online {
using data::Dados_Jogo_Multiplayer;

namespace {

// The policy's callbacks receive the single-player screen, so the online one is looked up on the
// same object. When it is absent this gives null and the callbacks do nothing.
GM_Escalacao_Multiplayer* tela_online(preparation::GM_Escalacao& tela) {
    return tela.object().get<GM_Escalacao_Multiplayer>();
}

// Built on the first call and shared by later openings, which works because the lambdas capture
// nothing and start from the screen passed in.
const preparation::Politica_Escalacao& politica_online() {
    static const preparation::Politica_Escalacao p = [] {
        preparation::Politica_Escalacao p;
        p.cena = cenas_apos_lobby[1];
        p.clube_usuario = [] { return Clube_Proprio(); };
        p.formacoes = [] { return Formacoes_Originais(); };
        p.confirmar = [](preparation::GM_Escalacao& tela) {
            if (auto* t = tela_online(tela)) t->PlayEscalacao();
        };
        p.voltar = [](preparation::GM_Escalacao& tela) {
            if (auto* t = tela_online(tela)) t->AbandonarPartida();
        };
        return p;
    }();
    return p;
}

void escrever(bool mdt, const Escalacao_Online& e) {
    (mdt ? Dados_Jogo_Multiplayer::escalaMdt : Dados_Jogo_Multiplayer::escalaVis) = e.jogadores;
    (mdt ? Dados_Jogo_Multiplayer::formacaoMdt : Dados_Jogo_Multiplayer::formacaoVis) = e.codigos;
}

}  // namespace

void GM_Escalacao_Multiplayer::start() {
    // False leaves the line-ups out of the check: they are what this screen has yet to produce.
    if (auto why = Registro_Incompleto(false); !why.empty()) return envio.saida->Voltar("the line-up opened: " + why);
    for (auto* v : {&tela->vistas.portrait, &tela->vistas.landscape}) Trocar_Rotulo(v->btnBack, "Multiplayer.Sair");
}

void GM_Escalacao_Multiplayer::PlayEscalacao() { envio.envio->Enviar(); }

void GM_Escalacao_Multiplayer::AbandonarPartida() { envio.saida->AbandonarPartida(); }

void build_escalacao_multiplayer(engine::Scene& cena) {
    auto q = preparation::montar_tela_escalacao(cena, politica_online());
    auto* tela = q.controle;
    Regras_Envio r;
    r.msgMdt = "SetEscalaMdt";
    r.msgVis = "SetEscalaVis";
    r.segundos = 90;
    r.minha = [tela] {
        Escalacao_Online e;
        if (tela->modelo) e = {tela->modelo->TitularesPartida(), tela->modelo->PosicoesPartida()};
        return Mensagem_Escalacao(e);
    };
    r.aplicar = [](bool mdt, const engine::net::Args& a) -> std::string {
        auto clube = mdt ? Dados_Jogo_Multiplayer::mandante : Dados_Jogo_Multiplayer::visitante;
        if (!clube) return "no club for that side";
        Escalacao_Online e;
        auto why = Ler_Escalacao(a, *clube, e);
        // The message is read into a local first, so a refused one leaves the record as it was and
        // its reason goes back to the caller.
        if (why.empty()) escrever(mdt, e);
        return why;
    };
    r.padrao = [](bool mdt) {
        escrever(mdt,
                 Escalacao_Padrao(mdt ? Dados_Jogo_Multiplayer::mandante : Dados_Jogo_Multiplayer::visitante,
                                  Formacoes_Originais()));
    };
    auto& gm = q.objeto->add<GM_Escalacao_Multiplayer>();
    gm.tela = tela;
    gm.envio = montar_tela_envio(q, vistas::escalacao, std::move(r));
}

}  // namespace online
