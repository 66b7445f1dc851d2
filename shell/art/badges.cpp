/*
 * Draws club crests, country flags, language banners, trophies and the logo with Cairo, in fixed
 * pixel coordinates. Each public drawing function makes its own Canvas, paints it from back to
 * front and returns it as a sheet through single, so nothing drawn is shared between calls.
 * Colours and shapes come from the id: club_look supplies a club's colours and initials, and
 * flag_look derives a country's layout and palette, which the flag, the banner and the trophies
 * share. Since later shapes cover earlier ones, the order of the drawing calls is part of the
 * picture.
 */
#include "shell/art/badges.hpp"

#include <cmath>

#include "shell/art/canvas.hpp"
#include "shell/art/looks.hpp"

namespace penalti::art {
namespace {
// kInk also serves as a marker: the crest code compares the result of ink_on with it to learn
// whether a colour is light, so ink_on must go on returning this exact value for light colours.
const Rgb kGold = rgb8(244, 190, 52), kGoldDark = rgb8(176, 120, 22), kSilver = rgb8(214, 220, 228),
          kSilverDark = rgb8(120, 130, 146), kInk = rgb8(28, 30, 40);

// A contrasting colour for text on `c`.
Rgb ink_on(Rgb c) { return luminance(c) > 0.62 ? kInk : rgb8(255, 255, 255); }

// Only builds the current path inside the box given by centre, top and size; the caller decides
// whether to fill, stroke or clip it. Any style outside 0 to 2 takes the notched shape.
void shield_path(Canvas& k, int style, double cx, double top, double w, double h) {
    cairo_t* cr = k.cr();
    double l = cx - w / 2, r = cx + w / 2, b = top + h;
    cairo_new_path(cr);
    switch (style) {
        case 0:  // classic heater shield
            cairo_move_to(cr, l, top);
            cairo_line_to(cr, r, top);
            cairo_line_to(cr, r, top + h * 0.45);
            cairo_curve_to(cr, r, top + h * 0.78, cx + w * 0.2, b - h * 0.06, cx, b);
            cairo_curve_to(cr, cx - w * 0.2, b - h * 0.06, l, top + h * 0.78, l, top + h * 0.45);
            cairo_close_path(cr);
            break;
        case 1:  // round badge
            // The smaller side sets the radius, so the badge stays round in a tall box: 188 by 212
            // gives 94, centred halfway down.
            k.circle(cx, top + h / 2, std::min(w, h) / 2);
            break;
        case 2:  // shield with a peaked top
            cairo_move_to(cr, l, top + h * 0.12);
            cairo_line_to(cr, cx, top);
            cairo_line_to(cr, r, top + h * 0.12);
            cairo_line_to(cr, r, top + h * 0.55);
            cairo_curve_to(cr, r, top + h * 0.8, cx + w * 0.15, b - h * 0.04, cx, b);
            cairo_curve_to(cr, cx - w * 0.15, b - h * 0.04, l, top + h * 0.8, l, top + h * 0.55);
            cairo_close_path(cr);
            break;
        default:  // rounded square shield with a notched top
            // The notch is 0.18 of the width to either side of the centre and 0.08 of the height
            // deep. Below 0.62 of the height, straight edges run to the point.
            cairo_move_to(cr, l, top);
            cairo_line_to(cr, cx - w * 0.18, top);
            cairo_line_to(cr, cx, top + h * 0.08);
            cairo_line_to(cr, cx + w * 0.18, top);
            cairo_line_to(cr, r, top);
            cairo_line_to(cr, r, top + h * 0.62);
            cairo_line_to(cr, cx, b);
            cairo_line_to(cr, l, top + h * 0.62);
            cairo_close_path(cr);
            break;
    }
}

// Paints a full crest whose shape, field pattern, emblem and star count are all taken from one
// hash of the club id. Changing the hash seed or a shift would give existing clubs different
// crests.
void crest_real(Canvas& k, const ClubLook& c) {
    cairo_t* cr = k.cr();
    uint32_t h = hash32(uint32_t(c.id), 21);
    // Different shifts of the hash feed the separate choices, so clubs with the same shield style
    // can still differ in pattern.
    int style = int(h % 4), pattern = int((h >> 3) % 5);
    Rgb a = paint(c.cor1), b = paint(c.cor2);
    // Two colours of nearly equal brightness would make the pattern vanish, so the second is
    // pushed away from the first. Luminances of 0.90 and 0.85 differ by 0.05, under the 0.08
    // limit, and as the first is light the second is darkened.
    if (std::abs(luminance(a) - luminance(b)) < 0.08) b = luminance(a) > 0.5 ? darker(b, 0.5) : lighter(b, 0.6);
    // A cor3 of zero counts as no third colour. The fallback trim is gold, or ink when both club
    // colours are light; this test sees b after the adjustment above.
    Rgb trim = c.cor3 ? paint(c.cor3) : (luminance(a) > 0.7 && luminance(b) > 0.7 ? kInk : kGold);
    const double W = 256, cx = W / 2, top = 26, w = 188, hh = 212;
    // Outer rim, then the field clipped to the shield.
    shield_path(k, style, cx, top - 8, w + 16, hh + 16);
    k.fill_stroke(trim, darker(trim, 0.5), 4);
    shield_path(k, style, cx, top, w, hh);
    k.fill_stroke(a, darker(a, 0.4), 3);
    cairo_save(cr);
    // The shield is traced again as a clip, so the patterns below can use oversized rectangles and
    // still end at its edge.
    shield_path(k, style, cx, top, w, hh);
    cairo_clip(cr);
    k.color(b);
    switch (pattern) {
        case 0:  // vertical stripes
            // i takes 0, 2, 4 and 6, giving four stripes of the second colour with three gaps of
            // the first. Each is 188 / 7, about 26.9, wide, and both outer stripes have the second
            // colour.
            for (int i = 0; i < 7; i += 2) cairo_rectangle(cr, cx - w / 2 + i * w / 7, 0, w / 7, W);
            cairo_fill(cr);
            break;
        case 1:  // diagonal sash
            cairo_move_to(cr, cx - w / 2 - 10, top + 30);
            cairo_line_to(cr, cx - w / 2 + 30, top - 10);
            cairo_line_to(cr, cx + w / 2 + 10, top + hh - 40);
            cairo_line_to(cr, cx + w / 2 - 30, top + hh + 10);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 2:  // halves
            cairo_rectangle(cr, cx, 0, W, W);
            cairo_fill(cr);
            break;
        case 3:  // horizontal hoops in the lower part
            // The hoops start at about y 136, 170 and 204 and are 17 high. The banner, drawn later
            // from 115 to 173, covers the first and the top of the second.
            for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 0, top + hh * (0.52 + i * 0.16), W, hh * 0.08);
            cairo_fill(cr);
            break;
        default:  // chief band at the top
            cairo_rectangle(cr, 0, 0, W, top + hh * 0.3);
            cairo_fill(cr);
            break;
    }
    // Ends the clip, which lets the banner reach 14 past the shield on both sides, from x 20 to
    // 236.
    cairo_restore(cr);
    // Banner across the middle with the initials.
    double by = top + hh * 0.42, bh = 58;
    k.rounded_rect(cx - w / 2 - 14, by, w + 28, bh, 10);
    k.fill_stroke(trim, darker(trim, 0.5), 3);
    k.color(ink_on(trim));
    // Initials longer than three characters get a smaller size to fit the same banner.
    double size = c.initials.size() > 3 ? 36 : 44;
    k.text(c.initials, cx, by + bh / 2 + 1, size);
    // A star or a ball above the banner.
    if ((h >> 7) % 2) {
        k.star(cx, top + hh * 0.22, 22, 9, 5);
        k.fill_stroke(kGold, kGoldDark, 2);
    } else {
        k.circle(cx, top + hh * 0.22, 18);
        k.fill_stroke(rgb8(250, 250, 250), kInk, 3);
        k.star(cx, top + hh * 0.22, 8, 5, 5);
        k.color(kInk);
        cairo_fill(cr);
    }
    // Founding stars under the banner.
    int stars = int((h >> 9) % 4);
    for (int i = 0; i < stars; ++i) {
        // Centres the row for any count with a spacing of 26: three stars sit at -26, 0 and 26
        // from the middle, two at -13 and 13.
        k.star(cx + (i - (stars - 1) / 2.0) * 26, top + hh * 0.74, 10, 4, 5);
        k.fill_stroke(ink_on(a) == kInk ? kInk : kGold, darker(kGold, 0.6), 1);
    }
}

// Paints the simpler crest, a disc with initials in which only colours and text differ between
// clubs. It uses no hash, so clubs with equal colours and initials look alike.
void crest_generico(Canvas& k, const ClubLook& c) {
    cairo_t* cr = k.cr();
    Rgb a = paint(c.cor1), b = paint(c.cor2);
    // Same brightness rule as in crest_real, needed here to keep the ring and the bars visible
    // against the field.
    if (std::abs(luminance(a) - luminance(b)) < 0.08) b = luminance(a) > 0.5 ? darker(b, 0.5) : lighter(b, 0.6);
    const double cx = 128, cy = 128;
    k.circle(cx, cy, 116);
    k.fill_stroke(b, darker(b, 0.5), 4);
    // The field has radius 98 on a disc of 116, which leaves a ring 18 wide in the second colour.
    k.circle(cx, cy, 98);
    k.fill_stroke(a, darker(a, 0.4), 3);
    // The two bars are drawn across the full canvas width and cut to the inner disc by this clip,
    // so they do not run over the ring.
    cairo_save(cr);
    k.circle(cx, cy, 98);
    cairo_clip(cr);
    k.color(b, 0.9);
    cairo_rectangle(cr, 0, cy + 26, 256, 14);
    cairo_rectangle(cr, 0, cy + 48, 256, 14);
    cairo_fill(cr);
    cairo_restore(cr);
    k.color(ink_on(a));
    k.text(c.initials, cx, cy - 8, c.initials.size() > 3 ? 50 : 62);
    for (int i = -1; i <= 1; ++i) {
        k.star(cx + i * 30, cy - 70, 9, 4, 5);
        k.color(ink_on(b) == kInk ? kInk : kGold);
        cairo_fill(cr);
    }
}

// Paints a flag into the given rectangle, so callers can choose position and size. Every layout
// scales with w and h; layouts 3 and 4 leave the third colour unused.
void draw_flag(Canvas& k, const FlagLook& f, double x, double y, double w, double h) {
    cairo_t* cr = k.cr();
    cairo_save(cr);
    // The clip rounds the corners and trims whatever the layouts draw past the edge.
    k.rounded_rect(x, y, w, h, h * 0.06);
    cairo_clip(cr);
    switch (f.layout) {
        case 0:
            for (int i = 0; i < 3; ++i) {
                k.color(f.c[i]);
                // One extra pixel of width overlaps the next stripe and hides the seam that
                // antialiasing could leave between them. The clip removes the surplus of the last
                // stripe.
                cairo_rectangle(cr, x + i * w / 3, y, w / 3 + 1, h);
                cairo_fill(cr);
            }
            break;
        case 1:
            for (int i = 0; i < 3; ++i) {
                k.color(f.c[i]);
                cairo_rectangle(cr, x, y + i * h / 3, w, h / 3 + 1);
                cairo_fill(cr);
            }
            break;
        case 2:
            k.color(f.c[0]);
            cairo_rectangle(cr, x, y, w, h / 2 + 1);
            cairo_fill(cr);
            k.color(f.c[1]);
            cairo_rectangle(cr, x, y + h / 2, w, h / 2);
            cairo_fill(cr);
            // The triangle comes after both halves because it lies on top of them, with its tip at
            // 38 percent of the width.
            k.color(f.c[2]);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + w * 0.38, y + h / 2);
            cairo_line_to(cr, x, y + h);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 3:
            k.color(f.c[0]);
            cairo_rectangle(cr, x, y, w, h);
            cairo_fill(cr);
            k.color(f.c[1]);
            // Both arms are 0.22 of the height thick, so they match whatever the flag's
            // proportions. The upright sits left of centre, while the bar from 0.39 to 0.61 is
            // centred vertically.
            cairo_rectangle(cr, x + w * 0.3, y, h * 0.22, h);
            cairo_rectangle(cr, x, y + h * 0.39, w, h * 0.22);
            cairo_fill(cr);
            break;
        case 4:
            k.color(f.c[0]);
            cairo_rectangle(cr, x, y, w, h);
            cairo_fill(cr);
            k.circle(x + w / 2, y + h / 2, h * 0.28);
            k.color(f.c[1]);
            cairo_fill(cr);
            break;
        default:
            k.color(f.c[0]);
            cairo_rectangle(cr, x, y, w, h);
            cairo_fill(cr);
            k.color(f.c[1]);
            cairo_rectangle(cr, x, y + h * 0.72, w, h * 0.28);
            cairo_fill(cr);
            k.star(x + w / 2, y + h * 0.4, h * 0.24, h * 0.1, 5);
            k.color(f.c[2]);
            cairo_fill(cr);
            break;
    }
    // The clip must end before the outline is stroked, or the outer half of the line would be cut
    // away.
    cairo_restore(cr);
    k.rounded_rect(x, y, w, h, h * 0.06);
    k.color(rgb8(20, 20, 30), 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Paints one trophy on a 256 by 256 canvas. The plinth comes first and its top at y 206 is where
// the stems and stands end, so moving one means moving the other. What id means depends on kind:
// Copa and Supercopa read it as a country.
void cup_body(Canvas& k, TrophyKind kind, int id, Rgb metal, Rgb metal_dark) {
    cairo_t* cr = k.cr();
    const double cx = 128;
    // Fills and outlines the current path, so a path must be ready before each call. The highlight
    // runs across 140 pixels around the centre, and y0 and y1 give it a slant; they are normally
    // the top and bottom of the shape.
    auto metal_fill = [&](double y0, double y1) {
        cairo_pattern_t* p = cairo_pattern_create_linear(cx - 70, y0, cx + 70, y1);
        cairo_pattern_add_color_stop_rgb(p, 0, metal_dark.r, metal_dark.g, metal_dark.b);
        cairo_pattern_add_color_stop_rgb(p, 0.35, lighter(metal, 0.45).r, lighter(metal, 0.45).g,
                                         lighter(metal, 0.45).b);
        cairo_pattern_add_color_stop_rgb(p, 0.6, metal.r, metal.g, metal.b);
        cairo_pattern_add_color_stop_rgb(p, 1, metal_dark.r, metal_dark.g, metal_dark.b);
        cairo_set_source(cr, p);
        // The path is preserved so that the stroke below can outline the same shape; the stroke
        // then clears it.
        cairo_fill_preserve(cr);
        // The context holds its own reference to the source pattern, so dropping ours here does
        // not free it while in use.
        cairo_pattern_destroy(p);
        k.color(darker(metal_dark, 0.35));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    };
    // Plinth, common to all: a dark base with a coloured band.
    FlagLook f = flag_look(id);
    k.rounded_rect(cx - 62, 206, 124, 34, 6);
    k.fill_stroke(rgb8(46, 40, 52), rgb8(20, 18, 24), 3);
    // Copa and Supercopa show the country's first flag colour. The other kinds cycle through paint
    // codes 3 to 11: id 10 gives 3 + 1, which is 4.
    Rgb band = kind == TrophyKind::Copa || kind == TrophyKind::Supercopa ? f.c[0] : paint(3 + id % 9);
    k.rounded_rect(cx - 62, 216, 124, 12, 3);
    k.color(band);
    cairo_fill(cr);
    switch (kind) {
        case TrophyKind::Generico:  // plain two-handled cup
        case TrophyKind::Copa: {
            bool big = kind == TrophyKind::Copa;
            // Copa is wider and starts higher than the generic cup, but both end at 206, so their
            // heights are 176 and 156.
            double top = big ? 30 : 50, bw = big ? 64 : 52;
            // handles
            for (int s : {-1, 1}) {
                cairo_new_path(cr);
                cairo_arc(cr, cx + s * (bw + 6), top + 48, big ? 30 : 22, -M_PI / 2, M_PI / 2);
                cairo_set_line_width(cr, 10);
                k.color(metal_dark);
                cairo_stroke(cr);
            }
            cairo_new_path(cr);
            // The outline goes down the right side and back up the left with mirrored offsets from
            // cx; a change to one side needs the same change on the other.
            cairo_move_to(cr, cx - bw - 6, top);
            cairo_line_to(cr, cx + bw + 6, top);
            cairo_curve_to(cr, cx + bw, top + 100, cx + 20, top + 118, cx + 14, top + 132);
            cairo_line_to(cr, cx + 30, 206);
            cairo_line_to(cr, cx - 30, 206);
            cairo_line_to(cr, cx - 14, top + 132);
            cairo_curve_to(cr, cx - 20, top + 118, cx - bw, top + 100, cx - bw - 6, top);
            cairo_close_path(cr);
            metal_fill(top, 206);
            if (big) {
                k.star(cx, top + 52, 18, 8, 5);
                k.color(f.c[1]);
                cairo_fill(cr);
            }
            break;
        }
        case TrophyKind::Liga: {  // tall slim cup with a lid and a ball on top
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 46, 62);
            cairo_line_to(cr, cx + 46, 62);
            cairo_curve_to(cr, cx + 40, 140, cx + 12, 150, cx + 12, 168);
            cairo_line_to(cr, cx + 34, 206);
            cairo_line_to(cr, cx - 34, 206);
            cairo_line_to(cr, cx - 12, 168);
            cairo_curve_to(cr, cx - 12, 150, cx - 40, 140, cx - 46, 62);
            cairo_close_path(cr);
            metal_fill(62, 206);
            // The lid spans y 50 to 66 and overlaps the bowl's rim at 62, which leaves no gap
            // between them.
            k.rounded_rect(cx - 50, 50, 100, 16, 6);
            metal_fill(50, 66);
            // The ball ends at 34 + 18 = 52, just below the lid's top edge, so it appears to rest
            // on it.
            k.circle(cx, 34, 18);
            k.fill_stroke(rgb8(250, 250, 250), kInk, 3);
            k.star(cx, 34, 8, 5, 5);
            k.color(kInk);
            cairo_fill(cr);
            for (int s : {-1, 1}) {  // wing handles
                cairo_new_path(cr);
                cairo_move_to(cr, cx + s * 44, 70);
                cairo_curve_to(cr, cx + s * 90, 60, cx + s * 86, 130, cx + s * 24, 150);
                cairo_set_line_width(cr, 8);
                k.color(metal_dark);
                cairo_stroke(cr);
            }
            break;
        }
        case TrophyKind::Supercopa: {  // star-topped column
            k.rounded_rect(cx - 22, 100, 44, 106, 10);
            metal_fill(100, 206);
            // The large star is painted after the column and hides its upper end. Its centre of 70
            // and radius of 60 give the 10 to 130 range of the fill below.
            k.star(cx, 70, 60, 26, 5);
            metal_fill(10, 130);
            k.star(cx, 70, 24, 11, 5);
            k.color(f.c[1]);
            cairo_fill(cr);
            break;
        }
        case TrophyKind::Continental: {
            // trophy uses the same parity test to choose silver, so the two must change together
            // to keep this cup silver and the globe gold.
            if (id % 2 == 1) {  // big-eared silver cup
                // The ears are stroked before the bowl so that the bowl overlaps their inner ends.
                for (int s : {-1, 1}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, cx + s * 40, 60);
                    cairo_curve_to(cr, cx + s * 120, 30, cx + s * 110, 150, cx + s * 30, 140);
                    cairo_set_line_width(cr, 12);
                    k.color(metal_dark);
                    cairo_stroke(cr);
                }
                cairo_new_path(cr);
                cairo_move_to(cr, cx - 54, 40);
                cairo_line_to(cr, cx + 54, 40);
                cairo_curve_to(cr, cx + 50, 130, cx + 18, 150, cx + 16, 170);
                cairo_line_to(cr, cx + 40, 206);
                cairo_line_to(cr, cx - 40, 206);
                cairo_line_to(cr, cx - 16, 170);
                cairo_curve_to(cr, cx - 18, 150, cx - 50, 130, cx - 54, 40);
                cairo_close_path(cr);
                metal_fill(40, 206);
                k.circle(cx, 100, 18);
                k.fill_stroke(kGold, kGoldDark, 2);
            } else {  // globe held by a twisting column
                cairo_new_path(cr);
                cairo_move_to(cr, cx - 40, 206);
                cairo_curve_to(cr, cx - 10, 170, cx - 50, 130, cx - 20, 110);
                cairo_line_to(cr, cx + 20, 110);
                cairo_curve_to(cr, cx + 50, 130, cx + 10, 170, cx + 40, 206);
                cairo_close_path(cr);
                metal_fill(110, 206);
                // The globe reaches down to y 120 and the column starts at 110, so the two overlap
                // by 10.
                k.circle(cx, 70, 50);
                metal_fill(20, 120);
                cairo_set_line_width(cr, 3);
                k.color(metal_dark);
                for (int i = -1; i <= 1; ++i) {
                    cairo_new_path(cr);
                    cairo_save(cr);
                    cairo_translate(cr, cx, 70);
                    cairo_scale(cr, 1, 0.35);
                    // Draws three flattened circles as lines of latitude. After the 0.35 scale,
                    // the offsets of 80 put them at y 42, 70 and 98; the outer two have radius 50
                    // * sqrt(0.6), about 38.7, to follow the narrowing sphere.
                    cairo_arc(cr, 0, i * 80, 50 * std::sqrt(1 - i * i * 0.4), 0, 2 * M_PI);
                    // The scale is undone before stroking: the path keeps its flattened shape, but
                    // the line keeps an even width.
                    cairo_restore(cr);
                    cairo_stroke(cr);
                }
                cairo_new_path(cr);
                cairo_save(cr);
                cairo_translate(cr, cx, 70);
                // Squeezing the circle to 0.4 of its width gives a meridian 20 to either side of
                // the centre and the full 50 high.
                cairo_scale(cr, 0.4, 1);
                cairo_arc(cr, 0, 0, 50, 0, 2 * M_PI);
                cairo_restore(cr);
                cairo_stroke(cr);
            }
            break;
        }
        case TrophyKind::Recopa: {  // round plate on a stand
            k.rounded_rect(cx - 16, 150, 32, 56, 6);
            metal_fill(150, 206);
            // The plate reaches down to y 174 and covers the top of the stand, which begins at
            // 150.
            k.circle(cx, 96, 78);
            metal_fill(18, 174);
            k.circle(cx, 96, 58);
            k.fill_stroke(darker(metal, 0.1), metal_dark, 3);
            for (int i = 0; i < 12; ++i) {
                double a = i * M_PI / 6;
                // The twelve studs stand 30 degrees apart at radius 68, midway between the inner
                // disc at 58 and the rim at 78.
                k.star(cx + 68 * std::cos(a), 96 + 68 * std::sin(a), 5, 2.2, 5);
                k.color(metal_dark);
                cairo_fill(cr);
            }
            k.star(cx, 96, 30, 13, 5);
            k.fill_stroke(lighter(metal, 0.5), metal_dark, 2);
            break;
        }
    }
}
}  // namespace

// Derives a layout and three different colours from the country id. The flag, banner and trophy
// code all call it, so a country keeps one palette throughout. The order of the colour table and
// the draws below decide every derived flag, so a change to either alters them.
FlagLook flag_look(int country_id) {
    static const Rgb colours[] = {rgb8(206, 32, 44),   rgb8(250, 250, 250), rgb8(22, 60, 160),
                                  rgb8(12, 140, 66),   rgb8(255, 206, 0),   rgb8(30, 30, 30),
                                  rgb8(110, 180, 230), rgb8(240, 120, 20),  rgb8(130, 20, 40)};
    uint32_t h = hash32(uint32_t(country_id), 77);
    FlagLook f;
    f.layout = int(h % 6);
    // The 9 here and in the loops is the size of the colour table and must follow it.
    int a = int((h >> 4) % 9), b, c;
    // The hash is renewed after each draw, even a successful one, so a clash with a is retried on
    // fresh bits and the third colour starts from a new value.
    do b = int((h >> 8) % 9), h = hash32(h);
    while (b == a);
    do c = int((h >> 12) % 9), h = hash32(h);
    while (c == a || c == b);
    f.c[0] = colours[a];
    f.c[1] = colours[b];
    f.c[2] = colours[c];
    // Country 27 replaces the whole derived look, layout included. Layout 4 shows only the first
    // two colours, but the banner ribbon uses the third as well.
    if (country_id == 27) f = FlagLook{4, {rgb8(0, 150, 64), rgb8(255, 210, 0), rgb8(20, 50, 140)}};
    return f;
}

std::vector<engine::Sprite> crest(CrestSet set, int club_id) {
    // Both crest painters work in coordinates for exactly this canvas size.
    Canvas k(256, 256);
    ClubLook c = club_look(club_id);
    if (set == CrestSet::Real) crest_real(k, c);
    else crest_generico(k, c);
    return single(k, padded(club_id, 3));
}

std::vector<engine::Sprite> flag(int country_id) {
    Canvas k(192, 128);
    FlagLook f = flag_look(country_id);
    // A margin of 4 on each side of the 192 by 128 canvas leaves room for the outline.
    draw_flag(k, f, 4, 4, 184, 120);
    if (country_id == 27) {  // a band across the disc
        cairo_t* cr = k.cr();
        cairo_save(cr);
        // Repeats the disc that draw_flag painted for layout 4: centre 96, 64 and radius 33.6. The
        // values depend on the rectangle passed above and must change with it, or the band would
        // miss the disc's edge.
        k.circle(96, 64, 120 * 0.28);
        cairo_clip(cr);
        k.color(rgb8(250, 250, 250));
        cairo_rectangle(cr, 40, 58, 120, 10);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    return single(k, padded(country_id, 3));
}

std::vector<engine::Sprite> banner(int country_id) {
    Canvas k(512, 192);
    cairo_t* cr = k.cr();
    // The game has one name in every language; the ribbon carries the language's country.
    const char* word = "PENALTI";
    FlagLook f = flag_look(country_id);
    k.rounded_rect(8, 20, 496, 152, 36);
    k.linear_v(20, rgb8(26, 120, 60), 172, rgb8(12, 70, 34));
    // The path is kept after the fill so that the white border follows the same rounded plate.
    cairo_fill_preserve(cr);
    k.color(rgb8(255, 255, 255));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Ribbon in the country's colours under the word.
    for (int i = 0; i < 3; ++i) {
        k.color(f.c[i]);
        // The step is 130 and the width 132, so neighbouring colours overlap by 2 and show no
        // seam. The ribbon runs from x 60 to 452.
        cairo_rectangle(cr, 60 + i * 130, 136, 132, 12);
        cairo_fill(cr);
    }
    k.color(rgb8(0, 0, 0), 0.35);
    // The dark copy goes first, 3 pixels right and down, and becomes the shadow of the white word
    // drawn over it.
    k.text(word, 259, 89, 74);
    k.color(rgb8(255, 255, 255));
    k.text(word, 256, 86, 74);
    // A ball dotting the word.
    k.circle(466, 46, 26);
    k.fill_stroke(rgb8(250, 250, 250), kInk, 4);
    k.star(466, 46, 10, 6, 5);
    k.color(kInk);
    cairo_fill(cr);
    return single(k, padded(country_id, 3));
}

std::vector<engine::Sprite> trophy(TrophyKind kind, int id) {
    Canvas k(256, 256);
    // Odd Continental ids and every Recopa are silver; the rest are gold.
    bool silver = kind == TrophyKind::Continental ? id % 2 == 1 : kind == TrophyKind::Recopa;
    cup_body(k, kind, id, silver ? kSilver : kGold, silver ? kSilverDark : kGoldDark);
    return single(k, padded(id, 3));
}

std::vector<engine::Sprite> logo() {
    Canvas k(512, 256);
    cairo_t* cr = k.cr();
    k.circle(128, 128, 96);
    k.fill_stroke(rgb8(255, 196, 40), rgb8(150, 90, 10), 6);
    k.star(128, 128, 70, 30, 5);
    k.color(rgb8(30, 34, 48));
    cairo_fill(cr);
    k.color(rgb8(30, 34, 48));
    k.text("PENALTI", 356, 110, 56);
    k.color(rgb8(210, 120, 20));
    k.text("GAMES", 356, 166, 40, false);
    // The name is fixed because the logo has no id; it matches the single path, 000, that the
    // provider accepts.
    return single(k, "000");
}

}  // namespace penalti::art
