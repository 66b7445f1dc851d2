/*
 * Lays out the picker card inside one animated panel and returns pointers to the parts a screen
 * refills when the choice changes: league text, club text, crest and confirm button. The six
 * callbacks are attached to their buttons here, and the text and crest pieces refuse raycasts so
 * that only the buttons answer presses.
 */
#include "shell/tela/cartao_seletor.hpp"

#include "shell/tela/paineis.hpp"
#include "shell/tela/widgets.hpp"
#include "shell/ui/botao_voltar.hpp"

namespace shell {

using engine::ui::Place;

Cartao_Seletor cartao_seletor(engine::GameObject& pai, std::string nome, const Place& lugar,
                              const std::string& chave_titulo, const std::string& chave_voltar,
                              const std::string& chave_selecionar, const Acoes_Seletor& acoes) {
    Cartao_Seletor p;
    auto& card = cartao_animado(pai, std::move(nome), lugar);
    p.card = &card;
    rotulo(card, "Titulo", Place::fractions(0.04f, 0.86f, 0.96f, 0.975f), chave_titulo, 54, paleta::dourado);
    // The band runs from 0.03 to 0.97, behind both league arrows as well as the name, so it must
    // not catch their presses.
    engine::ui::image(card, "FaixaLiga", Place::fractions(0.03f, 0.71f, 0.97f, 0.84f), paleta::linha).raycast_target =
        false;
    seta(card, "BackLiga", Place::fractions(0.03f, 0.71f, 0.15f, 0.84f), "◀", 52).add_listener(acoes.back_liga);
    seta(card, "NextLiga", Place::fractions(0.85f, 0.71f, 0.97f, 0.84f), "▶", 52).add_listener(acoes.next_liga);
    // Starts empty for the screen to fill. It spans 0.16 to 0.84, just inside the arrows' inner
    // edges (0.15 and 0.85), and best fit sizes a long league name to that gap.
    p.liga = &engine::ui::text(card, "Liga", Place::fractions(0.16f, 0.71f, 0.84f, 0.84f), "", 44, paleta::branco);
    p.liga->best_fit = true;
    p.liga->raycast_target = false;
    p.emblema = &engine::ui::image(card, "Emblema", Place::fractions(0.28f, 0.31f, 0.72f, 0.68f));
    p.emblema->preserve_aspect = true;
    p.emblema->raycast_target = false;
    seta(card, "Back", Place::fractions(0.03f, 0.42f, 0.16f, 0.58f), "◀", 64).add_listener(acoes.back);
    seta(card, "Next", Place::fractions(0.84f, 0.42f, 0.97f, 0.58f), "▶", 64).add_listener(acoes.next);
    p.nome = &engine::ui::text(card, "Clube", Place::fractions(0.06f, 0.2f, 0.94f, 0.3f), "", 58, paleta::branco);
    p.nome->bold = true;
    p.nome->best_fit = true;
    p.nome->raycast_target = false;
    marcar_voltar(
        botao(card, "Voltar", Place::fractions(0.04f, 0.04f, 0.36f, 0.165f), chave_voltar, paleta::botao_escuro, 40))
        .add_listener(acoes.voltar);
    p.select =
        &botao(card, "Selecionar", Place::fractions(0.4f, 0.04f, 0.96f, 0.165f), chave_selecionar, paleta::botao, 44);
    // Nothing here switches it on again: the caller does so through the returned pointer.
    p.select->set_interactable(false);
    p.select->add_listener(acoes.selecionar);
    return p;
}

}  // namespace shell
