// The lobby scene "Multiplayer_Lobby": both orientation copies built by one
// function, the seven panels over a stadium backdrop, and the components that
// run it (Conn_Online, VerificaJogadores, MenuMultiplayer_Manager, the fade).
#include "online/cenas_online.hpp"
#include "online/lobby/conn_online.hpp"
#include "online/lobby/fade_canvas_multiplayer.hpp"
#include "online/lobby/menu_multiplayer_manager.hpp"
#include "online/lobby/verifica_jogadores.hpp"
#include "online/protocolo/mensagens_online.hpp"
#include "shell/load_resources.hpp"
#include "shell/tela/kit.hpp"

namespace online {
using namespace engine::ui;
using engine::Vec2;
namespace paleta = shell::paleta;

namespace {

// A row of the panel's content, from the top, `altura` tall.
Place linha(float topo, float altura, float x0 = 0, float x1 = 1) {
    // Offsets hang from the top edge, so topo is zero or negative: linha(-200, 130) covers -200
    // down to -330. An inner edge is pulled in by 10, so two halves meeting at 0.5 keep a gap of
    // 20 while outer edges stay flush.
    return {{x0, 1}, {x1, 1}, {x0 > 0 ? 10.f : 0.f, topo - altura}, {x1 < 1 ? -10.f : 0.f, topo}};
}

engine::Button& botao(engine::GameObject& pai, const char* nome, const Place& lugar, const char* chave,
                      std::function<void()> acao, engine::Color cor = paleta::botao,
                      engine::Color texto = paleta::branco) {
    auto& b = shell::botao(pai, nome, lugar, chave, cor, 46, texto);
    b.add_listener(std::move(acao));
    return b;
}

engine::Text& texto(engine::GameObject& pai, const char* nome, const Place& lugar, const char* chave, float tamanho,
                    engine::Color cor = paleta::branco) {
    // A key gives a translated label; a null key gives an empty text that MenuMultiplayer_Manager
    // fills while the lobby runs.
    auto& t = chave ? shell::rotulo(pai, nome, lugar, chave, tamanho, cor) : text(pai, nome, lugar, "", tamanho, cor);
    t.wrap = true;
    return t;
}

engine::InputField& entrada(engine::GameObject& pai, const char* nome, const Place& lugar, int limite) {
    auto& i = input_field(pai, nome, lugar, "", limite, 52);
    return i;
}

// Runs once per orientation and stores that copy's panels and controls in c, where the menu finds
// them. The button callbacks hold conn and menu by reference, so both components must exist before
// this call and last as long as the controls.
void montar(engine::GameObject& canv, bool p, Paineis_Lobby& c, Conn_Online& conn, MenuMultiplayer_Manager& menu) {
    c.canvas = &canv;
    image(canv, "Fundo", Place::fill(), paleta::verde_noite);
    shell::ceu_do_horario(canv);
    shell::imagem_cobre(canv, "Estadio", Place::fractions(0, 0, 1, p ? 0.55f : 0.8f),
                        shell::LoadResources::BackgroundEstadio(2), {0.5f, 0});
    // The veil spans the whole canvas and is decoration, so it is kept out of raycasts.
    image(canv, "Sombra", Place::fill(), paleta::veu_estadio(140)).raycast_target = false;

    // The first view: not connected.
    Vec2 tam_inicio = p ? Vec2{900, 900} : Vec2{1100, 760};
    // This card is not stored in c, so the menu's panel changes never hide it: it is what remains
    // once the panels are closed.
    auto& inicio =
        shell::cartao_painel(canv, "Inicio", Place::at({0.5f, p ? 0.56f : 0.52f}, {0, 0}, tam_inicio)).object();
    shell::rotulo(inicio, "Titulo", {{0, 1}, {1, 1}, {30, -170}, {-30, -40}}, "Menu.Multiplayer", 84, paleta::dourado)
        .bold = true;
    texto(inicio, "Texto", {{0, 0}, {1, 1}, {60, 360}, {-60, -190}}, "Multiplayer.Intro", 44);
    botao(
        inicio, "Btn_Conectar", {{0.12f, 0}, {0.88f, 0}, {0, 200}, {0, 330}}, "Multiplayer.Conectar",
        [&conn] { conn.Conectar(); }, paleta::dourado, paleta::verde_noite);
    botao(
        inicio, "Btn_Voltar", {{0.25f, 0}, {0.75f, 0}, {0, 50}, {0, 160}}, "Menu.Voltar", [&menu] { menu.SairMenu(); },
        paleta::botao_escuro);

    Vec2 tam = p ? Vec2{920, 980} : Vec2{1240, 800};
    // Bottom rows are placed from this: in portrait h is 980 - 200 = 780, so linha(-h + 130, 110)
    // runs from -650 to -760 and leaves 20 below. In landscape h is 600 and the same row runs from
    // -470 to -580.
    float h = tam.y - 200;  // content height under the title

    auto login = shell::painel(canv, "Painel_Login", "Multiplayer.Apelido", tam);
    c.pLogin = login.raiz;
    // The length limit comes from the network layer, so the field cannot take more characters than
    // a nickname may have. Whether the text is usable is tested separately in the menu's update().
    c.iptName = &entrada(*login.conteudo, "Ipt_Nome", linha(-20, 120), int(engine::net::max_nickname_chars));
    // Portrait stacks the two choices; landscape sets them side by side.
    c.btn_Connect = &botao(
        *login.conteudo, "Btn_Jogar", p ? linha(-190, 130) : linha(-200, 130, 0, 0.5f), "Multiplayer.Jogar",
        [&conn] { conn.Login(); }, paleta::dourado, paleta::verde_noite);
    // Enabled by the same nickname test as Btn_Jogar, because LoginAmigo also hands the typed name
    // to the client.
    c.btn_Amigo = &botao(*login.conteudo, "Btn_Amigo", p ? linha(-350, 130) : linha(-200, 130, 0.5f, 1),
                         "Multiplayer.Amigo", [&conn] { conn.LoginAmigo(); });
    botao(
        *login.conteudo, "Btn_Sair", linha(-h + 130, 110, 0.25f, 0.75f), "Multiplayer.Sair",
        [&conn] { conn.ExitLobby(); }, paleta::botao_escuro);

    // There is no button here: the panel goes away when a room is joined, the join is refused or
    // the connection ends.
    auto busca = shell::painel(canv, "Painel_Busca", "Multiplayer.Buscando", {tam.x, p ? 520.f : 480.f});
    c.pBusca = busca.raiz;
    texto(*busca.conteudo, "Texto", Place::fill(20), "Multiplayer.BuscandoTexto", 46);

    auto sala = shell::painel(canv, "Painel_Sala", "Multiplayer.Sala", tam);
    c.pSettings = sala.raiz;
    // The four texts of this panel have no key. InSettings writes the room and nickname lines;
    // AtualizaUIEspera writes the waiting line and the player count.
    c.txtSala = &texto(*sala.conteudo, "Txt_Sala", linha(-10, 90), nullptr, 54, paleta::dourado);
    c.txtNick = &texto(*sala.conteudo, "Txt_Nick", linha(-110, 80), nullptr, 46);
    c.txtEsperando = &texto(*sala.conteudo, "Txt_Esperando", linha(-200, 80), nullptr, 42, paleta::cinza);
    c.txtPlayers = &texto(*sala.conteudo, "Txt_Players", linha(-280, p ? 150.f : 140.f), nullptr, p ? 120.f : 100.f,
                          paleta::branco);
    c.txtPlayers->bold = true;
    // Portrait stacks the two buttons, inviting at -500 to -630 and leaving at -650 to -760, which
    // keeps 20 between them. Landscape puts both on one row at -470, split at the middle.
    botao(
        *sala.conteudo, "Btn_Convidar", p ? linha(-h + 280, 130) : linha(-h + 130, 120, 0, 0.5f),
        "Multiplayer.Convidar", [&conn] { conn.SendWhatsapp(); }, paleta::dourado, paleta::verde_noite);
    botao(
        *sala.conteudo, "Btn_SairSala", p ? linha(-h + 130, 110, 0.2f, 0.8f) : linha(-h + 130, 120, 0.5f, 1),
        "Multiplayer.SairSala", [&conn] { conn.ExitSala(); }, paleta::botao_escuro);

    auto amigo = shell::painel(canv, "Painel_Amigo", "Multiplayer.Amigo", tam);
    c.pAmigo = amigo.raiz;
    texto(*amigo.conteudo, "Texto", linha(-10, 100), "Multiplayer.DigiteCodigo", 42);
    c.iptNameAmigo =
        &entrada(*amigo.conteudo, "Ipt_Codigo", linha(-130, 120, 0.2f, 0.8f), int(engine::net::code_length));
    // Runs on each edit of the code. ToUpperCase writes back without notifying, so this listener
    // does not call itself again.
    c.iptNameAmigo->on_value_changed.add([&menu](const std::string&) { menu.ToUpperCase(); });
    // Stays disabled until the field holds a whole valid code; creating a room needs no code, so
    // the button beside it is not gated.
    c.btn_ConnectAmigo = &botao(
        *amigo.conteudo, "Btn_Entrar", p ? linha(-280, 130) : linha(-280, 130, 0, 0.5f), "Multiplayer.Entrar",
        [&conn] { conn.JoinRoom(); }, paleta::dourado, paleta::verde_noite);
    botao(*amigo.conteudo, "Btn_CriarSala", p ? linha(-440, 130) : linha(-280, 130, 0.5f, 1),
          "Multiplayer.CriarPrivada", [&conn] { conn.CreateRoom(false); });
    // Closing only hides this panel: the connection stays up and the nickname panel is still open
    // behind it.
    botao(
        *amigo.conteudo, "Btn_Fechar", linha(-h + 130, 110, 0.25f, 0.75f), "Multiplayer.Fechar",
        [&menu] { menu.OutAmigo(); }, paleta::botao_escuro);

    auto amigo_fail = shell::painel(canv, "Painel_AmigoFail", "Multiplayer.FalhaSala", {tam.x, p ? 620.f : 560.f});
    c.pAmigoFail = amigo_fail.raiz;
    // The text begins 150 above the bottom because the button below takes 10 to 130. The other two
    // message panels with a button share this layout.
    c.txtAmigoFail = &texto(*amigo_fail.conteudo, "Txt_Motivo", {{0, 0}, {1, 1}, {10, 150}, {-10, 0}}, nullptr, 44);
    botao(*amigo_fail.conteudo, "Btn_OK", {{0.25f, 0}, {0.75f, 0}, {0, 10}, {0, 130}}, "Multiplayer.OK",
          [&menu] { menu.OutAmigoFail(); });

    auto conectando = shell::painel(canv, "Painel_Conectando", "Multiplayer.Conectando", {tam.x, p ? 620.f : 560.f});
    c.pConectando = conectando.raiz;
    texto(*conectando.conteudo, "Texto", {{0, 0}, {1, 1}, {10, 150}, {-10, 0}}, "Multiplayer.ConectandoTexto", 44);
    // Cancelling goes through conn, not the menu, since the attempt itself has to end and not just
    // its panel.
    botao(
        *conectando.conteudo, "Btn_Cancelar", {{0.25f, 0}, {0.75f, 0}, {0, 10}, {0, 130}}, "Multiplayer.Cancelar",
        [&conn] { conn.CancelaConexao(); }, paleta::botao_escuro);

    auto falha = shell::painel(canv, "Painel_Falha", "Multiplayer.FalhaConexao", {tam.x, p ? 620.f : 560.f});
    c.pFalha = falha.raiz;
    c.txtFalha = &texto(*falha.conteudo, "Txt_Motivo", {{0, 0}, {1, 1}, {10, 150}, {-10, 0}}, nullptr, 44);
    botao(*falha.conteudo, "Btn_OK", {{0.25f, 0}, {0.75f, 0}, {0, 10}, {0, 130}}, "Multiplayer.OK",
          [&menu] { menu.OutFail(); });
}

}  // namespace

// Builds the components first and the canvases after, since the controls bind to the components;
// the links from conn to the menu and the counter are set last.
void build_multiplayer_lobby(engine::Scene& cena) {
    // The orientation is read once: the lobby keeps the copy it started with.
    auto q = shell::quadro_cena<MenuMultiplayer_Manager>(cena, {.seguir_rotacao = false, .fade = false});
    auto& menu = *q.controle;
    auto& conn = q.objeto->add<Conn_Online>();
    // The player counter gets an object of its own so that it can be switched on and off without
    // touching the menu or the connection component.
    auto& contador = cena.object("VerificaJogadores");
    auto& pv = contador.add<engine::net::NetView>();
    pv.view_name = vistas::lobby;
    auto& vj = contador.add<VerificaJogadores>();
    vj.pv = &pv;
    vj.menu = &menu;
    // Off until there is a room to count: on_room_joined turns it on, and leaving the room or
    // losing the connection turns it off.
    contador.set_active(false);

    q.em_cada([&](engine::GameObject& canv, bool p) { montar(canv, p, menu.paineis.of(p), conn, menu); });
    // The system's back action takes the same way out as the Btn_Voltar button, so it also
    // disconnects first.
    q.ao_voltar([&menu] { menu.SairMenu(); });
    conn.menuMultiplayer = &menu;
    conn.verificaJogadores = &contador;

    // The shared scene frame was asked for no fade, because this scene adds the online one on a
    // canvas of its own.
    auto& fc = canvas(cena, "Canvas_Fade", {1080, 1920}, 100);
    shell::criar_fade_de<Fade_Canvas_Multiplayer>(fc, fc);
}

}  // namespace online
