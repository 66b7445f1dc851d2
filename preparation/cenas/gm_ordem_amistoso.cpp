/*
 * Shows one club's players in kicking order and lets the user swap two rows, read a player's
 * details, and leave for the match or go back. start() takes the side from the static match data,
 * or from fonte when that is set, builds the model and creates the row buttons in both orientation
 * copies. From then on a click or swap changes only the model, and Redesenhar() writes it to both
 * copies. copia() has to run before start(), which fills the widgets it stored in vistas. Once
 * saida is taken, clicks, swaps and both exits are ignored.
 */
#include "preparation/cenas/gm_ordem_amistoso.hpp"

#include "data/dados_jogo.hpp"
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
const char* const kTemplate = "prefBtn_Ordem";

// Registers the row template under its name once for the whole app. A later visit to the screen
// finds the name and returns, so start() can call this each time before it instantiates rows.
void registrar_template() {
    auto& e = engine::app();
    if (e.has_template(kTemplate)) return;
    e.register_template(kTemplate,
                        [](engine::GameObject& o) { o.add<Btn_JogOrdem>().audioS = &visual::linha_jogador(o, 62); });
}

}  // namespace

void GM_Ordem_Amistoso::start() {
    using data::Dados_Jogo;
    std::shared_ptr<data::Clube_Copa> clube;
    if (fonte) {
        // With a fonte, club, starters and slot codes come from its functions, and the static
        // match data is not read at all.
        clube = fonte->clube();
        modelo.emplace(fonte->titulares(), fonte->codigos());
        lockOrientation = true;
    } else {
        mandante = Dados_Jogo::mandante;
        visitante = Dados_Jogo::visitante;
        casaFora = Dados_Jogo::casaFora;
        // Only the value 2 picks the away side. With casaFora at 0 or 1 the club is mandante and
        // the model is built from escalaMdt and formacaoMdt; club, line-up and formation must come
        // from the same side.
        bool casa = casaFora != 2;
        clube = casa ? mandante : visitante;
        modelo.emplace(casa ? Dados_Jogo::escalaMdt : Dados_Jogo::escalaVis,
                       casa ? Dados_Jogo::formacaoMdt : Dados_Jogo::formacaoVis);
        // Only a stored 1 locks the orientation; with no stored value the default 0 lets the
        // screen turn.
        lockOrientation = engine::settings().get_int("LockOrientation", 0) == 1;
    }
    // A missing club is logged and the screen still opens: the crest is null and the header texts
    // are empty, while the rows come from the model alone.
    if (!clube) engine::log::warning("Ordem: opened without a prepared match");
    auto crest = clube ? shell::LoadResources::Emblema(clube->clube_ID) : nullptr;
    registrar_template();
    for (auto* v : {&vistas.portrait, &vistas.landscape}) {
        v->cabecalho.imgClube->sprite = crest;
        v->cabecalho.txtNomeClube->text = clube ? clube->nome_abrev + "-" + clube->pais : "";
        v->cabecalho.txtTecnico->text = clube ? shell::Texto("Ordem.Tecnico") + ": " + clube->tecnico : "";
        // The index i is the button's place in btnsTit, its valor and its row in the model at
        // once. Redesenhar() and ClickButtonJogador() rely on the three agreeing, so buttons must
        // be added in row order.
        for (int i = 0; i < int(modelo->linhas().size()); ++i) {
            auto* o = engine::app().instantiate(kTemplate, v->contentTitu);
            o->set_name("BtnOrdem" + std::to_string(i));
            auto* s = o->get<Btn_JogOrdem>();
            s->gameCtrl = this;
            s->valor = i;
            v->btnsTit.push_back(ler_botao(*o));
        }
    }
    // The screen follows rotation unless the orientation is locked; a turn clears the selection.
    if (auto* sw = engine::ui::OrientationSwitch::instance()) {
        sw->follow = !lockOrientation;
        sw->on_change = [this] { ChangeOrientation(); };
    }
    // Also serves as the first draw: until it runs, the new rows carry no names or numbers. It is
    // needed even when there is no OrientationSwitch.
    ChangeOrientation();
}

// The selection is cleared before the redraw, so no row stays yellow after a turn. The swaps
// already made stay in the model.
void GM_Ordem_Amistoso::ChangeOrientation() {
    if (modelo) modelo->LimparSelecao();
    if (engine::ui::portrait_shown()) shell::animar(vistas.portrait.panel_Titu, "Panel_In", true);
    Redesenhar();
}

// The swap button's state is derived from the model on each frame, so no handler has to switch it
// on or off. Taking the exit turns it off as well.
void GM_Ordem_Amistoso::update() {
    bool trocar = modelo && modelo->PodeTrocar() && !saida.tomada();
    for (auto* v : {&vistas.portrait, &vistas.landscape}) v->btnSubs->set_interactable(trocar);
}

// Needs the model that start() creates. Both copies are written, the hidden one too, so a turn
// finds it up to date.
void GM_Ordem_Amistoso::Redesenhar() {
    auto& m = *modelo;
    for (auto* v : {&vistas.portrait, &vistas.landscape}) {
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
        // With no player in detalhe the ten values stay 0, which resets the bars instead of
        // leaving the last player's figures.
        int vs[10] = {};
        if (j) {
            // The order must match visual::chaves_atributos, which labels the bars by the same
            // index. The first five fill the left column and the last five the right one.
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
    if (saida.tomada() || !modelo) return;
    modelo->Clicar(linha);
    Redesenhar();
}

// A swap the model refuses returns false and leaves the screen as it is.
void GM_Ordem_Amistoso::Substituicao() {
    if (saida.tomada() || !modelo || !modelo->Substituicao()) return;
    Redesenhar();
}

// An empty list of rows cannot go on to the match.
void GM_Ordem_Amistoso::PlayGame() {
    if (saida.tomada() || !modelo || modelo->linhas().empty()) return;
    // A fonte receives the finished order and decides what follows; saida is not taken on this
    // path.
    if (fonte) return fonte->confirmar(*modelo);
    // The orders are filled in from the model before the scene change is asked for.
    Preencher_Ordens(*modelo);
    saida.sair(*this, std::string(data::Modo_Do_Tipo(data::Dados_Jogo::tipo).partida));
}

void GM_Ordem_Amistoso::VoltaTela() {
    if (saida.tomada()) return;
    if (fonte) return fonte->voltar();
    // Back to the line-up screen of the match's kind (the friendly's is the scene before).
    saida.sair(*this, std::string(data::Modo_Do_Tipo(data::Dados_Jogo::tipo).escalacao));
}

namespace {
// Builds one orientation's widgets and keeps in v the pointers that the controller writes to
// later. The player rows are not made here: start() adds them under contentTitu once the model is
// known.
void copia(engine::GameObject& canv, GM_Ordem_Amistoso& gm, Vista_Ordem& v, bool retrato) {
    auto* g = &gm;
    v.canvas = &canv;
    visual::fundo_tela(canv);
    auto cab = visual::cabecalho_clube(
        canv, retrato ? Place::fractions(0.03f, 0.885f, 0.97f, 0.985f) : Place::fractions(0.02f, 0.87f, 0.7f, 0.985f));
    v.cabecalho = cab;
    auto lugarLista =
        retrato ? Place::fractions(0.03f, 0.4f, 0.97f, 0.875f) : Place::fractions(0.02f, 0.14f, 0.5f, 0.86f);
    auto& lista = shell::cartao_animado(canv, "panel_Lista", lugarLista, true);
    shell::rotulo(lista, "Titulo", Place::fractions(0.03f, 0.925f, 0.97f, 0.99f), "Ordem.Titulo", 40, paleta::dourado);
    v.contentTitu = &node(lista, "contentTitu", Place::fractions(0.02f, 0.01f, 0.98f, 0.92f));
    v.contentTitu->add<engine::LayoutGroup>().spacing = 4;
    auto lugarDet =
        retrato ? Place::fractions(0.03f, 0.135f, 0.97f, 0.39f) : Place::fractions(0.52f, 0.14f, 0.98f, 0.86f);
    auto& det = shell::cartao_animado(canv, "panel_Titu", lugarDet, true);
    v.panel_Titu = &det;
    auto& d = node(det, "Detalhes", Place::fractions(0.02f, 0.03f, 0.98f, retrato ? 0.97f : 0.7f));
    v.nomeTitu =
        &text(d, "Jogador", Place::fractions(0.03f, 0.84f, 0.7f, 0.98f), "", 38, paleta::dourado, engine::HAlign::Left);
    v.nomeTitu->bold = true;
    v.pernaTitu = &text(d, "pernaTitu", Place::fractions(0.7f, 0.84f, 0.97f, 0.98f), "", 34, paleta::cinza,
                        engine::HAlign::Right);
    for (int i = 0; i < 10; ++i) {
        float x0 = i < 5 ? 0.03f : 0.52f;
        // Five bars to a column, each 0.14 high on a 0.16 step. Bar 7 has i % 5 = 2, so it stands
        // in the right column with its top at 0.82 - 0.32 = 0.50 and its foot at 0.36.
        float y1 = 0.82f - float(i % 5) * 0.16f;
        v.sldTitu[i] = visual::barra(d, "sldTitu" + std::to_string(i), Place::fractions(x0, y1 - 0.14f, x0 + 0.45f, y1),
                                     visual::chaves_atributos[i]);
    }
    // The hint goes where each layout has room: in landscape above the details, which end at 0.7
    // of the card, and in portrait along the foot of the list.
    if (!retrato)
        shell::rotulo(det, "Dica", Place::fractions(0.05f, 0.74f, 0.95f, 0.95f), "Ordem.Dica", 36, paleta::cinza).wrap =
            true;
    else shell::rotulo(lista, "Dica", Place::fractions(0.03f, 0.01f, 0.97f, 0.075f), "Ordem.Dica", 30, paleta::cinza);
    auto& rodape =
        node(canv, "Rodape",
             retrato ? Place::fractions(0.03f, 0.02f, 0.97f, 0.12f) : Place::fractions(0.02f, 0.015f, 0.98f, 0.125f));
    v.btnBack = &shell::botao(rodape, "btnVoltar", Place::fractions(0, 0, 0.28f, 1), "Formacao.Voltar",
                              paleta::botao_escuro, 40);
    shell::marcar_voltar(*v.btnBack);
    v.btnSubs =
        &shell::botao(rodape, "btnSubs", Place::fractions(0.31f, 0, 0.64f, 1), "Formacao.Trocar", paleta::bronze, 40);
    v.btnPlay = &shell::botao(rodape, "btnJogar", Place::fractions(0.67f, 0, 1, 1), "Ordem.Jogar", paleta::botao, 46);
    v.btnSubs->set_interactable(false);
    for (auto* b : {v.btnPlay, v.btnBack, v.btnSubs}) gm.saida.travar_com(b);
    v.btnBack->add_listener([g] { g->VoltaTela(); });
    v.btnSubs->add_listener([g] { g->Substituicao(); });
    v.btnPlay->add_listener([g] { g->PlayGame(); });
}
}  // namespace

// Returns the frame so that the caller can still reach the controller, for instance to set fonte
// before start() reads it.
shell::Quadro<GM_Ordem_Amistoso> montar_tela_ordem(engine::Scene& cena, bool seguir_rotacao) {
    auto q =
        shell::quadro_cena<GM_Ordem_Amistoso>(cena, {.tag = shell::tags::GameContrl, .seguir_rotacao = seguir_rotacao});
    auto& gm = *q.controle;
    q.em_cada([&gm](engine::GameObject& canv, bool retrato) { copia(canv, gm, gm.vistas.of(retrato), retrato); });
    return q;
}

void build_amistoso_ordem(engine::Scene& cena) { montar_tela_ordem(cena, true); }

}  // namespace preparation
