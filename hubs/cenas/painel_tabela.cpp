/*
 * Builds and drives two screens, the standings and the player rankings, each in two layouts. In
 * both, indice names the list shown, the arrows move it, and one method fetches that list and
 * writes it to each built layout. The standings choose their list and refill at every opening,
 * while the rankings do so in start and keep their contents between openings. modo may be null
 * while building, but start of the rankings and every fill dereference it. nome and fonte are read
 * by Montar too, so they must be set before it.
 */
#include "hubs/cenas/painel_tabela.hpp"

#include "engine/localization.hpp"
#include "hubs/hub/paineis_hub.hpp"
#include "shell/localization_manager.hpp"
#include "shell/tela/kit.hpp"

namespace hubs {

namespace {

using engine::Color;
using engine::HAlign;
using engine::ui::Place;
namespace paleta = shell::paleta;

// The standings' and the rankings' rows: the club, and a ranking's player, read from the left.
shell::Formato_Linha linha_tabela() {
    return {.colunas = {{0, 0.08f},
                        {0.08f, 0.38f, HAlign::Left},
                        {0.38f, 0.48f},
                        {0.48f, 0.56f},
                        {0.56f, 0.64f},
                        {0.64f, 0.74f},
                        {0.74f, 0.84f},
                        {0.84f, 1}}};
}

shell::Formato_Linha linha_ranking() {
    return {.colunas = {{0, 0.08f},
                        {0.08f, 0.22f, HAlign::Left},
                        {0.22f, 0.34f},
                        {0.34f, 0.42f},
                        {0.42f, 0.86f, HAlign::Left},
                        {0.86f, 1}}};
}

}  // namespace

// A row without a zone of its own falls to the default and gets the common colour.
Color Cor_Da_Linha(Cor_Linha c) {
    switch (c) {
        case Cor_Linha::Classificado: return paleta::linha_classificado;
        case Cor_Linha::Zona2: return paleta::linha_zona2;
        case Cor_Linha::Rebaixado: return paleta::linha_rebaixado;
        default: return paleta::linha_comum;
    }
}

namespace {

// One swatch and its words per zone colour, side by side.
void Legenda_Zonas(engine::GameObject& pai, const Place& lugar) {
    auto& l = engine::ui::node(pai, "Legenda", lugar);
    // Green covers two outcomes, so its text joins both names with a slash.
    const std::string verde = shell::LocalizationManager::LocalizeNomeFG(1) + " / " + engine::tr("Modo.Acesso");
    const struct {
        const char* nome;
        Color cor;
        std::string texto;
    } zonas[] = {{"Verde", paleta::linha_classificado, verde},
                 {"Azul", paleta::linha_zona2, shell::LocalizationManager::LocalizeNomeFG(2)},
                 {"Vermelho", paleta::linha_rebaixado, engine::tr("Modo.Rebaixamento")}};
    // Four edges bound three zones: zone i runs from x[i] to x[i + 1], so zone 1 spans 0.44 to
    // 0.74. A new zone needs another edge here and a higher loop limit.
    const float x[] = {0, 0.44f, 0.74f, 1};
    for (int i = 0; i < 3; ++i) {
        auto& z = engine::ui::node(l, zonas[i].nome, Place::fractions(x[i], 0, x[i + 1], 1));
        engine::ui::image(z, "Cor", Place::fractions(0.01f, 0.25f, 0.07f, 0.75f), zonas[i].cor).raycast_target = false;
        auto& t = engine::ui::text(z, "Texto", Place::fractions(0.09f, 0, 1, 1), zonas[i].texto, 26, zonas[i].cor,
                                   engine::HAlign::Left);
        t.best_fit = true;
        t.raycast_target = false;
    }
}

}  // namespace

// --- standings ---------------------------------------------------------------------------

bool Familia_Tabela::Montar(engine::GameObject& canv, Familia_Tabela& t, bool r) {
    // A fixed source gets the screen even when the mode has no table, and so does a null modo. On
    // false the layout's pointers stay null, which start, SetTabela and Fechar test.
    if (t.modo && !t.modo->hub.tabela && !t.fonte.fixa()) return false;  // a cup has no table
    auto& v = t.vistas.of(r);
    auto p = shell::painel(canv, t.nome, "Modo.Tabela", r ? engine::Vec2{1040, 1500} : engine::Vec2{1500, 960});
    v.panelRanking = p.raiz;
    auto& k = *p.conteudo;
    v.txtCamp = &engine::ui::text(k, "txtCamp", Place::fractions(0.16f, 0.92f, 0.84f, 1), "", 40, paleta::dourado);
    v.txtCamp->best_fit = true;
    // A fixed source gets the list arrows whatever the mode says about several lists.
    if (!t.modo || t.modo->hub.varias_listas || t.fonte.fixa()) {
        shell::seta(k, "btnBack", Place::fractions(0, 0.92f, 0.14f, 1), "◀").add_listener([&t] { t.BackCamp(); });
        shell::seta(k, "btnNext", Place::fractions(0.86f, 0.92f, 1, 1), "▶").add_listener([&t] { t.NextCamp(); });
    }
    // The season's leagues colour their zones: a legend under the table says which is which.
    const bool legenda = t.modo && t.modo->hub.temporada && !t.fonte.fixa();
    // The legend takes 0.09 to 0.145, between the close button ending at 0.08 and the table, whose
    // bottom rises from 0.1 to 0.15 to make room.
    auto& area = engine::ui::node(k, "panelTabela", Place::fractions(0, legenda ? 0.15f : 0.1f, 1, 0.91f));
    v.panelTabela = &area;
    if (legenda) Legenda_Zonas(k, Place::fractions(0, 0.09f, 1, 0.145f));
    // The header and the list take the same format, which keeps each title over its column; a
    // change of widths belongs in linha_tabela.
    const auto formato = linha_tabela();
    shell::cabecalho_colunas(area, Place::fractions(0, 0.93f, 1, 1), formato,
                             {"", "Modo.ColClube", "Modo.ColPontos", "Modo.ColJogos", "Modo.ColVitorias",
                              "Modo.ColGolsPro", "Modo.ColGolsContra", "Modo.ColSaldo"});
    v.lista = &shell::lista_linhas(area, "Scroll", Place::fractions(0, 0, 1, 0.92f), formato);
    shell::botao(k, "btnFechar", Place::fractions(0.3f, 0, 0.7f, 0.08f), "Edit.Fechar", paleta::botao, 38)
        .add_listener([&t] { t.Ranking_Out(); });
    return true;
}

void Familia_Tabela::start() {
    vistas.both([](Vista& v) {
        if (v.panelRanking) v.panelRanking->set_active(false);
    });
}

// Opening and both arrows end here. The list is fetched once and written to both layouts, so they
// cannot differ.
void Familia_Tabela::SetTabela() {
    const auto tabela = Tabela_Do_Painel(*modo, indice, fonte);
    vistas.both([&](Vista& v) {
        if (!v.lista) return;
        v.lista->limpar();
        v.txtCamp->text = tabela.titulo;
        for (std::size_t i = 0; i < tabela.linhas.size(); ++i) {
            auto* l = v.lista->adicionar(tabela.linhas[i]);
            // A null row stops the fill, and the remaining clubs are left out.
            if (!l) break;
            // Colours are matched to rows by position, so Tabela_Do_Painel must return at least as
            // many cores as linhas.
            shell::colorir_linha(*l, Cor_Da_Linha(tabela.cores[i]));
        }
        // With no rows the area is hidden together with its column header; the title and arrows
        // stay.
        v.panelTabela->set_active(!tabela.linhas.empty());
    });
}

void Familia_Tabela::Ranking_In() {
    // The index is reset at each opening, so a list reached with the arrows is not remembered.
    indice = Lista_Inicial_Tabela(*modo, fonte);
    SetTabela();
    vistas.both([](Vista& v) { shell::abrir_painel(v.panelRanking, shell::estados::Office_In); });
}

void Familia_Tabela::Ranking_Out() {
    vistas.both(
        [this](Vista& v) { start_coroutine(shell::fechar_painel(v.panelRanking, shell::estados::Office_Out)); });
}

// Hides the panel at once, without the closing animation of Ranking_Out, and skips a layout that
// was not built.
void Familia_Tabela::Fechar() {
    vistas.both([](Vista& v) {
        if (v.panelRanking) v.panelRanking->set_active(false);
    });
}

void Familia_Tabela::BackCamp() {
    indice = Anterior(indice, Listas_Tabela(*modo, fonte));
    SetTabela();
}

void Familia_Tabela::NextCamp() {
    indice = Seguinte(indice, Listas_Tabela(*modo, fonte));
    SetTabela();
}

// --- rankings ----------------------------------------------------------------------------

void Familia_Ranking::Montar(engine::GameObject& canv, Familia_Ranking& k, bool r) {
    auto& v = k.vistas.of(r);
    auto p = shell::painel(canv, k.nome, "Modo.Ranking", r ? engine::Vec2{1040, 1500} : engine::Vec2{1500, 960});
    v.panelRanking = p.raiz;
    auto& c = *p.conteudo;
    // Outside the season, or with a fixed source, neither title nor arrows are built; txtCamp then
    // stays null and SetDados skips it.
    const bool temporada = k.modo && k.modo->hub.temporada && !k.fonte.fixa();
    if (temporada) {
        v.txtCamp = &engine::ui::text(c, "txtCamp", Place::fractions(0.16f, 0.92f, 0.84f, 1), "", 40, paleta::dourado);
        v.txtCamp->best_fit = true;
        shell::seta(c, "btnBack", Place::fractions(0, 0.92f, 0.14f, 1), "◀").add_listener([&k] { k.BackCamp(); });
        shell::seta(c, "btnNext", Place::fractions(0.86f, 0.92f, 1, 1), "▶").add_listener([&k] { k.NextCamp(); });
    }
    // The tabs and pages hang from this top edge. With the title row the tabs span 0.84 to 0.91
    // and the pages end at 0.83; without it the tabs span 0.93 to 1 and the pages end at 0.92.
    const float topo_abas = temporada ? 0.91f : 1.0f;
    v.btnAT = &shell::botao(c, "btnAT", Place::fractions(0.02f, topo_abas - 0.07f, 0.49f, topo_abas),
                            "Modo.Artilheiros", paleta::botao_escuro, 36);
    v.btnGK = &shell::botao(c, "btnGK", Place::fractions(0.51f, topo_abas - 0.07f, 0.98f, topo_abas), "Modo.Goleiros",
                            paleta::botao_escuro, 36);
    v.btnAT->add_listener([&k] { k.SetAT(); });
    v.btnGK->add_listener([&k] { k.SetGK(); });
    const Place area = Place::fractions(0, 0.1f, 1, topo_abas - 0.08f);
    const auto formato = linha_ranking();
    // Builds one page with its header and list. The list pointer goes out through alvo into the
    // view and the page is returned, so the two calls below differ just in name, last column title
    // and target. Its reference captures are fine because it is called only within Montar.
    auto pagina = [&](const char* nome, const char* chave_conta, shell::Lista_Linhas*& alvo) {
        auto& pg = engine::ui::node(c, nome, area);
        shell::cabecalho_colunas(
            pg, Place::fractions(0, 0.93f, 1, 1), formato,
            {"", "Modo.ColClube", "Modo.ColPosicao", "Modo.ColCamisa", "Modo.ColJogador", chave_conta});
        alvo = &shell::lista_linhas(pg, "Scroll", Place::fractions(0, 0, 1, 0.92f), formato);
        return &pg;
    };
    v.panelAT = pagina("panelAT", "Modo.ColGols", v.listaAT);
    v.panelGK = pagina("panelGK", "Modo.ColDefesas", v.listaGK);
    auto& dados =
        shell::rotulo(c, "txtDados", Place::fractions(0.05f, 0.4f, 0.95f, 0.6f), "Modo.SemDados", 44, paleta::cinza);
    dados.wrap = true;
    // The object is kept instead of the text, since SetDados just shows or hides it.
    v.txtDados = &dados.object();
    shell::botao(c, "btnFechar", Place::fractions(0.3f, 0, 0.7f, 0.08f), "Edit.Fechar", paleta::botao, 38)
        .add_listener([&k] { k.Ranking_Out(); });
}

void Familia_Ranking::start() {
    vistas.both([](Vista& v) {
        if (v.panelRanking) v.panelRanking->set_active(false);
    });
    // The lists are filled here, while the panel is hidden; Ranking_In just plays the opening, so
    // the last list and tab chosen reappear.
    indice = Lista_Inicial_Ranking(*modo, fonte);
    SetDados();
}

void Familia_Ranking::SetDados() {
    const auto dados = Ranking_Do_Painel(*modo, indice, fonte);
    vistas.both([&](Vista& v) {
        // Both lists are built together, so a null listaAT means the whole layout is absent.
        if (!v.listaAT) return;
        if (v.txtCamp) v.txtCamp->text = dados.titulo;
        // Clears before adding, so that a refill after an arrow does not append to the former
        // list. The six strings of a row match the six columns of linha_ranking.
        auto encher = [](shell::Lista_Linhas& l, const std::vector<std::array<std::string, 6>>& linhas) {
            l.limpar();
            for (const auto& t : linhas) l.adicionar(t);
        };
        encher(*v.listaAT, dados.artilheiros);
        encher(*v.listaGK, dados.goleiros);
        v.panelAT->set_active(dados.abas.pagina_artilheiros);
        // The goalkeepers' page is closed on every refill, so changing list while on it returns to
        // the scorers' page, or to neither page when abas.pagina_artilheiros is false.
        v.panelGK->set_active(false);
        v.btnAT->set_interactable(dados.abas.botao_artilheiros);
        v.btnGK->set_interactable(dados.abas.botao_goleiros);
        v.txtDados->set_active(dados.abas.sem_dados);
    });
}

void Familia_Ranking::Fechar() {
    vistas.both([](Vista& v) {
        if (v.panelRanking) v.panelRanking->set_active(false);
    });
}

void Familia_Ranking::Ranking_In() {
    vistas.both([](Vista& v) { shell::abrir_painel(v.panelRanking, shell::estados::Office_In); });
}

void Familia_Ranking::Ranking_Out() {
    vistas.both(
        [this](Vista& v) { start_coroutine(shell::fechar_painel(v.panelRanking, shell::estados::Office_Out)); });
}

// Swaps the pages in both layouts without refilling, as SetDados has already written both lists.
// The tabs' interactable state and the no-data text are left as SetDados set them.
void Familia_Ranking::SetAT() {
    vistas.both([](Vista& v) {
        v.panelAT->set_active(true);
        v.panelGK->set_active(false);
    });
}

void Familia_Ranking::SetGK() {
    vistas.both([](Vista& v) {
        v.panelAT->set_active(false);
        v.panelGK->set_active(true);
    });
}

void Familia_Ranking::BackCamp() {
    // The number of lists is asked again at each step, with the same fonte that SetDados uses, so
    // the index and the fetched data refer to one set of lists.
    indice = Anterior(indice, Listas_Ranking(*modo, fonte));
    SetDados();
}

void Familia_Ranking::NextCamp() {
    indice = Seguinte(indice, Listas_Ranking(*modo, fonte));
    SetDados();
}

}  // namespace hubs
