#include "hubs/cenas/painel_rodadas.hpp"

#include "hubs/hub/paineis_hub.hpp"
#include "hubs/hub/rodadas.hpp"
#include "shell/tela/kit.hpp"

namespace hubs {

namespace {

using engine::Color;
using engine::ui::Place;
namespace paleta = shell::paleta;

constexpr const char* modelo = "Hub/LinhaRodada";

void registrar_linha() {
    auto& e = engine::app();
    if (e.has_template(modelo)) return;
    e.register_template(modelo, [](engine::GameObject& o) {
        engine::rect_of(o).set_size_delta({1000, 48});
        o.add<engine::UiImage>().color = paleta::fundo_linha;  // dark like every list, where its colours read
        static const float xs[6] = {0, 0.38f, 0.47f, 0.53f, 0.62f, 1};
        static const engine::HAlign al[5] = {engine::HAlign::Right, engine::HAlign::Center, engine::HAlign::Center,
                                             engine::HAlign::Center, engine::HAlign::Left};
        for (int i = 0; i < 5; ++i)
            engine::ui::text(o, "T" + std::to_string(i), Place::fractions(xs[i] + 0.01f, 0, xs[i + 1] - 0.01f, 1), "",
                             32, paleta::linha_comum, al[i])
                .raycast_target = false;
    });
}

}  // namespace

bool Familia_Rodada::Montar(engine::GameObject& canv, Familia_Rodada& k, bool r) {
    if (k.modo && !k.modo->hub.rodadas) return false;  // a cup has no rounds
    registrar_linha();
    auto& v = k.vistas.of(r);
    auto p =
        shell::painel(canv, "panelRodadas", "Modo.Rodadas", r ? engine::Vec2{1040, 1500} : engine::Vec2{1500, 960});
    v.panelRodada = p.raiz;
    auto& c = *p.conteudo;
    v.txtCamp = &engine::ui::text(c, "txtCamp", Place::fractions(0.16f, 0.93f, 0.84f, 1), "", 40, paleta::dourado);
    v.txtCamp->best_fit = true;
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
    v.lista = &engine::ui::scroll_view(area, "Scroll", Place::fill(), 4, paleta::fundo_rolagem);
    shell::botao(c, "btnFechar", Place::fractions(0.3f, 0, 0.7f, 0.08f), "Edit.Fechar", paleta::botao, 38)
        .add_listener([&k] { k.Partidas_Out(); });
    return true;
}

void Familia_Rodada::start() {
    vistas.both([](Vista& v) {
        if (v.panelRodada) v.panelRodada->set_active(false);
    });
}

void Familia_Rodada::SetCampeonato() {
    iRodada = Rodada_Inicial(*modo, iCamp);
    ReplaceRodada();
}

// The one fill of the rows: the first showing, a list switch and a round switch alike.
void Familia_Rodada::ReplaceRodada() {
    const auto p = Rodada_Do_Painel(*modo, iCamp, iRodada);
    vistas.both([&](Vista& v) {
        if (!v.lista) return;
        v.lista->clear_rows();
        v.txtCamp->text = p.titulo;
        v.txtRodada->text = p.rotulo;
        for (const auto& l : p.linhas) {
            auto* row = v.lista->add_row(modelo);
            if (!row) break;
            shell::textos_linha(*row, l.textos);
            for (int i = 0; i < 5; ++i)
                if (auto* t = row->child(i) ? row->child(i)->get<engine::Text>() : nullptr)
                    t->color = l.cores[size_t(i)];
        }
        v.lista->set_vertical_position(1);
        v.panelJogos->set_active(!p.linhas.empty());
    });
}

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
    iRodada = Rodada_Anterior(iRodada, Ultima_Rodada(*modo, iCamp));
    ReplaceRodada();
}

void Familia_Rodada::NextRodada() {
    iRodada = Rodada_Seguinte(iRodada, Ultima_Rodada(*modo, iCamp));
    ReplaceRodada();
}

}  // namespace hubs
