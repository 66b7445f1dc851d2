/*
 * Builds a knockout bracket as a scrolling screen and fills it with a competition's games.
 * Construction and data are separate passes: Montar creates the widgets once per orientation from
 * a fixed layout, and IniciaCopa later writes the chosen cup into whichever orientations were
 * built. Montar therefore has to come before start, which loads the first cup. In season mode a
 * card with the cup's name and trophy leads to the bracket and steps to the next cup. Opening and
 * closing the bracket go through a timed fade, and one flag shared by those paths and the next-cup
 * button keeps them from overlapping.
 */
#include "hubs/cenas/painel_chaveamento.hpp"

#include <algorithm>

#include "data/competicao/temporada.hpp"
#include "hubs/cenas/arte_chaveamento.hpp"
#include "shell/load_resources.hpp"
#include "shell/tela/kit.hpp"

namespace hubs {

namespace {

using engine::Color;
using engine::ui::Place;
namespace paleta = shell::paleta;
using shell::LoadResources;

// Each slot is 196 wide and its club blocks take 150, so 46 units remain at one side for the
// connector piece.
constexpr engine::Vec2 tamanho_slot{196, 120};
constexpr float largura_blocos = 150;
constexpr float altura_titulo = 100;  // the fixed strip over the scrolling bracket holds the name

// Raycasts are off so that a decorative image doesn't take presses or drags meant for what lies
// beneath it.
engine::UiImage& figura(engine::GameObject& pai, const char* nome, const Place& lugar) {
    auto& i = engine::ui::image(pai, nome, lugar);
    i.preserve_aspect = true;
    i.raycast_target = false;
    return i;
}

// One club's half of a slot: y0 and y1 are fractions of the slot's height, while x0 is a distance
// from its left edge. The 2-unit inset at top and bottom leaves a gap of 4 between the two clubs.
Tela_Chave::Bloco bloco(engine::GameObject& slot, const char* nome, float x0, float y0, float y1) {
    auto& b =
        engine::ui::image(slot, nome, Place{{0, y0}, {0, y1}, {x0, 2}, {x0 + largura_blocos, -2}}, paleta::vidro(22));
    b.raycast_target = false;
    Tela_Chave::Bloco k;
    k.escudo = &figura(b.object(), "Escudo", Place::fractions(0.02f, 0.05f, 0.3f, 0.95f));
    k.abrev = &engine::ui::text(b.object(), "Abrev", Place::fractions(0.32f, 0, 0.8f, 1), "", 24, paleta::branco,
                                engine::HAlign::Left);
    k.placar = &engine::ui::text(b.object(), "Placar", Place::fractions(0.8f, 0, 1, 1), "", 26, paleta::dourado);
    k.abrev->best_fit = true;
    k.abrev->raycast_target = k.placar->raycast_target = false;
    return k;
}

// Where the columns on show stand: side by side in their left-to-right order.
void dispor_colunas(Tela_Chave& t, int primeira) {
    const auto& cols = t.layout->colunas;
    std::vector<int> visiveis;
    // Columns are dropped by their index in the layout, but placed by their ordem, so the two
    // numberings must not be mixed.
    for (int c = primeira; c < int(cols.size()); ++c) visiveis.push_back(c);
    std::sort(visiveis.begin(), visiveis.end(), [&](int a, int b) { return cols[a].ordem < cols[b].ordem; });
    // A float, so that k / n keeps its fraction: with four columns on show, the second spans 0.25
    // to 0.5 of the width.
    const float n = float(std::max<std::size_t>(visiveis.size(), 1));
    for (int k = 0; k < int(visiveis.size()); ++k)
        Place::fractions(k / n, 0, (k + 1) / n, 1).apply(engine::rect_of(*t.fases[visiveis[k]]));
}

// Id 0 means the club isn't known yet, and the empty crest takes its place.
void mostrar_escudo(engine::UiImage* i, int clube_id) {
    i->sprite = clube_id ? LoadResources::Emblema(clube_id) : Sprite_Escudo_Vazio();
}

}  // namespace

Tela_Chave Montar_Tela_Chave(engine::GameObject& canv, const std::string& nome, const Layout_Chave& layout,
                             std::function<void()> fechar) {
    Tela_Chave t;
    // Only the address is kept, so the layout must outlive the screen. Preencher_Tela_Chave also
    // compares this address to recognise the national cup, which a copy of the layout would
    // defeat.
    t.layout = &layout;
    auto& p =
        engine::ui::image(canv, nome, Place::fill(), paleta::verde_noite);  // covers the hub and takes its presses
    t.panelCopa = &p.object();
    // The name stays in view whatever the scroll: a strip of its own over the bracket.
    auto& topo =
        engine::ui::image(p.object(), "Titulo", Place{{0, 1}, {1, 1}, {0, -altura_titulo}, {0, 0}}, paleta::sombra);
    topo.raycast_target = false;
    t.imgPais = &figura(topo.object(), "imgPais", Place{{0, 0}, {0, 1}, {16, 8}, {106, -8}});
    t.nomeCopa = &engine::ui::text(topo.object(), "nomeCopa", Place{{0, 0}, {1, 1}, {116, 6}, {-116, -6}}, "", 56,
                                   paleta::dourado);
    t.nomeCopa->best_fit = true;
    t.nomeCopa->raycast_target = false;
    t.img_Trofeu = &figura(topo.object(), "img_Trofeu", Place{{1, 0}, {1, 1}, {-106, 6}, {-16, -6}});
    // The viewport stops 110 above the bottom edge, clear of the close button that occupies 10 to
    // 100, and starts right below the title strip.
    auto& vp = engine::ui::image(p.object(), "Rolagem", Place{{0, 0}, {1, 1}, {0, 110}, {0, -altura_titulo}},
                                 paleta::fundo_rolagem_leve);
    vp.object().add<engine::RectMask>();
    auto& sv = vp.object().add<engine::ScrollView>();
    sv.horizontal = true;
    // Anchored and pivoted at the top left, so position zero shows the bracket's top-left corner.
    // This size is provisional: Preencher_Tela_Chave sets the real one.
    auto& back = engine::ui::node(vp.object(), "back", Place{{0, 1}, {0, 1}, {0, -1500}, {2400, 0}, {0, 1}});
    sv.viewport.reset(&vp.rect_transform());
    sv.content.reset(&engine::rect_of(back));
    t.rolagem = &sv;
    t.back = &engine::rect_of(back);

    // With seven columns meio is 3: ordem 0 to 2 fall on the left, 3 is the final and 4 to 6 fall
    // on the right. The layout needs an odd number of columns so that one lands exactly in the
    // middle, because Preencher_Tela_Chave uses the crown, champion and trophy images made there
    // without checking them.
    const float meio = float(layout.colunas.size() - 1) / 2;
    for (int c = 0; c < int(layout.colunas.size()); ++c) {
        const auto& col = layout.colunas[c];
        auto& k = engine::ui::node(back, "Coluna" + std::to_string(c), Place::fractions(0, 0, 1, 1));
        t.fases.push_back(&k);
        const int lado = col.ordem < meio ? 0 : col.ordem > meio ? 1 : -1;  // -1: the final, in the middle
        for (int j = 0; j < col.quantos; ++j) {
            const int s = col.primeiro + j;
            // Games are stored by slot number, whatever order the columns come in, so the list
            // grows on demand. Growing may move its elements, which is why the reference to the
            // slot is taken afterwards.
            if (int(t.confrontos.size()) <= s) t.confrontos.resize(std::size_t(s) + 1);
            // Games are centred in equal shares of the column's height, the first on top: with
            // four games the anchors are 0.875, 0.625, 0.375 and 0.125.
            auto& o = engine::ui::node(k, "Slot" + std::to_string(s),
                                       Place::at({0.5f, (col.quantos - j - 0.5f) / col.quantos}, {0, 0}, tamanho_slot));
            auto& slot = t.confrontos[std::size_t(s)];
            slot.obj = &o;
            // Blocks hug the outer side of their half: x0 is 0 on the left, 46 on the right and 23
            // for the final, which centres them.
            const float x0 = lado == 1 ? tamanho_slot.x - largura_blocos
                : lado == 0            ? 0
                                       : (tamanho_slot.x - largura_blocos) / 2;
            slot.mandante = bloco(o, "Mandante", x0, 0.5f, 1);
            slot.visitante = bloco(o, "Visitante", x0, 0, 0.5f);
            // The connector faces the middle of the bracket: it fills 150 to 196 on the left half
            // and 0 to 46 on the right.
            const float px = lado == 1 ? 0 : largura_blocos;
            auto& peca =
                engine::ui::image(o, "Peca", Place{{0, 0}, {0, 1}, {px, 0}, {px + tamanho_slot.x - largura_blocos, 0}});
            peca.raycast_target = false;
            slot.peca = &peca;
            if (lado == -1) {  // the champion over the final, the trophy under it
                t.imgCoroa = &figura(k, "imgCoroa", Place::at({0.5f, 0.5f}, {0, 250}, {130, 90}));
                t.imgCoroa->sprite = Sprite_Coroa();
                t.imgCampeao = &figura(k, "imgCampeao", Place::at({0.5f, 0.5f}, {0, 150}, {120, 120}));
                t.imgTrofeuCopa = &figura(k, "imgTrofeuCopa", Place::at({0.5f, 0.5f}, {0, -210}, {170, 220}));
            }
        }
    }
    shell::botao(p.object(), "btnFechar", Place{{0.3f, 0}, {0.7f, 0}, {0, 10}, {0, 100}}, "Edit.Fechar", paleta::botao,
                 40)
        .add_listener(std::move(fechar));
    // The screen is born hidden; Trocar_Chave brings it up.
    p.object().set_active(false);
    return t;
}

// May be called again for another cup: every slot is reset before the games are written, so
// nothing of the previous cup remains. A screen that was not built is left alone.
void Preencher_Tela_Chave(Tela_Chave& t, const Chaveamento& c) {
    if (!t.back) return;
    // An area without a positive width or height takes that measure from the continental one.
    const float w = c.area.largura > 0 ? c.area.largura : area_continental.largura;
    const float h = c.area.altura > 0 ? c.area.altura : area_continental.altura;
    t.back->set_anchored_position({0, 0});
    t.back->set_size_delta({w, h});
    // Hidden early rounds give up their room, since dispor_colunas then shares the whole width
    // among the columns left.
    for (int k = 0; k < int(t.fases.size()); ++k) t.fases[k]->set_active(k >= c.primeira_coluna);
    dispor_colunas(t, c.primeira_coluna);
    t.nomeCopa->text = c.nome;
    t.imgPais->sprite = c.pais_id ? LoadResources::Pais(c.pais_id) : nullptr;
    t.imgPais->set_enabled(c.pais_id != 0);
    t.imgTrofeuCopa->sprite = LoadResources::Trofeu(c.trofeu);
    // A national cup shows its trophy beside its name too; the continental bracket under the final only.
    const bool nacional = t.layout == &Layout_Nacional();
    t.img_Trofeu->sprite = nacional ? t.imgTrofeuCopa->sprite : nullptr;
    t.img_Trofeu->set_enabled(nacional && t.img_Trofeu->sprite != nullptr);
    // Slots no game reaches stay as placeholders.
    for (auto& s : t.confrontos) {
        for (auto* b : {&s.mandante, &s.visitante}) {
            b->escudo->sprite = Sprite_Escudo_Vazio();
            b->abrev->text = "---";
            b->placar->text = "";
        }
        s.peca->sprite = nullptr;
        s.peca->set_enabled(false);
    }
    for (const auto& k : c.confrontos) {
        // Slot numbers come from the data, and one outside this layout is skipped rather than
        // written past the list.
        if (k.slot < 0 || k.slot >= int(t.confrontos.size())) continue;
        auto& s = t.confrontos[std::size_t(k.slot)];
        mostrar_escudo(s.mandante.escudo, k.mandt_id);
        mostrar_escudo(s.visitante.escudo, k.vist_id);
        s.mandante.abrev->text = k.abrev_mandt;
        s.visitante.abrev->text = k.abrev_visit;
        s.mandante.placar->text = k.placar_mandt;
        s.visitante.placar->text = k.placar_visit;
        s.peca->sprite = Sprite_Peca_Chave(k.peca);
        // A negative piece means no connector is drawn for this game.
        s.peca->set_enabled(k.peca >= 0);
    }
    t.imgCoroa->set_enabled(c.coroa);
    t.imgCampeao->set_enabled(c.coroa);
    t.imgCampeao->sprite = c.campeao_id ? LoadResources::Emblema(c.campeao_id) : nullptr;
}

namespace {
// The panels change between FadeOut and FadeIn, one second after the first and half a second
// before the second; without a fade canvas the same waits apply. The flag is held by reference
// across the waits, so its owner must live as long as the task. It is released when FadeIn starts,
// not when it ends.
engine::Task trocar_com_fade(engine::GameObject* retrato, engine::GameObject* paisagem, bool mostrar, bool& trocando) {
    trocando = true;
    if (auto* f = shell::Fade_Canvas::instance()) f->FadeOut();
    co_await engine::wait_seconds(1);
    for (auto* p : {retrato, paisagem}) shell::mostrar_painel(p, mostrar);
    co_await engine::wait_seconds(0.5);
    if (auto* f = shell::Fade_Canvas::instance()) f->FadeIn();
    trocando = false;
}
}  // namespace

// A request made during a running swap is dropped, not queued.
void Trocar_Chave(engine::Component& dono, Tela_Chave& retrato, Tela_Chave& paisagem, bool mostrar, bool& trocando) {
    if (trocando) return;
    dono.start_coroutine(trocar_com_fade(retrato.panelCopa, paisagem.panelCopa, mostrar, trocando));
}

// --- the component -----------------------------------------------------------------------

bool Familia_Chaveamento::Montar(engine::GameObject& canv, Familia_Chaveamento& k, bool r,
                                 std::function<void()> ranking_copa) {
    // No mode counts as no bracket, so past the early return below modo is known to be set. The
    // button callbacks capture k by reference, so the component must stay in place while the
    // buttons exist.
    const auto chave = k.modo ? k.modo->hub.chave : data::Chave_Hub::Nenhuma;
    const Layout_Chave* layout = chave == data::Chave_Hub::Mata_Mata_Grupos ? &Layout_MataMata_FG()
        : chave == data::Chave_Hub::Nacional                                ? &Layout_Nacional()
                                                                            : nullptr;
    if (!layout) return false;
    auto& v = k.vistas.of(r);
    // Outside a season there is no cup card, and its pointers stay unset; later code tests them
    // for that reason.
    if (k.modo->hub.temporada) {
        auto p = shell::painel(canv, "panelCopas", "Modo.CopaNacional",
                               r ? engine::Vec2{960, 900} : engine::Vec2{1200, 760});
        v.panelCopas = p.raiz;
        auto& c = *p.conteudo;
        v.imgPais = &figura(c, "imgPais", Place::fractions(0.04f, 0.78f, 0.2f, 0.98f));
        v.txtNomeCopa =
            &engine::ui::text(c, "txtNomeCopa", Place::fractions(0.22f, 0.8f, 0.84f, 0.96f), "", 44, paleta::dourado);
        v.txtNomeCopa->best_fit = true;
        shell::seta(c, "btnNextCopa", Place::fractions(0.86f, 0.8f, 1, 0.96f), "▶").add_listener([&k] {
            k.NextCopa();
        });
        v.imgTrofeu = &figura(c, "imgTrofeu", Place::fractions(0.3f, 0.36f, 0.7f, 0.76f));
        shell::botao(c, "btnChaveamento", Place::fractions(0.04f, 0.16f, 0.49f, 0.32f), "Modo.Chaveamento",
                     paleta::botao, 36)
            .add_listener([&k] { k.Chaveamento_In(); });
        auto& rk = shell::botao(c, "btnRankingCopa", Place::fractions(0.51f, 0.16f, 0.96f, 0.32f), "Modo.RankingCopa",
                                paleta::botao_escuro, 32);
        if (ranking_copa) rk.add_listener(std::move(ranking_copa));
        shell::botao(c, "btnFechar", Place::fractions(0.3f, 0, 0.7f, 0.13f), "Edit.Fechar", paleta::botao, 38)
            .add_listener([&k] { k.Copas_Out(); });
    }
    v.tela = Montar_Tela_Chave(canv, "panelCopa", *layout, [&k] { k.Chaveamento_Out(); });
    return true;
}

void Familia_Chaveamento::start() {
    vistas.both([](Vista& v) {
        if (v.panelCopas) v.panelCopas->set_active(false);
    });
    // Stays 0 when the season offers no cup, and IniciaCopa still runs so that the screens get
    // their placeholders.
    int id = 0;
    if (modo && modo->hub.temporada)
        if (auto c = data::Temporada_Completa::Copa(); c && c->copa) id = c->copa->copa_id;
    IniciaCopa(id);
}

// The id picks the cup in season mode only; otherwise the mode's own competition is opened. If
// nothing opens, copa_id keeps the requested id and an empty bracket is shown.
void Familia_Chaveamento::IniciaCopa(int id) {
    const bool temporada = modo && modo->hub.temporada;
    auto v =
        temporada ? data::Abrir_Competicao(data::Competicao::Temp_Copa, id) : data::Abrir_Competicao(modo->competicao);
    copa_id = v ? v->Id() : id;
    for (bool retrato : {true, false}) {
        Vista& w = vistas.of(retrato);
        if (!w.tela.panelCopa) continue;
        // Built per orientation, because the bracket's contents depend on it; the member
        // chaveamento keeps the one for the orientation now on screen.
        const auto c = v ? Chaveamento_Da_Competicao(*v, retrato) : Chaveamento{};
        if (retrato == engine::ui::portrait_shown()) chaveamento = c;
        w.tela.panelCopa->set_active(false);  // a cup shown afresh starts closed
        Preencher_Tela_Chave(w.tela, c);
        if (w.txtNomeCopa) {
            w.txtNomeCopa->text = c.nome;
            w.imgPais->sprite = c.pais_id ? shell::LoadResources::Pais(c.pais_id) : nullptr;
            w.imgTrofeu->sprite = shell::LoadResources::Trofeu(c.trofeu);
        }
    }
}

// Ignored during a swap, because IniciaCopa hides the same panels that the pending swap is about
// to set.
void Familia_Chaveamento::NextCopa() {
    if (trocando_) return;
    IniciaCopa(Proximo_Da_Lista(Copas_Da_Temporada(), copa_id));
}

// Both orientations switch together, so turning the device finds the bracket in the same state.
void Familia_Chaveamento::Chaveamento_In() {
    Trocar_Chave(*this, vistas.portrait.tela, vistas.landscape.tela, true, trocando_);
}
void Familia_Chaveamento::Chaveamento_Out() {
    Trocar_Chave(*this, vistas.portrait.tela, vistas.landscape.tela, false, trocando_);
}

void Familia_Chaveamento::Copas_In() {
    vistas.both([](Vista& v) { shell::abrir_painel(v.panelCopas, shell::estados::Menu_IN); });
}

// Closing runs as a coroutine on this component, per orientation, and passes over views that have
// no card.
void Familia_Chaveamento::Copas_Out() {
    vistas.both([this](Vista& v) {
        if (v.panelCopas) start_coroutine(shell::fechar_painel(v.panelCopas, shell::estados::Menu_OUT));
    });
}

}  // namespace hubs
