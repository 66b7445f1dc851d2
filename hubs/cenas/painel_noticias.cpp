/*
 * Cycles headlines in the hub's news box and shows the champion picture inside the same box.
 * Familia_News::start loads the news once and chooses between no box, a fixed title headline and
 * the endless LoadNews cycle. `index` steers what Mostrar fills in: -1 gives the title with its
 * picture, 0 and above a game, or a one-club headline when there are no games. Contents change
 * behind the cover, so Mostrar has to run before the cover lifts. The champion picture is built
 * hidden and filled on its first showing.
 */
#include "hubs/cenas/painel_noticias.hpp"

#include "engine/clock.hpp"
#include "engine/random.hpp"
#include "engine/ui/canvas.hpp"
#include "shell/load_resources.hpp"
#include "shell/tela/kit.hpp"

namespace hubs {

namespace {

using engine::Color;
using engine::ui::Place;
namespace paleta = shell::paleta;

engine::SpritePtr ceu(bool noite) { return shell::sprite(noite ? "Sprites/Ceu/Noite" : "Sprites/Ceu/Dia"); }

// Keeps the picture's proportions, so crests and trophies of different shapes are not stretched to
// the frame, and lets clicks pass through.
engine::UiImage& figura(engine::GameObject& pai, const char* nome, const Place& lugar) {
    auto& i = engine::ui::image(pai, nome, lugar);
    i.preserve_aspect = true;
    i.raycast_target = false;
    return i;
}

}  // namespace

// --- champion picture ---------------------------------------------------------------------

void Familia_NewsCampeao::Montar(engine::GameObject& caixa, Familia_NewsCampeao& c, bool r) {
    auto& v = c.vistas.of(r);
    auto& p = engine::ui::node(caixa, "panelTitulo", Place::fill());
    v.panelTitulo = &p;
    v.imgCeu = &shell::imagem_cobre(p, "imgCeu", Place::fill(), nullptr, {0.5f, 1});
    v.imgCeu->raycast_target = false;
    v.imgEstadio = &shell::imagem_cobre(p, "imgEstadio", Place::fractions(0, 0.25f, 1, 0.8f), nullptr);
    v.imgEstadio->raycast_target = false;
    v.imgFesta_A = &engine::ui::image(p, "imgFesta_A", Place::fractions(0, 0.9f, 0.5f, 1));
    v.imgFesta_B = &engine::ui::image(p, "imgFesta_B", Place::fractions(0.5f, 0.9f, 1, 1));
    v.imgFesta_A->raycast_target = v.imgFesta_B->raycast_target = false;
    v.imgTrofeu = &figura(p, "imgTrofeu", Place::fractions(0.4f, 0.6f, 0.6f, 0.9f));
    v.imgClube = &figura(p, "imgClube", Place::fractions(0.02f, 0.6f, 0.18f, 0.9f));
    for (int i = 0; i < 11; ++i) {
        // Eleven equal columns, each about 0.091 of the width: figure 0 starts at 0 and figure 10
        // runs from about 0.909 to 1.
        const float w = 1.f / 11;
        v.jogs.push_back(&match::Figura_Titulo(p, "Jog_" + std::to_string(i),
                                               Place::fractions(w * float(i), 0.26f, w * float(i + 1), 0.62f)));
    }
    p.set_active(false);
}

void Familia_NewsCampeao::Mostrar(bool sim) {
    // The flag is set before the lookup, so filling is tried once whatever it finds, and later
    // calls just switch the panel. `modo` is dereferenced here and must be set before the first
    // showing.
    if (sim && !preenchido_) {
        preenchido_ = true;
        campeao = Campeao_Do_Hub(*modo);
        PreencheCampeao();
    }
    vistas.both([&](Vista& v) {
        if (v.panelTitulo) v.panelTitulo->set_active(sim);
    });
}

void Familia_NewsCampeao::PreencheCampeao() {
    if (!campeao || !campeao->clube) return;  // an undecided competition leaves the picture as built
    const auto& c = *campeao;
    const auto titulares = Titulares_Do_Campeao(*c.clube);
    vistas.both([&](Vista& v) {
        if (!v.panelTitulo) return;
        // Any kick-off value other than 0 gets the night sky, here and in TrocaNoticia.
        v.imgCeu->sprite = ceu(c.decisivo.horario != 0);
        v.imgEstadio->sprite = shell::LoadResources::BackgroundEstadio(c.estadio_id);
        v.imgTrofeu->sprite = shell::LoadResources::Trofeu(c.trofeu);
        v.imgClube->sprite = shell::LoadResources::Emblema(c.campeao_id);
        v.imgFesta_A->color = Cor_Festa(c.clube->cor1);
        v.imgFesta_B->color = Cor_Festa(c.clube->cor2);
        // A starter the squad lacks, or figures beyond the starters: the spare figures hidden.
        for (size_t k = 0; k < v.jogs.size(); ++k) {
            auto* f = v.jogs[k];
            // With 9 starters, figures 0 to 8 are switched on and 9 and 10 off; the test also
            // keeps titulares[k] within range.
            const bool tem = k < titulares.size();
            f->object().set_active(tem);
            if (!tem) continue;
            f->jogG = titulares[k];
            f->ChangeStyle("Casa");
        }
    });
}

// --- news box -----------------------------------------------------------------------------

void Familia_News::Montar(engine::GameObject& pai, const Place& lugar, Familia_News& n, Familia_NewsCampeao& c,
                          bool r) {
    auto& v = n.vistas.of(r);
    auto& card = shell::cartao_painel(pai, "News", lugar);
    auto& caixa = engine::ui::node(card.object(), "Caixa", Place::fill(6));
    caixa.add<engine::RectMask>();
    // The outer card is kept, not the inner node named Caixa, so hiding it takes the frame away
    // too.
    v.caixa = &card.object();
    v.imgCeu = &shell::imagem_cobre(caixa, "imgCeu", Place::fill(), nullptr, {0.5f, 1});
    v.imgEstadio = &shell::imagem_cobre(caixa, "imgEstadio", Place::fractions(0, 0.25f, 1, 0.8f), nullptr);
    v.imgCeu->raycast_target = v.imgEstadio->raycast_target = false;
    v.imgClubeCasa = &figura(caixa, "imgClubeCasa", Place::fractions(0.08f, 0.34f, 0.36f, 0.94f));
    v.imgClubeFora = &figura(caixa, "imgClubeFora", Place::fractions(0.64f, 0.34f, 0.92f, 0.94f));
    v.txtX = &engine::ui::text(caixa, "txtX", Place::fractions(0.36f, 0.34f, 0.64f, 0.94f), "X", 80, paleta::dourado);
    v.txtX->raycast_target = false;
    // The place in this order matters: the picture has to lie over the game's crests and "X" but
    // under the headline strip and the cover, which are built after it.
    Familia_NewsCampeao::Montar(caixa, c, r);
    auto& faixa = engine::ui::image(caixa, "Faixa", Place::fractions(0, 0, 1, 0.3f), paleta::escuro(190));
    faixa.raycast_target = false;
    v.txtNews = &engine::ui::text(faixa.object(), "txtNews", Place::fill(10), "", 32, paleta::branco);
    v.txtNews->wrap = true;
    v.txtNews->best_fit = true;
    v.txtNews->raycast_target = false;
    // The cover lifts off a headline and falls before the next: a plain curtain, with no
    // word of its own to flash over the pictures.
    auto& cobre = engine::ui::image(caixa, "Cobre", Place::fill(), paleta::verde_noite);
    cobre.raycast_target = false;
    cobre.object().add<engine::CanvasGroup>();
    shell::animador_painel(cobre.object());
    v.cobre = &cobre.object();
}

void Familia_News::start() {
    noticias = Noticias_Do_Hub(*modo);
    if (campeao) campeao->Mostrar(false);
    vistas.both([&](Vista& v) {
        if (!v.caixa) return;
        v.caixa->set_active(!noticias.Vazio());
        // The cover is on from the outset, so the first headline is filled in behind it and then
        // revealed.
        v.cobre->set_active(true);
    });
    if (noticias.Vazio()) return;  // nothing to announce: no box, no cycle
    // Both conditions are needed: a fixed flag without a title falls through to the cycle below.
    if (noticias.titulo_fixo && noticias.titulo) {
        // The champion's headline, for good.
        index = -1;
        Mostrar();
        vistas.both([](Vista& v) { shell::tocar_proprio(v.cobre, shell::estados::CobreVarnesk_OUT); });
        return;
    }
    // The cycle opens on the title if there is one, otherwise on the first game. Index 0 is also
    // valid with no games, as Mostrar then takes the one-club headline.
    index = noticias.titulo ? -1 : 0;
    start_coroutine(LoadNews());
}

// One headline per turn, without end. The index moves before the cover falls, but the screen keeps
// the old headline until Mostrar runs at the top of the loop, after the second allowed for the
// cover to come down. With `segundos` at 8, a new headline comes every 9 seconds.
engine::Task Familia_News::LoadNews() {
    for (;;) {
        Mostrar();
        vistas.both([](Vista& v) { shell::tocar_proprio(v.cobre, shell::estados::CobreVarnesk_OUT); });
        co_await engine::wait_seconds(noticias.segundos);
        index = Proximo_Indice_Noticia(index, int(noticias.jogos.size()), noticias.titulo.has_value());
        vistas.both([](Vista& v) { shell::tocar_proprio(v.cobre, shell::estados::CobreVarnesk_IN); });
        co_await engine::wait_seconds(1);
    }
}

void Familia_News::Mostrar() {
    if (index < 0) {
        NoticiaCampeao();
        return;
    }
    // The champion picture covers the crests, so it has to go before a game can be seen.
    if (campeao) campeao->Mostrar(false);
    // The remainder keeps the index inside the list: index 7 with 5 games shows game 2. The empty
    // test guards against a division by zero, and negative indexes have already returned above.
    if (!noticias.jogos.empty()) TrocaNoticia(noticias.jogos[size_t(index) % noticias.jogos.size()]);
    else TrocaNoticiaSemJogos();
}

void Familia_News::TrocaNoticia(const Manchete& m) {
    // Drawn once, outside the loop over the copies, so portrait and landscape carry the same
    // headline.
    const auto texto = Juntar(Modelo_Noticia(m, engine::random().range(0, 5)));
    vistas.both([&](Vista& v) {
        if (!v.caixa) return;
        v.imgCeu->sprite = ceu(m.jogo.horario != 0);
        // An id of 0 sets a null sprite, which also clears the picture left by the previous game;
        // the crests below follow the same rule.
        v.imgEstadio->sprite = m.estadio_id ? shell::LoadResources::BackgroundEstadio(m.estadio_id) : nullptr;
        v.imgClubeCasa->sprite = m.jogo.mandt_id ? shell::LoadResources::Emblema(m.jogo.mandt_id) : nullptr;
        v.imgClubeFora->sprite = m.jogo.vist_id ? shell::LoadResources::Emblema(m.jogo.vist_id) : nullptr;
        v.txtNews->text = texto;
    });
}

void Familia_News::TrocaNoticiaSemJogos() {
    const auto texto = Juntar(Noticia_Folga(engine::random().range(0, 3), noticias.nome_folga));
    const int hora = engine::clock::local_hour();
    vistas.both([&](Vista& v) {
        if (!v.caixa) return;
        // With no game to give the hour, the local clock picks the sky: 5 and 18 are night, 6 and
        // 17 are day.
        v.imgCeu->sprite = ceu(hora < 6 || hora > 17);
        v.imgEstadio->sprite = shell::LoadResources::BackgroundEstadio(noticias.estadio_folga);
        v.imgClubeCasa->sprite = shell::LoadResources::Emblema(noticias.clube_folga);
        // The one crest moves to the middle, where the mark between the two stands.
        auto& a = engine::rect_of(v.imgClubeCasa->object());
        const auto& x = engine::rect_of(v.txtX->object());
        // Anchors and offsets are both copied, taking the crest from 0.08-0.36 across to
        // 0.36-0.64. Doing it again on a later turn changes nothing.
        a.anchor_min = x.anchor_min, a.anchor_max = x.anchor_max, a.offset_min = x.offset_min,
        a.offset_max = x.offset_max;
        // TrocaNoticia does not turn these two back on. That holds because `noticias` is loaded
        // once in start, so a box without games stays without them; reloading the news later would
        // need them restored.
        v.imgClubeFora->object().set_active(false);
        v.txtX->object().set_active(false);
        v.txtNews->text = texto;
    });
}

void Familia_News::NoticiaCampeao() {
    // Index -1 without a title leaves the box as it stands.
    if (!noticias.titulo) return;
    const auto& t = *noticias.titulo;
    const auto texto = Juntar(Noticia_Campeao(t.formato, engine::random().range(0, 2), t.competicao, t.campeao));
    vistas.both([&](Vista& v) {
        // The text alone changes here; the sky, stadium and crests of the last game keep their
        // sprites behind the champion picture.
        if (v.txtNews) v.txtNews->text = texto;
    });
    if (campeao) campeao->Mostrar(true);
}

}  // namespace hubs
