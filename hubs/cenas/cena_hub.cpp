// The hub scene of a competition mode, one builder for the four modes: the stadium behind,
// the header bar, the club card, the line-up and advance buttons, the tips, and the panels
// (next game, options, tips, saving, leaving, and the season's calendar and trophy room).
#include "hubs/cenas/cena_hub.hpp"

#include <algorithm>
#include <functional>

#include "hubs/cenas/hub_componentes.hpp"
#include "hubs/cenas/painel_chaveamento.hpp"
#include "hubs/cenas/painel_continental.hpp"
#include "hubs/cenas/painel_noticias.hpp"
#include "hubs/cenas/painel_resultados.hpp"
#include "hubs/cenas/painel_rodadas.hpp"
#include "hubs/cenas/painel_stats.hpp"
#include "hubs/cenas/painel_tabela.hpp"
#include "shell/dicas/menu_copa_dicas.hpp"
#include "shell/load_resources.hpp"
#include "shell/ui/graficos.hpp"

namespace hubs {

namespace {

using engine::Color;
using engine::ui::Place;
namespace paleta = shell::paleta;

// Picks the first placement for the tall copy of the scene and the second for the wide one. In the
// builders below `r` is true for the tall copy, as the panel sizes show: the next-game panel is
// 1000 by 1300 there and 1600 by 940 otherwise.
Place L(bool r, Place p, Place l) { return r ? p : l; }

// A date's game: the competition's label in gold, the home club and its score, "X", the
// away score and club.
shell::Formato_Linha linha_calendario() {
    // Six cells, as fractions of the row's width, that meet without gaps from 0 to 1.
    // CalendarioMenu_Temporada::SetCalendarioData adds rows of six strings in this same order, so
    // a column added or moved here must change there too. The home club is aligned right and the
    // away club left, so both names sit close to the scores.
    return {.colunas = {{0, 0.16f, engine::HAlign::Center, paleta::dourado},
                        {0.16f, 0.44f, engine::HAlign::Right},
                        {0.44f, 0.52f},
                        {0.52f, 0.56f},
                        {0.56f, 0.64f},
                        {0.64f, 1, engine::HAlign::Left}}};
}

// Adds a picture that keeps its proportions and takes no presses. The second matters where the
// picture lies on a button, as the crest and the kit do in copia: the press has to reach the
// button under it.
engine::UiImage& figura(engine::GameObject& pai, const char* nome, const Place& lugar) {
    auto& i = engine::ui::image(pai, nome, lugar);
    i.preserve_aspect = true;
    i.raycast_target = false;
    return i;
}

// The components of the hub's controller object, handed to the builders so that they can bind
// widgets and listeners; the pointers own nothing. The first four have no default because cena_hub
// fills them by position, so their order counts. Among the others, null means the mode lacks that
// part, and copia then builds no panel for it.
struct Controles {
    MainMenu_Hub* raiz;
    Header_Menu* header;
    NextGame_Hub* next;
    Office_Hub* office;
    CalendarioMenu_Temporada* calendario = nullptr;
    Panel_TrophyRoom_Temporada* trofeus = nullptr;
    Familia_Tabela* tabela = nullptr;
    Familia_Ranking* ranking = nullptr;
    Familia_News* news = nullptr;
    Familia_NewsCampeao* campeao = nullptr;
    Familia_StatsNext* stats = nullptr;
    StatsMenuCopa* stats_copa = nullptr;
    Familia_Resultados* resultados = nullptr;
    Familia_Rodada* rodadas = nullptr;
    Familia_Chaveamento* chaveamento = nullptr;
    FaseGrupos_Temporada* continental = nullptr;
    Familia_Tabela* tabela_fg = nullptr;      // the continental panel's group tables
    Familia_Ranking* ranking_fg = nullptr;    // and rankings
    Familia_Ranking* ranking_copa = nullptr;  // the season's national-cup rankings
};

// The hub's screen buttons, in a grid of four columns over `area` (two rows, more when
// needed), in the order given.
struct Botao_Hub {
    const char* nome;
    const char* chave;
    // Becomes the button's listener. The lambdas made in copia hold a raw pointer to a component,
    // which therefore has to live as long as the button.
    std::function<void()> ao_tocar;
};
void grade_botoes(engine::GameObject& corpo, const std::vector<Botao_Hub>& botoes, bool r, const Place& area) {
    constexpr int colunas = 4;
    // Rounds the number of rows up and keeps at least two, so that a short list does not stretch
    // its buttons over the full height: 3 buttons give 2 rows, 8 give (8 + 3) / 4 = 2, and 9 would
    // give 3.
    const int linhas = std::max(2, (int(botoes.size()) + colunas - 1) / colunas);
    const float x0 = area.anchor_min.x, x1 = area.anchor_max.x, y0 = area.anchor_min.y, y1 = area.anchor_max.y;
    const float w = (x1 - x0) / colunas, h = (y1 - y0) / float(linhas), folga = 0.006f;
    for (int i = 0; i < int(botoes.size()); ++i) {
        const int col = i % colunas, lin = i / colunas;
        // Rows are counted from the top while the fractions grow upwards, hence the subtraction
        // from y1. In the tall copy's area, 0 to 1 by 0 to 0.265, button 5 falls in column 1 of
        // row 1: x from 0.256 to 0.494 and y from 0.006 to 0.1265, with a gap of 0.006 kept on
        // each side.
        shell::botao(corpo, botoes[i].nome,
                     Place::fractions(x0 + col * w + folga, y1 - (lin + 1) * h + folga, x0 + (col + 1) * w - folga,
                                      y1 - lin * h - folga),
                     botoes[i].chave, paleta::botao_escuro, r ? 30 : 28)
            .add_listener(botoes[i].ao_tocar);
    }
}

// Builds the next-game panel for one orientation and stores its widgets in that orientation's
// view. Crests, kits and texts stay empty here; NextGame_Hub::Preencher fills them later and
// mostly without null tests, so a widget it writes must be bound in both copies.
void painel_proximo_jogo(engine::GameObject& canv, Controles& c, bool r) {
    auto* n = c.next;
    auto& v = n->vistas.of(r);
    auto p = shell::painel(canv, "panelNextGame", "Modo.ProximoJogo",
                           r ? engine::Vec2{1000, 1300} : engine::Vec2{1600, 940});
    v.panelNextGame = p.raiz;
    auto& k = *p.conteudo;
    // Sky, stadium and rain share one place and are made from back to front. The sky is a picture
    // of its own because Preencher picks it by hour and weather, while the stadium's picture stays
    // the same and is only tinted.
    auto& ceu = shell::imagem_cobre(k, "imgCeu", Place::fractions(0, 0.56f, 1, 1), nullptr, {0.5f, 1});
    v.imgCeu = &ceu;
    v.imgEstadio = &figura(k, "imgEstadio", Place::fractions(0, 0.56f, 1, 1));
    auto& chuva = engine::ui::image(k, "clima", Place::fractions(0, 0.56f, 1, 1), paleta::chuva);
    chuva.raycast_target = false;
    // The view keeps the object rather than the image, since NextGame_Hub switches the rain as a
    // whole: off at start and when the panel closes, on in NextIn if the game's weather is 1.
    v.clima = &chuva.object();
    v.txtFase = &engine::ui::text(k, "txtFase", Place::fractions(0, 0.9f, 1, 1), "", 44, paleta::dourado);
    v.imgMDT = &figura(k, "imgMDT", Place::fractions(0.04f, 0.3f, 0.28f, 0.48f));
    v.imgVIS = &figura(k, "imgVIS", Place::fractions(0.72f, 0.3f, 0.96f, 0.48f));
    v.imgKitMDT = &figura(k, "imgKitMDT", Place::fractions(0.3f, 0.3f, 0.44f, 0.48f));
    v.imgKitVIS = &figura(k, "imgKitVIS", Place::fractions(0.56f, 0.3f, 0.7f, 0.48f));
    engine::ui::text(k, "X", Place::fractions(0.44f, 0.3f, 0.56f, 0.48f), "X", 60, paleta::branco).raycast_target =
        false;
    v.txtMDT = &engine::ui::text(k, "txtMDT", Place::fractions(0.02f, 0.24f, 0.48f, 0.3f), "", 40);
    v.txtVIS = &engine::ui::text(k, "txtVIS", Place::fractions(0.52f, 0.24f, 0.98f, 0.3f), "", 40);
    v.txtEstadio = &engine::ui::text(k, "txtEstadio", Place::fractions(0, 0.49f, 1, 0.555f), "", 34, paleta::cinza);
    // Preencher leaves the two kit buttons usable only when the user's club is the home side.
    v.btnKitCasa = &shell::botao(k, "btnKitCasa", Place::fractions(0.04f, 0.14f, 0.48f, 0.22f), "Modo.TrocaKit",
                                 paleta::botao_escuro, 32);
    v.btnKitFora = &shell::botao(k, "btnKitFora", Place::fractions(0.52f, 0.14f, 0.96f, 0.22f), "Modo.TrocaKit",
                                 paleta::botao_escuro, 32);
    auto* sai = c.raiz->saida;
    auto& voltar =
        shell::botao(k, "btnVoltar", Place::fractions(0, 0, 0.3f, 0.11f), "Menu.Voltar", paleta::botao_escuro, 38);
    v.btnSimular =
        &shell::botao(k, "btnSimular", Place::fractions(0.33f, 0, 0.64f, 0.11f), "Modo.Simular", paleta::bronze, 38);
    v.btnJogar = &shell::botao(k, "btnJogar", Place::fractions(0.67f, 0, 1, 0.11f), "Modo.Jogar", paleta::botao, 44);
    v.btnKitCasa->add_listener([n] { n->TrocaKitCasa(); });
    v.btnKitFora->add_listener([n] { n->TrocaKitFora(); });
    voltar.add_listener([n] { n->BackMenu(); });
    v.btnSimular->add_listener([n] { n->SimulaPartidaPlayer(); });
    v.btnJogar->add_listener([n] { n->PlayGame(); });
    // These two buttons leave the scene, so they are tied to the shared exit lock. The others are
    // not: going back only closes the panel, and the kit handlers ask the lock themselves.
    for (auto* b : {v.btnSimular, v.btnJogar}) sai->travar_com(b);
}

// Builds the header bar and the panels it opens: options, tips, saving and leaving. The header's
// `modo` has to be set before this runs, because the tips panel reads its kind of tips from it.
void cabecalho(engine::GameObject& canv, Controles& c, bool r) {
    auto* h = c.header;
    auto& barra = shell::cartao_painel(
        canv, "Header",
        L(r, Place::fractions(0.01f, 0.915f, 0.99f, 0.995f), Place::fractions(0.005f, 0.86f, 0.995f, 0.99f)));
    auto& b = barra.object();
    auto& sair =
        shell::botao(b, "btnSair", Place::fractions(0.01f, 0.1f, 0.17f, 0.9f), "Modo.Sair", paleta::vermelho, 32);
    sair.add_listener([h] { h->Sair(); });
    h->txtNameCamp.of(r) =
        &engine::ui::text(b, "txtNameCamp", Place::fractions(0.18f, 0.05f, 0.52f, 0.95f), "", 40, paleta::dourado);
    h->txtNameCamp.of(r)->best_fit = true;
    auto& auto_b = shell::botao(b, "btnAutoSave", Place::fractions(0.53f, 0.1f, 0.7f, 0.9f), "Modo.AutoSave",
                                paleta::botao_escuro, 28);
    // The lamp is a child of the autosave button and lets presses through to it. It starts in the
    // unlit colour; Mostrar_Icone gives it the colour of the stored setting.
    h->imgAutoSave.of(r) =
        &engine::ui::image(auto_b.object(), "Lampada", Place::fractions(0.04f, 0.3f, 0.14f, 0.7f), paleta::desligado);
    h->imgAutoSave.of(r)->raycast_target = false;
    auto_b.add_listener([h] { h->Save_Auto(); });
    shell::botao(b, "btnSalvar", Place::fractions(0.71f, 0.1f, 0.84f, 0.9f), "Modo.Salvar", paleta::botao, 30)
        .add_listener([h] { h->Salvar(); });
    shell::botao(b, "btnOpcoes", Place::fractions(0.85f, 0.1f, 0.99f, 0.9f), "Modo.Opcoes", paleta::botao_escuro, 28)
        .add_listener([h] { h->MenuIN(); });
    c.raiz->saida->travar_com(&sair);

    // Options: the competition's trophy and the tips.
    auto op = shell::painel(canv, "panelConfigs", "Modo.Opcoes", engine::Vec2{900, 900});
    // Header_Menu::start hides this panel and the three built below, so a further panel of the
    // header needs an entry in its list as well.
    h->panelConfigs.of(r) = op.raiz;
    h->imgTrofeu.of(r) = &figura(*op.conteudo, "imgTrofeu", Place::fractions(0.2f, 0.35f, 0.8f, 0.98f));
    shell::botao(*op.conteudo, "btnDicas", Place::fractions(0.05f, 0.15f, 0.95f, 0.3f), "Modo.Dicas",
                 paleta::botao_escuro, 40)
        .add_listener([h] { h->Menu_Dicas_IN(); });
    shell::botao(*op.conteudo, "btnFechar", Place::fractions(0.3f, 0, 0.7f, 0.12f), "Edit.Fechar", paleta::botao, 38)
        .add_listener([h] { h->Menu_Out(); });

    auto di = shell::painel(canv, "panelDicas", "Modo.Dicas", engine::Vec2{960, 760});
    h->panelDicas.of(r) = di.raiz;
    auto& dicas = di.conteudo->add<shell::MenuCopa_Dicas>();
    dicas.tipoDica = h->modo->hub.dica;
    dicas.txtDica = &engine::ui::text(*di.conteudo, "txtDica", Place::fractions(0.05f, 0.25f, 0.95f, 0.95f), "", 40);
    dicas.txtDica->wrap = true;
    // The listeners run long after this function has ended, so they keep the component's address
    // by value.
    auto* pd = &dicas;
    shell::seta(*di.conteudo, "btnBack", Place::fractions(0.02f, 0.02f, 0.2f, 0.18f), "◀").add_listener([pd] {
        pd->Back_Dica();
    });
    shell::seta(*di.conteudo, "btnNext", Place::fractions(0.8f, 0.02f, 0.98f, 0.18f), "▶").add_listener([pd] {
        pd->Next_Dica();
    });
    shell::botao(*di.conteudo, "btnFechar", Place::fractions(0.3f, 0.02f, 0.7f, 0.18f), "Edit.Fechar", paleta::botao,
                 38)
        .add_listener([h] { h->Menu_Dicas_Out(); });

    auto sv = shell::painel(canv, "panelSalvando", "", engine::Vec2{700, 260});
    h->panelSalvando.of(r) = sv.raiz;
    // WaitSaving ends a successful save by playing Load_Out on this panel itself, so its root
    // needs an animator. The text below has no fixed content because WaitSaving writes either the
    // saving message or the failure message into it.
    shell::animador_painel(*sv.raiz);
    h->txtSalvando.of(r) = &engine::ui::text(*sv.conteudo, "txtSalvando", Place::fill(20), "", 44, paleta::dourado);
    h->txtSalvando.of(r)->wrap = true;

    auto sa = shell::painel(canv, "panelSair", "Modo.Sair", engine::Vec2{960, 620});
    h->panelSair.of(r) = sa.raiz;
    auto& aviso = engine::ui::text(*sa.conteudo, "txtAviso", Place::fractions(0.04f, 0.4f, 0.96f, 0.98f), "", 38);
    aviso.wrap = true;
    // The warning follows the language through its key; `alvo` names the text that the component
    // writes to.
    aviso.object().add<shell::TextoLocalizado>().chave = "Modo.SairSemSalvar";
    aviso.object().get<shell::TextoLocalizado>()->alvo = &aviso;
    // The three answers differ in what they risk: the first leaves only after a successful save,
    // the second drops what was played since the last save, and the third just closes the panel.
    shell::botao(*sa.conteudo, "btnSalvarSair", Place::fractions(0.02f, 0.05f, 0.34f, 0.3f), "Modo.SalvarSair",
                 paleta::botao, 32)
        .add_listener([h] { h->Salvar_E_Sair(); });
    shell::botao(*sa.conteudo, "btnSairSemSalvar", Place::fractions(0.35f, 0.05f, 0.66f, 0.3f), "Modo.SairSemSalvar2",
                 paleta::vermelho, 30)
        .add_listener([h] { h->Sair_Sem_Salvar(); });
    shell::botao(*sa.conteudo, "btnCancelar", Place::fractions(0.67f, 0.05f, 0.98f, 0.3f), "Edit.Cancelar",
                 paleta::botao_escuro, 32)
        .add_listener([h] { h->Cancelar_Saida(); });
}

// Builds the club card for one orientation. Office_Hub::start fills it from the user's club and
// leaves it blank when that club is not found, so nothing here may depend on a club being there.
void cartao_clube(engine::GameObject& canv, Controles& c, bool r) {
    auto* o = c.office;
    auto& v = o->vistas.of(r);
    auto p = shell::painel(canv, "panelOffice", "Modo.Clube", r ? engine::Vec2{1000, 1250} : engine::Vec2{1500, 900});
    v.panelOffice = p.raiz;
    auto& k = *p.conteudo;
    v.imgClube = &figura(k, "imgClube", Place::fractions(0.02f, 0.72f, 0.3f, 0.98f));
    v.txtNomeClube = &engine::ui::text(k, "txtNomeClube", Place::fractions(0.32f, 0.86f, 0.98f, 0.98f), "", 44,
                                       paleta::dourado, engine::HAlign::Left);
    v.txtNomeClube->best_fit = true;
    v.txtDtFundacao = &engine::ui::text(k, "txtDtFundacao", Place::fractions(0.32f, 0.79f, 0.98f, 0.86f), "", 34,
                                        paleta::branco, engine::HAlign::Left);
    v.txtCidade = &engine::ui::text(k, "txtCidade", Place::fractions(0.32f, 0.72f, 0.98f, 0.79f), "", 34,
                                    paleta::branco, engine::HAlign::Left);
    for (int i = 0; i < 3; ++i) {
        // Swatches 0.08 wide at a step of 0.1: 0.32 to 0.40, 0.42 to 0.50 and 0.52 to 0.60. Their
        // colours come from Office_Hub::Cores_Do_Cartao, which gives a clear colour to a swatch
        // that should not be seen.
        v.imgCor[i] = &engine::ui::image(k, "imgCor" + std::to_string(i + 1),
                                         Place::fractions(0.32f + i * 0.1f, 0.64f, 0.4f + i * 0.1f, 0.7f));
        v.imgCor[i]->raycast_target = false;
    }
    v.imgKitCasa = &figura(k, "imgKitCasa", Place::fractions(0.62f, 0.5f, 0.8f, 0.7f));
    v.imgKitFora = &figura(k, "imgKitFora", Place::fractions(0.8f, 0.5f, 0.98f, 0.7f));
    v.imgEstadio = &figura(k, "imgEstadio", Place::fractions(0.02f, 0.15f, 0.98f, 0.5f));
    v.txtNomeEstadio = &engine::ui::text(k, "txtNomeEstadio", Place::fractions(0.02f, 0.1f, 0.98f, 0.15f), "", 34);
    shell::botao(k, "btnFechar", Place::fractions(0.3f, 0, 0.7f, 0.09f), "Edit.Fechar", paleta::botao, 38)
        .add_listener([o] { o->Office_Out(); });
}

// Builds the calendar panel with its arrows and an empty list. Rows are written when the panel is
// opened or an arrow is pressed, not while the scene is built.
void calendario(engine::GameObject& canv, Controles& c, bool r) {
    auto* cal = c.calendario;
    auto& v = cal->vistas.of(r);
    auto p = shell::painel(canv, "panelCalendario", "Modo.Calendario",
                           r ? engine::Vec2{1040, 1500} : engine::Vec2{1500, 960});
    v.panelCalendario = p.raiz;
    auto& k = *p.conteudo;
    v.txtSemana = &engine::ui::text(k, "txtSemana", Place::fractions(0.2f, 0.92f, 0.8f, 1), "", 44, paleta::dourado);
    shell::seta(k, "btnBack", Place::fractions(0, 0.92f, 0.16f, 1), "◀").add_listener([cal] { cal->BackData(); });
    shell::seta(k, "btnNext", Place::fractions(0.84f, 0.92f, 1, 1), "▶").add_listener([cal] { cal->NextData(); });
    // The list has a parent node of its own so that SetCalendarioData can hide it on a date
    // without games while the week's title and the arrows stay in place.
    auto& jogos = engine::ui::node(k, "panelJogos", Place::fractions(0, 0.1f, 1, 0.91f));
    v.panelJogos = &jogos;
    v.lista = &shell::lista_linhas(jogos, "Scroll", Place::fill(), linha_calendario());
    shell::botao(k, "btnFechar", Place::fractions(0.3f, 0, 0.7f, 0.08f), "Edit.Fechar", paleta::botao, 38)
        .add_listener([cal] { cal->Partidas_Out(); });
}

// Builds the trophy room as a node over the whole canvas instead of a framed panel.
// Panel_TrophyRoom_Temporada shows and hides it behind a fade and writes the names, pictures and
// counts into the slots.
void sala_trofeus(engine::GameObject& canv, Controles& c, bool r) {
    auto* t = c.trofeus;
    auto& v = t->vistas.of(r);
    auto& p = engine::ui::node(canv, "panel_Trophy", Place::fill());
    v.panel_Trophy = &p;
    engine::ui::image(p, "Base", Place::fill(),
                      paleta::verde_noite);  // the room covers the hub (and takes its presses)
    v.imgEstadioBack = &shell::imagem_cobre(p, "imgEstadioBack", Place::fill(), nullptr);
    engine::ui::image(p, "Veu", Place::fill(), paleta::sombra).raycast_target = false;
    v.imgClube =
        &figura(p, "imgClube",
                L(r, Place::fractions(0.05f, 0.86f, 0.25f, 0.98f), Place::fractions(0.02f, 0.82f, 0.12f, 0.98f)));
    v.txtClube = &engine::ui::text(
        p, "txtClube", L(r, Place::fractions(0.27f, 0.88f, 0.95f, 0.96f), Place::fractions(0.14f, 0.85f, 0.5f, 0.95f)),
        "", 60, paleta::dourado, engine::HAlign::Left);
    // The two arrays run in step: entry i of this one is the slot to bind and entry i of `nomes`
    // is the name of its card. A new trophy needs an entry in both and a change to the count of 8
    // below.
    Panel_TrophyRoom_Temporada::Slot* slots[] = {&v.ligaA,     &v.ligaB,   &v.ligaC, &v.copa,
                                                 &v.supercopa, &v.liberta, &v.sula,  &v.recopa};
    static const char* nomes[] = {"ligaA", "ligaB", "ligaC", "copa", "supercopa", "liberta", "sula", "recopa"};
    const int colunas = r ? 2 : 4;
    for (int i = 0; i < 8; ++i) {
        // The tall copy has 2 columns and 4 rows of (0.84 - 0.12) / 4 = 0.18 each, the wide one 4
        // columns and 2 rows of 0.34. In the tall copy card 5, liberta, lands in column 1 of row
        // 2: x from 0.51 to 0.99 and y from 0.31 to 0.47. The number of columns must divide 8, or
        // the last row would be lost from the height.
        const int col = i % colunas, lin = i / colunas, linhas = 8 / colunas;
        const float topo = r ? 0.84f : 0.8f, base = 0.12f, h = (topo - base) / float(linhas);
        auto& s = shell::cartao_painel(p, nomes[i],
                                       Place::fractions(col / float(colunas) + 0.01f, topo - (lin + 1) * h + 0.01f,
                                                        (col + 1) / float(colunas) - 0.01f, topo - lin * h - 0.01f));
        auto* slot = slots[i];
        // The card's object is kept because GetTrophies hides the whole cards of the second and
        // third leagues when only one league is shown.
        slot->obj = &s.object();
        slot->nome =
            &engine::ui::text(s.object(), "Nome", Place::fractions(0.03f, 0.8f, 0.97f, 0.98f), "", 30, paleta::dourado);
        slot->nome->best_fit = true;
        engine::ui::node(s.object(), "Base", Place::fractions(0, 0, 1, 0.1f));
        slot->trofeu = &figura(s.object(), "Trofeu", Place::fractions(0.1f, 0.05f, 0.9f, 0.78f));
        // The count overlaps the lower right of the trophy, so it is made after the picture in
        // order to lie over it.
        slot->titulos = &engine::ui::text(s.object(), "Titulos", Place::fractions(0.6f, 0.02f, 0.97f, 0.3f), "", 56,
                                          paleta::branco);
    }
    shell::botao(p, "btnFechar",
                 L(r, Place::fractions(0.3f, 0.02f, 0.7f, 0.09f), Place::fractions(0.4f, 0.01f, 0.6f, 0.1f)),
                 "Edit.Fechar", paleta::botao, 40)
        .add_listener([t] { t->TrophyRoom_OUT(); });
}

// Builds one whole copy of the hub. It runs for each orientation with the same components, so it
// must only add widgets and bind them to the view of `r`. Background, header and body come first
// and the panels last, so that an open panel lies over the body.
void copia(engine::GameObject& canv, Controles& c, const data::Modo_Jogo& modo, bool r) {
    auto clube = Registro_Do_Usuario(modo);
    // Without a club of the user the scene is still built, only with no stadium picture; the kit
    // on the line-up button below is treated the same way.
    auto& fundo = shell::imagem_cobre(canv, "Estadio", Place::fill(),
                                      clube ? shell::LoadResources::BackgroundEstadio(clube->estadio_ID) : nullptr);
    fundo.raycast_target = false;
    engine::ui::image(canv, "Veu", Place::fill(), paleta::veu_hub).raycast_target = false;
    cabecalho(canv, c, r);

    // The body must stay clear of the header and of the tips at the foot. In the tall copy it runs
    // from 0.19 to 0.9, between the tips' top at 0.17 and the header's bottom at 0.915; in the
    // wide one from 0.14 to 0.84, between 0.12 and 0.86.
    auto& corpo = engine::ui::node(
        canv, "Corpo", L(r, Place::fractions(0.04f, 0.19f, 0.96f, 0.9f), Place::fractions(0.03f, 0.14f, 0.97f, 0.84f)));
    const bool temporada = modo.hub.temporada;
    // The club card's button shows the crest; the line-up's the home kit.
    auto& of = shell::botao_icone(
        corpo, "btnOffice", L(r, Place::fractions(0, 0.78f, 0.24f, 1), Place::fractions(0, 0.6f, 0.14f, 1)), nullptr);
    // The crest's image is kept in the view because Office_Hub::start gives it its picture later.
    // The kit on the next button gets its picture at once and needs no pointer.
    c.office->vistas.of(r).imgBtnOffice = &figura(of.object(), "Escudo", Place::fractions(0.08f, 0.22f, 0.92f, 0.95f));
    of.add_listener([o = c.office] { o->Office_In(); });
    auto& esc = shell::botao_icone(
        corpo, "btnFormacao", L(r, Place::fractions(0.26f, 0.78f, 0.5f, 1), Place::fractions(0.15f, 0.6f, 0.29f, 1)),
        nullptr);
    figura(esc.object(), "Kit", Place::fractions(0.08f, 0.22f, 0.92f, 0.95f)).sprite =
        clube ? shell::LoadResources::KitCasa(clube->clube_ID) : nullptr;
    esc.add_listener([m = c.raiz] { m->Formacao_In(); });
    shell::rotulo(of.object(), "Rotulo", Place::fractions(0, 0.02f, 1, 0.2f), "Modo.Clube", 30, paleta::dourado);
    shell::rotulo(esc.object(), "Rotulo", Place::fractions(0, 0.02f, 1, 0.2f), "Formacao.Formacao", 30,
                  paleta::dourado);
    // The line-up is another scene, so its button is tied to the exit lock; the club card opens
    // within this scene and its button is not.
    c.raiz->saida->travar_com(&esc);
    Familia_StatsNext::Montar(corpo, L(r, Place::fractions(0.52f, 0.78f, 1, 1), Place::fractions(0.3f, 0.6f, 0.5f, 1)),
                              *c.stats, r);

    // This label is only the starting one: NextGame_Hub::start changes the key on the button's
    // "Text" child when the user has a bye or has been knocked out.
    auto& av = shell::botao(corpo, "btnAvancar",
                            L(r, Place::fractions(0, 0.68f, 1, 0.765f), Place::fractions(0.52f, 0.86f, 1, 1)),
                            temporada ? "Modo.AvancarData" : "Modo.ProximoJogo", paleta::botao, 52);
    av.add_listener([n = c.next] { n->Avancar(); });
    c.next->vistas.of(r).btnAvancar = &av;
    c.raiz->saida->travar_com(&av);
    Familia_News::Montar(corpo, L(r, Place::fractions(0, 0.355f, 1, 0.665f), Place::fractions(0.52f, 0.13f, 1, 0.84f)),
                         *c.news, *c.campeao, r);
    Familia_Resultados::Montar(
        corpo, L(r, Place::fractions(0, 0.275f, 1, 0.345f), Place::fractions(0.52f, 0, 1, 0.11f)), *c.resultados, r);

    // The order of the pushes is the order in the grid. Only the ranking is there in each mode;
    // with all the optional parts present the list holds 8 buttons, which just fills two rows of
    // four.
    std::vector<Botao_Hub> botoes;
    if (c.tabela) botoes.push_back({"btnTabela", "Modo.Tabela", [k = c.tabela] { k->Ranking_In(); }});
    botoes.push_back({"btnRanking", "Modo.Ranking", [k = c.ranking] { k->Ranking_In(); }});
    if (c.chaveamento) {
        // One component with two ways in: the season opens it on its cups, the other modes
        // straight on the bracket.
        if (temporada) botoes.push_back({"btnCopa", "Modo.CopaNacional", [k = c.chaveamento] { k->Copas_In(); }});
        else botoes.push_back({"btnChaveamento", "Modo.Chaveamento", [k = c.chaveamento] { k->Chaveamento_In(); }});
    }
    if (c.continental)
        botoes.push_back({"btnContinental", "Modo.Continental", [k = c.continental] { k->Continental_In(); }});
    if (c.rodadas) botoes.push_back({"btnRodadas", "Modo.Rodadas", [k = c.rodadas] { k->Partidas_In(); }});
    if (c.stats_copa) botoes.push_back({"btnStats", "Modo.Estatisticas", [k = c.stats_copa] { k->Stats_In(); }});
    if (temporada) {
        botoes.push_back({"btnCalendario", "Modo.Calendario", [k = c.calendario] { k->Partidas_In(); }});
        botoes.push_back({"btnTrofeus", "Modo.SalaTrofeus", [k = c.trofeus] { k->TrophyRoom_IN(); }});
    }
    grade_botoes(corpo, botoes, r, L(r, Place::fractions(0, 0, 1, 0.265f), Place::fractions(0, 0, 0.5f, 0.58f)));
    // The tips, always under way at the foot of the hub.
    auto& pe = shell::cartao_painel(
        canv, "Dicas",
        L(r, Place::fractions(0.04f, 0.03f, 0.96f, 0.17f), Place::fractions(0.03f, 0.02f, 0.97f, 0.12f)));
    // A second tips component beside the one in the header's panel. Both get the mode's kind of
    // tips, but each writes to its own text.
    auto& dicas = pe.object().add<shell::MenuCopa_Dicas>();
    dicas.tipoDica = modo.hub.dica;
    dicas.txtDica = &engine::ui::text(pe.object(), "txtDica", Place::fractions(0.1f, 0, 0.9f, 1), "", 32);
    dicas.txtDica->wrap = true;
    auto* pd = &dicas;
    shell::seta(pe.object(), "btnBack", Place::fractions(0, 0.1f, 0.09f, 0.9f), "◀", 40).add_listener([pd] {
        pd->Back_Dica();
    });
    shell::seta(pe.object(), "btnNext", Place::fractions(0.91f, 0.1f, 1, 0.9f), "▶", 40).add_listener([pd] {
        pd->Next_Dica();
    });

    painel_proximo_jogo(canv, c, r);
    cartao_clube(canv, c, r);
    if (c.tabela) Familia_Tabela::Montar(canv, *c.tabela, r);
    Familia_Ranking::Montar(canv, *c.ranking, r);
    if (c.rodadas) Familia_Rodada::Montar(canv, *c.rodadas, r);
    if (c.stats_copa) StatsMenuCopa::Montar(canv, *c.stats_copa, r);
    // The bracket panel receives a callback for its rankings button instead of the component.
    // `ranking_copa` exists only in the season, so the callback tests it and does nothing in the
    // other modes.
    if (c.chaveamento)
        Familia_Chaveamento::Montar(canv, *c.chaveamento, r, [k = c.ranking_copa] {
            if (k) k->Ranking_In();
        });
    if (c.ranking_copa) Familia_Ranking::Montar(canv, *c.ranking_copa, r);
    // Testing `continental` is enough for all three panels, because cena_hub creates it together
    // with `tabela_fg` and `ranking_fg`. The table and the ranking are built after the continental
    // panel so that they lie over it.
    if (c.continental) {
        FaseGrupos_Temporada::Montar(canv, *c.continental, r);
        Familia_Tabela::Montar(canv, *c.tabela_fg, r);
        Familia_Ranking::Montar(canv, *c.ranking_fg, r);
    }
    if (temporada) {
        calendario(canv, c, r);
        sala_trofeus(canv, c, r);
    }
}

}  // namespace

// Returns a builder that keeps only a pointer to the record. The components and their listeners go
// on using that pointer, so the record has to outlive the scene and must not be a temporary.
// Inside, the components are created and given their mode first and the copies are built last,
// because the builders read both.
engine::SceneBuilder cena_hub(const data::Modo_Jogo& modo) {
    const data::Modo_Jogo* m = &modo;
    return [m](engine::Scene& cena) {
        auto q = shell::quadro_cena<MainMenu_Hub>(cena, {.tag = shell::tags::GameController, .seguir_rotacao = false});
        auto& raiz = *q.controle;
        // One lock, held by the root component, serves the line-up button, the header and the
        // next-game card. Since they share it, a departure begun by one of them is seen by the
        // others, which then refuse to act.
        auto* saida = &raiz.trava;
        Controles c{&raiz, &q.objeto->add<Header_Menu>(), &q.objeto->add<NextGame_Hub>(), &q.objeto->add<Office_Hub>()};
        raiz.modo = c.header->modo = c.next->modo = c.office->modo = m;
        raiz.saida = c.header->saida = c.next->saida = saida;
        const data::Hub_Modo& hub = m->hub;
        // copia reaches the calendar and the trophy room after testing `temporada`, not the
        // pointers, so this condition and the one there must stay the same.
        if (hub.temporada) {
            c.calendario = &q.objeto->add<CalendarioMenu_Temporada>();
            c.trofeus = &q.objeto->add<Panel_TrophyRoom_Temporada>();
        }
        if (hub.tabela) {
            c.tabela = &q.objeto->add<Familia_Tabela>();
            c.tabela->modo = m;
        }
        c.ranking = &q.objeto->add<Familia_Ranking>();
        c.ranking->modo = m;
        c.news = &q.objeto->add<Familia_News>();
        c.campeao = &q.objeto->add<Familia_NewsCampeao>();
        c.news->modo = c.campeao->modo = m;
        // The news component is given the champion's one; copia lays out the two in the same place
        // with a single Montar call.
        c.news->campeao = c.campeao;
        c.stats = &q.objeto->add<Familia_StatsNext>();
        c.stats->modo = m;
        c.resultados = &q.objeto->add<Familia_Resultados>();
        c.resultados->modo = m;
        if (hub.estatisticas) {
            c.stats_copa = &q.objeto->add<StatsMenuCopa>();
            c.stats_copa->modo = m;
        }
        if (hub.rodadas) {
            c.rodadas = &q.objeto->add<Familia_Rodada>();
            c.rodadas->modo = m;
        }
        // The bracket component exists only for a mode whose record names a kind of bracket; its
        // absence also removes the bracket's button from the grid.
        if (hub.chave != data::Chave_Hub::Nenhuma) {
            c.chaveamento = &q.objeto->add<Familia_Chaveamento>();
            c.chaveamento->modo = m;
        }
        if (hub.temporada) {
            // The national cup's rankings; the continental panel with its groups and rankings.
            c.ranking_copa = &q.objeto->add<Familia_Ranking>();
            c.ranking_copa->modo = m;
            // In the season three Familia_Ranking components sit on the same object. This one is
            // pointed at the national cup, and its panel gets a name of its own so that it differs
            // from the panels of the other two.
            c.ranking_copa->fonte = {data::Competicao::Temp_Copa, 0};
            c.ranking_copa->nome = "panelRankingCopa";
            c.tabela_fg = &q.objeto->add<Familia_Tabela>();
            c.ranking_fg = &q.objeto->add<Familia_Ranking>();
            c.tabela_fg->modo = c.ranking_fg->modo = m;
            // Table and ranking of the continental panel read the same source, so that both speak
            // of the same group stage.
            c.tabela_fg->fonte = c.ranking_fg->fonte = {data::Competicao::Temp_FaseGrupos, 0};
            c.tabela_fg->nome = "panelTabelaFG";
            c.ranking_fg->nome = "panelRankingFG";
            c.continental = &q.objeto->add<FaseGrupos_Temporada>();
            c.continental->tabela = c.tabela_fg;
            c.continental->ranking = c.ranking_fg;
        }
        // Going back does what the header's exit button does, including the question asked when
        // autosave is off.
        q.ao_voltar([h = c.header] { h->Sair(); });
        // Runs copia for each orientation. The lambda borrows `c` by reference, so the copies have
        // to be built before this builder returns; the listeners made inside copy the component
        // pointers out of it instead.
        q.em_cada([&](engine::GameObject& canv, bool r) { copia(canv, c, *m, r); });
    };
}

}  // namespace hubs
