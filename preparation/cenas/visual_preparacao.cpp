/*
 * Builds the shared widget groups of the preparation screens under a parent the caller passes in,
 * and returns structs of pointers to the parts that change later. Places are fractions of the
 * parent with y growing upwards, so the pieces of a card keep their proportions at whatever size
 * it is given. Texts and pictures are mostly created blank: mostrar_medias later fills what
 * cartao_medias built, Barra::set fills what barra built, and the remaining pointers are left for
 * the screen to fill. Optional widgets that were not asked for stay null in the returned struct.
 */
#include "preparation/cenas/visual_preparacao.hpp"

#include <cstdio>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/screen.hpp"
#include "engine/ui/toggle.hpp"
#include "preparation/faixas_atributo.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/tela/kit.hpp"
#include "shell/texto.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace preparation::visual {
using namespace engine::ui;
using engine::Color;

// The order is a contract: entries 0 to 4 label the left column of cartao_medias and 5 to 9 the
// right one, and mostrar_medias lists its values in the same order. Moving a key here without
// moving its value there would put a number under the wrong label.
const char* const chaves_atributos[10] = {
    "Atributo.Precisao", "Atributo.Frieza",   "Atributo.Confianca",   "Atributo.Visao",   "Atributo.Forca",
    "Atributo.Feeling",  "Atributo.FriezaGK", "Atributo.ConfiancaGK", "Atributo.VisaoGK", "Atributo.Olheiro"};

// The row is a clear image with three cells on top. The cells and their texts refuse raycasts, so
// a press anywhere on the row goes to the row's own button.
engine::AudioSource& linha_jogador(engine::GameObject& o, float altura) {
    using namespace engine::ui;
    rect_of(o).set_size_delta({1000, altura});
    o.add<engine::UiImage>().color = Color::clear();
    auto& b = o.add<engine::Button>();
    // Cell i runs from xs[i] to xs[i + 1]: position takes 0 to 15% of the width, number 15 to 29%,
    // and the name the rest.
    static const float xs[4] = {0, 0.15f, 0.29f, 1};
    static const char* nomes[3] = {"Posicao", "Numero", "Nome"};
    for (int i = 0; i < 3; ++i) {
        // Cells after the first start 3 units in, which leaves a thin gap between neighbours, and
        // the 2 units above and below keep stacked rows apart.
        auto& parte = image(o, nomes[i], {{xs[i], 0}, {xs[i + 1], 1}, {i ? 3.f : 0.f, 2}, {0, -2}}, Color::white());
        parte.raycast_target = false;
        // The name is left-aligned with an 18 unit indent, while the two short cells are centred
        // and bold.
        auto& t = text(parte.object(), "Text", {{0, 0}, {1, 1}, {i == 2 ? 18.f : 0.f, 0}, {0, 0}}, "", 36,
                       shell::paleta::tinta_verde, i == 2 ? engine::HAlign::Left : engine::HAlign::Center);
        t.bold = i < 2;
        t.best_fit = true;
        t.raycast_target = false;
    }
    // The source sits on the row object itself, so the button's sound and the returned reference
    // share the row's lifetime.
    auto& src = o.add<engine::AudioSource>();
    src.clip = engine::resources().clip("Sounds/SFX/Clique");
    b.sound.reset(&src);
    return src;
}

// The plain backdrop is added before the lawn shade, which covers only the lower half. Neither
// takes raycasts, so they cannot swallow presses meant for other widgets.
void fundo_tela(engine::GameObject& canv) {
    using namespace engine::ui;
    image(canv, "Fundo", Place::fill(), shell::paleta::verde_noite).raycast_target = false;
    image(canv, "Gramado", Place::fractions(0, 0, 1, 0.5f), shell::paleta::veu_gramado).raycast_target = false;
}

// The crest fills the left 16% with its aspect kept, and both texts start at 18%, name above
// coach. The texts are empty until the caller writes them, and best_fit shrinks long names to the
// space.
Cabecalho_Clube cabecalho_clube(engine::GameObject& canv, const engine::ui::Place& lugar) {
    using namespace engine::ui;
    Cabecalho_Clube c;
    auto& cab = node(canv, "Cabecalho", lugar);
    c.imgClube = &image(cab, "imgClube", Place::fractions(0, 0, 0.16f, 1));
    c.imgClube->preserve_aspect = true;
    c.txtNomeClube = &text(cab, "txtNomeClube", Place::fractions(0.18f, 0.48f, 1, 1), "", 54, shell::paleta::branco,
                           engine::HAlign::Left);
    c.txtNomeClube->bold = true;
    c.txtTecnico = &text(cab, "txtTecnico", Place::fractions(0.18f, 0, 1, 0.46f), "", 38, shell::paleta::cinza,
                         engine::HAlign::Left);
    for (auto* t : {c.txtNomeClube, c.txtTecnico}) {
        t->best_fit = true;
        t->raycast_target = false;
    }
    return c;
}

// Both pointers are tested, so a default Barra accepts a call and does nothing. The colour follows
// the unrounded value while the text is rounded: 6.5 fills 0.65 of the bar in yellow and reads 7.
void Barra::set(float v) {
    if (preenchimento) preenchimento->fill_amount = v / 10.f;
    if (preenchimento) {
        preenchimento->color = v >= 7 ? shell::paleta::verde_barra
            : v >= 5                  ? shell::paleta::amarelo
                                      : shell::paleta::vermelho_marca;
    }
    if (valor) {
        char buf[16];
        // Zero or less shows no number at all, whereas a small positive value such as 0.3 still
        // prints 0.
        if (v <= 0) buf[0] = 0;
        else std::snprintf(buf, sizeof buf, "%d", int(v + 0.5f));
        valor->text = buf;
    }
}

// corte is where the label ends and the bar begins. The bar stops at 0.86 and the number starts at
// 0.88, so corte must stay below 0.86; with 0.5 the bar gets 36% of the row. The bar starts empty
// and without a number until set is called.
Barra barra(engine::GameObject& pai, std::string nome, const Place& lugar, std::string chave, float fonte,
            float corte) {
    Barra b;
    auto& linhaO = node(pai, std::move(nome), lugar);
    auto& rot = shell::rotulo(linhaO, "Nome", Place::fractions(0, 0, corte, 1), std::move(chave), fonte,
                              shell::paleta::cinza, engine::HAlign::Left);
    rot.best_fit = false;
    b.fundo = &image(linhaO, "Fundo", {{corte, 0.28f}, {0.86f, 0.72f}, {0, 0}, {0, 0}}, shell::paleta::vidro(30));
    b.preenchimento = &image(b.fundo->object(), "Fill", Place::fill(), shell::paleta::verde_barra);
    // The fill image covers the whole background, and fill_amount decides how much of its width is
    // drawn, so set never has to resize it.
    b.preenchimento->fill_method = engine::FillMethod::Horizontal;
    b.preenchimento->fill_amount = 0;
    b.fundo->raycast_target = b.preenchimento->raycast_target = false;
    b.valor = &text(linhaO, "Valor", Place::fractions(0.88f, 0, 1, 1), "", fonte + 2, shell::paleta::branco);
    b.valor->raycast_target = false;
    return b;
}

// The title takes the strip from 0.86 to 0.975 of the card's height. The cards built below keep
// their contents at 0.85 or lower to stay clear of it.
void titulo_cartao(engine::GameObject& card, const std::string& chave) {
    shell::rotulo(card, "Titulo", Place::fractions(0.04f, 0.86f, 0.96f, 0.975f), chave, 54, shell::paleta::dourado);
}

// Kicker values go in the left half and keeper values in the right, five rows each. The img and
// txt arrays of the result can be handed to mostrar_medias as they are.
Cartao_Medias cartao_medias(engine::GameObject& canv, const Place& lugar) {
    namespace paleta = shell::paleta;
    Cartao_Medias m;
    auto& dados = shell::cartao_animado(canv, "panel_dados", lugar);
    m.card = &dados;
    titulo_cartao(dados, "Amistoso.Medias");
    shell::rotulo(dados, "Cobrador", Place::fractions(0.04f, 0.74f, 0.48f, 0.84f), "Atributo.Cobrador", 40,
                  paleta::branco);
    shell::rotulo(dados, "Goleiro", Place::fractions(0.52f, 0.74f, 0.96f, 0.84f), "Atributo.Goleiro", 40,
                  paleta::branco);
    for (int i = 0; i < 10; ++i) {
        float x0 = i < 5 ? 0.04f : 0.52f;
        // Rows step down by 0.138 and are 0.115 tall, leaving a gap of 0.023. Row 7 is the third
        // of the right column: y1 = 0.72 - 2 * 0.138 = 0.444, y0 = 0.329, x from 0.52 to 0.96.
        float y1 = 0.72f - float(i % 5) * 0.138f, y0 = y1 - 0.115f;
        auto& linha = node(dados, "Linha" + std::to_string(i), Place::fractions(x0, y0, x0 + 0.44f, y1));
        shell::rotulo(linha, "Nome", Place::fractions(0, 0, 0.66f, 1), chaves_atributos[i], 34, paleta::cinza,
                      engine::HAlign::Left);
        // The same name repeats within a column, so a lookup by name has to go through the LinhaN
        // parent to reach one particular value.
        m.img[i] = &image(linha, i < 5 ? "imgDadoscobr" : "imgDadosGK", Place::fractions(0.68f, 0.08f, 1, 0.92f),
                          paleta::azul);
        m.img[i]->raycast_target = false;
        m.txt[i] = &text(m.img[i]->object(), i < 5 ? "txt_dadoscobr" : "txt_dadosgk", Place::fill(), "0.0", 38,
                         shell::paleta::tinta);
        m.txt[i]->bold = true;
        m.txt[i]->raycast_target = false;
    }
    return m;
}

// Both arrays must hold ten valid pointers, since they are used without a test. Without a club the
// zeros take the same path as real values, so texts and colours left from the previous club are
// overwritten.
void mostrar_medias(engine::UiImage* const* img, engine::Text* const* txt, const data::Clube_Copa* c,
                    const Cores_Faixa& cores) {
    float valores[10] = {};
    if (c) {
        // These follow the order of chaves_atributos, kicker fields first and then keeper fields.
        float vs[10] = {c->precisao_c, c->frieza_c, c->confianca_c, c->visao_c, c->forca_c,
                        c->feeling_g,  c->frieza_g, c->confianca_g, c->visao_g, c->olheiro_g};
        std::copy(vs, vs + 10, valores);
    }
    for (int i = 0; i < 10; ++i) {
        txt[i]->text = Formata_Media(valores[i]);
        // The band comes from Faixas_Atributo and the caller's colours, not from the limits of 5
        // and 7 that Barra::set uses.
        switch (Faixas_Atributo(valores[i])) {
            case Faixa_Atributo::Azul: img[i]->color = cores.azul; break;
            case Faixa_Atributo::Vermelho: img[i]->color = cores.vermelho; break;
            case Faixa_Atributo::Amarelo: img[i]->color = cores.amarelo; break;
            case Faixa_Atributo::Verde: img[i]->color = cores.verde; break;
        }
    }
}

// Without setas_estadio both arrow pointers stay null, so a caller must test them or pass true
// before wiring clicks.
Cartao_Confronto cartao_confronto(engine::GameObject& canv, const Place& lugar, bool setas_estadio) {
    namespace paleta = shell::paleta;
    Cartao_Confronto v;
    auto& confr = shell::cartao_animado(canv, "panelConfronto", lugar);
    v.card = &confr;
    titulo_cartao(confr, "Amistoso.Confronto");
    v.emblemaMdt = &image(confr, "EmblemaMdt", Place::fractions(0.06f, 0.64f, 0.36f, 0.85f));
    v.emblemaVis = &image(confr, "EmblemaVis", Place::fractions(0.64f, 0.64f, 0.94f, 0.85f));
    for (auto* e : {v.emblemaMdt, v.emblemaVis}) {
        e->preserve_aspect = true;
        e->raycast_target = false;
    }
    text(confr, "VS", Place::fractions(0.38f, 0.66f, 0.62f, 0.82f), "VS", 72, paleta::dourado).bold = true;
    v.confrMdt = &text(confr, "confrMdt", Place::fractions(0.02f, 0.56f, 0.4f, 0.64f), "", 44);
    v.confrVis = &text(confr, "confrVis", Place::fractions(0.6f, 0.56f, 0.98f, 0.64f), "", 44);
    v.imgEstadioConfronto = &image(confr, "imgEstadioConfronto", Place::fractions(0.15f, 0.2f, 0.85f, 0.53f));
    v.imgEstadioConfronto->raycast_target = false;
    if (setas_estadio) {
        // The arrows fit the margins beside the stadium picture, which spans 0.15 to 0.85: one
        // ends at 0.13, the other begins at 0.87.
        v.backEstadio = &shell::seta(confr, "BackEstadio", Place::fractions(0.02f, 0.3f, 0.13f, 0.43f), "◀", 56);
        v.nextEstadio = &shell::seta(confr, "NextEstadio", Place::fractions(0.87f, 0.3f, 0.98f, 0.43f), "▶", 56);
    }
    v.txtEstadio = &text(confr, "txtEstadio", Place::fractions(0.04f, 0.1f, 0.96f, 0.19f), "", 44, paleta::branco);
    v.txtCidade = &text(confr, "txtCidade", Place::fractions(0.04f, 0.03f, 0.96f, 0.1f), "", 34, paleta::cinza);
    for (auto* t : {v.confrMdt, v.confrVis, v.txtEstadio, v.txtCidade}) {
        t->best_fit = true;
        t->raycast_target = false;
    }
    return v;
}

// The left two thirds hold the kits, the right third the sky, day or night and rain, and the
// bottom strip the closing buttons.
Cartao_Ficha cartao_ficha(engine::GameObject& canv, const Place& lugar, bool com_voltar) {
    namespace paleta = shell::paleta;
    Cartao_Ficha v;
    auto& ficha = shell::cartao_animado(canv, "panel_fichatec", lugar);
    v.card = &ficha;
    titulo_cartao(ficha, "Amistoso.FichaTecnica");
    // One pass per side, 0.3 apart: the home kit spans 0.05 to 0.31 and the away kit 0.35 to 0.61,
    // clear of the sky at 0.66.
    for (bool casa : {true, false}) {
        float x0 = casa ? 0.03f : 0.33f;
        auto& kit = image(ficha, casa ? "kitCasa" : "kitFora", Place::fractions(x0 + 0.02f, 0.46f, x0 + 0.28f, 0.84f));
        kit.preserve_aspect = true;
        kit.raycast_target = false;
        auto& lbl = text(ficha, casa ? "KitCasaTexto" : "KitForaTexto", Place::fractions(x0, 0.38f, x0 + 0.3f, 0.46f),
                         "", 32, paleta::cinza);
        lbl.raycast_target = false;
        auto& b = shell::botao(ficha, casa ? "btnKitCasa" : "btnKitFora",
                               Place::fractions(x0 + 0.01f, 0.24f, x0 + 0.29f, 0.37f), "Amistoso.TrocarKit",
                               paleta::botao_escuro, 34);
        // The kit buttons start locked, so the screen has to enable them once they may be used.
        b.set_interactable(false);
        (casa ? v.kitCasa : v.kitFora) = &kit;
        (casa ? v.kitCasaTxt : v.kitForaTxt) = &lbl;
        (casa ? v.btnKitCasa : v.btnKitFora) = &b;
    }
    auto& ceu = image(ficha, "Ceu", Place::fractions(0.66f, 0.5f, 0.97f, 0.84f), Color::white());
    ceu.raycast_target = false;
    v.ceu = &ceu;
    // Sharing one group makes day and night exclude each other; day starts on to match.
    auto& grupo = ficha.add<engine::ToggleGroup>();
    v.tDia = &toggle(ficha, "tDia", Place::fractions(0.65f, 0.38f, 0.82f, 0.48f), "☀", true);
    v.tNoite = &toggle(ficha, "tNoite", Place::fractions(0.82f, 0.38f, 0.99f, 0.48f), "☾", false);
    for (auto* t : {v.tDia, v.tNoite}) {
        t->group.reset(&grupo);
        // Background and Label are dereferenced untested, so this relies on the toggle builder
        // creating children with those names. The box ends at offset 52 and the label starts at
        // 60, which leaves 8 units between them.
        auto& caixa = rect_of(*t->object().child("Background"));
        caixa.offset_min = {0, -26};
        caixa.offset_max = {52, 26};
        auto& rotulo = rect_of(*t->object().child("Label"));
        rotulo.offset_min.x = 60;
        if (auto* lb = t->object().child("Label")->get<engine::Text>()) {
            lb->font_size = 50;
            lb->color = paleta::dourado;
        }
    }
    v.btnClima = &shell::botao(ficha, "btnClima", Place::fractions(0.66f, 0.24f, 0.97f, 0.36f), "Amistoso.Chuva",
                               paleta::botao_escuro, 34);
    v.iconClima =
        &text(v.btnClima->object(), "iconClima", Place::fractions(0.02f, 0, 0.3f, 1), "☀", 44, paleta::dourado);
    // The icon lies over the button, so it must let presses through.
    v.iconClima->raycast_target = false;
    // The back button exists only on request. With it, play moves right to 0.39 to 0.97; without
    // it, play is centred from 0.2 to 0.8 and btnFichaTecReset stays null.
    if (com_voltar) {
        v.btnFichaTecReset = &shell::botao(ficha, "btnFichaTecReset", Place::fractions(0.03f, 0.04f, 0.35f, 0.19f),
                                           "Amistoso.Voltar", paleta::botao_escuro, 40);
        v.btnFichaTecReset->set_interactable(false);
    }
    v.btnFichaTecOk = &shell::botao(
        ficha, "btnFichaTecOk",
        com_voltar ? Place::fractions(0.39f, 0.04f, 0.97f, 0.19f) : Place::fractions(0.2f, 0.04f, 0.8f, 0.19f),
        "Amistoso.Jogar", paleta::botao, 50);
    v.btnFichaTecOk->set_interactable(false);
    return v;
}

}  // namespace preparation::visual
