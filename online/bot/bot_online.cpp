#include "online/bot/bot_online.hpp"

#include <fstream>
#include <vector>

#include "engine/engine.hpp"
#include "engine/interaction.hpp"
#include "engine/log.hpp"
#include "engine/net/net_client.hpp"
#include "engine/platform/games_service.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "online/bot/registro_bot.hpp"
#include "online/cenas_online.hpp"
#include "online/partida/gm_gameplay_multiplayer.hpp"
#include "online/partida/ui_manager_multiplayer.hpp"
#include "online/protocolo/cliente_online.hpp"
#include "shell/services/gp_services_scores.hpp"

namespace online {

namespace {

struct Acao {
    const char* caminho;
    double espera;  // game seconds after the previous press
};

const char* const Gameplay = cenas_apos_lobby[3];

std::vector<Acao> roteiro(const std::string& cena, bool host, uint64_t semente) {
    if (cena == cena_lobby)
        return host ? std::vector<Acao>{{"Inicio/Btn_Conectar", 1.5}, {"Painel_Login/Card/Conteudo/Btn_Jogar", 1}}
                    : std::vector<Acao>{{"Inicio/Btn_Conectar", 1.5}, {"Painel_Login/Card/Conteudo/Btn_Jogar", 4}};
    if (cena == cenas_apos_lobby[0]) {
        if (!host) return {{"panelVis/Next", 2}, {"panelVis/Selecionar", 0.5}};
        std::vector<Acao> a;
        for (uint64_t i = 0; i < semente % 3; ++i) a.push_back({"panelMdt/NextLiga", 1});
        for (Acao x : {Acao{"panelMdt/Selecionar", 1}, Acao{"panel_fichatec/btnClima", 1},
                       Acao{"panel_fichatec/tNoite", 0.5}, Acao{"panel_fichatec/btnFichaTecOk", 1}})
            a.push_back(x);
        return a;
    }
    if (cena == cenas_apos_lobby[1])
        return host ? std::vector<Acao>{{"panel_Titu/Content_Titu/BtnTit1", 2},
                                        {"panel_Titu/Content_Titu/BtnTit2", 0.3},
                                        {"Rodape/btnSubs", 0.3},
                                        {"Rodape/btnJogar", 0.5}}
                    : std::vector<Acao>{};  // the guest leaves its line-up to the clock
    if (cena == cenas_apos_lobby[2])
        return host ? std::vector<Acao>{{"panel_Lista/contentTitu/BtnOrdem0", 2},
                                        {"panel_Lista/contentTitu/BtnOrdem1", 0.3},
                                        {"Rodape/btnSubs", 0.3},
                                        {"Rodape/btnJogar", 0.5}}
                    : std::vector<Acao>{{"Rodape/btnJogar", 2}};
    return {};
}

engine::Vec2 centro(const engine::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// This user's online wins as the games service holds them.
long long vitorias_no_servico(engine::Engine& e) {
    auto& gs = engine::GamesService::of(e);
    std::string eu = gs.user_name();
    for (auto& s : gs.scores(shell::GP_Services_Scores::leaderboardVitorias))
        if (s.user == eu) return s.value;
    return 0;
}

}  // namespace

uint64_t Bot_Online::sorteio(uint64_t n) const {
    // splitmix64 of the seed and the draw's number: the same choices on every machine.
    uint64_t z = opcoes_.semente * 0x9E3779B97F4A7C15ull + (n + 1) * 0xBF58476D1CE4E5B9ull +
        (opcoes_.host ? 0 : 0x94D049BB133111EBull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Bot_Online::scene_loaded(engine::Engine& e) {
    cena_ = e.scenes().active_name();
    // Each scene shows one orientation's copy of its widgets, chosen as it starts.
    canvas_ = engine::ui::portrait_shown() ? "Canvas_P/" : "Canvas_L/";
    passo_ = 0;
    ultimo_ = e.time().time;
    bool lobby = cena_ == cena_lobby;
    if (cena_ == cenas_apos_lobby[0]) saiu_do_lobby_ = true;
    if (cena_ == Gameplay) {
        // The set-up as the match found it: the lobby empties the record on the way back.
        auto* net = engine::net::NetClient::find(e);
        registro_ = Registro_Preparacao();
        registro_["papel"] = (net && net->in_room() ? net->is_host() : opcoes_.host) ? "host" : "guest";
        turno_ = defesas_ = 0;
        planejado_ = painelFim_ = saindo_ = false;
        esperando_.clear();
    }
    // The run ends back in the lobby.
    if (lobby && saiu_do_lobby_) gravar(e, cena_);
}

void Bot_Online::scene_unloading(engine::Engine& e) {
    gestos_.cancelar(e);
    if (cena_ != Gameplay) return;
    auto* gm = e.find_object_of_type<GM_Gameplay_Multiplayer>(true);
    auto* ui = e.find_object_of_type<UI_Manager_Multiplayer>(true);
    if (!gm || !ui) return;
    registro_["partida"] = Registro_Partida(*gm, *ui);
    registro_["painelFim"] = painelFim_;
    registro_["vitoriasCreditadas"] = ui->vitoriasCreditadas;
}

void Bot_Online::gravar(engine::Engine& e, const std::string& fim) {
    if (terminou_) return;
    terminou_ = true;
    if (!registro_.contains("papel")) registro_["papel"] = opcoes_.host ? "host" : "guest";
    registro_["fim"] = fim;
    registro_["vitoriasServico"] = vitorias_no_servico(e);
    if (!opcoes_.registro.empty()) {
        std::ofstream out(opcoes_.registro, std::ios::binary | std::ios::trunc);
        out << registro_.dump(2) << "\n";
        if (!out) engine::log::error("Bot: the record could not be written to " + opcoes_.registro);
    }
    engine::log::line("Bot: the run ended in " + fim + " as the " + registro_["papel"].get<std::string>());
    fim_em_ = e.time().time + 1;
}

bool Bot_Online::apos(double agora, const std::string& chave, double segundos) {
    if (esperando_ != chave) esperando_ = chave, visto_em_ = agora;
    return agora - visto_em_ >= segundos;
}

void Bot_Online::frame_begin(engine::Engine& e) {
    if (terminou_ || cena_ != Gameplay) return;
    auto* gm = e.find_object_of_type<GM_Gameplay_Multiplayer>();
    auto* ui = e.find_object_of_type<UI_Manager_Multiplayer>();
    if (gm && ui) jogar(e, *gm, *ui);
}

void Bot_Online::jogar(engine::Engine& e, GM_Gameplay_Multiplayer& gm, UI_Manager_Multiplayer& ui) {
    const double agora = e.time().time;
    auto aberto = [&](const std::string& c) {
        auto* o = e.find(canvas_ + c);
        return o && o->active_in_hierarchy();
    };
    auto apertar = [&](const std::string& c) { return engine::press_path(e, canvas_ + c); };
    // The opponent gone: its panel's button leaves.
    if (aberto("pAdvExit")) {
        gestos_.cancelar(e);
        if (apos(agora, "adversario", 1)) apertar("pAdvExit/Card/Conteudo/Btn_OK");
        return;
    }
    // The end panel: read it a moment, then back to the lobby.
    if (aberto("Fim")) {
        painelFim_ = true;
        gestos_.cancelar(e);
        if (!saindo_ && apos(agora, "fim", 2)) saindo_ = apertar("Fim/Card/Btn_Sair");
        return;
    }
    // The toss: the host's colour, then the winner's choice to kick or keep first.
    if (gm.host() && ui.caracoroaEscolha < 0 && aberto("Menu_Moeda/Escolha_Cor")) {
        if (apos(agora, "cor", 1))
            apertar(sorteio(100) % 2 ? "Menu_Moeda/Escolha_Cor/Btn_Amarelo" : "Menu_Moeda/Escolha_Cor/Btn_Azul");
        return;
    }
    if (ui.SorteioFeito() && !ui.escolhaFeita && gm.host() == ui.HostVenceu() && aberto("Menu_Moeda/Escolha_Batida")) {
        if (apos(agora, "escolha", 1))
            apertar(sorteio(101) % 2 ? "Menu_Moeda/Escolha_Batida/Btn_Defender"
                                     : "Menu_Moeda/Escolha_Batida/Btn_Bater");
        return;
    }
    // A turn: once the whistle opens this phone's controls, its input for the turn is queued.
    int t = gm.turnos_iniciados();
    if (t != turno_) {
        gestos_.cancelar(e);
        turno_ = t;
        planejado_ = naCorrida_ = false;
    }
    // A keeper by hand in the run-up: the kick is fixed and the kicker runs; a moment to see it.
    if (naCorrida_ && gm.chute_recebido() && apos(agora, "corrida " + std::to_string(t), 0.3)) {
        naCorrida_ = false;
        apertar("Defesa/Btn_Defesa");
    }
    // (a moment after they open, so the stick and the power bar have their places on screen)
    if (!planejado_ && t > 0 && gm.autorizado && aberto(gm.MeuChute() ? "Ataque" : "Defesa") &&
        apos(agora, "turno " + std::to_string(t), 0.2)) {
        planejado_ = true;
        gestos_.iniciar(agora);
        planejar_turno(gm);
    }
    gestos_.avancar(e);
}

void Bot_Online::planejar_turno(GM_Gameplay_Multiplayer& gm) {
    const int k = gm.turnos_iniciados() - 1;
    if (k == chute_sem_entrada) {
        engine::log::line("Bot: no input on kick " + std::to_string(k + 1));
        return;
    }
    uint64_t r = sorteio(uint64_t(k));
    auto* joy = gm.joystick.shown();
    if (!joy || !joy->background) return;
    const engine::Rect anel = joy->background->rect();
    const engine::Vec2 c = centro(anel);
    const float raio = anel.w / 2;
    // A push of the stick (in ring radii): mostly to a side, 0.5..1 across, one in four
    // near the middle; -0.3..0.9 up; held 0.3..0.7 s.
    float dx = (r % 2 ? 1.f : -1.f) * (0.5f + float(r / 2 % 6) / 10);
    if (r / 12 % 4 == 0) dx = float(int(r / 48 % 5) - 2) / 10;
    float dy = float(int(r / 240 % 13) - 3) / 10;
    double segura = 0.3 + 0.1 * double(r / 3120 % 5);
    engine::Vec2 ate{c.x + dx * raio, c.y - dy * raio};
    const std::string empurrao =
        std::to_string(dx) + ", " + std::to_string(dy) + " for " + std::to_string(segura) + " s";
    if (gm.MeuChute()) {
        engine::log::line("Bot: kick " + std::to_string(k + 1) + ": kicking, the stick " + empurrao);
        // A kicker looks at the goal a moment first (and the keeper's dive by hand comes
        // well before the kick, even when one process runs late).
        gestos_.arrastar(c, ate, segura, 2.0);
        for (uint64_t i = 0; i < r / 15600 % 4; ++i) gestos_.apertar(canvas_ + "Ataque/Btn_Efeito", 0.25);
        if (auto* sl = gm.sldForca.shown()) {
            // The power: a tap at a share of the bar, from its bottom.
            const engine::Rect barra = sl->object().get<engine::RectTransform>()->rect();
            float f = 0.35f + 0.1f * float(r / 62400 % 6);
            gestos_.tocar({barra.x + barra.w / 2, barra.y + barra.h * (1 - f)}, 0.3);
        }
        gestos_.apertar(canvas_ + "Ataque/Btn_Chute", 0.4);
        return;
    }
    // Keeping goal: by hand on every other turn this phone keeps, else the automatic keeper
    // dives where the glove was left. By hand, half the time the dive is pressed before the
    // kick (it stays on this phone until the kick is fixed), half the time in the run-up.
    const int defesa = defesas_++;
    bool mao = (uint64_t(defesa) + opcoes_.semente) % 2 == 0;
    bool corrida = mao && (uint64_t(defesa / 2) + opcoes_.semente / 2) % 2 == 0;
    engine::log::line("Bot: kick " + std::to_string(k + 1) + ": keeping " +
                      (mao ? (corrida ? "by hand in the run-up" : "by hand") : "automatic") + ", the stick " +
                      empurrao);
    if (mao) gestos_.apertar(canvas_ + "Defesa/Btn_AutoGK", 0.3);
    gestos_.arrastar(c, ate, segura, 0.2);
    if (corrida) naCorrida_ = true;
    else if (mao) gestos_.apertar(canvas_ + "Defesa/Btn_Defesa", 0.2);
    else if (r / 374400 % 3 == 0) gestos_.apertar(canvas_ + "Defesa/Btn_Provoca", 0.3);
}

void Bot_Online::frame_end(engine::Engine& e) {
    if (terminou_) {
        if (e.time().time >= fim_em_) e.quit();
        return;
    }
    // The opponent gone in the set-up: its panel's button leaves (the match has its own turn order).
    if (cena_ != cena_lobby && cena_ != Gameplay)
        if (auto* o = e.find(canvas_ + "pAdvExit"); o && o->active_in_hierarchy()) {
            if (apos(e.time().time, "adversario", 1)) engine::press_path(e, canvas_ + "pAdvExit/Card/Conteudo/Btn_OK");
            return;
        }
    // The flag says who presses play first; past the lobby the room's role decides the script.
    auto* net = engine::net::NetClient::find(e);
    bool host = net && net->in_room() ? net->is_host() : opcoes_.host;
    auto passos = roteiro(cena_, host, opcoes_.semente);
    if (passo_ >= int(passos.size())) return;
    const Acao& a = passos[size_t(passo_)];
    if (e.time().time - ultimo_ < a.espera) return;
    if (engine::press_path(e, canvas_ + a.caminho)) {
        ++passo_;
        ultimo_ = e.time().time;
    }
}

}  // namespace online
