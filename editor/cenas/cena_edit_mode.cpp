// The scene "Edit_Mode": both orientation copies of the browser, the player form and the
// editor's panels, wired to GM_Edit_Mode. The orientation is chosen once, at start.
#include "data/faixas_jogador.hpp"
#include "editor/cenas/cenas_editor.hpp"
#include "editor/cenas/gm_edit_mode.hpp"
#include "preparation/cenas/visual_preparacao.hpp"
#include "shell/formato_id.hpp"

namespace editor {

namespace {

using engine::Color;
using engine::ui::Place;
namespace paleta = shell::paleta;

// A squad row: the player's button, which tells the editor it was pressed.
void linha_elenco(engine::GameObject& o) {
    // The row is dressed first because the last line uses its Button without a null check. The
    // listener keeps a pointer to the Btn_Jog_Edicao on the same object, so each row reports its
    // own press.
    preparation::visual::linha_jogador(o, 60);
    auto* s = &o.add<Btn_Jog_Edicao>();
    o.get<engine::Button>()->add_listener([s] { s->ClickBtn(); });
}

// The place that fits the copy being built.
Place L(bool retrato, Place p, Place l) { return retrato ? p : l; }

// Shortens the calls for the larger buttons by supplying a colour and font size. The caption is
// given as a text key such as "Edit.Salvar", whereas the botao_fixo calls below pass the caption
// itself, such as "7".
engine::Button& acao(engine::GameObject& pai, const char* nome, const Place& lugar, const char* chave,
                     Color cor = paleta::botao, float fonte = 38) {
    return shell::botao(pai, nome, lugar, chave, cor, fonte);
}

// Starts with an empty option list; the builders here set no options, they only keep the pointer
// in the view and add listeners.
engine::Dropdown& lista(engine::GameObject& pai, const char* nome, const Place& lugar, float fonte = 36) {
    return engine::ui::dropdown(pai, nome, lugar, {}, fonte);
}

// A name input: what a name may not hold never gets in. Its length is not cut while typing: a
// name longer than its field is refused on saving, with the field's limit said.
engine::InputField& campo(engine::GameObject& pai, const char* nome, const Place& lugar, bool digitos = false) {
    auto& f = engine::ui::input_field(pai, nome, lugar, "", 0, 38);
    auto* pf = &f;
    f.on_value_changed.add([pf, digitos](const std::string& t) {
        // The filter runs on the whole text after each change, so pasted text is covered as well
        // as single keys. The digitos flag goes straight to filtrar_nome: club and stadium names
        // pass true, player and coach names keep false.
        std::string limpo = filtrar_nome(t, digitos);
        // The text is written back only when the filter changed it, and without notification;
        // otherwise this handler would set off itself again.
        if (limpo != t) pf->set_text_without_notify(limpo);
    });
    return f;
}

// The browser: league and club, the squad, and its buttons.
void navegador(engine::GameObject& canv, GM_Edit_Mode& gm, Vista_Editor& x, bool r) {
    // The listeners keep this pointer long after the function returns, so the controller has to
    // live as long as the canvas. The same holds for the other builders below.
    auto* g = &gm;
    auto& p = engine::ui::node(canv, "panelClube", Place::fill());
    x.panelClube = &p;
    shell::rotulo(p, "Titulo",
                  L(r, Place::fractions(0.04f, 0.93f, 0.96f, 0.985f), Place::fractions(0.02f, 0.9f, 0.5f, 0.98f)),
                  "Edit.Titulo", 60, paleta::dourado);
    auto& filtro = shell::cartao_painel(
        p, "Filtro", L(r, Place::fractions(0.03f, 0.8f, 0.97f, 0.92f), Place::fractions(0.52f, 0.79f, 0.98f, 0.985f)));
    x.dropdown_Ligas = &lista(filtro.object(), "dropdown_Ligas", Place::fractions(0.02f, 0.52f, 0.98f, 0.95f));
    x.dropdown_Clubes = &lista(filtro.object(), "dropdown_Clubes", Place::fractions(0.02f, 0.05f, 0.98f, 0.48f));
    // The new index is dropped: ChangeLiga and ChangeClube take no argument, so the controller has
    // to find the choice by itself.
    x.dropdown_Ligas->on_value_changed.add([g](int) { g->ChangeLiga(); });
    x.dropdown_Clubes->on_value_changed.add([g](int) { g->ChangeClube(); });

    auto& cartao = shell::cartao_painel(
        p, "Elenco", L(r, Place::fractions(0.03f, 0.2f, 0.97f, 0.79f), Place::fractions(0.02f, 0.04f, 0.5f, 0.87f)));
    // linha_elenco is handed over as the row builder, so the list creates the squad rows itself
    // and none are made here.
    x.elenco = &shell::lista_linhas(cartao.object(), "Scroll_Elenco", Place::fill(16), {.montar = linha_elenco},
                                    paleta::fundo_rolagem_leve);

    // The two groups of four are thin strips below the squad in portrait, and two blocks stacked
    // in the right half in landscape. Both use the same grid inside.
    auto& b1 = engine::ui::node(
        p, "Botoes1",
        L(r, Place::fractions(0.03f, 0.11f, 0.97f, 0.185f), Place::fractions(0.52f, 0.42f, 0.98f, 0.76f)));
    auto& b2 = engine::ui::node(
        p, "Botoes2",
        L(r, Place::fractions(0.03f, 0.02f, 0.97f, 0.095f), Place::fractions(0.52f, 0.04f, 0.98f, 0.38f)));
    // Cell 2 spans x 0.505 to 0.745 at full height in portrait. In landscape it is the lower left
    // cell, x 0.01 to 0.49 and y 0.02 to 0.48, because y grows upwards and cells 0 and 1 take the
    // top row.
    auto grade = [r](int i) {
        // Four buttons across in portrait, two by two in landscape.
        return r ? Place::fractions(i * 0.25f + 0.005f, 0, (i + 1) * 0.25f - 0.005f, 1)
                 : Place::fractions((i % 2) * 0.5f + 0.01f, i < 2 ? 0.52f : 0.02f, (i % 2 + 1) * 0.5f - 0.01f,
                                    i < 2 ? 0.98f : 0.48f);
    };
    x.btnEdit = &acao(b1, "btnEdit", grade(0), "Edit.Editar");
    x.btnTransfer = &acao(b1, "btnTransfer", grade(1), "Edit.Transferir");
    x.btnDelete = &acao(b1, "btn_Delete", grade(2), "Edit.Excluir", paleta::vermelho);
    x.btnNovo = &acao(b1, "btnNovo", grade(3), "Edit.Novo", paleta::bronze);
    x.btnInfoClube = &acao(b2, "btnInfoClube", grade(0), "Edit.Clube", paleta::botao_escuro);
    x.btnInfoEstadio = &acao(b2, "btnInfoEstadio", grade(1), "Edit.Estadio", paleta::botao_escuro);
    x.btnEscalacao = &acao(b2, "btnEscalacao", grade(2), "Edit.Escalacao", paleta::botao_escuro);
    x.btnVoltar = &acao(b2, "btnVoltar", grade(3), "Menu.Voltar", paleta::botao_escuro);
    x.btnEdit->add_listener([g] { g->EditarJogador(); });
    x.btnTransfer->add_listener([g] { g->TransferirJogador(); });
    x.btnDelete->add_listener([g] { g->DeletePlayer(); });
    x.btnNovo->add_listener([g] { g->NovoJogador(); });
    x.btnInfoClube->add_listener([g] { g->InfoClube(); });
    x.btnInfoEstadio->add_listener([g] { g->InfoEstadio(); });
    x.btnEscalacao->add_listener([g] { g->EditarEscalacao(); });
    x.btnVoltar->add_listener([g] { g->BackMenu(); });
    // Of the browser's eight buttons, just these two are handed to gm.saida.
    for (auto* b : {x.btnEscalacao, x.btnVoltar}) gm.saida.travar_com(b);
}

// A chooser: a panel of numbered buttons from `de` to `ate`.
engine::GameObject* escolha_numerada(engine::GameObject& canv, GM_Edit_Mode& gm, const char* nome, const char* titulo,
                                     int de, int ate, int PlayerEdit::*campo, bool r) {
    auto* g = &gm;
    auto pn = shell::painel(canv, nome, titulo, r ? engine::Vec2{960, 900} : engine::Vec2{1300, 760});
    // Both ends of the range count, hence the + 1. The row count below rounds up: 10 options in 6
    // columns give (10 + 5) / 6 = 2 rows.
    const int n = ate - de + 1, colunas = r ? 6 : 8;
    const int linhas = (n + colunas - 1) / colunas;
    for (int i = 0; i < n; ++i) {
        const int c = i % colunas, l = i / colunas;
        // Dividing by at least 4 rows keeps short lists from getting huge buttons: 2 rows are
        // 0.215 high each instead of 0.43. Rows go down from 0.95 and end no lower than 0.09,
        // clear of the close button, whose top is at 0.08.
        const float w = 1.f / float(colunas), h = 0.86f / float(std::max(linhas, 4));
        auto& b = shell::botao_fixo(
            *pn.conteudo, "Op" + std::to_string(de + i),
            Place::fractions(c * w + 0.005f, 0.95f - (l + 1) * h, (c + 1) * w - 0.005f, 0.95f - l * h - 0.005f),
            std::to_string(de + i), paleta::botao_escuro, 36);
        // The value is copied for each button. Together with the member pointer it lets one
        // ChangeLook serve the body, eyebrow, boot, accessory and glove choosers.
        const int valor = de + i;
        b.add_listener([g, campo, valor] { g->ChangeLook(campo, valor); });
    }
    shell::botao(*pn.conteudo, "Fechar", Place::fractions(0.3f, 0.0f, 0.7f, 0.08f), "Edit.Fechar", paleta::botao, 36)
        .add_listener([g] { g->FecharEscolhas(); });
    return pn.raiz;
}

// Hair or beard: shapes, then the seven colours of the chosen shape.
engine::GameObject* escolha_forma(engine::GameObject& canv, GM_Edit_Mode& gm, bool cabelo, Vista_Editor& x, bool r) {
    auto* g = &gm;
    auto pn = shell::painel(canv, cabelo ? "panelHair" : "panelBeard", cabelo ? "Edit.Cabelo" : "Edit.Barba",
                            r ? engine::Vec2{1000, 1300} : engine::Vec2{1500, 900});
    // Entry 0 comes before the numbered shapes and is shown as "-".
    std::vector<int> formas{0};
    if (cabelo) {
        // Start numbers of the hair shapes that span 6 numbers instead of 7: after 43 comes 49,
        // not 50. Each entry has to be a number the loop really lands on, and changing one shifts
        // all the starts after it.
        static const int curtas[] = {43, 133, 167, 187, 242};
        for (int t = 1; t <= data::kHair.max;) {
            formas.push_back(t);
            t += std::find(std::begin(curtas), std::end(curtas), t) != std::end(curtas) ? 6 : 7;
        }
    } else {
        // Beard shapes have an even step: 1, 8, 15 and so on up to the maximum.
        for (int t = 1; t <= data::kBeard.max; t += 7) formas.push_back(t);
    }
    const int colunas = r ? 6 : 10;
    const int linhas = (int(formas.size()) + colunas - 1) / colunas;
    // The shapes share the band from 0.97 down to 0.35, which leaves room for the colour strip,
    // whose top is at 0.3. Counting at least 5 rows limits the height of the buttons when there
    // are few shapes.
    const float h = 0.62f / float(std::max(linhas, 5));
    for (int i = 0; i < int(formas.size()); ++i) {
        const int c = i % colunas, l = i / colunas, t = formas[static_cast<std::size_t>(i)];
        const float w = 1.f / float(colunas);
        auto& b = shell::botao_fixo(
            *pn.conteudo, "Forma" + std::to_string(t),
            Place::fractions(c * w + 0.004f, 0.97f - (l + 1) * h, (c + 1) * w - 0.004f, 0.97f - l * h - 0.004f),
            t == 0 ? "-" : std::to_string(t), paleta::botao_escuro, 30);
        // The button sends the first number of its shape, not its position in the list, so
        // changing the grid does not change what is chosen.
        if (cabelo) b.add_listener([g, t] { g->ChangeHair(t); });
        else b.add_listener([g, t] { g->ChangeBeard(t); });
    }
    auto& cores = engine::ui::node(*pn.conteudo, "Cores", Place::fractions(0, 0.1f, 1, 0.3f));
    // The seven colour buttons are built once per panel and do not depend on the shape. Their
    // images start without a picture, and the buttons are kept in the view so that the controller
    // can reach them.
    for (int i = 0; i < 7; ++i) {
        auto& b = shell::botao_fixo(cores, "Cor" + std::to_string(i),
                                    Place::fractions(i / 7.f + 0.005f, 0, (i + 1) / 7.f - 0.005f, 1), "",
                                    paleta::botao_escuro, 28);
        auto& img = engine::ui::image(b.object(), "Img", Place::fill(6));
        img.preserve_aspect = true;
        // The picture covers the button; without this it would take the presses meant for the
        // button below it.
        img.raycast_target = false;
        // Sends the colour's place from 0 to 6, not a final look number; the flag tells hair from
        // beard, since both panels share EscolheCor.
        b.add_listener([g, cabelo, i] { g->EscolheCor(cabelo, i); });
        (cabelo ? x.btnsHairColors : x.btnsBeardColors)[static_cast<std::size_t>(i)] = &b;
    }
    (cabelo ? x.coresHair : x.coresBeard) = &cores;
    shell::botao(*pn.conteudo, "Fechar", Place::fractions(0.3f, 0.0f, 0.7f, 0.08f), "Edit.Fechar", paleta::botao, 36)
        .add_listener([g] { g->FecharEscolhas(); });
    return pn.raiz;
}

// The player form with its preview.
void formulario(engine::GameObject& canv, GM_Edit_Mode& gm, Vista_Editor& x, bool r) {
    auto* g = &gm;
    auto& p = shell::cartao_painel(canv, "panelJogador", Place::fill(12));
    x.panelJogador = &p.object();
    auto& pj = p.object();

    // Preview, poses and kit.
    auto& caixa = shell::cartao_painel(
        pj, "Preview",
        L(r, Place::fractions(0.02f, 0.66f, 0.38f, 0.985f), Place::fractions(0.01f, 0.22f, 0.22f, 0.98f)),
        paleta::cartao_edicao);
    // The preview gets a different name in each orientation, so the two copies in the scene can be
    // told apart.
    x.player = &criar_player_edit(caixa.object(), r ? "player" : "player_L");
    auto& poses = engine::ui::node(
        pj, "Poses",
        L(r, Place::fractions(0.02f, 0.625f, 0.38f, 0.655f), Place::fractions(0.01f, 0.14f, 0.22f, 0.21f)));
    for (int i = 0; i < 5; ++i)
        shell::botao_fixo(poses, "Pose" + std::to_string(i + 1),
                          Place::fractions(i * 0.2f + 0.01f, 0, (i + 1) * 0.2f - 0.01f, 1), std::to_string(i + 1),
                          paleta::botao_escuro, 30)
            .add_listener([g, i] { g->MudaAnimacao(i); });
    auto& kit = engine::ui::node(
        pj, "Kit", L(r, Place::fractions(0.02f, 0.585f, 0.38f, 0.62f), Place::fractions(0.01f, 0.06f, 0.22f, 0.13f)));
    // The arrows pass a letter for the direction: "E" for the left one and "D" for the right one.
    shell::seta(kit, "KitE", Place::fractions(0, 0, 0.25f, 1), "◀", 40).add_listener([g] { g->ChangeKit("E"); });
    shell::botao(kit, "KitLocal", Place::fractions(0.27f, 0, 0.73f, 1), "Edit.CasaFora", paleta::botao_escuro, 30)
        .add_listener([g] { g->ChangeKitLocal(); });
    shell::seta(kit, "KitD", Place::fractions(0.75f, 0, 1, 1), "▶", 40).add_listener([g] { g->ChangeKit("D"); });

    // Name, country, birth date, foot.
    auto& dados = engine::ui::node(
        pj, "Dados", L(r, Place::fractions(0.4f, 0.66f, 0.98f, 0.985f), Place::fractions(0.24f, 0.5f, 0.62f, 0.98f)));
    // Five equal rows counted from the top, with a small gap between them: row 2 goes from y 0.41
    // to 0.59.
    auto linha = [&](int i) { return Place::fractions(0, 1 - (i + 1) * 0.2f + 0.01f, 1, 1 - i * 0.2f - 0.01f); };
    x.iptNome = &campo(dados, "iptNome", linha(0));
    x.dropdown_Pais = &lista(dados, "dropdown_Pais", linha(1));
    // This local has the same name as the namespace. Uses such as data::kBody further down still
    // compile, because the lookup of a name before :: ignores variables.
    auto& data = engine::ui::node(dados, "Nascimento", linha(2));
    x.dropDia = &lista(data, "dropDia", Place::fractions(0, 0, 0.3f, 1));
    x.dropMes = &lista(data, "dropMes", Place::fractions(0.32f, 0, 0.62f, 1));
    x.dropAno = &lista(data, "dropAno", Place::fractions(0.64f, 0, 1, 1));
    // Month and year have listeners because the number of days depends on them, as in February of
    // a leap year. The day list has none.
    x.dropMes->on_value_changed.add([g](int) { g->ChangeMonth(); });
    x.dropAno->on_value_changed.add([g](int) { g->ChangeYear(); });
    x.dropPerna = &lista(dados, "dropPerna", linha(3));
    x.dropPerna->on_value_changed.add([g](int) { g->ChangePerna(); });
    auto& pos = engine::ui::node(dados, "Posicoes", linha(4));
    // The first position has the stronger colour to set it apart from the other two. Captions
    // start empty, and the buttons are stored in the view by the same index that ChangePosition
    // gets.
    for (int i = 0; i < 3; ++i) {
        auto& b = shell::botao_fixo(pos, "Posicao" + std::to_string(i + 1),
                                    Place::fractions(i / 3.f + 0.01f, 0, (i + 1) / 3.f - 0.01f, 1), "",
                                    i == 0 ? paleta::botao : paleta::botao_escuro, 32);
        b.add_listener([g, i] { g->ChangePosition(i); });
        x.btnsPosicoes[static_cast<std::size_t>(i)] = &b;
    }

    // Abilities.
    const char* const* chaves = preparation::visual::chaves_atributos;
    auto& habs = engine::ui::node(
        pj, "Habilidades",
        L(r, Place::fractions(0.02f, 0.25f, 0.98f, 0.575f), Place::fractions(0.64f, 0.2f, 0.99f, 0.98f)));
    // The kicker's five abilities, then the keeper's: composure, confidence and vision come in
    // both, so each group has its heading. Twelve rows: a heading, five abilities, a heading, five.
    const float passo = 1.f / 12;
    // Inside this loop g is the group number and hides the controller pointer of the same name, so
    // a listener that needs the controller cannot be added here. Group 1 puts its heading in row
    // 6, counting from 0.
    for (int g = 0; g < 2; ++g)
        shell::rotulo(habs, g == 0 ? "TituloBatedor" : "TituloGoleiro",
                      Place::fractions(0, 1 - (g * 6 + 1) * passo, 1, 1 - g * 6 * passo),
                      g == 0 ? "Edit.Batedor" : "Edit.Goleiro", 30, paleta::dourado, engine::HAlign::Left);
    for (int i = 0; i < 10; ++i) {
        // Skips the row of each heading: abilities 0 to 4 take rows 1 to 5, and abilities 5 to 9
        // take rows 7 to 11. Row 6 belongs to the second heading.
        const int fila = i + 1 + (i >= 5 ? 1 : 0);
        const float y1 = 1 - fila * passo, y0 = y1 - passo * 0.95f;
        auto& h = engine::ui::node(habs, std::string("Hab") + std::to_string(i), Place::fractions(0, y0, 1, y1));
        shell::rotulo(h, "Rotulo", Place::fractions(0, 0, 0.38f, 1), chaves[i], 30, paleta::cinza,
                      engine::HAlign::Left);
        // The kicker's abilities run from 1 to 10 and the keeper's from 0 to 10. The slider starts
        // at 5, and the text beside it is created with the same "5", so both agree before the
        // first change.
        auto& s = engine::ui::slider(h, "sldHab", Place::fractions(0.4f, 0.2f, 0.88f, 0.8f), i < 5 ? 1.f : 0.f, 10, 5);
        s.whole_numbers = true;
        auto& t = engine::ui::text(h, "Valor", Place::fractions(0.9f, 0, 1, 1), "5", 34, paleta::dourado);
        // Moving a slider updates just its own text and does not call the controller; the value
        // stays in the slider, which the controller reaches through sldHab. The cast loses nothing
        // because the slider keeps to whole numbers.
        s.on_value_changed.add([&t](float v) { t.text = std::to_string(int(v)); });
        x.sldHab[static_cast<std::size_t>(i)] = &s;
        x.txtHab[static_cast<std::size_t>(i)] = &t;
    }

    // Preferred corner and looks.
    auto& cantos = shell::cartao_painel(
        pj, "Cantos", L(r, Place::fractions(0.02f, 0.1f, 0.34f, 0.24f), Place::fractions(0.24f, 0.2f, 0.42f, 0.48f)),
        paleta::vidro(30));
    // Zones fill from the top left, row by row: zone 5 is column 2 of the middle row, about x 0.68
    // to 0.99 and y 0.34 to 0.66.
    for (int i = 0; i < 9; ++i) {
        // Goal zones: 0 the centre, then the corners and sides as the match numbers them (3 by 3 here).
        const int c = i % 3, l = i / 3;
        auto& b = shell::botao_fixo(
            cantos.object(), "Canto" + std::to_string(i),
            Place::fractions(c / 3.f + 0.01f, 1 - (l + 1) / 3.f + 0.01f, (c + 1) / 3.f - 0.01f, 1 - l / 3.f - 0.01f),
            std::to_string(i), paleta::botao_escuro, 28);
        // The mark lies over the button's number and must let presses through. The view stores the
        // button alone, so the mark has to be found as its child "Marca".
        auto& marca = engine::ui::image(b.object(), "Marca", Place::fill(8), paleta::marca_edicao);
        marca.raycast_target = false;
        b.add_listener([g, i] { g->EscolheCanto(i); });
        x.btnsCantos[static_cast<std::size_t>(i)] = &b;
    }
    auto& looks = engine::ui::node(
        pj, "Visual", L(r, Place::fractions(0.36f, 0.1f, 0.98f, 0.24f), Place::fractions(0.44f, 0.2f, 0.62f, 0.48f)));
    // Ties a button to the view member that will hold its panel, not to a panel. That lets one
    // static table serve both orientation copies, each of which has panels of its own.
    struct Look {
        const char* nome;
        const char* chave;
        engine::GameObject* Vista_Editor::*painel;
    };
    static const Look lista_looks[] = {{"btnBody", "Edit.Corpo", &Vista_Editor::panelBody},
                                       {"btnEye", "Edit.Sobrancelha", &Vista_Editor::panelEye},
                                       {"btnHair", "Edit.Cabelo", &Vista_Editor::panelHair},
                                       {"btnBeard", "Edit.Barba", &Vista_Editor::panelBeard},
                                       {"btnBoot", "Edit.Chuteira", &Vista_Editor::panelBoot},
                                       {"btnAcc", "Edit.Acessorio", &Vista_Editor::panelAcc},
                                       {"btnGloves", "Edit.Luvas", &Vista_Editor::panelGloves},
                                       {"btnNumero", "Edit.Numero", &Vista_Editor::panelNum}};
    for (int i = 0; i < 8; ++i) {
        const int c = i % 4, l = i / 4;
        auto& b = shell::botao(
            looks, lista_looks[i].nome,
            Place::fractions(c / 4.f + 0.005f, l == 0 ? 0.51f : 0.0f, (c + 1) / 4.f - 0.005f, l == 0 ? 1.f : 0.49f),
            lista_looks[i].chave, paleta::botao_escuro, 26);
        // The panels are created further down, so their pointers in the view are not set yet at
        // this point. Passing the member pointer delays the lookup until the button is pressed.
        auto painel = lista_looks[i].painel;
        b.add_listener([g, painel] { g->AbrirEscolha(painel); });
        // Entry 6 of the table is the gloves button, the one look button kept in the view;
        // reordering lista_looks means changing this index too.
        if (i == 6) x.btnGloves = &b;
    }
    x.txtNum = &engine::ui::text(
        pj, "txtNum", L(r, Place::fractions(0.3f, 0.94f, 0.37f, 0.98f), Place::fractions(0.18f, 0.9f, 0.22f, 0.97f)),
        "", 36, paleta::dourado);
    // The number lies over the preview and must not catch its touches.
    x.txtNum->raycast_target = false;

    auto& rodape = engine::ui::node(
        pj, "Rodape",
        L(r, Place::fractions(0.02f, 0.015f, 0.98f, 0.085f), Place::fractions(0.24f, 0.03f, 0.99f, 0.17f)));
    acao(rodape, "btnCancelar", Place::fractions(0, 0, 0.48f, 1), "Edit.Cancelar", paleta::botao_escuro)
        .add_listener([g] { g->CancelarEdicao(); });
    acao(rodape, "btnSalvar", Place::fractions(0.52f, 0, 1, 1), "Edit.Salvar").add_listener([g] { g->SavePlayer(); });

    // The choosers.
    x.panelBody =
        escolha_numerada(canv, gm, "panelBody", "Edit.Corpo", data::kBody.min, data::kBody.max, &PlayerEdit::iBody, r);
    // The limits come from the shared data ranges, so a chooser offers exactly the values from min
    // to max and follows any change made there. These panels hang from the canvas, not from the
    // form's card.
    x.panelEye = escolha_numerada(canv, gm, "panelEye", "Edit.Sobrancelha", data::kEyebrown.min, data::kEyebrown.max,
                                  &PlayerEdit::iEye, r);
    x.panelBoot = escolha_numerada(canv, gm, "panelBoot", "Edit.Chuteira", data::kBoot.min, data::kBoot.max,
                                   &PlayerEdit::iBoot, r);
    x.panelAcc = escolha_numerada(canv, gm, "panelAcc", "Edit.Acessorio", data::kAccessory.min, data::kAccessory.max,
                                  &PlayerEdit::iAccessory, r);
    x.panelGloves = escolha_numerada(canv, gm, "panelGloves", "Edit.Luvas", data::kGloves.min, data::kGloves.max,
                                     &PlayerEdit::iGloves, r);
    // The shape choosers also get the view, because besides the returned root they fill in its
    // colour strip and colour buttons.
    x.panelHair = escolha_forma(canv, gm, true, x, r);
    x.panelBeard = escolha_forma(canv, gm, false, x, r);
    auto pn = shell::painel(canv, "panelNum", "Edit.Numero", engine::Vec2{900, 600});
    x.panelNum = pn.raiz;
    // Limits the shirt number to 1 to 99. Each move of the slider calls SldChangeNumber, while
    // ChangeNumber waits for the confirm button.
    x.sldNumero = &engine::ui::slider(*pn.conteudo, "sldNumero", Place::fractions(0.05f, 0.5f, 0.75f, 0.7f), 1, 99, 1);
    x.sldNumero->whole_numbers = true;
    x.sldNumero->on_value_changed.add([g](float) { g->SldChangeNumber(); });
    x.txtNumero = &engine::ui::text(*pn.conteudo, "txtNumero", Place::fractions(0.78f, 0.45f, 0.98f, 0.75f), "1", 60,
                                    paleta::dourado);
    acao(*pn.conteudo, "btnNumOk", Place::fractions(0.3f, 0.05f, 0.7f, 0.3f), "Edit.Confirmar").add_listener([g] {
        g->ChangeNumber();
    });
}

// Transfer, refusal, deletion, club and stadium panels.
void paineis(engine::GameObject& canv, GM_Edit_Mode& gm, Vista_Editor& x) {
    // The orientation is not passed in: these panels have one size for both copies, at most 960
    // wide, so that they also suit portrait.
    auto* g = &gm;
    auto t = shell::painel(canv, "panelTransfer", "Edit.Transferir", engine::Vec2{960, 700});
    x.panelTransfer = t.raiz;
    x.txtTransferJogador = &engine::ui::text(*t.conteudo, "txtJogador", Place::fractions(0.04f, 0.82f, 0.96f, 0.98f),
                                             "", 38, paleta::dourado);
    // Lets the text shrink to its box, as the player line is filled in later and its length is not
    // known here.
    x.txtTransferJogador->best_fit = true;
    x.dropdown_LigasTransfer =
        &lista(*t.conteudo, "dropdown_LigasTransfer", Place::fractions(0.04f, 0.58f, 0.96f, 0.78f));
    x.dropdown_ClubesTransfer =
        &lista(*t.conteudo, "dropdown_ClubesTransfer", Place::fractions(0.04f, 0.34f, 0.96f, 0.54f));
    // Only the league list reacts at once. The club list has no listener, so a choice there does
    // nothing until the transfer is confirmed.
    x.dropdown_LigasTransfer->on_value_changed.add([g](int) { g->ChangeLigaTransfer(); });
    acao(*t.conteudo, "btnCancelTransfer", Place::fractions(0.04f, 0.05f, 0.48f, 0.28f), "Edit.Cancelar",
         paleta::botao_escuro)
        .add_listener([g] { g->CancelTransfer(); });
    acao(*t.conteudo, "btnSaveTransfer", Place::fractions(0.52f, 0.05f, 0.96f, 0.28f), "Edit.Confirmar")
        .add_listener([g] { g->SaveTransfer(); });

    auto inv = shell::painel(canv, "panelTransferInvalid", "Edit.Aviso", engine::Vec2{900, 520});
    x.panelTransferInvalid = inv.raiz;
    // Starts empty and wraps, so one panel can show refusal messages of different lengths.
    x.txtLimite = &engine::ui::text(*inv.conteudo, "txtLimite", Place::fractions(0.05f, 0.35f, 0.95f, 0.95f), "", 40);
    x.txtLimite->wrap = true;
    acao(*inv.conteudo, "btnOk", Place::fractions(0.3f, 0.05f, 0.7f, 0.3f), "Edit.Ok").add_listener([g] {
        g->CancelTransferInvalida();
    });

    auto del = shell::painel(canv, "panel_Delete", "Edit.Excluir", engine::Vec2{900, 560});
    x.panel_Delete = del.raiz;
    x.txtDelete = &engine::ui::text(*del.conteudo, "txtDelete", Place::fractions(0.05f, 0.35f, 0.95f, 0.95f), "", 40);
    x.txtDelete->wrap = true;
    acao(*del.conteudo, "btnCancelDelete", Place::fractions(0.04f, 0.05f, 0.48f, 0.28f), "Edit.Cancelar",
         paleta::botao_escuro)
        .add_listener([g] { g->CancelDelete(); });
    // Kept in the view, unlike the cancel button beside it, so the controller can reach the
    // confirm button while the panel is open.
    x.btn_confirmaDel = &acao(*del.conteudo, "btn_confirmaDel", Place::fractions(0.52f, 0.05f, 0.96f, 0.28f),
                              "Edit.Confirmar", paleta::vermelho);
    x.btn_confirmaDel->add_listener([g] { g->Confirma_Exclusao(); });

    auto cl = shell::painel(canv, "panelInfoClube", "Edit.Clube", engine::Vec2{960, 900});
    x.panelInfoClube = cl.raiz;
    x.imgClube = &engine::ui::image(*cl.conteudo, "imgClube", Place::fractions(0.35f, 0.68f, 0.65f, 0.98f));
    x.imgClube->preserve_aspect = true;
    shell::rotulo(*cl.conteudo, "RotNome", Place::fractions(0.04f, 0.56f, 0.96f, 0.64f), "Edit.NomeClube", 30,
                  paleta::cinza, engine::HAlign::Left);
    // Club name and abbreviation pass true for digits, so a name such as "Club 04" can be typed;
    // the coach's field below keeps the default, like the player's name.
    x.nomeClube = &campo(*cl.conteudo, "nomeClube", Place::fractions(0.04f, 0.47f, 0.96f, 0.56f), true);
    shell::rotulo(*cl.conteudo, "RotAbrev", Place::fractions(0.04f, 0.38f, 0.46f, 0.46f), "Edit.Abreviacao", 30,
                  paleta::cinza, engine::HAlign::Left);
    x.nomeClubeAbrev = &campo(*cl.conteudo, "nomeClubeAbrev", Place::fractions(0.04f, 0.29f, 0.46f, 0.38f), true);
    shell::rotulo(*cl.conteudo, "RotTecnico", Place::fractions(0.5f, 0.38f, 0.96f, 0.46f), "Formacao.Tecnico", 30,
                  paleta::cinza, engine::HAlign::Left);
    x.nomeTecnico = &campo(*cl.conteudo, "nomeTecnico", Place::fractions(0.5f, 0.29f, 0.96f, 0.38f));
    acao(*cl.conteudo, "btnCancelClube", Place::fractions(0.04f, 0.03f, 0.48f, 0.17f), "Edit.Cancelar",
         paleta::botao_escuro)
        .add_listener([g] { g->CancelInfoClube(); });
    acao(*cl.conteudo, "btnSaveClube", Place::fractions(0.52f, 0.03f, 0.96f, 0.17f), "Edit.Salvar").add_listener([g] {
        g->SaveClubeInfo();
    });

    auto es = shell::painel(canv, "panelInfoEstadio", "Edit.Estadio", engine::Vec2{960, 860});
    x.panelInfoEstadio = es.raiz;
    x.imgEstadio = &engine::ui::image(*es.conteudo, "imgEstadio", Place::fractions(0.04f, 0.45f, 0.96f, 0.98f));
    // Keeps the stadium picture from being stretched to the wide box it is placed in.
    x.imgEstadio->preserve_aspect = true;
    x.nomeEstadio = &campo(*es.conteudo, "nomeEstadio", Place::fractions(0.04f, 0.27f, 0.96f, 0.38f), true);
    acao(*es.conteudo, "btnCancelEstadio", Place::fractions(0.04f, 0.03f, 0.48f, 0.17f), "Edit.Cancelar",
         paleta::botao_escuro)
        .add_listener([g] { g->CancelInfoEstadio(); });
    acao(*es.conteudo, "btnSaveEstadio", Place::fractions(0.52f, 0.03f, 0.96f, 0.17f), "Edit.Salvar").add_listener([g] {
        g->SaveEstadioInfo();
    });
}

}  // namespace

// Creates the controller first, because the widgets of both copies capture it, then builds each
// copy into its own view. With seguir_rotacao off the scene does not follow later turns of the
// device.
void build_edit_mode(engine::Scene& cena) {
    auto q = shell::quadro_cena<GM_Edit_Mode>(cena, {.tag = shell::tags::GameController, .seguir_rotacao = false});
    auto& gm = *q.controle;
    // The system's back action runs the same BackMenu as the on-screen button, so both ways out
    // share one path.
    q.ao_voltar([&gm] { gm.BackMenu(); });
    q.em_cada([&gm](engine::GameObject& canv, bool retrato) {
        // Each copy fills its own Vista_Editor; mixing them up would make the controller update
        // widgets of the other orientation. The form and the panels store their pointers in this
        // same view, so all three builders have to run for it to be complete.
        auto& x = gm.vistas.of(retrato);
        preparation::visual::fundo_tela(canv);
        navegador(canv, gm, x, retrato);
        formulario(canv, gm, x, retrato);
        paineis(canv, gm, x);
    });
}

}  // namespace editor
