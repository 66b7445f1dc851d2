/*
 * Shows one line of results at a time in a card, built once for each of the two layouts. Montar
 * stores the layout's pointers in vistas; start reads the list and launches the endless coroutine,
 * which calls TrocaResultado ahead of each fade in. Both layouts share index and so show the same
 * game. modo must be set before start, which dereferences it.
 */
#include "hubs/cenas/painel_resultados.hpp"

#include "engine/ui/canvas.hpp"
#include "shell/tela/kit.hpp"

namespace hubs {

using engine::ui::Place;
namespace paleta = shell::paleta;

void Familia_Resultados::Montar(engine::GameObject& pai, const Place& lugar, Familia_Resultados& r, bool retrato) {
    auto& v = r.vistas.of(retrato);
    auto& card = shell::cartao_painel(pai, "Resultados", lugar);
    v.caixa = &card.object();
    shell::rotulo(card.object(), "Titulo", Place::fractions(0.02f, 0, 0.26f, 1), "Modo.Resultados", 30, paleta::dourado)
        .best_fit = true;
    v.txtResult = &engine::ui::text(card.object(), "txtResult", Place::fractions(0.28f, 0.02f, 0.98f, 0.98f), "",
                                    retrato ? 30 : 26, paleta::branco);
    v.txtResult->raycast_target = false;
    v.txtResult->wrap = true;  // the label's line over the score's
    v.txtResult->object().add<engine::CanvasGroup>();
    shell::animador_painel(v.txtResult->object());
}

void Familia_Resultados::start() {
    resultados = Resultados_Do_Hub(*modo);
    index = 0;
    vistas.both([&](Vista& v) {
        if (v.txtResult) v.txtResult->text = resultados.vazio;
    });
    start_coroutine(LoadResults());
}

void Familia_Resultados::TrocaResultado() {
    const auto& l = resultados.jogos;
    // An empty list takes the placeholder, which also avoids a modulo by zero; otherwise index 2
    // of 3 games gives 2 % 3 = 2.
    const std::string s = l.empty() ? resultados.vazio : Texto_Resultado(l[size_t(index) % l.size()]);
    vistas.both([&](Vista& v) {
        if (v.txtResult) v.txtResult->text = s;
    });
}

engine::Task Familia_Resultados::LoadResults() {
    for (;;) {
        TrocaResultado();
        vistas.both([](Vista& v) { shell::tocar_proprio(&v.txtResult->object(), shell::estados::txtResultCopa_IN); });
        co_await engine::wait_seconds(4);
        // With 3 games the index runs 0, 1, 2, 0; the new text waits for the next TrocaResultado,
        // after the fade out.
        if (++index >= int(resultados.jogos.size())) index = 0;
        vistas.both([](Vista& v) { shell::tocar_proprio(&v.txtResult->object(), shell::estados::txtResultCopa_OUT); });
        co_await engine::wait_seconds(resultados.saida);
    }
}

}  // namespace hubs
