#include "online/protocolo/mensagens_online.hpp"

namespace online {

using engine::net::Role;
using T = engine::net::ValueType;

namespace {

constexpr T I = T::Int, B = T::Bool, S = T::String, F = T::Float, V = T::Vec3;
constexpr Emissor H = Emissor::Host, G = Emissor::Guest;

std::vector<T> onze_inteiros() { return std::vector<T>(11, I); }
std::vector<T> escalacao_args() {
    auto a = onze_inteiros();
    a.insert(a.begin(), S);
    return a;
}

std::vector<Mensagem> montar() {
    using namespace vistas;
    constexpr Fase L = Fase::Lobby, Se = Fase::Selecao, E = Fase::Escalacao, O = Fase::Ordem, P = Fase::Gameplay;
    const char* tr = "Troca_Cena_Online";
    const char* sel = "Mensagens_Selecao";
    const char* esc = "Mensagens_Escalacao";
    const char* cob = "Mensagens_Cobranca";
    const char* intro = "Mensagens_Intro";
    const char* fig = "Mensagens_Figura";
    std::vector<Mensagem> t = {
        {"InLevel", lobby, L, H, {}, tr},
        // Club choice.
        {"SetDbMdtOK", selecao, Se, H, {}, sel},
        {"SetDbVisOK", selecao, Se, G, {}, sel},
        {"SetNickMdt", selecao, Se, H, {S}, sel},
        {"SetNickVis", selecao, Se, G, {S}, sel},
        {"IndexMdtNext", selecao, Se, H, {}, sel},
        {"IndexMdtBack", selecao, Se, H, {}, sel},
        {"IndexLigaMdtNext", selecao, Se, H, {}, sel},
        {"IndexLigaMdtBack", selecao, Se, H, {}, sel},
        {"IndexVisNext", selecao, Se, G, {}, sel},
        {"IndexVisBack", selecao, Se, G, {}, sel},
        {"IndexLigaVisNext", selecao, Se, G, {}, sel},
        {"IndexLigaVisBack", selecao, Se, G, {}, sel},
        {"SetMdtAdv", selecao, Se, H, {I, I}, sel},
        {"SetVisAdv", selecao, Se, G, {I, I}, sel},
        // Confirmed by place and by club id; the host turns away a guest's club that is already the home one.
        {"SetOkMdt", selecao, Se, H, {I, I, I}, sel},
        {"SetOkVis", selecao, Se, G, {I, I, I}, sel},
        {"RecusaOkVis", selecao, Se, H, {I}, sel},
        {"SetKitCasa", selecao, Se, H, {B}, sel},
        {"SetKitFora", selecao, Se, H, {B}, sel},
        {"ChangeClimaAll", selecao, Se, H, {B}, sel},
        {"ChangeHorarioAll", selecao, Se, H, {B}, sel},
        {"SetDadosGame", selecao, Se, H, {B, B, I, I}, sel},
        {"PlayGame", selecao, Se, H, {}, sel},
        // Line-up.
        {"Fill_Img", escalacao, E, H, {I, I}, esc},
        {"SetFormationsTimer", escalacao, E, H, {}, esc},
        // One side's whole line-up in one call: the eleven slot codes as one word, then the eleven player ids.
        {"SetEscalaMdt", escalacao, E, H, escalacao_args(), esc},
        {"SetEscalaVis", escalacao, E, G, escalacao_args(), esc},
        // The host gives a guest that sent nothing usable its stored line-up.
        {"SetPadraoVis", escalacao, E, H, {}, esc},
        {"PlayGame", escalacao, E, H, {}, esc},
        // Kicking order.
        {"Fill_Img", ordem, O, H, {I, I}, esc},
        {"SetFormationsTimer", ordem, O, H, {}, esc},
        // One side's whole order in one call: eleven shirt numbers, the first kicker first.
        {"SetOrdemMdt", ordem, O, H, onze_inteiros(), esc},
        {"SetOrdemVis", ordem, O, G, onze_inteiros(), esc},
        {"SetPadraoVis", ordem, O, H, {}, esc},
        {"PlayGame", ordem, O, H, {}, esc},
        // The match: turns.
        {"GM_AtualizaPlacar", partida, P, H, {I, I}, cob},
        {"GetDados", partida, P, H, {}, cob},
        {"FindJogs", partida, P, H, {I, I}, cob},
        {"SetNextAll", partida, P, H, {B}, cob},
        {"SetContaBatedor", partida, P, H, {I, I}, cob},
        {"Narracao", partida, P, H, {I}, cob},
        {"Fade_In", partida, P, H, {}, cob},
        {"Fade_Out", partida, P, H, {}, cob},
        {"SetAudioAutorizacao", partida, P, H, {}, cob},
        {"SetAutorizacao", partida, P, H, {}, cob},
        {"SetPosition_RPC", partida, P, Emissor::Batedor, {V}, cob},
        {"SetAnimaChute_RPC", partida, P, H, {}, cob},
        // Neither side's choice reaches the other phone before the other's is fixed. The
        // kick button sends a commitment: SHA-256 of power, aim, spin and a salt, in hex.
        {"SetCompromisso_RPC", partida, P, Emissor::Batedor, {S}, cob},
        // At the strike: power, aim, spin and the salt, checked against the commitment.
        {"SetVelocity_RPC", partida, P, Emissor::Batedor, {F, V, I, S}, cob},
        // The host at the run-up's prepare event: the automatic keeper's zone is due.
        {"Defender_RPC", partida, P, H, {}, cob},
        // The keeper's choice, once the kick is fixed: his zone, and whether he dived by hand.
        {"SetCantoGK", partida, P, Emissor::Defensor, {I, B}, cob},
        {"SetProvocacao_RPC", partida, P, Emissor::Defensor, {}, cob},
        {"SetBatida_RPC", partida, P, H, {}, cob},
        // The turn's end, with the keeper's mode (automatic or not) for the other phone's record.
        {"SetEndTurn_RPC", partida, P, H, {B}, cob},
        {"AtualizaUI_Casa_RPC", partida, P, H, {I, B}, cob},
        {"AtualizaUI_Fora_RPC", partida, P, H, {I, B}, cob},
        {"AtualizaPlacarUI_RPC", partida, P, H, {I, I}, cob},
        {"SetAlternadas_RPC", partida, P, H, {}, cob},
        {"SetFim_RPC", partida, P, H, {B}, cob},
        {"SetCasaBatendo_RPC", partida, P, H, {B}, cob},
        {"SetFimJogo_RPC", partida, P, H, {I, I}, cob},
        // The match: intro and coin toss.
        {"StartMdt", partida, P, H, {S}, intro},
        {"StartVis", partida, P, G, {S}, intro},
        {"SetIntro", partida, P, H, {}, intro},
        {"SetFormacaoMdt", partida, P, H, {}, intro},
        {"SetFormIn_Left", partida, P, H, {}, intro},
        {"SetFormOut_Left", partida, P, H, {}, intro},
        {"SetFormacaoVis", partida, P, H, {}, intro},
        {"SetFormIn_Right", partida, P, H, {}, intro},
        {"SetFormOut_Right", partida, P, H, {}, intro},
        {"SetDadosCC", partida, P, H, {}, intro},
        {"InEscolhaCC", partida, P, H, {}, intro},
        {"SetEscolhaMoeda", partida, P, H, {I}, intro},
        {"CaraCoroa", partida, P, H, {}, intro},
        {"SetMoedaAnim", partida, P, H, {I}, intro},
        {"SetEscolhaVenc", partida, P, H, {}, intro},
        // Its second argument says whether the sender is the host; the handler
        // takes that from the relay's stamp instead.
        {"SetEscolhaBatida", partida, P, Emissor::VencedorSorteio, {B, B}, intro},
        // The host's word when the toss winner did not choose in time: the home side kicks (true) or not.
        {"SetEscolhaPadrao", partida, P, H, {B}, intro},
        {"FimIntro", partida, P, H, {}, intro},
        {"IniciaUI", partida, P, H, {}, intro},
        // The figures of each turn, on their own views.
        {"Narracao", bola, P, H, {I}, fig},
        {"PlayAnimation", bola, P, H, {I}, fig},
        // The host's ball, for the other phone's ball, which only shows.
        {"SetPosicao", bola, P, H, {V}, fig},
        {"Destroy_Object", bola, P, H, {}, fig},
        {"Narracao", batedor, P, H, {I}, fig},
        {"PlayAnimation", batedor, P, H, {I}, fig},
        {"Destroy_Object", batedor, P, H, {}, fig},
        {"Narracao", goleiro, P, H, {I}, fig},
        {"PlayAnim", goleiro, P, H, {I}, fig},
        {"SetResultGol", goleiro, P, H, {I}, fig},
        {"AnimatorSetLayer", goleiro, P, H, {}, fig},
        {"Destroy_Object", goleiro, P, H, {}, fig},
    };
    return t;
}

}  // namespace

const char* nome_fase(Fase f) {
    switch (f) {
        case Fase::Lobby: return "lobby";
        case Fase::Selecao: return "club choice";
        case Fase::Escalacao: return "line-up";
        case Fase::Ordem: return "kicking order";
        case Fase::Gameplay: return "match";
    }
    return "?";
}

const char* nome_emissor(Emissor e) {
    switch (e) {
        case Emissor::Host: return "host";
        case Emissor::Guest: return "guest";
        case Emissor::Batedor: return "kicker's phone";
        case Emissor::Defensor: return "defender's phone";
        case Emissor::VencedorSorteio: return "toss winner's phone";
    }
    return "?";
}

const std::vector<Mensagem>& tabela_mensagens() {
    static const std::vector<Mensagem> t = montar();
    return t;
}

const Mensagem* procurar_mensagem(Fase fase, std::string_view vista, std::string_view nome) {
    for (auto& m : tabela_mensagens())
        if (m.fase == fase && vista == m.vista && nome == m.nome) return &m;
    return nullptr;
}

bool emissor_permitido(Emissor e, Role quem, const ContextoPartida& ctx) {
    if (quem != Role::Host && quem != Role::Guest) return false;
    bool host = quem == Role::Host;
    auto lado = [&](const std::optional<bool>& host_e) { return !host_e || *host_e == host; };
    switch (e) {
        case Emissor::Host: return host;
        case Emissor::Guest: return !host;
        case Emissor::Batedor: return lado(ctx.host_batendo);
        case Emissor::Defensor: return !ctx.host_batendo || *ctx.host_batendo != host;
        case Emissor::VencedorSorteio: return lado(ctx.host_venceu_sorteio);
    }
    return false;
}

std::string verificar_chamada(const engine::net::Call& c, Fase fase, const ContextoPartida& ctx) {
    const Mensagem* m = procurar_mensagem(fase, c.view, c.name);
    if (!m) {
        for (auto& outra : tabela_mensagens())
            if (c.view == outra.vista && c.name == outra.nome)
                return std::string("belongs to the ") + nome_fase(outra.fase) + ", not the " + nome_fase(fase);
        return "not an online message on view " + c.view;
    }
    if (c.args.size() != m->args.size())
        return "takes " + std::to_string(m->args.size()) + " arguments, got " + std::to_string(c.args.size());
    for (size_t i = 0; i < c.args.size(); ++i)
        if (engine::net::type_of(c.args[i]) != m->args[i])
            return "argument " + std::to_string(i + 1) + " must be " + engine::net::type_name(m->args[i]) + ", got " +
                engine::net::type_name(engine::net::type_of(c.args[i]));
    if (!emissor_permitido(m->emissor, c.sender, ctx))
        return std::string("only the ") + nome_emissor(m->emissor) + " sends it";
    return "";
}

std::optional<Fase> fase_do_lugar(int lugar, int lugar_lobby) {
    int d = lugar - lugar_lobby;
    if (lugar_lobby < 0 || d < 0 || d > int(Fase::Gameplay)) return std::nullopt;
    return Fase(d);
}

}  // namespace online
