#include "shell/cenas/em_breve.hpp"

#include "engine/input.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/cenas/estilo.hpp"
#include "shell/cenas/servicos_cena.hpp"
#include "shell/load_resources.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace shell {
using namespace engine::ui;

void GM_EmBreve::start() {
    // Like every scene: the effects setting reaches this scene's sources (its button's click).
    if (auto* am = AudioManager::instance()) am->SetAudioFX(am->audioFX);
}

void GM_EmBreve::Voltar() {
    if (saindo_) return;
    saindo_ = true;
    start_coroutine(WaitVoltar());
}

engine::Task GM_EmBreve::WaitVoltar() {
    if (auto* f = Fade_Canvas::daCena()) f->FadeOut();
    co_await engine::wait_seconds(1);
    engine::scenes().load("Main_Menu");
}

engine::SceneBuilder cena_em_breve(std::string chave_titulo) {
    return [chave_titulo](engine::Scene& cena) {
        garantir_servicos(cena);
        auto& gm = cena.object("GameController").add<GM_EmBreve>();
        auto& par = cena.object("Par_Orientacao").add<Par_Orientacao>();
        for (bool p : {true, false}) {
            auto& canv = canvas(cena, p ? "Canvas_P" : "Canvas_L", p ? engine::Vec2{1080, 1920} : engine::Vec2{1920, 1080});
            canv.get<engine::Canvas>()->follow_orientation = false;
            image(canv, "Fundo", Place::fill(), estilo::verde_noite);
            ceu_do_horario(canv);
            imagem_cobre(canv, "Estadio", Place::fractions(0, 0, 1, p ? 0.5f : 0.8f), LoadResources::BackgroundEstadio(2), {0.5f, 0});
            image(canv, "Sombra", Place::fill(), engine::Color::rgb8(4, 22, 12, 130)).raycast_target = false;
            auto& card = cartao_painel(canv, "Card", Place::at({0.5f, 0.55f}, {0, 0}, p ? engine::Vec2{920, 820} : engine::Vec2{1200, 680}));
            rotulo(card.object(), "Titulo", {{0, 1}, {1, 1}, {30, -190}, {-30, -40}}, chave_titulo, 80, estilo::dourado).bold = true;
            auto& t = rotulo(card.object(), "Texto", {{0, 0}, {1, 1}, {60, 220}, {-60, -220}}, "EmBreve.Texto", 50);
            t.wrap = true;
            t.best_fit = false;
            auto& b = botao(card.object(), "Btn_Voltar", {{0.2f, 0}, {0.8f, 0}, {0, 50}, {0, 180}}, "Menu.Voltar", estilo::dourado,
                            50, estilo::verde_noite);
            b.add_listener([&gm] { gm.Voltar(); });
            (p ? par.canvP : par.canvL) = &canv;
        }
        auto& fc = canvas(cena, "Canvas_Fade", {1080, 1920}, 100);
        criar_fade(fc, fc);
    };
}

}  // namespace shell
