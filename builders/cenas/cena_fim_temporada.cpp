/*
 * Shows the finished season's trophies with their champions and offers two ways out, into the next
 * season or back to the season menu. On start it counts titles, fills one list per trophy type and
 * settles whether the next season may open. The arrows then change tipoTrofeu or indexTrofeu, and
 * ShowCamps redraws the chosen trophy in the views of both orientations. Either way out goes
 * through saida into WaitOutMenu, which saves when autosave is on, fades out and loads the menu
 * scene.
 */
#include "builders/cenas/cena_fim_temporada.hpp"

#include <string>

#include "builders/cenas/pecas_cena.hpp"
#include "builders/virada_temporada.hpp"
#include "data/competicao/memorycard_load.hpp"
#include "data/competicao/temporada.hpp"
#include "data/modo_jogo.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "shell/load_resources.hpp"
#include "shell/tela/kit.hpp"
#include "shell/ui/botao_voltar.hpp"

namespace builders {

using engine::ui::Place;
namespace paleta = shell::paleta;
using T = data::Temporada_Completa;

namespace {

// Pads to the two digits the text keys use: 3 gives "03", so ShowCamps asks for Modo.NomeTipo03,
// while 12 stays "12".
std::string dois_digitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The notice line, on its dark strip; no strip without a notice.
void aviso(Fim_Temporada::Vista& v, const std::string& texto) {
    if (v.txtAviso) v.txtAviso->text = texto;
    if (v.panelAviso) v.panelAviso->set_active(!texto.empty());
}

// A button that cannot be used reads as off at a glance: a flat grey face and a faint
// label rather than its own colour a shade darker.
void mostrar_desligado(engine::Button& b) {
    if (auto* face = b.object().get<engine::UiImage>()) face->color = paleta::botao_desligado;
    // White leaves the grey just set unchanged. The button's former colour is not kept, so this
    // suits one that stays off for as long as the scene lasts.
    b.disabled_tint = engine::Color::white();
    b.disabled_content_tint = engine::Color{0.75f, 0.75f, 0.75f, 0.55f};
}

}  // namespace

// --- the component ----------------------------------------------------------------------

void Fim_Temporada::start() {
    memoryCard = data::MemoryCard_Load::instance();
    vistas.both([](Vista& v) {
        if (v.panelLoad) v.panelLoad->set_active(false);
        aviso(v, "");
    });
    // Counted before the lists are read: a title won shows on the hub's trophy room.
    Contar_Titulos();
    ano = T::temporada ? T::temporada->ano_atual : 0;
    // Types count from 1 and the array from 0, so type 1 fills listas[0].
    for (int k = 1; k <= kTiposTrofeu; ++k) listas[k - 1] = Trofeus_Do_Tipo(k);
    // The text says what still stands in the way of the next season; an empty one opens it. The
    // answer is taken once, and AvancaTemporada relies on it.
    const std::string falta = Pendencia_Fim();
    avanco_ = falta.empty();
    if (!avanco_) engine::log::warning("Season: next season stays off: " + falta);
    vistas.both([&](Vista& v) {
        if (v.btnAvanca) {
            v.btnAvanca->set_interactable(avanco_);
            if (!avanco_) mostrar_desligado(*v.btnAvanca);
        }
        if (!avanco_) aviso(v, engine::tr("Fim.Pendente"));
    });
    tipoTrofeu = kTipoLiga;
    // Draws the first page, which reads listas and ano, so both must be filled by now.
    TrocaTipo(kTipoLiga);
}

void Fim_Temporada::TrocaTipo(int tipo) {
    tipoTrofeu = tipo;
    // The recopa is one competition: nothing to step through.
    const bool setas = tipo != kTipoRecopa;
    vistas.both([&](Vista& v) {
        if (v.backTrofeu) v.backTrofeu->set_interactable(setas);
        if (v.nextTrofeu) v.nextTrofeu->set_interactable(setas);
    });
    // GetIndexTrofeu takes no argument, so the new type is stored before this call. An index
    // outside the list is put right in ShowCamps.
    indexTrofeu = GetIndexTrofeu();
    ShowCamps();
}

void Fim_Temporada::NextTipo() {
    if (!saida.tomada()) TrocaTipo(Tipo_Seguinte(tipoTrofeu));
}

void Fim_Temporada::BackTipo() {
    if (!saida.tomada()) TrocaTipo(Tipo_Anterior(tipoTrofeu));
}

void Fim_Temporada::NextTrofeu() {
    const int n = static_cast<int>(lista().size());
    // Wraps at the end: with three trophies, 0, 1 and 2 lead back to 0. An empty list and the
    // single recopa keep the index.
    if (tipoTrofeu != kTipoRecopa && n > 0) indexTrofeu = indexTrofeu + 1 < n ? indexTrofeu + 1 : 0;
    ShowCamps();
}

void Fim_Temporada::BackTrofeu() {
    const int n = static_cast<int>(lista().size());
    // Wraps the other way: with three trophies, 0 goes to 2.
    if (tipoTrofeu != kTipoRecopa && n > 0) indexTrofeu = indexTrofeu > 0 ? indexTrofeu - 1 : n - 1;
    ShowCamps();
}

void Fim_Temporada::ShowCamps() {
    const auto& l = lista();
    // An index that does not fit the current list falls back to the first trophy. An empty list
    // leaves t null, which the calls below show as no trophy and no champion.
    if (indexTrofeu < 0 || indexTrofeu >= static_cast<int>(l.size())) indexTrofeu = 0;
    const Trofeu_Fim* t = l.empty() ? nullptr : &l[size_t(indexTrofeu)];
    const std::string tipo = engine::tr("Modo.NomeTipo" + dois_digitos(tipoTrofeu));
    vistas.both([&](Vista& v) { v.nomeTipo->text = tipo; });
    TrocaTrofeu(t);
    TrocaClube(t);
    const std::string posicao = t ? Linha_Posicao_Usuario(*t) : std::string();
    vistas.both([&](Vista& v) {
        if (v.txtPosicao) v.txtPosicao->text = posicao;
    });
}

void Fim_Temporada::TrocaTrofeu(const Trofeu_Fim* t) {
    // Without a trophy or a picture for it, the image object is hidden rather than left with an
    // empty sprite.
    auto figura = t ? shell::LoadResources::Trofeu(t->trofeu) : nullptr;
    vistas.both([&](Vista& v) {
        v.logoCamp->sprite = figura;
        v.logoCamp->object().set_active(figura != nullptr);
        v.nomeCamp->text = t ? t->nome : "";
    });
}

void Fim_Temporada::TrocaClube(const Trofeu_Fim* t) {
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function.
    const auto& c = t ? t->campeao : nullptr;
    auto escudo = c ? shell::LoadResources::Emblema(c->clube_ID) : nullptr;
    // One string of three lines: abbreviated name, champion caption and season year. A missing
    // trophy and a trophy without a champion read the same.
    const std::string linhas = c ? c->nome_abrev + "\n" + engine::tr("Modo.Campeao") + "\n" + std::to_string(ano)
                                 : engine::tr("Modo.SemCampeao");
    vistas.both([&](Vista& v) {
        v.logoClube->sprite = escudo;
        v.logoClube->object().set_active(escudo != nullptr);
        v.nomeClube->text = linhas;
    });
}

void Fim_Temporada::AvancaTemporada() {
    // Does nothing while something is pending or once a way out is taken, so the season is not
    // rolled over twice.
    if (!avanco_ || saida.tomada()) return;
    vistas.both([](Vista& v) {
        if (v.panelLoad) v.panelLoad->set_active(true);
    });
    // A roll-over that cannot be built leaves the finished season as it was (logged there).
    if (!Virada_Temporada(engine::random())) engine::log::warning("Season: the finished season stays current");
    // The exit follows whether or not the roll-over worked, so the autosave in WaitOutMenu writes
    // whichever season is then current.
    saida.sair(*this, WaitOutMenu());
}

void Fim_Temporada::MenuTemporada() { saida.sair(*this, WaitOutMenu()); }

engine::Task Fim_Temporada::WaitOutMenu() {
    const auto& modo = data::Modo_Temporada();
    // The pauses add up: without autosave 0.5 and 1 second pass before the menu loads; with it
    // 0.1, the save itself, 0.5 and 1, plus 2 more when the save fails.
    if (modo.Autosave_Ligado()) {
        co_await engine::wait_seconds(0.1);
        // Without a memory card the save counts as finished and failed, so it takes the same path
        // as a real failure.
        const data::Salvamento salvamento = memoryCard ? modo.Salvar(*memoryCard) : data::Salvamento::pronto(false);
        co_await engine::wait_until([salvamento] { return salvamento.feito(); });
        if (!salvamento.ok()) {
            engine::log::warning("Season: the season could not be saved; play goes on from memory");
            vistas.both([](Vista& v) { aviso(v, engine::tr("Modo.SalvarFalhou")); });
            co_await engine::wait_seconds(2);  // long enough to read
        }
        co_await engine::wait_seconds(0.5);
    } else {
        co_await engine::wait_seconds(0.5);
    }
    shell::FadeOut_Cena();
    co_await engine::wait_seconds(1);
    engine::scenes().load(std::string(modo.menu));
}

// --- the scene --------------------------------------------------------------------------

namespace {

// Filled by position in lugares, so a place added or moved here must move in both lists there too;
// all are of one type, and a mix-up would still compile.
struct Lugares {
    Place titulo, card, tipo, trofeu, camp, clube, campeao, aviso, menu, avanca, load;
    Place seta_tipo_back, seta_tipo_next, seta_trofeu_back, seta_trofeu_next;
    Place posicao;
};

// In the card's fractions: portrait stacks trophy over champion, landscape sets them side by side.
Lugares lugares(bool retrato) {
    // Two scales meet in this list. The notice's 0.103 to 0.143 is of the canvas and fits between
    // the buttons ending at 0.095 and the card starting at 0.15, whereas the type name's 0.87 to
    // 0.96 is of the card and comes to about 0.80 to 0.87 of the canvas.
    if (retrato)
        return {Place::fractions(0.05f, 0.91f, 0.95f, 0.975f),  Place::fractions(0.05f, 0.15f, 0.95f, 0.9f),
                Place::fractions(0.2f, 0.87f, 0.8f, 0.96f),     Place::fractions(0.25f, 0.56f, 0.75f, 0.84f),
                Place::fractions(0.05f, 0.48f, 0.95f, 0.55f),   Place::fractions(0.32f, 0.2f, 0.68f, 0.44f),
                Place::fractions(0.05f, 0.03f, 0.95f, 0.19f),   Place::fractions(0.03f, 0.103f, 0.97f, 0.143f),
                Place::fractions(0.05f, 0.025f, 0.45f, 0.095f), Place::fractions(0.5f, 0.025f, 0.95f, 0.095f),
                Place::at({0.5f, 0.5f}, {0, 0}, {900, 420}),    Place::fractions(0.04f, 0.87f, 0.18f, 0.96f),
                Place::fractions(0.82f, 0.87f, 0.96f, 0.96f),   Place::fractions(0.04f, 0.64f, 0.18f, 0.76f),
                Place::fractions(0.82f, 0.64f, 0.96f, 0.76f),   Place::fractions(0.05f, 0.445f, 0.95f, 0.48f)};
    return {Place::fractions(0.2f, 0.9f, 0.8f, 0.98f),    Place::fractions(0.04f, 0.17f, 0.96f, 0.88f),
            Place::fractions(0.3f, 0.84f, 0.7f, 0.97f),   Place::fractions(0.12f, 0.3f, 0.38f, 0.8f),
            Place::fractions(0.04f, 0.1f, 0.46f, 0.27f),  Place::fractions(0.6f, 0.42f, 0.82f, 0.8f),
            Place::fractions(0.52f, 0.06f, 0.96f, 0.4f),  Place::fractions(0.2f, 0.115f, 0.8f, 0.165f),
            Place::fractions(0.1f, 0.02f, 0.45f, 0.11f),  Place::fractions(0.55f, 0.02f, 0.9f, 0.11f),
            Place::at({0.5f, 0.5f}, {0, 0}, {1100, 420}), Place::fractions(0.2f, 0.84f, 0.28f, 0.97f),
            Place::fractions(0.72f, 0.84f, 0.8f, 0.97f),  Place::fractions(0.02f, 0.47f, 0.1f, 0.63f),
            Place::fractions(0.4f, 0.47f, 0.48f, 0.63f),  Place::fractions(0.04f, 0.02f, 0.46f, 0.1f)};
}

void copia(engine::GameObject& canv, Fim_Temporada& gm, Fim_Temporada::Vista& v, bool retrato) {
    const Lugares l = lugares(retrato);
    auto* g = &gm;
    shell::ceu_do_horario(canv);
    shell::imagem_cobre(canv, "Estadio", Place::fractions(0, 0, 1, retrato ? 0.5f : 0.8f),
                        shell::LoadResources::BackgroundEstadio(2), {0.5f, 0})
        .raycast_target = false;
    engine::ui::image(canv, "Sombra", Place::fill(), paleta::veu_estadio(150)).raycast_target = false;
    shell::rotulo(canv, "Titulo", l.titulo, "Fim.Titulo", 72, paleta::dourado);

    auto& card = shell::cartao_painel(canv, "Card", l.card).object();
    shell::seta(card, "Btn_BackTipo", l.seta_tipo_back, "◀").add_listener([g] { g->BackTipo(); });
    shell::seta(card, "Btn_NextTipo", l.seta_tipo_next, "▶").add_listener([g] { g->NextTipo(); });
    v.nomeTipo = &texto_ajustado(card, "nomeTipo", l.tipo, 56, paleta::dourado);
    v.nomeTipo->bold = true;
    v.logoCamp = &figura(card, "logoCamp", l.trofeu);
    // These two arrows are kept in the view because TrocaTipo disables them for the recopa; the
    // type arrows above need no later access.
    v.backTrofeu = &shell::seta(card, "Btn_BackTrofeu", l.seta_trofeu_back, "◀");
    v.nextTrofeu = &shell::seta(card, "Btn_NextTrofeu", l.seta_trofeu_next, "▶");
    v.backTrofeu->add_listener([g] { g->BackTrofeu(); });
    v.nextTrofeu->add_listener([g] { g->NextTrofeu(); });
    v.nomeCamp = &texto_ajustado(card, "nomeCamp", l.camp, 50);
    v.txtPosicao = &texto_ajustado(card, "txtPosicao", l.posicao, 36, paleta::dourado);
    v.logoClube = &figura(card, "logoClube", l.clube);
    v.nomeClube = &texto_ajustado(card, "nomeClube", l.campeao, 50);
    v.nomeClube->wrap = true;

    // The notice text is a child of this strip, so hiding the strip hides both.
    auto& faixa = engine::ui::image(canv, "panelAviso", l.aviso, paleta::sombra);
    faixa.raycast_target = false;
    v.panelAviso = &faixa.object();
    v.txtAviso = &texto_ajustado(faixa.object(), "txtAviso", Place::fill(6), 38, paleta::dourado);
    auto& menu = shell::botao(canv, "Btn_Menu", l.menu, "Fim.Menu", paleta::botao_escuro, 46);
    shell::marcar_voltar(menu);
    menu.add_listener([g] { g->MenuTemporada(); });
    v.btnAvanca = &shell::botao(canv, "Btn_Avanca", l.avanca, "Fim.ProximaTemporada", paleta::botao, 46);
    v.btnAvanca->add_listener([g] { g->AvancaTemporada(); });

    auto& painel = engine::ui::image(canv, "panelLoad", Place::fill(), paleta::sombra);
    v.panelLoad = &painel.object();
    auto& carta = shell::cartao_painel(painel.object(), "Card", l.load);
    auto& t =
        shell::rotulo(carta.object(), "txtLoad", Place::fractions(0.06f, 0.1f, 0.94f, 0.9f), "Fim.Preparando", 50);
    t.wrap = true;

    // Both ways out, and the arrows, stop with the first way out.
    std::vector<engine::Button*> botoes;
    // Runs after the last button is made, since only buttons that exist here are tied to saida.
    canv.collect_in_children(botoes, true);
    for (auto* b : botoes) gm.saida.travar_com(b);
}

}  // namespace

void build_temporada_fim(engine::Scene& cena) {
    auto q = shell::quadro_cena<Fim_Temporada>(cena);
    auto& gm = *q.controle;
    // The back action does what the menu button does: it leaves without opening the next season.
    q.ao_voltar([&gm] { gm.MenuTemporada(); });
    q.em_cada([&gm](engine::GameObject& canv, bool retrato) { copia(canv, gm, gm.vistas.of(retrato), retrato); });
}

}  // namespace builders
