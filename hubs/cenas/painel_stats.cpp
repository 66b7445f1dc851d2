/*
 * Shows a club's averages, its next game and a short table in a box that turns between them, and
 * the averages alone in a separate panel. Vista_Medias builds and fills the averages for both.
 * Familia_StatsNext reads its data once in start, writes all three panels, then lets a coroutine
 * change indexPanels and call Mostrar_Painel between two cover animations. StatsMenuCopa also
 * fills its texts once in start, and opening or closing it just plays the panel's animation. Both
 * components need modo set before start.
 */
#include "hubs/cenas/painel_stats.hpp"

#include "engine/ui/canvas.hpp"
#include "shell/load_resources.hpp"
#include "shell/tela/kit.hpp"

namespace hubs {

namespace {

using engine::Color;
using engine::ui::Place;
namespace paleta = shell::paleta;

// Green is the default, so a band without a case of its own is also drawn green.
Color cor_faixa(preparation::Faixa_Atributo f) {
    switch (f) {
        case preparation::Faixa_Atributo::Azul: return paleta::azul;
        case preparation::Faixa_Atributo::Vermelho: return paleta::vermelho_marca;
        case preparation::Faixa_Atributo::Amarelo: return paleta::amarelo;
        default: return paleta::verde_marca;
    }
}

engine::UiImage& figura(engine::GameObject& pai, const char* nome, const Place& lugar) {
    auto& i = engine::ui::image(pai, nome, lugar);
    i.preserve_aspect = true;
    i.raycast_target = false;
    return i;
}

engine::Text& texto(engine::GameObject& pai, std::string nome, const Place& lugar, float fonte,
                    Color cor = paleta::branco, engine::HAlign a = engine::HAlign::Center) {
    auto& t = engine::ui::text(pai, std::move(nome), lugar, "", fonte, cor, a);
    t.raycast_target = false;
    return t;
}

// The top three of the standings, with the standings' columns a little wider for the club.
shell::Formato_Linha linha_top3(float fonte) {
    return {.colunas = {{0, 0.1f},
                        {0.12f, 0.4f, engine::HAlign::Left},
                        {0.4f, 0.5f},
                        {0.5f, 0.58f},
                        {0.58f, 0.66f},
                        {0.66f, 0.75f},
                        {0.75f, 0.84f},
                        {0.84f, 1}},
            .fonte = fonte,
            .fundo = Color::clear()};
}

}  // namespace

// The view is returned by value and holds plain pointers to the objects built under pai, so it
// must not be used once those are destroyed.
Vista_Medias Vista_Medias::Montar(engine::GameObject& pai, float fonte) {
    Vista_Medias m;
    m.imgClube = &figura(pai, "imgClube", Place::fractions(0, 0.8f, 0.16f, 1));
    m.nomeClube = &texto(pai, "nomeClube", Place::fractions(0.18f, 0.8f, 1, 1), fonte * 1.2f, paleta::dourado,
                         engine::HAlign::Left);
    m.nomeClube->best_fit = true;
    static const char* at[5] = {"Atributo.Precisao", "Atributo.Frieza", "Atributo.Confianca", "Atributo.Visao",
                                "Atributo.Forca"};
    static const char* gk[5] = {"Atributo.Feeling", "Atributo.FriezaGK", "Atributo.ConfiancaGK", "Atributo.VisaoGK",
                                "Atributo.Olheiro"};
    // Column 0 takes the left half and column 1 the right, each 0.48 wide with a gap of 0.02. The
    // same col picks the captions and the arrays that receive the pointers, so Preencher finds AT
    // values on the left and GK values on the right.
    for (int col = 0; col < 2; ++col) {
        const float x0 = col * 0.5f;
        shell::rotulo(pai, col ? "TituloGK" : "TituloAT", Place::fractions(x0, 0.66f, x0 + 0.48f, 0.78f),
                      col ? "Modo.Goleiro" : "Modo.Batedores", fonte, paleta::dourado);
        for (int i = 0; i < 5; ++i) {
            // Rows go down in steps of 0.128 and are 0.12 high: row 0 spans 0.52 to 0.64 and row 4
            // spans 0.008 to 0.128. A sixth row would fall below the parent's bottom edge.
            const float y1 = 0.64f - i * 0.128f, y0 = y1 - 0.12f;
            auto& linha = engine::ui::node(pai, (col ? "GK" : "AT") + std::to_string(i),
                                           Place::fractions(x0, y0, x0 + 0.48f, y1));
            shell::rotulo(linha, "Nome", Place::fractions(0, 0, 0.64f, 1), col ? gk[i] : at[i], fonte, paleta::cinza,
                          engine::HAlign::Left)
                .best_fit = true;
            auto& marca = engine::ui::image(linha, "Marca", Place::fractions(0.66f, 0.15f, 0.72f, 0.85f));
            marca.raycast_target = false;
            (col ? m.imgDadosGK : m.imgDadosCobr)[size_t(i)] = &marca;
            (col ? m.txtHab_GK : m.txtHab_AT)[size_t(i)] =
                &texto(linha, "Valor", Place::fractions(0.74f, 0, 1, 1), fonte);
        }
    }
    return m;
}

void Vista_Medias::Preencher(const Medias_Stats& m, bool nome_completo) const {
    // Montar sets all the pointers together, so a null crest means this layout was never built and
    // nothing else may be dereferenced.
    if (!imgClube) return;
    imgClube->sprite = shell::LoadResources::Emblema(m.clube_id);
    // The turning box passes false and gets the club line; the full-size panel passes true and
    // gets the name.
    nomeClube->text = nome_completo ? m.nome : m.linha;
    for (size_t i = 0; i < 5; ++i) {
        txtHab_AT[i]->text = m.at[i];
        txtHab_GK[i]->text = m.gk[i];
        imgDadosCobr[i]->color = cor_faixa(m.faixa_at[i]);
        imgDadosGK[i]->color = cor_faixa(m.faixa_gk[i]);
    }
}

// --- the turning box ----------------------------------------------------------------------

void Familia_StatsNext::Montar(engine::GameObject& pai, const Place& lugar, Familia_StatsNext& s, bool r) {
    auto& v = s.vistas.of(r);
    auto& card = shell::cartao_painel(pai, "Stats", lugar);
    v.caixa = &card.object();
    auto& k = engine::ui::node(card.object(), "Conteudo", Place::fill(14));
    const float fonte = r ? 24 : 26;
    v.panelStats = &engine::ui::node(k, "panelStats", Place::fill());
    v.medias = Vista_Medias::Montar(*v.panelStats, fonte);

    // The next game: both crests with abbreviation and score under them, the stadium, the label.
    v.panelNextGame = &engine::ui::node(k, "panelNextGame", Place::fill());
    auto& ng = *v.panelNextGame;
    v.txtRotulo = &texto(ng, "txtRotulo", Place::fractions(0, 0.84f, 1, 1), fonte * 1.2f, paleta::dourado);
    v.imgMdt = &figura(ng, "imgMdt", Place::fractions(0.04f, 0.34f, 0.4f, 0.82f));
    v.imgVis = &figura(ng, "imgVis", Place::fractions(0.6f, 0.34f, 0.96f, 0.82f));
    // This text never changes, so no pointer to it is kept in the view.
    texto(ng, "X", Place::fractions(0.4f, 0.4f, 0.6f, 0.76f), fonte * 2, paleta::dourado).text = "X";
    v.txtMdt = &texto(ng, "txtMdt", Place::fractions(0, 0.2f, 0.3f, 0.34f), fonte);
    v.txtPlacarMdt =
        &texto(ng, "txtPlacarMdt", Place::fractions(0.3f, 0.2f, 0.44f, 0.34f), fonte * 1.2f, paleta::dourado);
    v.txtPlacarVis =
        &texto(ng, "txtPlacarVis", Place::fractions(0.56f, 0.2f, 0.7f, 0.34f), fonte * 1.2f, paleta::dourado);
    v.txtVis = &texto(ng, "txtVis", Place::fractions(0.7f, 0.2f, 1, 0.34f), fonte);
    v.txtEstadio = &texto(ng, "txtEstadio", Place::fractions(0, 0, 1, 0.18f), fonte, paleta::cinza);
    v.txtEstadio->best_fit = true;

    // The top three, with the standings' columns.
    v.panelTabela = &engine::ui::node(k, "panelTabela", Place::fill());
    shell::rotulo(*v.panelTabela, "Titulo", Place::fractions(0, 0.8f, 1, 1), "Modo.Top3", fonte * 1.2f,
                  paleta::dourado);
    const auto top3 = linha_top3(fonte);
    // Each row is 0.24 high and starts 0.26 below the one before: row 0 spans 0.54 to 0.78, row 1
    // 0.28 to 0.52, row 2 0.02 to 0.26. That stays clear of the title, which begins at 0.8.
    for (int i = 0; i < 3; ++i)
        v.tabelaItem[size_t(i)] =
            &shell::linha_colunas(*v.panelTabela, "Linha" + std::to_string(i),
                                  Place::fractions(0, 0.54f - i * 0.26f, 1, 0.78f - i * 0.26f), top3);

    // The curtain between two panels, plain like the news box's.
    auto& cobre = engine::ui::image(card.object(), "panelCobre", Place::fill(6), paleta::verde_noite);
    cobre.raycast_target = false;
    cobre.object().add<engine::CanvasGroup>();
    shell::animador_painel(cobre.object());
    v.panelCobre = &cobre.object();
}

void Familia_StatsNext::start() {
    stats = Stats_Do_Hub(*modo);
    vistas.both([&](Vista& v) {
        if (!v.caixa) return;
        // Without averages the whole box is hidden, even if a next game or a table exists.
        v.caixa->set_active(stats.medias.has_value());
        if (!stats.medias) return;
        v.panelCobre->set_active(true);
        v.medias.Preencher(*stats.medias, false);
        // Without a next game these fields keep what Montar gave them; the coroutine passes that
        // absence on when it asks for the next panel.
        if (const auto& p = stats.proximo) {
            // An id of 0 means no crest to load, so the sprite is cleared.
            v.imgMdt->sprite = p->mandt_id ? shell::LoadResources::Emblema(p->mandt_id) : nullptr;
            v.imgVis->sprite = p->vist_id ? shell::LoadResources::Emblema(p->vist_id) : nullptr;
            v.txtMdt->text = p->abrev_mdt;
            v.txtVis->text = p->abrev_vis;
            v.txtPlacarMdt->text = p->placar_mdt;
            v.txtPlacarVis->text = p->placar_vis;
            v.txtEstadio->text = p->estadio;
            v.txtRotulo->text = p->rotulo;
        }
        // A table of fewer than three rows fills what it has.
        for (size_t i = 0; i < 3; ++i) {
            const bool tem = i < stats.tabela.size();
            // With two rows in the table, items 0 and 1 are filled and item 2 is hidden; the size
            // test also keeps stats.tabela[i] in range.
            v.tabelaItem[i]->set_active(tem);
            if (tem) shell::textos_linha(*v.tabelaItem[i], stats.tabela[i]);
        }
    });
    // The return inside the lambda leaves just that layout's pass, so the test is repeated here to
    // keep the coroutine from starting on a hidden box.
    if (!stats.medias) return;
    indexPanels = 0;
    Mostrar_Painel();
    start_coroutine(AnimationPanels());
}

// Exactly one panel is active for an index of 0, 1 or 2; any other value would hide all three.
void Familia_StatsNext::Mostrar_Painel() {
    vistas.both([&](Vista& v) {
        if (!v.caixa) return;
        v.panelStats->set_active(indexPanels == 0);
        v.panelNextGame->set_active(indexPanels == 1);
        v.panelTabela->set_active(indexPanels == 2);
    });
}

// One turn lasts 0.5 + 0.5 + 7.5 = 8.5 s. The panels are swapped half a second after the first
// cover animation starts and half a second before the second one, so changing either wait shifts
// the swap against the cover.
engine::Task Familia_StatsNext::AnimationPanels() {
    for (;;) {
        vistas.both([](Vista& v) { shell::tocar_proprio(v.panelCobre, shell::estados::StatsCopa_In); });
        co_await engine::wait_seconds(0.5);
        // The choice of the next panel is left to Seguinte_Stats, which gets the mode, the current
        // panel, whether the next game is missing and the knockout draw flag. Both layouts share
        // the resulting index and so turn together.
        indexPanels = Seguinte_Stats(*modo, indexPanels, !stats.proximo, stats.mata_mata_sorteado);
        Mostrar_Painel();
        co_await engine::wait_seconds(0.5);
        vistas.both([](Vista& v) { shell::tocar_proprio(v.panelCobre, shell::estados::StatsCopa_Out); });
        co_await engine::wait_seconds(7.5);
    }
}

// --- the cup's averages panel ---------------------------------------------------------------

void StatsMenuCopa::Montar(engine::GameObject& canv, StatsMenuCopa& s, bool r) {
    auto p = shell::painel(canv, "panelStatsCopa", "Modo.Estatisticas",
                           r ? engine::Vec2{1000, 900} : engine::Vec2{1300, 800});
    s.panel.of(r) = p.raiz;
    auto& area = engine::ui::node(*p.conteudo, "Medias", Place::fractions(0, 0.12f, 1, 1));
    s.medias.of(r) = Vista_Medias::Montar(area, 36);
    // The listener keeps a pointer to the component, which must live as long as the button.
    auto* sp = &s;
    shell::botao(*p.conteudo, "btnFechar", Place::fractions(0.3f, 0, 0.7f, 0.1f), "Edit.Fechar", paleta::botao, 38)
        .add_listener([sp] { sp->Stats_Out(); });
}

void StatsMenuCopa::start() {
    // The data is local because it is needed just for this fill; later changes to the club's
    // averages do not reach the panel until start runs again.
    const auto s = Stats_Do_Hub(*modo);
    panel.both([](engine::GameObject*& p) {
        if (p) p->set_active(false);
    });
    // With no averages the texts stay as Montar built them, empty.
    if (s.medias) medias.both([&](Vista_Medias& m) { m.Preencher(*s.medias, true); });
}

void StatsMenuCopa::Stats_In() {
    panel.both([](engine::GameObject*& p) { shell::abrir_painel(p, shell::estados::Office_In); });
}

void StatsMenuCopa::Stats_Out() {
    panel.both(
        [this](engine::GameObject*& p) { start_coroutine(shell::fechar_painel(p, shell::estados::Office_Out)); });
}

}  // namespace hubs
