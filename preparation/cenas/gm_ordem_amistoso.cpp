#include "preparation/cenas/gm_ordem_amistoso.hpp"

#include "data/dados_jogo.hpp"
#include "data/modo_jogo.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/log.hpp"
#include "shell/cenas/servicos_cena.hpp"
#include "shell/load_resources.hpp"
#include "shell/localization_manager.hpp"
#include "shell/texto.hpp"

namespace preparation {
using namespace engine::ui;
using engine::Color;
namespace estilo = shell::estilo;

namespace {
const char* const kTemplate = "prefBtn_Ordem";

void registrar_template() {
    auto& e = engine::app();
    if (e.has_template(kTemplate)) return;
    e.register_template(kTemplate, [](engine::GameObject& o) { o.add<Btn_JogOrdem>().audioS = &visual::linha_jogador(o, 62); });
}

}  // namespace

void Btn_JogOrdem::start() {
    if (audioS) audioS->set_mute(!visual::Efeitos_Ligados());
    if (!gameCtrl)
        if (auto* o = engine::app().find_with_tag("GameContrl")) gameCtrl = o->get<GM_Ordem_Amistoso>();
    if (auto* b = object().get<engine::Button>()) b->add_listener([this] { ClickBtn(); });
}

void Btn_JogOrdem::ClickBtn() {
    if (gameCtrl) gameCtrl->ClickButtonJogador(linha);
}

void GM_Ordem_Amistoso::start() {
    visual::Ajustar_Efeitos();
    using data::Dados_Jogo;
    mandante = Dados_Jogo::mandante;
    visitante = Dados_Jogo::visitante;
    casaFora = Dados_Jogo::casaFora;
    bool casa = casaFora != 2;
    auto clube = casa ? mandante : visitante;
    if (!clube) engine::log::warning("Ordem: opened without a prepared match");
    auto crest = clube ? shell::LoadResources::Emblema(clube->clube_ID) : nullptr;
    modelo.emplace(casa ? Dados_Jogo::escalaMdt : Dados_Jogo::escalaVis, casa ? Dados_Jogo::formacaoMdt : Dados_Jogo::formacaoVis);
    lockOrientation = engine::settings().get_int("LockOrientation", 0) == 1;
    registrar_template();
    for (auto* v : {&P, &L}) {
        v->imgClube->sprite = crest;
        v->txtNomeClube->text = clube ? clube->nome_abrev + "-" + clube->pais : "";
        v->txtTecnico->text = clube ? shell::Texto("Ordem.Tecnico") + ": " + clube->tecnico : "";
        for (int i = 0; i < int(modelo->linhas().size()); ++i) {
            auto* o = engine::app().instantiate(kTemplate, v->contentTitu);
            o->set_name("BtnOrdem" + std::to_string(i));
            auto* s = o->get<Btn_JogOrdem>();
            s->gameCtrl = this;
            s->linha = i;
            v->btnsTit.push_back(ler_botao(*o));
        }
    }
    ChangeOrientation();
}

void GM_Ordem_Amistoso::ChangeOrientation() {
    deviceOrientation = engine::screen().orientation();
    bool retrato = visual::mostrar_orientacao(par, deviceOrientation);
    if (modelo) modelo->LimparSelecao();
    if (retrato) visual::animar(P.panel_Titu, "Panel_In", true);
    Redesenhar();
}

void GM_Ordem_Amistoso::update() {
    bool trocar = modelo && modelo->PodeTrocar() && !saindo;
    for (auto* v : {&P, &L}) v->btnSubs->set_interactable(trocar);
    if (!lockOrientation && engine::screen().orientation() != deviceOrientation) ChangeOrientation();
}

void GM_Ordem_Amistoso::Redesenhar() {
    auto& m = *modelo;
    for (auto* v : {&P, &L}) {
        for (int i = 0; i < int(v->btnsTit.size()); ++i) {
            auto& l = m.linhas()[i];
            auto& b = v->btnsTit[i];
            b.textos[0]->text = shell::LocalizationManager::LocalizePos(l.codigo, true);
            b.textos[1]->text = std::to_string(l.jogador->num_camisa);
            b.textos[2]->text = l.jogador->nome;
            Color c = m.Selecionada(i) ? yellow : Color::white();
            for (auto* p : b.partes) p->color = c;
        }
        auto& j = m.detalhe;
        int vs[10] = {};
        if (j) {
            int a[10] = {j->precisao_c, j->frieza_c, j->confianca_c, j->visao_c, j->forca_c,
                         j->feeling_g,  j->frieza_g, j->confianca_g, j->visao_g, j->olheiro_g};
            std::copy(a, a + 10, vs);
        }
        for (int i = 0; i < 10; ++i) v->sldTitu[i].set(float(vs[i]));
        v->pernaTitu->text = j ? shell::Texto(j->perna_dominante == "D" ? "Jogador.Destro" : "Jogador.Canhoto") : "";
        v->nomeTitu->text = j ? std::to_string(j->num_camisa) + "  " + j->nome : "";
    }
}

void GM_Ordem_Amistoso::ClickButtonJogador(int linha) {
    if (saindo || !modelo) return;
    modelo->Clicar(linha);
    Redesenhar();
}

void GM_Ordem_Amistoso::Substituicao() {
    if (saindo || !modelo || !modelo->Substituicao()) return;
    Redesenhar();
}

void GM_Ordem_Amistoso::Bloquear() {
    saindo = true;
    for (auto* v : {&P, &L})
        for (auto* b : {v->btnPlay, v->btnBack, v->btnSubs}) b->set_interactable(false);
}

void GM_Ordem_Amistoso::PlayGame() {
    if (saindo || !modelo || modelo->linhas().empty()) return;
    Preencher_Ordens(*modelo);
    Bloquear();
    start_coroutine(visual::Trocar_Cena([] { engine::scenes().load(data::Modo_Do_Tipo(data::Dados_Jogo::tipo).partida); }));
}

void GM_Ordem_Amistoso::VoltaTela() {
    if (saindo) return;
    Bloquear();
    // Back to the line-up screen of the match's kind (the friendly's is the scene before).
    start_coroutine(
        visual::Trocar_Cena([] { engine::scenes().load(data::Modo_Do_Tipo(data::Dados_Jogo::tipo).escalacao); }));
}

namespace {
void copia(engine::GameObject& canv, GM_Ordem_Amistoso& gm, Vista_Ordem& v, bool retrato) {
    auto* g = &gm;
    v.canvas = &canv;
    visual::fundo_tela(canv);
    auto cab = visual::cabecalho_clube(canv, retrato ? Place::fractions(0.03f, 0.885f, 0.97f, 0.985f)
                                                     : Place::fractions(0.02f, 0.87f, 0.7f, 0.985f));
    v.imgClube = cab.imgClube;
    v.txtNomeClube = cab.txtNomeClube;
    v.txtTecnico = cab.txtTecnico;
    auto lugarLista = retrato ? Place::fractions(0.03f, 0.4f, 0.97f, 0.875f) : Place::fractions(0.02f, 0.14f, 0.5f, 0.86f);
    auto& lista = visual::cartao(canv, "panel_Lista", lugarLista, true);
    shell::rotulo(lista, "Titulo", Place::fractions(0.03f, 0.925f, 0.97f, 0.99f), "Ordem.Titulo", 40, estilo::dourado);
    v.contentTitu = &node(lista, "contentTitu", Place::fractions(0.02f, 0.01f, 0.98f, 0.92f));
    v.contentTitu->add<engine::LayoutGroup>().spacing = 4;
    auto lugarDet = retrato ? Place::fractions(0.03f, 0.135f, 0.97f, 0.39f) : Place::fractions(0.52f, 0.14f, 0.98f, 0.86f);
    auto& det = visual::cartao(canv, "panel_Titu", lugarDet, true);
    v.panel_Titu = &det;
    auto& d = node(det, "Detalhes", Place::fractions(0.02f, 0.03f, 0.98f, retrato ? 0.97f : 0.7f));
    v.nomeTitu = &text(d, "Jogador", Place::fractions(0.03f, 0.84f, 0.7f, 0.98f), "", 38, estilo::dourado, engine::HAlign::Left);
    v.nomeTitu->bold = true;
    v.pernaTitu = &text(d, "pernaTitu", Place::fractions(0.7f, 0.84f, 0.97f, 0.98f), "", 34, estilo::cinza, engine::HAlign::Right);
    for (int i = 0; i < 10; ++i) {
        float x0 = i < 5 ? 0.03f : 0.52f;
        float y1 = 0.82f - float(i % 5) * 0.16f;
        v.sldTitu[i] = visual::barra(d, "sldTitu" + std::to_string(i), Place::fractions(x0, y1 - 0.14f, x0 + 0.45f, y1),
                                     visual::chaves_atributos[i]);
    }
    if (!retrato)
        shell::rotulo(det, "Dica", Place::fractions(0.05f, 0.74f, 0.95f, 0.95f), "Ordem.Dica", 36, estilo::cinza).wrap = true;
    else
        shell::rotulo(lista, "Dica", Place::fractions(0.03f, 0.01f, 0.97f, 0.075f), "Ordem.Dica", 30, estilo::cinza);
    auto& rodape = node(canv, "Rodape", retrato ? Place::fractions(0.03f, 0.02f, 0.97f, 0.12f)
                                                : Place::fractions(0.02f, 0.015f, 0.98f, 0.125f));
    v.btnBack = &visual::botao(rodape, "btnVoltar", Place::fractions(0, 0, 0.28f, 1), "Formacao.Voltar", estilo::botao_escuro, 40);
    v.btnSubs = &visual::botao(rodape, "btnSubs", Place::fractions(0.31f, 0, 0.64f, 1), "Formacao.Trocar",
                               Color::rgb8(150, 110, 20), 40);
    v.btnPlay = &visual::botao(rodape, "btnJogar", Place::fractions(0.67f, 0, 1, 1), "Ordem.Jogar", estilo::botao, 46);
    v.btnSubs->set_interactable(false);
    v.btnBack->add_listener([g] { g->VoltaTela(); });
    v.btnSubs->add_listener([g] { g->Substituicao(); });
    v.btnPlay->add_listener([g] { g->PlayGame(); });
}
}  // namespace

void build_amistoso_ordem(engine::Scene& cena) {
    shell::garantir_servicos(cena);
    auto& gmObj = cena.object("GameController");
    gmObj.set_tag("GameContrl");
    auto& gm = gmObj.add<GM_Ordem_Amistoso>();
    gm.par = visual::par_canvas(cena);
    copia(*gm.par.canvP, gm, gm.P, true);
    copia(*gm.par.canvL, gm, gm.L, false);
    visual::fade_da_cena(cena);
}

}  // namespace preparation
