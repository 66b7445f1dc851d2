#include "shell/tela/quadro_cena.hpp"

#include "engine/input.hpp"
#include "engine/ui/build.hpp"
#include "shell/cenas/servicos_cena.hpp"
#include "shell/ui/aviso_rotacao.hpp"
#include "shell/ui/botao_voltar.hpp"
#include "shell/ui/fade_canvas.hpp"
#include "shell/ui/safe_area.hpp"

namespace shell {

Quadro_Base montar_quadro(engine::Scene& cena, const Opcoes_Quadro& o) {
    if (o.servicos) garantir_servicos(cena);
    Quadro_Base q;
    q.cena = &cena;
    q.objeto = &cena.object(o.objeto);
    if (o.tag) q.objeto->set_tag(o.tag);
    q.canvas = engine::ui::canvas_pair(cena);
    // Both copies keep their widgets inside the screen's safe area (the fade covers it all).
    cena.object("SafeAreaDetect").add<SafeAreaDetect>();
    for (auto* c : {q.canvas.portrait, q.canvas.landscape}) c->add<SafeAreaCam>();
    q.orientacao = &cena.object("Par_Orientacao").add<engine::ui::OrientationSwitch>();
    q.orientacao->canvases = q.canvas;
    q.orientacao->follow = o.seguir_rotacao;
    q.objeto->add<Tecla_Voltar>();
    criar_aviso_rotacao(cena);
    if (o.fade) {
        auto& fc = engine::ui::canvas(cena, "Canvas_Fade", {1080, 1920}, 100);
        q.fade = &criar_fade(fc, fc);
    }
    return q;
}

void Quadro_Base::ao_voltar(std::function<void()> voltar) const {
    auto* t = objeto->get<Tecla_Voltar>();
    (t ? *t : objeto->add<Tecla_Voltar>()).voltar = std::move(voltar);
}

void Tecla_Voltar::update() {
    auto& in = engine::input();
    if (!in.key_pressed(engine::Key::Escape) && !in.key_pressed(engine::Key::Back)) return;
    if (tela_em_transicao()) return;
    // An open panel closes first; the screen's own way back only when none is open.
    if (fechar_painel_do_topo()) return;
    if (voltar) voltar();
    else pressionar_voltar_da_tela();
}

}  // namespace shell
