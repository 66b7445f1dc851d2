#include "match/controles_turno.hpp"

#include "engine/localization.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/slider.hpp"
#include "match/cena_gameplay_sprites.hpp"
#include "match/constantes_partida.hpp"
#include "match/interface_partida.hpp"
#include "match/kit_partida.hpp"

namespace match {

using namespace engine;
using ui::Place;
using namespace kit;

void construir_sinal_corrida(GameObject& pai, Interface_Partida& gm, bool paisagem) {
    auto& s = gm.sinalCorrida.of(!paisagem);
    // Over the stands: under the helpers' row in portrait, beside it in landscape; in view of
    // the kicker and the goal alike.
    auto& raiz = ui::node(
        pai, "Sinal_Corrida",
        paisagem ? Place::fractions(0.42f, 0.645f, 0.78f, 0.715f) : Place::fractions(0.12f, 0.64f, 0.88f, 0.68f));
    placa_lisa(raiz, "Fundo", Place::fill(), shell::paleta::fundo_dica);
    auto& trilho = ui::node(raiz, "Trilho", Place::fill(8));
    auto& enche = ui::image(trilho, "Enche", Place::fractions(0, 0, 0, 1), kAmarelo);
    enche.raycast_target = false;
    ui::text(raiz, "Rotulo", Place::fill(), tr("Gameplay.Corrida"), 34, Color::white()).raycast_target = false;
    // A sign is a plate with its words on it (a picture is drawn before its children).
    auto placa_com_texto = [](GameObject& p, const char* nome, Place pl, const char* chave, float fonte, Color cor,
                              Color fundo) {
        auto& n = ui::node(p, nome, pl);
        placa_lisa(n, "Fundo", Place::fill(), fundo);
        auto& t = ui::text(n, "Texto", Place::fill(6), tr(chave), fonte, cor);
        t.wrap = true;
        t.best_fit = true;
        t.raycast_target = false;
        n.set_active(false);
        return &n;
    };
    s.raiz = &raiz;
    s.enche = &enche.object();
    s.agora = placa_com_texto(raiz, "Agora", Place::fill(), "Gameplay.DefendaAgora", 44, kVerde,
                              Color(0.02f, 0.1f, 0.05f, 0.95f));
    raiz.set_active(false);
    s.dica_luva = placa_com_texto(
        pai, "Dica_Luva",
        paisagem ? Place::fractions(0.41f, 0.625f, 0.79f, 0.74f) : Place::fractions(0.04f, 0.615f, 0.96f, 0.69f),
        "Gameplay.DicaLuva", 30, Color::white(), shell::paleta::fundo_dica);
}

Controles_Turno construir_controles_turno(GameObject& canv, Interface_Partida& gm, std::function<void()> proxima,
                                          bool paisagem) {
    Controles_Turno c;
    const bool P = !paisagem;
    auto lugar = [paisagem](Place retrato, Place deitado) { return paisagem ? deitado : retrato; };

    // --- Kicking set -----------------------------------------------------------------
    auto& atq = ui::node(canv, "Ataque", Place::fill());
    c.ataque = gm.uiAtaque.of(P) = &atq;
    gm.btnChute.of(P) = &botao(
        atq, "Btn_Chute",
        lugar(Place::fractions(0.62f, 0.04f, 0.96f, 0.14f), Place::fractions(0.8f, 0.06f, 0.98f, 0.28f)),
        tr("Gameplay.Chutar"), [&gm] { gm.AnimaChute(); }, kVerde, 54);
    auto& ef = botao(
        atq, "Btn_Efeito",
        lugar(Place::fractions(0.62f, 0.15f, 0.78f, 0.24f), Place::fractions(0.8f, 0.31f, 0.89f, 0.47f)), "",
        [&gm] { gm.TrocaEfeito(); }, kBotaoSecundario, 30);
    auto& icone = ui::image(ef.object(), "Icone", Place::fill(10), Color::white(), cena::sprite_efeito(0));
    icone.preserve_aspect = true;
    gm.iconEfeito.of(P) = &icone;
    // The name of the spin the button holds now.
    auto& nome_efeito =
        ui::text(atq, "Efeito_Rotulo",
                 lugar(Place::fractions(0.79f, 0.15f, 0.97f, 0.24f), Place::fractions(0.89f, 0.31f, 0.99f, 0.47f)),
                 tr(Chave_Efeito(0)), 34);
    nome_efeito.wrap = true;
    nome_efeito.best_fit = true;
    gm.txtEfeito.of(P) = &nome_efeito;
    // In portrait the power bar stands at the right edge, clear of the ball on the spot;
    // its name lies on a plate, readable over the goal's right post.
    auto& forca = ui::slider(
        atq, "Forca", lugar(Place::fractions(0.86f, 0.27f, 0.94f, 0.47f), Place::fractions(0.72f, 0.06f, 0.77f, 0.5f)),
        fisica::forca_minima, 25, 15);
    forca.direction = SliderDirection::BottomToTop;
    em_pe(forca);
    gm.sldForca.of(P) = &forca;
    const Place rf = lugar(Place::fractions(0.8f, 0.475f, 1.0f, 0.505f), Place::fractions(0.68f, 0.51f, 0.81f, 0.56f));
    placa_lisa(atq, "Forca_Fundo", rf, kFundoNarrador);
    ui::text(atq, "Forca_Rotulo", rf, tr("Gameplay.Forca"), 32).raycast_target = false;
    // In portrait the turn's helpers sit in a row over the stands, clear of the kicker and
    // of the ball's flight.
    botao(
        atq, "Btn_AtivaAlvo",
        lugar(Place::fractions(0.66f, 0.7f, 0.96f, 0.76f), Place::fractions(0.8f, 0.5f, 0.98f, 0.6f)),
        tr("Gameplay.MostrarAlvo"), [&gm] { gm.AtivaAlvo(); }, kBotaoSecundario, 34);

    // --- Keeping set -----------------------------------------------------------------
    auto& def = ui::node(canv, "Defesa", Place::fill());
    c.defesa = gm.uiDefesa.of(P) = &def;
    gm.btnDefesa.of(P) = &botao(
        def, "Btn_Defesa",
        lugar(Place::fractions(0.62f, 0.04f, 0.96f, 0.14f), Place::fractions(0.8f, 0.06f, 0.98f, 0.28f)),
        tr("Gameplay.Defender"), [&gm] { gm.Defender(); }, kAzul, 54);
    auto& autoBtn = botao(
        def, "Btn_AutoGK",
        lugar(Place::fractions(0.62f, 0.15f, 0.96f, 0.23f), Place::fractions(0.8f, 0.31f, 0.98f, 0.45f)),
        tr("Gameplay.Automatico"), [&gm] { gm.AutomaticGK(); }, kBotaoSecundario, 36);
    auto& icon = ui::image(autoBtn.object(), "Icone", Place::fractions(0.02f, 0.15f, 0.2f, 0.85f), gm.colorAutoGK[1],
                           cena::sprite_disco(Color::white()));
    icon.preserve_aspect = true;
    gm.iconAutoGK.of(P) = &icon;
    // The label starts after the dot.
    if (auto* rotulo = autoBtn.object().child("Text"))
        Place{{0.22f, 0}, {1, 1}, {0, 16}, {-10, -6}}.apply(rect_of(*rotulo));
    auto& olh = botao(
        def, "Btn_Olheiro",
        lugar(Place::fractions(0.62f, 0.24f, 0.96f, 0.31f), Place::fractions(0.8f, 0.48f, 0.98f, 0.6f)),
        tr("Gameplay.Olheiro"), [&gm] { gm.OlheiroGK(); }, kBotaoOlheiro, 36);
    gm.btnOlheiro.of(P) = &olh;
    // Why the scout cannot help this turn, under the label (shown only then).
    auto& motivo = ui::text(olh.object(), "Motivo", {{0, 0}, {1, 0.4f}, {8, 4}, {-8, 0}}, "", 24);
    motivo.raycast_target = false;
    motivo.best_fit = true;
    motivo.object().set_active(false);
    botao(
        def, "Btn_AtivaLuva",
        lugar(Place::fractions(0.66f, 0.7f, 0.96f, 0.76f), Place::fractions(0.8f, 0.63f, 0.98f, 0.73f)),
        tr("Gameplay.MostrarLuva"), [&gm] { gm.AtivaLuva(); }, kBotaoSecundario, 34);
    botao(
        def, "Btn_DNA", lugar(Place::fractions(0.02f, 0.7f, 0.32f, 0.76f), Place::fractions(0.02f, 0.63f, 0.2f, 0.73f)),
        tr("Gameplay.DNA"), [&gm] { gm.DNA(); }, kBotaoSecundario, 34);
    botao(
        def, "Btn_Provoca",
        lugar(Place::fractions(0.34f, 0.7f, 0.64f, 0.76f), Place::fractions(0.22f, 0.63f, 0.4f, 0.73f)),
        tr("Gameplay.Provocar"), [&gm] { gm.ProvocaGK(); }, kBotaoSecundario, 34);

    // --- Joystick ----------------------------------------------------------------------
    // The kicker waits at the bottom left for his run-up: the joystick keeps clear of him,
    // in portrait below the ball in the middle, in landscape in the left corner.
    auto& joy =
        ui::joystick(canv, "Joystick",
                     lugar(Place::fractions(0.3f, 0.0f, 0.62f, 0.17f), Place::fractions(0.0f, 0.0f, 0.25f, 0.5f)), 300);
    gm.joy.of(P) = &joy.object();

    // --- Next kick -------------------------------------------------------------------------
    if (proxima) {
        auto& next =
            botao(canv, "Btn_Next",
                  lugar(Place::fractions(0.25f, 0.17f, 0.75f, 0.24f), Place::fractions(0.38f, 0.05f, 0.62f, 0.18f)),
                  tr("Gameplay.Proxima"), std::move(proxima), kVerde, 48);
        gm.btnNext.of(P) = &next.object();
        next.object().set_active(false);
    }
    construir_sinal_corrida(canv, gm, paisagem);
    return c;
}

}  // namespace match
