/*
 * Builds and drives a screen that lists the games of one round in two layouts. Partidas_In picks
 * the starting list, SetCampeonato picks that list's starting round, and ReplaceRodada writes both
 * layouts from one fetched result before the panel opens. The arrows change iCamp or iRodada and
 * go back through the same fill. modo may be null while building, but has to be set before any
 * list or round is chosen.
 */
#include "hubs/cenas/painel_rodadas.hpp"

#include "hubs/hub/paineis_hub.hpp"
#include "hubs/hub/rodadas.hpp"
#include "shell/tela/kit.hpp"

namespace hubs {

namespace {

using engine::ui::Place;
namespace paleta = shell::paleta;

// A game: the home club and its score, "X", the away score and club, in the grey that
// winners and the user's club colour over.
shell::Formato_Linha linha_rodada() {
    const auto c = paleta::linha_comum;
    return {.colunas = {{0.01f, 0.37f, engine::HAlign::Right, c},
                        {0.39f, 0.46f, engine::HAlign::Center, c},
                        {0.48f, 0.52f, engine::HAlign::Center, c},
                        {0.54f, 0.61f, engine::HAlign::Center, c},
                        {0.63f, 0.99f, engine::HAlign::Left, c}},
            .fonte = 32};
}

}  // namespace

bool Familia_Rodada::Montar(engine::GameObject& canv, Familia_Rodada& k, bool r) {
    // Returning before vistas is touched leaves this layout's pointers null, which start and
    // ReplaceRodada test. A null modo passes and gets the full screen.
    if (k.modo && !k.modo->hub.rodadas) return false;  // a cup has no rounds
    auto& v = k.vistas.of(r);
    auto p =
        shell::painel(canv, "panelRodadas", "Modo.Rodadas", r ? engine::Vec2{1040, 1500} : engine::Vec2{1500, 960});
    v.panelRodada = p.raiz;
    auto& c = *p.conteudo;
    v.txtCamp = &engine::ui::text(c, "txtCamp", Place::fractions(0.16f, 0.93f, 0.84f, 1), "", 40, paleta::dourado);
    v.txtCamp->best_fit = true;
    // The arrows' listeners hold a reference to the component, so it must outlive the buttons.
    if (!k.modo || k.modo->hub.varias_listas) {
        shell::seta(c, "btnBackCamp", Place::fractions(0, 0.93f, 0.14f, 1), "◀").add_listener([&k] { k.BackCamp(); });
        shell::seta(c, "btnNextCamp", Place::fractions(0.86f, 0.93f, 1, 1), "▶").add_listener([&k] { k.NextCamp(); });
    }
    v.txtRodada =
        &engine::ui::text(c, "txtRodada", Place::fractions(0.16f, 0.86f, 0.84f, 0.92f), "", 36, paleta::branco);
    shell::seta(c, "btnBackRodada", Place::fractions(0.02f, 0.86f, 0.14f, 0.92f), "◀", 48).add_listener([&k] {
        k.BackRodada();
    });
    shell::seta(c, "btnNextRodada", Place::fractions(0.86f, 0.86f, 0.98f, 0.92f), "▶", 48).add_listener([&k] {
        k.NextRodada();
    });
    auto& area = engine::ui::node(c, "panelJogos", Place::fractions(0, 0.1f, 1, 0.85f));
    v.panelJogos = &area;
    v.lista = &shell::lista_linhas(area, "Scroll", Place::fill(), linha_rodada());
    shell::botao(c, "btnFechar", Place::fractions(0.3f, 0, 0.7f, 0.08f), "Edit.Fechar", paleta::botao, 38)
        .add_listener([&k] { k.Partidas_Out(); });
    return true;
}

void Familia_Rodada::start() {
    vistas.both([](Vista& v) {
        if (v.panelRodada) v.panelRodada->set_active(false);
    });
}

// A list switch resets the round, because the round number of the former list may mean nothing in
// the new one.
void Familia_Rodada::SetCampeonato() {
    iRodada = Rodada_Inicial(*modo, iCamp);
    ReplaceRodada();
}

// The one fill of the rows: the first showing, a list switch and a round switch alike.
void Familia_Rodada::ReplaceRodada() {
    const auto p = Rodada_Do_Painel(*modo, iCamp, iRodada);
    vistas.both([&](Vista& v) {
        if (!v.lista) return;
        v.lista->limpar();
        v.txtCamp->text = p.titulo;
        v.txtRodada->text = p.rotulo;
        for (const auto& l : p.linhas) {
            auto* row = v.lista->adicionar(l.textos);
            // A null row ends the fill for this layout, and the remaining games are left out.
            if (!row) break;
            shell::cores_linha(*row, l.cores);
        }
        // An empty round hides the rows' area but keeps the title, the round label and the arrows,
        // so the user can still move on.
        v.panelJogos->set_active(!p.linhas.empty());
    });
}

// Each opening starts again from the mode's initial list and round, whatever was shown at the last
// closing.
void Familia_Rodada::Partidas_In() {
    iCamp = Lista_Inicial_Rodada(*modo);
    SetCampeonato();
    vistas.both([](Vista& v) { shell::abrir_painel(v.panelRodada, shell::estados::Office_In); });
}

void Familia_Rodada::Partidas_Out() {
    vistas.both([this](Vista& v) { start_coroutine(shell::fechar_painel(v.panelRodada, shell::estados::Office_Out)); });
}

void Familia_Rodada::BackCamp() {
    iCamp = Anterior(iCamp, Listas_Rodada(*modo));
    SetCampeonato();
}

void Familia_Rodada::NextCamp() {
    iCamp = Seguinte(iCamp, Listas_Rodada(*modo));
    SetCampeonato();
}

void Familia_Rodada::BackRodada() {
    // The last round is asked for the current iCamp each time, so a switch of list needs no stored
    // limit.
    iRodada = Rodada_Anterior(iRodada, Ultima_Rodada(*modo, iCamp));
    ReplaceRodada();
}

void Familia_Rodada::NextRodada() {
    iRodada = Rodada_Seguinte(iRodada, Ultima_Rodada(*modo, iCamp));
    ReplaceRodada();
}

}  // namespace hubs
