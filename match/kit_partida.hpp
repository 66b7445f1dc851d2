#pragma once
// The widget kit of the match screens: the night-blue cards and panels, the match's
// buttons (the shell's face without its click), a column of menu buttons and the upright
// power bar. Every match kind (the friendly, training, the tutorial) builds with these.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/layout_group.hpp"
#include "shell/tela/paineis.hpp"
#include "shell/tela/paleta.hpp"
#include "shell/ui/graficos.hpp"

namespace engine {
class Animator;
class Text;
class Button;
class Slider;
}  // namespace engine

namespace match::kit {

inline constexpr engine::Color kCartao = shell::paleta::cartao_partida;
inline constexpr engine::Color kAzul = shell::paleta::azul_partida;
inline constexpr engine::Color kVerde = shell::paleta::verde_partida;
inline constexpr engine::Color kAmarelo = shell::paleta::amarelo_partida;
inline constexpr engine::Color kVermelho = shell::paleta::vermelho_partida;
inline constexpr engine::Color kBotaoSecundario = shell::paleta::secundario_partida;  // the small helpers of a turn
inline constexpr engine::Color kBotaoPausa = shell::paleta::pausa_partida;
inline constexpr engine::Color kBotaoOlheiro = shell::paleta::olheiro_partida;       // the scout
inline constexpr engine::Color kBotaoMoedaAmarelo = shell::paleta::escolha_partida;  // the coin's yellow side
inline constexpr engine::Color kFundoNarrador = shell::paleta::fundo_narrador;

// The backing of a match card: the shell's rounded, shaded card with its gold outline.
shell::Placa& cartao(engine::GameObject& pai, const std::string& nome, const engine::ui::Place& pl,
                     engine::Color cor = kCartao);
// A rounded backing without outline (the narrator's bar).
shell::Placa& placa_lisa(engine::GameObject& pai, const std::string& nome, const engine::ui::Place& pl,
                         engine::Color cor);
engine::Animator& animador(engine::GameObject& o, const char* controlador, bool sem_escala = false);
// A match panel: the kit's in night blue under a lighter veil (`veu` clear: no veil, and
// presses go through around the card).
shell::Painel painel(engine::GameObject& pai, const std::string& nome, engine::ui::Place quadro,
                     const char* chave_titulo, engine::Color veu = shell::paleta::veu_painel_partida);
// A panel's card.
inline engine::GameObject& quadro(engine::GameObject& p) { return *p.child(0); }
// A match button: the shell's face with the label on it (already a text, not a key).
engine::Button& botao(engine::GameObject& pai, const std::string& nome, engine::ui::Place pl, const std::string& texto,
                      std::function<void()> f, engine::Color cor = kAzul, float fonte = 44);
// A column of buttons in a menu frame; the one at `voltar` is the menu's back button.
void coluna(engine::GameObject& q, const std::vector<std::pair<std::string, std::function<void()>>>& itens,
            size_t voltar, float topo = 0.78f);
// A power bar rises from the bottom: its track and fill stand upright, its handle lies across.
void em_pe(engine::Slider& s);
// The group "Botoes" with the pause button "II" (the back key's button in play): in landscape
// at the top right corner, in portrait at `retrato` (each kind keeps it clear of its top bar).
engine::GameObject& botoes_pausa(engine::GameObject& canv, engine::ui::Place retrato, bool paisagem,
                                 std::function<void()> pausa);
// The narrator's bar under the scoreboard: the speaking head and the line, into any screen
// with those fields (uiNarrador, animNarrador, narracaoTxt).
struct Narrador {
    engine::GameObject* raiz = nullptr;
    engine::Animator* anim = nullptr;
    engine::Text* texto = nullptr;
};
Narrador montar_narrador(engine::GameObject& canv, bool paisagem);

// The rain over the pitch and the controls (under every panel and card), hidden until the
// weather asks for it.
engine::GameObject& camada_chuva(engine::GameObject& canv);

// The scoreboard's kick marks on both copies of a screen: kick `turno` (1..5) of a side
// gets `icone`; or every mark goes back to `vazio`.
template <class Telas>
void marcar_cobranca(Telas& tela, bool casa, int turno, const engine::SpritePtr& icone) {
    if (turno < 1 || turno > 5) return;
    for (auto& t : tela)
        if (auto* img = (casa ? t.uiResultCasa : t.uiResultFora)[size_t(turno - 1)]) img->sprite = icone;
}
template <class Telas>
void limpar_cobrancas(Telas& tela, const engine::SpritePtr& vazio) {
    for (auto& t : tela)
        for (auto* lista : {&t.uiResultCasa, &t.uiResultFora})
            for (auto* img : *lista)
                if (img) img->sprite = vazio;
}

// The scoreboard at the top of a match screen: both crests and names, the two scores and
// five kick icons a side (`icone`, the kick not yet taken), into any screen with those fields.
template <class Tela>
void montar_placar(engine::GameObject& canv, Tela& t, bool paisagem, const engine::SpritePtr& icone, bool negrito) {
    using engine::ui::Place;
    namespace ui = engine::ui;
    auto& placar =
        ui::node(canv, "Placar",
                 paisagem ? Place::fractions(0.3f, 0.86f, 0.7f, 0.99f) : Place::fractions(0.12f, 0.905f, 0.88f, 0.99f));
    t.uiPlacar = &placar;
    cartao(placar, "Fundo", Place::fill());
    t.imgMdt = &ui::image(placar, "Emblema_Mdt", Place::fractions(0.01f, 0.3f, 0.13f, 0.98f));
    t.imgMdt->preserve_aspect = true;
    t.imgVis = &ui::image(placar, "Emblema_Vis", Place::fractions(0.87f, 0.3f, 0.99f, 0.98f));
    t.imgVis->preserve_aspect = true;
    t.nomeMdt = &ui::text(placar, "Nome_Mdt", Place::fractions(0.14f, 0.45f, 0.4f, 0.98f), "", 40);
    t.nomeVis = &ui::text(placar, "Nome_Vis", Place::fractions(0.6f, 0.45f, 0.86f, 0.98f), "", 40);
    t.placarCasa = &ui::text(placar, "Placar_Casa", Place::fractions(0.4f, 0.4f, 0.48f, 1), "0", 64, kAmarelo);
    ui::text(placar, "Traco", Place::fractions(0.48f, 0.4f, 0.52f, 1), "-", 56);
    t.placarFora = &ui::text(placar, "Placar_Fora", Place::fractions(0.52f, 0.4f, 0.6f, 1), "0", 64, kAmarelo);
    t.placarCasa->bold = t.placarFora->bold = negrito;
    for (int i = 0; i < 5; ++i) {
        float x = 0.14f + 0.052f * float(i), xf = 0.6f + 0.052f * float(i);
        t.uiResultCasa[size_t(i)] =
            &ui::image(placar, "Icone_Casa_" + std::to_string(i), Place::fractions(x, 0.05f, x + 0.045f, 0.4f),
                       engine::Color::white(), icone);
        t.uiResultFora[size_t(i)] =
            &ui::image(placar, "Icone_Fora_" + std::to_string(i), Place::fractions(xf, 0.05f, xf + 0.045f, 0.4f),
                       engine::Color::white(), icone);
        t.uiResultCasa[size_t(i)]->preserve_aspect = t.uiResultFora[size_t(i)]->preserve_aspect = true;
    }
}

// The line-up sheet of the intro: crest, club, coach and a list of eleven rows (two columns
// in landscape), into any screen with those fields. A screen that names the player on the
// sheet (`nickForm`, online) gets the nickname at the right, beside a shorter club line.
template <class Tela>
engine::GameObject& montar_folha_escalacao(engine::GameObject& intro, Tela& t, bool paisagem, bool negrito) {
    using engine::ui::Place;
    namespace ui = engine::ui;
    constexpr bool com_apelido = requires { t.nickForm; };
    const float direita = com_apelido ? 0.7f : 0.98f;
    auto& form =
        ui::node(intro, "Escalacao",
                 paisagem ? Place::fractions(0.2f, 0.03f, 0.8f, 0.6f) : Place::fractions(0.08f, 0.1f, 0.92f, 0.72f));
    t.panelFormacao = &form;
    animador(form, "Amistoso/Escalacao");
    cartao(form, "Fundo", Place::fill());
    t.imgClube = &ui::image(form, "Emblema", Place::fractions(0.03f, 0.84f, 0.2f, 0.98f));
    t.imgClube->preserve_aspect = true;
    t.txtClube =
        &ui::text(form, "Clube", Place::fractions(0.22f, 0.9f, direita, 0.99f), "", 50, kAmarelo, engine::HAlign::Left);
    t.txtClube->bold = negrito;
    t.txtTecnico = &ui::text(form, "Tecnico", Place::fractions(0.22f, 0.84f, direita, 0.9f), "", com_apelido ? 30 : 34,
                             engine::Color::white(), engine::HAlign::Left);
    if constexpr (com_apelido)
        t.nickForm = &ui::text(form, "Apelido", Place::fractions(0.7f, 0.86f, 0.98f, 0.98f), "", 36, kVerde,
                               engine::HAlign::Right);
    auto& lista = ui::node(form, "Lista", Place::fractions(0.05f, 0.02f, 0.95f, 0.82f));
    auto& vl = lista.add<engine::LayoutGroup>();
    vl.spacing = 2;
    if (paisagem) {
        // Eleven rows do not fit under the header of a short screen: two columns of them,
        // each half the list's width (1920 units across, the list 0.9 of the panel's 0.6).
        vl.kind = engine::LayoutKind::Grid;
        vl.grid_columns = 2;
        vl.cell_size = {1920.f * 0.6f * 0.9f / 2.f - vl.spacing, 62};
    }
    t.contentEscalacao = &lista;
    return form;
}

}  // namespace match::kit
