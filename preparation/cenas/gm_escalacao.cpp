/*
 * Builds and runs one line-up screen for several modes, with a Politica_Escalacao supplying what
 * differs between them. The scene builder makes a portrait and a landscape copy of the widgets,
 * both tied to one GM_Escalacao, and start then creates the model and fills them. A press goes to
 * the model first, and Redesenhar afterwards writes the model's state to both copies, which keeps
 * them alike. Leaving goes through saida, and once it is taken the handlers ignore further
 * presses.
 */
#include "preparation/cenas/gm_escalacao.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "data/dados_jogo.hpp"
#include "data/db_load.hpp"
#include "data/modo_jogo.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/log.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/load_resources.hpp"
#include "shell/localization_manager.hpp"
#include "shell/texto.hpp"
#include "shell/ui/botao_voltar.hpp"

namespace preparation {
using namespace engine::ui;
using engine::Color;
namespace paleta = shell::paleta;

namespace {
const char* const kTemplate = "prefBtn_Escalacao";

// Any code other than "D", an empty one included, reads as left-footed.
std::string perna_boa(const data::Jogador& j) {
    return shell::Texto(j.perna_dominante == "D" ? "Jogador.Destro" : "Jogador.Canhoto");
}

// Fills one details panel; with no player the ten bars drop to zero and both texts are cleared.
// The order of the values has to match visual::chaves_atributos, which labels the bars by the same
// index.
void detalhes(visual::Barra* barras, engine::Text* perna, engine::Text* nome, const std::shared_ptr<data::Jogador>& j) {
    int vs[10] = {};
    if (j) {
        int a[10] = {j->precisao_c, j->frieza_c, j->confianca_c, j->visao_c, j->forca_c,
                     j->feeling_g,  j->frieza_g, j->confianca_g, j->visao_g, j->olheiro_g};
        std::copy(a, a + 10, vs);
    }
    for (int i = 0; i < 10; ++i) barras[i].set(float(vs[i]));
    perna->text = j ? perna_boa(*j) : "";
    nome->text = j ? std::to_string(j->num_camisa) + "  " + j->nome : "";
}

void registrar_template() {
    auto& e = engine::app();
    // InstantiateBtns calls this once for each copy, so the second call finds the template
    // registered and returns here.
    if (e.has_template(kTemplate)) return;
    e.register_template(kTemplate,
                        [](engine::GameObject& o) { o.add<Btn_JogEscala>().audioS = &visual::linha_jogador(o, 60); });
}

}  // namespace

// The children Posicao, Numero and Nome must exist, each with an image and a Text child.
// Redesenhar relies on their order: textos[0] is the position, [1] the shirt number and [2] the
// name.
Botao_Jogador ler_botao(engine::GameObject& o) {
    Botao_Jogador b;
    b.obj = &o;
    static const char* nomes[3] = {"Posicao", "Numero", "Nome"};
    for (int i = 0; i < 3; ++i) {
        auto* parte = o.child(nomes[i]);
        b.partes[i] = parte->get<engine::UiImage>();
        b.textos[i] = parte->child("Text")->get<engine::Text>();
    }
    return b;
}

// --- player button ------------------------------------------------------------------

// --- opening ------------------------------------------------------------------------

void GM_Escalacao::start() {
    db = data::DB_Load::instance();
    memoryCard = data::MemoryCard_Load::instance();
    // A missing club does not stop the screen from opening: the header texts stay blank, PlayGame
    // does nothing, and VoltaTela still lets the user out.
    auto clube = politica->clube_usuario();
    semClube = !clube;
    if (semClube) engine::log::warning("Escalacao: " + politica->cena + " opened without the user's club");
    // The policy's formations win over the database's; with neither, the list is empty.
    modelo.emplace(clube,
                   politica->formacoes ? politica->formacoes()
                       : db            ? db->formacoes
                                       : data::Lista<data::Formacao>{});
    // Header.
    auto& c = modelo->clube();
    auto crest = shell::LoadResources::Emblema(c.clube_ID);
    for (auto* v : {&vistas.portrait, &vistas.landscape}) {
        v->cabecalho.imgClube->sprite = semClube ? nullptr : crest;
        v->cabecalho.txtNomeClube->text = semClube ? ""
            : politica->nome_completo              ? c.nome
                                                   : c.nome_abrev + "-" + c.pais;
        v->cabecalho.txtTecnico->text = semClube ? "" : shell::Texto("Formacao.Tecnico") + ": " + c.tecnico;
        InstantiateBtns(*v);
        // PreencheFormacoes: every formation by name; the stored one chosen without notice.
        std::vector<std::string> nomes;
        for (auto& f : modelo->formacoes()) nomes.push_back(f->nome);
        v->dropFormacao->set_options(nomes);
        // A negative index from the model shows as the first entry. The options stand in the
        // model's order, so a dropdown index can go straight to ChangeFormacao.
        v->dropFormacao->set_value_without_notify(std::max(0, modelo->indiceFormacao()));
    }
    if (engine::ui::portrait_shown()) {
        shell::animar(vistas.portrait.panel_Titu, "Panel_In", true);
        shell::animar(vistas.portrait.panel_Res, "Panel_Out", false);
    }
    Redesenhar();
}

// Creates the rows of one copy, at the counts the model has on opening. A row's index in btnsTit
// or btnsRes equals its slot's index, which is how Redesenhar finds its player and how a click
// names its Vaga.
void GM_Escalacao::InstantiateBtns(Vista_Escalacao& v) {
    registrar_template();
    auto faz = [&](engine::GameObject* pai, bool reserva, int n, std::vector<Botao_Jogador>& out) {
        for (int i = 0; i < n; ++i) {
            auto* o = engine::app().instantiate(kTemplate, pai);
            o->set_name(std::string(reserva ? "BtnRes" : "BtnTit") + std::to_string(i));
            auto* s = o->get<Btn_JogEscala>();
            s->gameCtrl = this;
            s->valor = {reserva, i};
            out.push_back(ler_botao(*o));
        }
    };
    faz(v.contentTitu, false, modelo->quantas(false), v.btnsTit);
    faz(v.contentRes, true, modelo->quantas(true), v.btnsRes);
}

void GM_Escalacao::update() {
    // Checked each frame; the exit test keeps this from switching the button back on once leaving
    // has begun.
    bool trocar = modelo && modelo->PodeTrocar() && !saida.tomada();
    for (auto* v : {&vistas.portrait, &vistas.landscape}) v->btnSubs->set_interactable(trocar);
}

// --- drawing --------------------------------------------------------------------------

void GM_Escalacao::Redesenhar() {
    auto& m = *modelo;
    auto cor = [&](Vaga vg) {
        switch (m.Cor(vg)) {
            case Cor_Botao::Amarelo: return yellow;
            case Cor_Botao::Verde: return green;
            default: return Color::white();
        }
    };
    for (auto* v : {&vistas.portrait, &vistas.landscape}) {
        for (bool reserva : {false, true}) {
            auto& btns = reserva ? v->btnsRes : v->btnsTit;
            for (int i = 0; i < int(btns.size()); ++i) {
                Vaga vg{reserva, i};
                auto j = m.jogador(vg);
                auto& b = btns[i];
                // Surplus rows are hidden, not destroyed: if the count drops from 12 to 10, rows
                // 10 and 11 disappear.
                b.obj->set_active(i < m.quantas(reserva));
                b.textos[0]->text = shell::LocalizationManager::LocalizePos(m.codigo(vg), true);
                b.textos[1]->text = j ? std::to_string(j->num_camisa) : "";
                b.textos[2]->text = j ? j->nome : "—";
                Color c = cor(vg);
                for (auto* p : b.partes) p->color = c;
            }
        }
        detalhes(v->sldTitu, v->pernaTitu, v->nomeTitu, m.detalheTitular);
        detalhes(v->sldRes, v->pernaRes, v->nomeRes, m.detalheReserva);
    }
    // A redraw follows nearly every press, so the cards slide only when pTelaTitular differs from
    // the side last shown; otherwise each click would replay the animation. Landscape shows both
    // lists at once and skips this.
    if (engine::ui::portrait_shown() && m.pTelaTitular != panelTituDentro_) {
        panelTituDentro_ = m.pTelaTitular;
        shell::animar(vistas.portrait.panel_Titu, m.pTelaTitular ? "Panel_In" : "Panel_Out", m.pTelaTitular);
        shell::animar(vistas.portrait.panel_Res, m.pTelaTitular ? "Panel_Out" : "Panel_In", !m.pTelaTitular);
        if (auto* t = vistas.portrait.btnPanel->object().child("Text")->get<engine::Text>())
            t->text = shell::Texto(m.pTelaTitular ? "Formacao.VerReservas" : "Formacao.VerTitulares");
    }
}

// --- presses -----------------------------------------------------------------------------

void GM_Escalacao::ClickButtonJogador(Vaga v) {
    // modelo is empty until start has run, so presses before that are dropped, as are those after
    // an exit.
    if (saida.tomada() || !modelo) return;
    modelo->Clicar(v);
    Redesenhar();
}

void GM_Escalacao::Substituicao() {
    if (saida.tomada() || !modelo || !modelo->Substituicao()) return;
    Redesenhar();
}

void GM_Escalacao::AlteraPanel() {
    if (saida.tomada() || !modelo) return;
    modelo->AlteraPanel();
    Redesenhar();
}

void GM_Escalacao::ChangeFormacao(int indice) {
    if (saida.tomada() || !modelo || !modelo->ChangeFormacao(indice)) return;
    // The choice came from one copy; this brings the other into line. Notifying would call
    // ChangeFormacao again through on_value_changed.
    for (auto* v : {&vistas.portrait, &vistas.landscape}) v->dropFormacao->set_value_without_notify(indice);
    Redesenhar();
}

void GM_Escalacao::PlayGame() {
    if (saida.tomada() || !modelo || semClube) return;
    // A policy's own confirmar replaces everything below, the storing and the change of scene
    // included.
    if (politica->confirmar) return politica->confirmar(*this);
    using data::Dados_Jogo;
    auto& m = *modelo;
    const auto& formacoes = m.formacoes();
    if (politica->amistoso) {
        // casaFora 2 puts the user's club away, with mandante as the opponent; any other value
        // puts it at home against visitante.
        bool casa = Dados_Jogo::casaFora != 2;
        Preencher_Escalacoes(casa, m.TitularesPartida(), m.PosicoesPartida(),
                             casa ? Dados_Jogo::visitante : Dados_Jogo::mandante, formacoes);
        saida.sair(*this, std::string(politica->modo->ordem));
        return;
    }
    // A nonzero jogo_id leads on towards a match. With mandante 12 and the user's club 12, casa is
    // true and the opponent is looked up by visitante's clube_ID; with no mandante set, casa is
    // false and adversario stays null.
    if (Dados_Jogo::jogo_id != 0) {
        bool casa = Dados_Jogo::mandante && Dados_Jogo::mandante->clube_ID == m.clube().clube_ID;
        const auto& outro = casa ? Dados_Jogo::visitante : Dados_Jogo::mandante;
        auto adversario = outro ? politica->clube_competicao(outro->clube_ID) : nullptr;
        Preencher_Escalacoes(casa, m.TitularesPartida(), m.PosicoesPartida(), adversario, formacoes);
        saida.sair(*this, std::string(politica->modo->ordem));
        return;
    }
    // With no match to play, the line-up is stored first, so that the save inside WaitFade comes
    // after it.
    politica->guardar(m.clube_ptr(), m.NovaEscalacao());
    saida.sair(*this, WaitFade(true));
}

void GM_Escalacao::VoltaTela() {
    if (saida.tomada()) return;
    // A policy's own voltar replaces the rest, ClearAll included. Otherwise the match data is
    // cleared and the user leaves without guardar or salvar being called.
    if (politica->voltar) return politica->voltar(*this);
    data::Dados_Jogo::ClearAll();
    if (politica->amistoso) saida.sair(*this, std::string(politica->modo->carrega));
    else saida.sair(*this, WaitFade(false));
}

// Waits 1 + 0.5 = 1.5 seconds between the start of the fade and the load, with the save between
// the two waits. The save needs three things: salva, which PlayGame passes as true and VoltaTela
// as false, the mode's autosave switched on, and a memory card.
engine::Task GM_Escalacao::WaitFade(bool salva) {
    shell::FadeOut_Cena();
    co_await engine::wait_seconds(1);
    if (salva && politica->modo->Autosave_Ligado() && memoryCard) politica->salvar(*memoryCard);
    co_await engine::wait_seconds(0.5);
    engine::scenes().load(politica->volta.empty() ? politica->modo->menu : politica->volta);  // the hub
}

// --- the scene ---------------------------------------------------------------------------

namespace {

void painel_detalhes(engine::GameObject& pai, const Place& lugar, visual::Barra* barras, engine::Text*& perna,
                     engine::Text*& nome, const char* titulo, bool estreito) {
    auto& d = node(pai, titulo, lugar);
    image(d, "Fundo", Place::fill(), paleta::escuro(70)).raycast_target = false;
    nome =
        &text(d, "Jogador", Place::fractions(0.03f, 0.84f, 0.7f, 0.98f), "", 38, paleta::dourado, engine::HAlign::Left);
    nome->bold = true;
    nome->best_fit = true;
    perna =
        &text(d, "Perna", Place::fractions(0.7f, 0.84f, 0.97f, 0.98f), "", 34, paleta::cinza, engine::HAlign::Right);
    for (auto* t : {nome, perna}) t->raycast_target = false;
    for (int i = 0; i < 10; ++i) {
        // Two columns of five: i = 7 is the second column's third row, so x runs from 0.52 to 0.97
        // and y from 0.82 - 0.32 - 0.14 = 0.36 up to 0.50. The last row ends at 0.04, just inside
        // the panel.
        float x0 = i < 5 ? 0.03f : 0.52f;
        float y1 = 0.82f - float(i % 5) * 0.16f;
        barras[i] =
            visual::barra(d, std::string("Barra") + std::to_string(i), Place::fractions(x0, y1 - 0.14f, x0 + 0.45f, y1),
                          visual::chaves_atributos[i], estreito ? 24.f : 30.f, estreito ? 0.56f : 0.5f);
    }
}

engine::GameObject& lista_titulares(engine::GameObject& pai, const Place& lugar) {
    auto& c = node(pai, "Content_Titu", lugar);
    auto& lg = c.add<engine::LayoutGroup>();
    lg.spacing = 4;
    return c;
}

engine::GameObject& lista_reservas(engine::GameObject& pai, const Place& lugar) {
    auto& sv = scroll_view(pai, "Scroll_Res", lugar, 4, paleta::fundo_rolagem);
    auto* content = &sv.content->object();
    content->set_name(GM_Escalacao::cRes);
    return *content;
}

// Builds one orientation's widgets and records them in v, where start and Redesenhar find them.
// panel_Titu, panel_Res and btnPanel are set in portrait alone, so code touching them has to stay
// on the portrait view.
void copia(engine::GameObject& canv, GM_Escalacao& gm, Vista_Escalacao& v, bool retrato) {
    auto* g = &gm;
    v.canvas = &canv;
    visual::fundo_tela(canv);
    auto cab = visual::cabecalho_clube(
        canv, retrato ? Place::fractions(0.03f, 0.885f, 0.97f, 0.985f) : Place::fractions(0.02f, 0.87f, 0.62f, 0.985f));
    v.cabecalho = cab;
    // Formation.
    auto lugarForm =
        retrato ? Place::fractions(0.03f, 0.83f, 0.97f, 0.875f) : Place::fractions(0.64f, 0.89f, 0.98f, 0.97f);
    auto& form = node(canv, "Formacao", lugarForm);
    shell::rotulo(form, "Rotulo", Place::fractions(0, 0, 0.4f, 1), "Formacao.Formacao", 38, paleta::cinza,
                  engine::HAlign::Left);
    v.dropFormacao =
        &dropdown(form, retrato ? "dropFormacao_P" : "dropFormacao_L", Place::fractions(0.42f, 0, 1, 1), {}, 38);
    v.dropFormacao->on_value_changed.add([g](int i) { g->ChangeFormacao(i); });

    if (retrato) {
        // Both cards fill the same rectangle, so one is in while the other is out, and btnPanel
        // swaps them.
        auto& pt = shell::cartao_animado(canv, "panel_Titu", Place::fractions(0.03f, 0.135f, 0.97f, 0.82f), true);
        auto& pr = shell::cartao_animado(canv, "panel_Res", Place::fractions(0.03f, 0.135f, 0.97f, 0.82f), false);
        v.panel_Titu = &pt;
        v.panel_Res = &pr;
        shell::rotulo(pt, "Titulo", Place::fractions(0.03f, 0.945f, 0.97f, 0.99f), "Formacao.Titulares", 40,
                      paleta::dourado);
        shell::rotulo(pr, "Titulo", Place::fractions(0.03f, 0.945f, 0.97f, 0.99f), "Formacao.Reservas", 40,
                      paleta::dourado);
        v.contentTitu = &lista_titulares(pt, Place::fractions(0.02f, 0.4f, 0.98f, 0.94f));
        v.contentRes = &lista_reservas(pr, Place::fractions(0.02f, 0.4f, 0.98f, 0.94f));
        painel_detalhes(pt, Place::fractions(0.02f, 0.015f, 0.98f, 0.385f), v.sldTitu, v.pernaTitu, v.nomeTitu,
                        "DetalhesTitular", false);
        painel_detalhes(pr, Place::fractions(0.02f, 0.015f, 0.98f, 0.385f), v.sldRes, v.pernaRes, v.nomeRes,
                        "DetalhesReserva", false);
    } else {
        // Landscape has room for three cards side by side, at 0.02 to 0.36, 0.37 to 0.63 and 0.64
        // to 0.98, with both details panels stacked in the third.
        auto& pt = shell::cartao_animado(canv, "panel_Titu", Place::fractions(0.02f, 0.14f, 0.36f, 0.86f), true);
        auto& pr = shell::cartao_animado(canv, "panel_Res", Place::fractions(0.37f, 0.14f, 0.63f, 0.86f), true);
        auto& pd = shell::cartao_animado(canv, "panel_Detalhes", Place::fractions(0.64f, 0.14f, 0.98f, 0.86f), true);
        shell::rotulo(pt, "Titulo", Place::fractions(0.03f, 0.92f, 0.97f, 0.99f), "Formacao.Titulares", 38,
                      paleta::dourado);
        shell::rotulo(pr, "Titulo", Place::fractions(0.03f, 0.92f, 0.97f, 0.99f), "Formacao.Reservas", 38,
                      paleta::dourado);
        v.contentTitu = &lista_titulares(pt, Place::fractions(0.02f, 0.01f, 0.98f, 0.915f));
        v.contentRes = &lista_reservas(pr, Place::fractions(0.02f, 0.01f, 0.98f, 0.915f));
        painel_detalhes(pd, Place::fractions(0.02f, 0.51f, 0.98f, 0.98f), v.sldTitu, v.pernaTitu, v.nomeTitu,
                        "DetalhesTitular", true);
        painel_detalhes(pd, Place::fractions(0.02f, 0.02f, 0.98f, 0.49f), v.sldRes, v.pernaRes, v.nomeRes,
                        "DetalhesReserva", true);
    }
    // Buttons.
    auto barra =
        retrato ? Place::fractions(0.03f, 0.02f, 0.97f, 0.12f) : Place::fractions(0.02f, 0.015f, 0.98f, 0.125f);
    auto& rodape = node(canv, "Rodape", barra);
    v.btnBack = &shell::botao(rodape, "btnVoltar", Place::fractions(0, 0, retrato ? 0.22f : 0.18f, 1),
                              "Formacao.Voltar", paleta::botao_escuro, 40);
    shell::marcar_voltar(*v.btnBack);
    if (retrato) {
        v.btnPanel = &shell::botao(rodape, "btnPanel", Place::fractions(0.24f, 0, 0.5f, 1), "Formacao.VerReservas",
                                   paleta::botao_escuro, 36);
        v.btnPanel->add_listener([g] { g->AlteraPanel(); });
    }
    v.btnSubs = &shell::botao(rodape, retrato ? "btnSubs" : "btnSubs_L",
                              Place::fractions(retrato ? 0.52f : 0.42f, 0, retrato ? 0.74f : 0.68f, 1),
                              "Formacao.Trocar", paleta::bronze, 40);
    v.btnPlay = &shell::botao(rodape, "btnJogar", Place::fractions(retrato ? 0.76f : 0.72f, 0, 1, 1),
                              "Formacao.Confirmar", paleta::botao, 44);
    v.btnSubs->set_interactable(false);
    // Both copies register with the same saida, so one guard covers the buttons of either
    // orientation.
    for (auto* b : {v.btnPlay, v.btnBack, v.btnSubs, v.btnPanel}) gm.saida.travar_com(b);
    v.btnBack->add_listener([g] { g->VoltaTela(); });
    v.btnSubs->add_listener([g] { g->Substituicao(); });
    v.btnPlay->add_listener([g] { g->PlayGame(); });
}

}  // namespace

// The controller keeps the address of politica and start reads it, so the policy has to be set
// here and outlive the scene.
shell::Quadro<GM_Escalacao> montar_tela_escalacao(engine::Scene& cena, const Politica_Escalacao& politica) {
    auto q = shell::quadro_cena<GM_Escalacao>(cena, {.tag = shell::tags::GameContrl, .seguir_rotacao = false});
    auto& gm = *q.controle;
    gm.politica = &politica;
    q.em_cada([&gm](engine::GameObject& canv, bool retrato) { copia(canv, gm, gm.vistas.of(retrato), retrato); });
    return q;
}

// The builder captures a pointer rather than a copy, so the policy must also live for as long as
// the builder may be called.
engine::SceneBuilder cena_escalacao(const Politica_Escalacao& politica) {
    const Politica_Escalacao* p = &politica;
    return [p](engine::Scene& cena) { montar_tela_escalacao(cena, *p); };
}

}  // namespace preparation
