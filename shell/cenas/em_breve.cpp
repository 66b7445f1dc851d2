/*
 * Fills a scene with a placeholder screen: sky, stadium and a card with title, text and button.
 * The builder holds its own copy of the title key, so it can run after cena_em_breve has returned.
 * The scene's back action and the card's button both end in Voltar, which leaves through saida_.
 */
#include "shell/cenas/em_breve.hpp"

#include "shell/load_resources.hpp"
#include "shell/tela/kit.hpp"

namespace shell {
using namespace engine::ui;

void GM_EmBreve::Voltar() { saida_.sair(*this, "Main_Menu"); }

engine::SceneBuilder cena_em_breve(std::string chave_titulo) {
    return [chave_titulo](engine::Scene& cena) {
        auto q = quadro_cena<GM_EmBreve>(cena);
        auto& gm = *q.controle;
        q.ao_voltar([&gm] { gm.Voltar(); });
        q.em_cada([&](engine::GameObject& canv, bool p) {
            image(canv, "Fundo", Place::fill(), paleta::verde_noite);
            ceu_do_horario(canv);
            imagem_cobre(canv, "Estadio", Place::fractions(0, 0, 1, p ? 0.5f : 0.8f),
                         LoadResources::BackgroundEstadio(2), {0.5f, 0});
            image(canv, "Sombra", Place::fill(), paleta::veu_estadio(130)).raycast_target = false;
            auto& card = cartao_painel(
                canv, "Card", Place::at({0.5f, 0.55f}, {0, 0}, p ? engine::Vec2{920, 820} : engine::Vec2{1200, 680}));
            rotulo(card.object(), "Titulo", {{0, 1}, {1, 1}, {30, -190}, {-30, -40}}, chave_titulo, 80, paleta::dourado)
                .bold = true;
            auto& t = rotulo(card.object(), "Texto", {{0, 0}, {1, 1}, {60, 220}, {-60, -220}}, "EmBreve.Texto", 50);
            // rotulo turns best fit on; here the text instead wraps at size 50, in a box 440
            // shorter than the card: 380 high on the 820 one.
            t.wrap = true;
            t.best_fit = false;
            botao(card.object(), "Btn_Voltar", {{0.2f, 0}, {0.8f, 0}, {0, 50}, {0, 180}}, "Menu.Voltar",
                  paleta::dourado, 50, paleta::verde_noite)
                .add_listener([&gm] { gm.Voltar(); });
        });
    };
}

}  // namespace shell
