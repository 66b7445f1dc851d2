/*
 * Builds the scene where a club is picked and a competition is created or continued, with one
 * layout serving four modes. A Politica_Carrega carries what differs between them, such as the
 * mode, its text key, the factory of its connection component and the function that names the
 * competition. cena_carrega turns a policy into a scene builder, which wires the connection and
 * the policy into GM_Carrega and then lays out a canvas for each orientation. The buttons call
 * GM_Carrega, and the widgets that change later are kept as pointers in that orientation's
 * Vista_Carrega.
 */
#include "builders/cenas/connection_db_modos.hpp"
#include "builders/cenas/connection_db_temporada.hpp"
#include "builders/cenas/gm_carrega.hpp"
#include "builders/cenas/pecas_cena.hpp"
#include "builders/tabelas_fixas.hpp"
#include "data/modo_jogo.hpp"
#include "engine/animation/animator.hpp"
#include "engine/clock.hpp"
#include "engine/localization.hpp"
#include "shell/load_resources.hpp"
#include "shell/localization_manager.hpp"
#include "shell/tela/kit.hpp"
#include "shell/ui/graficos.hpp"

namespace builders {

using engine::Color;
using engine::ui::Place;
namespace paleta = shell::paleta;

// --- the modes ------------------------------------------------------------------------

namespace {

// Turns a component type into a value that a policy can store: the returned function adds a B to
// the object it is given and hands it back as the base type, so the scene code need not name the
// mode's own class.
template <class B>
std::function<ConnectionDB_Carrega&(engine::GameObject&)> builder() {
    return [](engine::GameObject& o) -> ConnectionDB_Carrega& { return o.add<B>(); };
}

}  // namespace

const Politica_Carrega& Carrega_Campeonato() {
    // Built on the first call and kept until the program ends. That lifetime matters, because the
    // scene builder holds a reference to the policy and GM_Carrega a pointer. The other three
    // policies work the same way.
    static const Politica_Carrega p{
        &data::Modo_Campeonato(),
        "Carrega.Texto.Campeonato",
        2,
        true,
        builder<ConnectionDB_CarregaCampeonato>(),
        [](const data::Liga& l) { return shell::LocalizationManager::LocalizeNomeCamp(l.liga); }};
    return p;
}

const Politica_Carrega& Carrega_Copa() {
    static const Politica_Carrega p{&data::Modo_Copa(),
                                    "Carrega.Texto.Copa",
                                    1,
                                    false,
                                    builder<ConnectionDB_CarregaCopa>(),
                                    [](const data::Liga& l) {
                                        // The cup is named by country, so the league is first
                                        // resolved to its cup; a league without one gives an empty
                                        // name.
                                        const auto* c = Copa_Da_Liga(l.liga);
                                        return c ? shell::LocalizationManager::LocalizeNomeCopa(c->pais_ID) : "";
                                    }};
    return p;
}

const Politica_Carrega& Carrega_FG() {
    // The league is ignored here: LocalizeNomeFG gets 1 whichever league is passed.
    static const Politica_Carrega p{&data::Modo_FaseGrupos(),
                                    "Carrega.Texto.FaseGrupos",
                                    1,
                                    false,
                                    builder<ConnectionDB_CarregaFaseGrupos>(),
                                    [](const data::Liga&) { return shell::LocalizationManager::LocalizeNomeFG(1); }};
    return p;
}

// The whole first season is built for the picked club, in the clock's year.
const Politica_Carrega& Carrega_Temporada() {
    // The year in the name is read from the clock at each call, not when the policy is first
    // built, so a clock change shows in the next name.
    static const Politica_Carrega p{
        &data::Modo_Temporada(),
        "Carrega.Texto.Temporada",
        2,
        true,
        builder<ConnectionDB_CarregaTemporada>(),
        [](const data::Liga&) { return engine::tr("Menu.Temporada") + " " + std::to_string(engine::clock::year()); }};
    return p;
}

// --- the scene ------------------------------------------------------------------------

namespace {

// This screen's places besides the title and the exit of every club-choosing screen: the
// start panel, the club picker, the confirmation, the notice, the loading card.
struct Lugares {
    Place configs, picker, confirma, aviso, load;
};

// The first four places stretch with the canvas, while the loading card keeps a fixed size around
// the centre, 900 by 520 in portrait and 1100 by 460 in landscape.
Lugares lugares(bool r) {
    Lugares l;
    l.configs = r ? Place::fractions(0.08f, 0.3f, 0.92f, 0.7f) : Place::fractions(0.25f, 0.14f, 0.75f, 0.84f);
    l.picker = r ? Place::fractions(0.05f, 0.28f, 0.95f, 0.78f) : Place::fractions(0.22f, 0.06f, 0.78f, 0.86f);
    l.confirma = r ? Place::fractions(0.08f, 0.3f, 0.92f, 0.72f) : Place::fractions(0.25f, 0.1f, 0.75f, 0.86f);
    l.aviso = r ? Place::fractions(0.05f, 0.12f, 0.95f, 0.24f) : Place::fractions(0.05f, 0.0f, 0.95f, 0.09f);
    l.load = Place::at({0.5f, 0.5f}, {0, 0}, r ? engine::Vec2{900, 520} : engine::Vec2{1100, 460});
    return l;
}

void titulo_cartao(engine::GameObject& card, const std::string& chave) {
    shell::rotulo(card, "Titulo", Place::fractions(0.04f, 0.85f, 0.96f, 0.97f), chave, 56, paleta::dourado);
}

void inicio(engine::GameObject& canv, GM_Carrega& gm, Vista_Carrega& v, const Place& lugar, const Politica_Carrega& p) {
    // The listeners below capture this plain pointer, so the controller must outlive the canvas's
    // buttons.
    auto* g = &gm;
    auto& conf = shell::cartao_animado(canv, "panel_configs", lugar);
    v.panel_configs = &conf;
    auto& t =
        shell::rotulo(conf, "Texto", Place::fractions(0.07f, 0.62f, 0.93f, 0.92f), p.chave_texto, 44, paleta::cinza);
    t.wrap = true;
    t.best_fit = false;
    // The buttons' fractions are of this node, not of the card: BtnNew's 0.7 to 1 within a node
    // spanning 0.05 to 0.6 comes to about 0.435 to 0.6 of the card's height.
    auto& botoes = engine::ui::node(conf, "Botoes", Place::fractions(0.07f, 0.05f, 0.93f, 0.6f));
    v.btnNew = &shell::botao(botoes, "BtnNew", Place::fractions(0, 0.7f, 1, 1), "Carrega.Novo", paleta::botao, 56);
    v.btnLoad =
        &shell::botao(botoes, "btnLoad", Place::fractions(0, 0.37f, 1, 0.67f), "Carrega.Continuar", paleta::bronze, 56);
    v.btnVoltar = &shell::botao(botoes, "Btn_Voltar", Place::fractions(0.2f, 0.02f, 0.8f, 0.28f), "Menu.Voltar",
                                paleta::botao_escuro, 44);
    v.btnVoltar->add_listener([g] { g->Out(); });
    // New and continue start disabled, leaving the way back as this panel's one usable button
    // until they are switched on.
    v.btnNew->set_interactable(false);
    v.btnLoad->set_interactable(false);
    v.btnNew->add_listener([g] { g->BtnNew(); });
    v.btnLoad->add_listener([g] { g->BtnLoad(); });
    auto& sem = shell::rotulo(conf, "SemClubes", Place::fractions(0.07f, 0.55f, 0.93f, 0.64f), "Carrega.SemClubes", 34,
                              paleta::vermelho_marca);
    v.semClubes = &sem.object();
    v.semClubes->set_active(false);
}

void seletor(engine::GameObject& canv, GM_Carrega& gm, Vista_Carrega& v, const Place& lugar) {
    auto* g = &gm;
    // The six callbacks are told apart only by position: BackLigaMdt and NextLigaMdt, BackMdt and
    // NextMdt, then ResetConfig and SelectMandt.
    auto p = shell::cartao_seletor(canv, "panelMdt", lugar, "Carrega.Escolha", "Menu.Voltar", "Carrega.Selecionar",
                                   {[g] { g->BackLigaMdt(); }, [g] { g->NextLigaMdt(); }, [g] { g->BackMdt(); },
                                    [g] { g->NextMdt(); }, [g] { g->ResetConfig(); }, [g] { g->SelectMandt(); }});
    v.panelMdt = p.card;
    v.ligaMdt = p.liga;
    v.clubeMdt = p.nome;
    v.emblemaMdt = p.emblema;
    v.btnSelect = p.select;
}

void confirmacao(engine::GameObject& canv, GM_Carrega& gm, Vista_Carrega& v, const Place& lugar) {
    auto* g = &gm;
    auto& card = shell::cartao_animado(canv, "panelConfirma", lugar);
    v.panelConfirma = &card;
    titulo_cartao(card, "Carrega.Confirma");
    v.txtCompeticao =
        &texto_ajustado(card, "txtCompeticao", Place::fractions(0.06f, 0.72f, 0.94f, 0.83f), 46, paleta::cinza);
    v.emblemaConfirma = &figura(card, "Emblema", Place::fractions(0.3f, 0.33f, 0.7f, 0.7f));
    v.txtClube = &texto_ajustado(card, "txtClube", Place::fractions(0.06f, 0.21f, 0.94f, 0.31f), 58);
    v.txtClube->bold = true;
    // This back button returns to the picker through VoltarSeletor, whereas the one on the start
    // panel leaves through Out.
    shell::botao(card, "Voltar", Place::fractions(0.04f, 0.04f, 0.36f, 0.165f), "Menu.Voltar", paleta::botao_escuro, 40)
        .add_listener([g] { g->VoltarSeletor(); });
    v.btnCriar = &shell::botao(card, "BtnCriar", Place::fractions(0.4f, 0.04f, 0.96f, 0.165f), "Carrega.Criar",
                               paleta::botao, 48);
    v.btnCriar->set_interactable(false);
    v.btnCriar->add_listener([g] { g->NewCompeticao(); });
}

void carregando(engine::GameObject& canv, Vista_Carrega& v, const Place& lugar) {
    // The card is a child of this full-canvas shade, so switching panel_load on or off takes both
    // together.
    auto& painel = engine::ui::image(canv, "panel_load", Place::fill(), paleta::sombra);
    v.panel_load = &painel.object();
    auto& card = shell::cartao_painel(painel.object(), "Card", lugar);
    v.txtLoad =
        &engine::ui::text(card.object(), "txtLoad", Place::fractions(0.06f, 0.1f, 0.94f, 0.9f), "", 48, paleta::branco);
    v.txtLoad->wrap = true;
    v.txtLoad->raycast_target = false;
}

void copia(engine::GameObject& canv, GM_Carrega& gm, Vista_Carrega& v, bool retrato, const Politica_Carrega& p) {
    const Lugares l = lugares(retrato);
    shell::ceu_do_horario(canv);
    shell::imagem_cobre(canv, "Estadio", Place::fractions(0, 0, 1, retrato ? 0.5f : 0.8f),
                        shell::LoadResources::BackgroundEstadio(2), {0.5f, 0})
        .raycast_target = false;
    // fundo only carries the two pointers out of estadio_escolhido; they are copied to the view
    // before it goes out of scope.
    shell::Fundo_Selecao fundo;
    shell::estadio_escolhido(canv, fundo);
    v.panelEstadio = fundo.panelEstadio;
    v.imgEstadio = fundo.imgEstadio;

    const auto cab = shell::lugares_selecao(retrato, false);
    shell::rotulo(canv, "Titulo", cab.titulo, std::string(p.modo->chave_nome), 72, paleta::dourado);
    auto* g = &gm;
    shell::seta(canv, "Out", cab.sair, "✕", 60).add_listener([g] { g->Out(); });

    inicio(canv, gm, v, l.configs, p);
    seletor(canv, gm, v, l.picker);
    confirmacao(canv, gm, v, l.confirma);
    v.txtAviso = &texto_ajustado(canv, "txtAviso", l.aviso, 42, paleta::dourado);
    carregando(canv, v, l.load);
    // Every button goes inert once a build, a restore or the way out has begun.
    std::vector<engine::Button*> botoes;
    // This sweep must stay last: it locks only the buttons that exist by now, so one added after
    // it would stay usable during a build or a restore.
    canv.collect_in_children(botoes, true);
    for (auto* b : botoes) gm.trava.travar_com(b);
}

}  // namespace

engine::SceneBuilder cena_carrega(const Politica_Carrega& politica) {
    // The policy is captured by reference and read when the scene is built later, so a caller must
    // pass one that is still alive then, as the static ones above are.
    return [&politica](engine::Scene& cena) {
        auto q = shell::quadro_cena<GM_Carrega>(cena, {.seguir_rotacao = false});
        auto& db = cena.object("ConnectionDB");
        db.set_tag(ConnectionDB_Carrega::tag);
        auto& connection = politica.criar_builder(db);
        auto& gm = *q.controle;
        // The controller gets its policy and connection before either canvas is made, and so
        // before a button exists that could call it.
        gm.politica = &politica;
        gm.connection = &connection;
        q.ao_voltar([&gm] { gm.Voltar(); });
        q.em_cada([&gm, &politica](engine::GameObject& canv, bool retrato) {
            copia(canv, gm, gm.vistas.of(retrato), retrato, politica);
        });
    };
}

}  // namespace builders
