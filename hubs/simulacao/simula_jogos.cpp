/*
 * Runs a simulation visit from its first frame to the next scene. The games are played either at
 * once in start or one by one in the WaitJogo coroutine; both paths then run the closing step and
 * leave through saida_ with WaitOutMenu, which saves, fades and goes back. The sliders are
 * refreshed from porcentagem on every update.
 */
#include "hubs/simulacao/simula_jogos.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "engine/settings.hpp"
#include "shell/tela/trava_cena.hpp"

namespace hubs {

void SimulaJogos::status(const std::string& s) {
    status_ = s;
    for (auto* t : desc_P)
        if (t) t->text = s;
}

void SimulaJogos::update() {
    for (auto* s : sldSimula_P)
        if (s) s->set_value_without_notify(porcentagem);
}

void SimulaJogos::start() {
    status(engine::tr("Modo.Simulando"));
    if (config.visita) visita_ = config.visita();
    const int n = int(visita_.jogos.size());
    if (visita_.sair_ja) {
        porcentagem = 1;
        depois_da_lista();
        saida_.sair(*this, WaitOutMenu());
        return;
    }
    if (config.ritmo) {
        // The coroutine takes over the way out as well, so start must return here.
        start_coroutine(WaitJogo());
        return;
    }
    // The whole visit before the first frame is drawn.
    for (index = 0; index < n; ++index) {
        porcentagem = float(index + 1) / float(n);
        if (auto s = visita_.jogos[size_t(index)](); !s.empty()) status(s);
    }
    // The loop never ran, so the bar is filled here.
    if (n == 0) porcentagem = 1;
    depois_da_lista();
    saida_.sair(*this, WaitOutMenu());
}

void SimulaJogos::depois_da_lista() {
    if (!visita_.depois) return;
    if (auto s = visita_.depois(); !s.empty()) status(s);
}

engine::Task SimulaJogos::WaitJogo() {
    const int n = int(visita_.jogos.size());
    for (;;) {
        // The bar moves before the game is played: with n = 4 and index 1 it shows 0.5 while the
        // second game waits. With n = 0 the body runs once, just for its final wait.
        porcentagem = n == 0 ? 1.0f : float(index + 1) / float(n);
        if (index < n) {
            co_await engine::wait_seconds(tempoSimula);
            if (auto s = visita_.jogos[size_t(index)](); !s.empty()) status(s);
        }
        ++index;
        co_await engine::wait_seconds(tempoSimula);
        if (index >= n) break;
    }
    depois_da_lista();
    saida_.sair(*this, WaitOutMenu());
}

engine::Task SimulaJogos::WaitOutMenu() {
    // Comes before the save so that what it changes can be part of it.
    if (config.fim_da_visita) config.fim_da_visita();
    const bool salvar = config.salvar && engine::settings().get_int(config.autosave, 0) == 1;
    if (salvar) {
        status(engine::tr("Modo.Salvando"));
        co_await engine::wait_seconds(0.1);
        // The file is written on the worker; its outcome comes back at a later frame.
        const data::Salvamento salvamento = config.salvar();
        // Waits across frames instead of blocking, and ok() is read only once the outcome is
        // known.
        co_await engine::wait_until([salvamento] { return salvamento.feito(); });
        if (!salvamento.ok()) {
            engine::log::warning("Simulation: the save could not be written; play goes on from memory");
            status(engine::tr("Modo.SalvarFalhou"));
            co_await engine::wait_seconds(2);
        }
    }
    // The pause depends on espera_salvo alone, so it also applies when nothing was saved.
    if (!config.espera_salvo) co_await engine::wait_seconds(0.5);
    shell::FadeOut_Cena();
    co_await engine::wait_seconds(1);
    if (config.voltar) config.voltar();
}

}  // namespace hubs
