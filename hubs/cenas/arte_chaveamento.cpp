/*
 * Draws the pieces of a knockout bracket, an empty shield and a crown with cairo, and hands them
 * out as shared sprites. Each picture is painted on first request and kept in a function-local
 * static, so later calls return the same sprite.
 */
#include "hubs/cenas/arte_chaveamento.hpp"

#include <array>

#include "shell/art/canvas.hpp"

namespace hubs {

namespace art = penalti::art;

namespace {

constexpr art::Rgb ouro = art::rgb8(246, 196, 48), cinza = art::rgb8(120, 134, 128), claro = art::rgb8(200, 208, 204);

// Only the first sprite that art::single returns is kept, moved into shared ownership and const
// from then on.
engine::SpritePtr como_sprite(art::Canvas& c, std::string nome) {
    auto s = art::single(c, std::move(nome));
    return std::make_shared<const engine::Sprite>(std::move(s.front()));
}

// Two stubs from the home and away rows meet in a bar; one line goes on toward the next
// round. The winner's stub and the line on are gold; undecided, everything is pale.
engine::SpritePtr peca(int k) {
    // k packs three choices: set 0 to 2, side 0 or 1, and winner 0 for none, 1 for the upper stub,
    // 2 for the lower. For k = 10 that is set 1, side 1, upper winner.
    const int conjunto = k / 6, lado = (k % 6) / 3, w = k % 3;
    const int W = 80, H = 200;
    art::Canvas c(W, H);
    cairo_t* cr = c.cr();
    // The sets differ in how far the bar reaches: later rounds stand farther apart.
    const double y0 = H * (0.25 - 0.04 * conjunto), y1 = H * (0.75 + 0.04 * conjunto), ym = H * 0.5;
    // Side 1 swaps the edges, so the stubs enter from the right and the line leaves on the left.
    const double borda = lado == 0 ? 0 : W, meio = W * 0.5, fim = lado == 0 ? W : 0;
    auto linha = [&](double xa, double ya, double xb, double yb, art::Rgb cor, double larg) {
        c.color(cor);
        cairo_set_line_width(cr, larg);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, xa, ya);
        cairo_line_to(cr, xb, yb);
        cairo_stroke(cr);
    };
    const art::Rgb base = w == 0 ? claro : cinza;
    linha(borda, y0, meio, y0, w == 1 ? ouro : base, w == 1 ? 8 : 5);
    linha(borda, y1, meio, y1, w == 2 ? ouro : base, w == 2 ? 8 : 5);
    linha(meio, y0, meio, y1, base, 5);
    // The gold half goes over the full bar already drawn, so it must come after it; the other half
    // keeps the base colour.
    if (w == 1) linha(meio, y0, meio, ym, ouro, 8);
    if (w == 2) linha(meio, ym, meio, y1, ouro, 8);
    linha(meio, ym, fim, ym, w ? ouro : base, w ? 8 : 5);
    return como_sprite(c, "Chave_" + std::to_string(k));
}

}  // namespace

engine::SpritePtr Sprite_Peca_Chave(int k) {
    static std::array<engine::SpritePtr, 18> pecas;
    // The check comes before any indexing; a number outside 0 to 17 gives a null sprite.
    if (k < 0 || k >= 18) return nullptr;
    if (!pecas[k]) pecas[k] = peca(k);
    return pecas[k];
}

engine::SpritePtr Sprite_Escudo_Vazio() {
    static engine::SpritePtr s = [] {
        art::Canvas c(96, 112);
        cairo_t* cr = c.cr();
        cairo_move_to(cr, 8, 8);
        cairo_line_to(cr, 88, 8);
        cairo_line_to(cr, 88, 60);
        cairo_curve_to(cr, 88, 88, 60, 100, 48, 106);
        cairo_curve_to(cr, 36, 100, 8, 88, 8, 60);
        cairo_close_path(cr);
        c.fill_stroke(art::rgb8(70, 82, 78), art::rgb8(150, 162, 158), 4);
        c.color(art::rgb8(190, 200, 196));
        c.text("?", 48, 58, 52);
        return como_sprite(c, "Escudo_Vazio");
    }();
    return s;
}

engine::SpritePtr Sprite_Coroa() {
    static engine::SpritePtr s = [] {
        art::Canvas c(160, 110);
        cairo_t* cr = c.cr();
        cairo_move_to(cr, 12, 96);
        cairo_line_to(cr, 6, 26);
        cairo_line_to(cr, 46, 58);
        cairo_line_to(cr, 80, 10);
        cairo_line_to(cr, 114, 58);
        cairo_line_to(cr, 154, 26);
        cairo_line_to(cr, 148, 96);
        cairo_close_path(cr);
        c.fill_stroke(ouro, art::rgb8(150, 110, 20), 5);
        // The balls sit on the three tips of the outline above, so their coordinates must change
        // along with it.
        for (double x : {6.0, 80.0, 154.0}) {
            c.circle(x, x == 80 ? 10 : 26, 9);
            c.fill_stroke(art::rgb8(250, 230, 140), art::rgb8(150, 110, 20), 3);
        }
        // Drawn last, the band covers the lower edge of the gold outline.
        c.rounded_rect(12, 80, 136, 16, 4);
        c.fill_stroke(art::rgb8(200, 40, 40), art::rgb8(120, 20, 20), 2);
        return como_sprite(c, "Coroa");
    }();
    return s;
}

}  // namespace hubs
