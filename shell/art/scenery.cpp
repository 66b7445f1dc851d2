/*
 * Paints stadiums, crowds, skies, weather layers, balls and goal nets with Cairo, and returns them
 * as named sprites or a net material. The public functions set up a canvas or sheet and call
 * shared painters, which work from back to front, so the order of calls decides what covers what.
 * Variety comes from hash32 over ids, indices and positions, so the same id with the same club
 * data gives the same picture each time. draw_stadium and night_overlay both rely on the
 * floodlights standing at fixed places, and those numbers must change together.
 */
#include "shell/art/scenery.hpp"

#include <cmath>

#include "shell/art/canvas.hpp"
#include "shell/art/looks.hpp"

namespace penalti::art {
namespace {

struct CrowdColours {
    Rgb a, b, c;  // home colours first; c the odd neutral shirt
};

CrowdColours home_colours(int club_id) {
    ClubLook l = club_look(club_id);
    // Colour code 0 means no third colour, so a light grey stands in for it.
    return {paint(l.cor1), paint(l.cor2), l.cor3 ? paint(l.cor3) : rgb8(200, 200, 205)};
}

Rgb person_skin(uint32_t h) {
    static const Rgb t[] = {rgb8(246, 208, 176), rgb8(222, 170, 126), rgb8(180, 124, 84), rgb8(120, 78, 50),
                            rgb8(92, 60, 40)};
    // draw_crowd passes indices 0 to 4 here and picks skins modulo 5, so a change to the number of
    // tones must be made there too.
    return t[h % 5];
}

// Rows of supporters: heads and shoulders, colours from the home club, raised arms
// when cheering. Each row is gathered into one path per colour and filled at once.
void draw_crowd(Canvas& k, double x0, double y0, double w, double h, double size, const CrowdColours& cc, uint32_t seed,
                int frame, bool cheering, bool grey) {
    cairo_t* cr = k.cr();
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);  // hundreds of tiny shapes: the quick rasteriser is plenty
    cairo_rectangle(cr, x0, y0, w, h);
    // People are placed beyond both sides and the last row can run past the bottom; the clip cuts
    // them at the rectangle, and the restore at the end lifts it again.
    cairo_clip(cr);
    const Rgb greys[4] = {rgb8(190, 190, 190), rgb8(212, 212, 212), rgb8(234, 234, 234), rgb8(255, 255, 255)};
    const Rgb shirts[3] = {cc.a, cc.b, cc.c};
    struct Person {
        double x, y;
        int shirt, skin;
        bool arms, scarf;
    };
    std::vector<Person> row_people;
    // The extra row fills what is left at the bottom: a height of 154 with size 18 gives int(154 /
    // 16.2) + 1 = 10 rows, the last one partly clipped.
    int rows = int(h / (size * 0.9)) + 1;
    for (int row = 0; row < rows; ++row) {
        double y = y0 + row * size * 0.9 + size * 0.5;
        // Odd rows shift by half a person, so heads show between the shoulders of the row behind
        // instead of forming columns.
        double offset = (row % 2) * size * 0.5;
        row_people.clear();
        for (double x = x0 - size + offset; x < x0 + w + size; x += size * 1.02) {
            // x starts left of the picture: through a signed integer, a negative x wraps as
            // the hash expects instead of being an undefined conversion.
            uint32_t hsh = hash32(seed + uint32_t(row * 977), uint32_t(int64_t(x * 13)));
            // The hash takes no frame number, so with an unchanged seed a person keeps shirt, skin
            // and scarf from frame to frame and only the bob moves. Of the 100 pick values, 55
            // give the first shirt colour, 30 the second and 15 the third.
            double pick = (hsh % 100) / 100.0;
            bool jumps = cheering && ((hsh >> 4) % 3 != 0);
            // Y grows downwards, so jumpers rise by 0.22 of their size while the others merely
            // sink by 0.04. Adding hash bits to the frame puts about half the people in the
            // opposite phase, so the crowd doesn't move as one block.
            double bob = jumps ? -size * 0.22 * ((frame + (hsh >> 6)) % 2) : ((frame + (hsh >> 7)) % 2) * size * 0.04;
            row_people.push_back({x + ((hsh >> 10) % 5) * 0.06 * size, y + bob,
                                  grey ? int((hsh >> 12) % 4)
                                       : (pick < 0.55       ? 0
                                              : pick < 0.85 ? 1
                                                            : 2),
                                  int((hsh >> 8) % 5), jumps && (hsh >> 9) % 2, (hsh >> 14) % 9 == 0});
        }
        // Must match the range of the shirt index chosen above: 0 to 3 in grey, 0 to 2 in colour.
        // A kind left out would leave its people without a body.
        int shirt_kinds = grey ? 4 : 3;
        for (int kind = 0; kind < shirt_kinds; ++kind) {
            Rgb col = grey ? greys[kind] : shirts[kind];
            cairo_new_path(cr);
            for (auto& p : row_people)
                if (p.shirt == kind) k.rounded_rect(p.x - size * 0.42, p.y, size * 0.84, size * 0.7, size * 0.3);
            k.color(col);
            cairo_fill(cr);
            cairo_new_path(cr);
            // The arms are stroked in the shirt colour still set from the fill, so this has to
            // stay within the same pass of the loop.
            for (auto& p : row_people)
                if (p.shirt == kind && p.arms) {
                    cairo_move_to(cr, p.x - size * 0.34, p.y + size * 0.1);
                    cairo_line_to(cr, p.x - size * 0.5, p.y - size * 0.55);
                    cairo_move_to(cr, p.x + size * 0.34, p.y + size * 0.1);
                    cairo_line_to(cr, p.x + size * 0.5, p.y - size * 0.55);
                }
            cairo_set_line_width(cr, size * 0.16);
            cairo_stroke(cr);
        }
        // Heads come after all the shirts and arms of the row, so a neighbour's shoulder can't
        // cover a face. Scarves follow for the same reason.
        for (int skin = 0; skin < 5; ++skin) {
            cairo_new_path(cr);
            for (auto& p : row_people)
                if (p.skin == skin) k.circle(p.x, p.y - size * 0.12, size * 0.25);
            Rgb col = person_skin(uint32_t(skin));
            // Skin is blended with light grey so that the layer stays nearly colourless and takes
            // the runtime tint evenly.
            if (grey) col = mix(col, rgb8(230, 230, 230), 0.85);
            k.color(col);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        for (auto& p : row_people)
            if (p.scarf) cairo_rectangle(cr, p.x - size * 0.3, p.y - size * 0.38, size * 0.6, size * 0.14);
        k.color(grey ? Rgb{0.95, 0.95, 0.95} : cc.b);
        cairo_fill(cr);
        // Each row a little darker towards the back for depth.
        k.color(rgb8(0, 0, 0), 0.04 * (rows - row) / double(rows));
        // The shade covers this row's strip before the next row is painted over it. With 10 rows
        // its alpha runs from 0.04 at the back to 0.004 at the front.
        cairo_rectangle(cr, x0, y - size * 0.5, w, size * 0.9);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void draw_flag_banners(Canvas& k, double y, double w, const CrowdColours& cc, uint32_t seed) {
    cairo_t* cr = k.cr();
    for (int i = 0; i < 5; ++i) {
        uint32_t h = hash32(seed, uint32_t(i));
        // Each banner is centred in its fifth of the width, inside margins of 60, then moved by
        // -20 to 19 pixels. At a width of 1024 the centres lie about 193 apart and a banner is at
        // most 109 wide, so neighbours don't touch.
        double x = 60 + (w - 120) * (i + 0.5) / 5 + double(h % 40) - 20;
        double bw = 70 + h % 40, bh = 26;
        k.rounded_rect(x - bw / 2, y, bw, bh, 3);
        // Field and stripe swap the two club colours from one banner to the next, so the stripe
        // contrasts with its field whenever the colours differ.
        k.color(i % 2 ? cc.a : cc.b);
        cairo_fill(cr);
        k.color(i % 2 ? cc.b : cc.a);
        cairo_rectangle(cr, x - bw / 2, y + bh * 0.38, bw, bh * 0.24);
        cairo_fill(cr);
    }
}

void floodlight(Canvas& k, double x, double top, double base, int style) {
    cairo_t* cr = k.cr();
    // The base must lie below top + 40, where the lamp head meets the mast: the tower divides by
    // that distance and the pole uses it as its height.
    Rgb steel = rgb8(86, 92, 104);
    if (style == 0) {  // lattice tower
        cairo_set_line_width(cr, 3);
        k.color(steel);
        cairo_move_to(cr, x - 14, base);
        cairo_line_to(cr, x - 4, top + 40);
        cairo_move_to(cr, x + 14, base);
        cairo_line_to(cr, x + 4, top + 40);
        for (double y = top + 50; y < base; y += 24) {
            // The braces end on the sloping legs: the half width grows from 4 at the head to 14 at
            // the base, in proportion to how far down y is.
            cairo_move_to(cr, x - 4 - (y - top - 40) / (base - top - 40) * 10, y);
            cairo_line_to(cr, x + 4 + (y + 24 - top - 40) / (base - top - 40) * 10, y + 24);
        }
        cairo_stroke(cr);
    } else {
        k.rounded_rect(x - 5, top + 40, 10, base - top - 40, 3);
        k.color(steel);
        cairo_fill(cr);
    }
    // The lamp head is painted last so that it hides the top of the mast. It is 44 high, so its
    // middle lies 22 below top.
    k.rounded_rect(x - 38, top, 76, 44, 5);
    k.fill_stroke(rgb8(60, 64, 74), rgb8(30, 32, 38), 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) {
            k.circle(x - 28 + c * 14, top + 12 + r * 19, 5.5);
            k.color(rgb8(255, 250, 220));
            cairo_fill(cr);
        }
}

void draw_pitch(Canvas& k, double y0, double w, double h) {
    cairo_t* cr = k.cr();
    for (int i = 0; i < 12; ++i) {
        k.color(i % 2 ? rgb8(58, 150, 62) : rgb8(68, 164, 70));
        // One extra pixel of width lets each stripe overlap the next; 1024 / 12 isn't whole, and
        // the sky could show through the seams.
        cairo_rectangle(cr, i * w / 12, y0, w / 12 + 1, h);
        cairo_fill(cr);
    }
    k.color(rgb8(250, 250, 250), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 0, y0 + 10);
    cairo_line_to(cr, w, y0 + 10);
    cairo_stroke(cr);
}

// The stadium without sky: roof, tiers of crowd, adboards and the pitch edge.
void draw_stadium(Canvas& k, int stadium_id, double w, double h, bool grey_crowd) {
    cairo_t* cr = k.cr();
    StadiumLook st = stadium_look(stadium_id);
    // A stadium with no known home club borrows the colours of the club with the same id.
    int home = st.home_club ? st.home_club : stadium_id;
    CrowdColours cc = home_colours(home);
    // Roof and light style come from different parts of this hash, so they vary separately yet
    // stay fixed for a stadium. It also seeds the crowd and banners.
    uint32_t hs = hash32(uint32_t(stadium_id), 41);
    int tiers = st.capacity > 45000 ? 2 : 1;
    int roof = int(hs % 3), lights = int((hs >> 3) % 2);
    // For a height of 512 the pitch starts at 409.6, and the stand at 133.12 with two tiers or
    // 194.56 with one.
    double pitch_y = h * 0.8, stand_top = tiers == 2 ? h * 0.26 : h * 0.38;
    // Floodlights behind the stands, at the same place in every stadium (the night glow matches them).
    floodlight(k, w * 0.06, h * 0.1, stand_top + 20, lights);
    // Painted before the stand, which then overlaps the feet of the masts. At a height of 512 the
    // top is 51.2, so the lamp heads are centred near 73, the height night_overlay uses for its
    // glow.
    floodlight(k, w * 0.94, h * 0.1, stand_top + 20, lights);
    // Stand structure.
    Rgb concrete = rgb8(168, 170, 176), seats = mix(cc.a, rgb8(120, 120, 130), 0.5);
    // This backing fills the whole stand down to the pitch, so the gaps between tiers and above
    // the adboards show concrete, not sky.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, stand_top + 26);
    cairo_line_to(cr, w, stand_top + 26);
    cairo_line_to(cr, w, pitch_y);
    cairo_line_to(cr, 0, pitch_y);
    cairo_close_path(cr);
    k.color(concrete);
    cairo_fill(cr);
    // Roof.
    Rgb roof_col = rgb8(224, 226, 232);
    if (roof == 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, -10, stand_top + 30);
        cairo_line_to(cr, w * 0.12, stand_top - 6);
        cairo_line_to(cr, w * 0.88, stand_top - 6);
        cairo_line_to(cr, w + 10, stand_top + 30);
        cairo_close_path(cr);
        k.fill_stroke(roof_col, rgb8(140, 144, 150), 3);
        for (int i = 1; i < 12; ++i) {
            k.color(rgb8(150, 154, 160));
            cairo_rectangle(cr, w * i / 12.0 - 2, stand_top + 4, 4, 24);
            cairo_fill(cr);
        }
    } else if (roof == 1) {  // curved roof
        cairo_new_path(cr);
        cairo_move_to(cr, -10, stand_top + 30);
        cairo_curve_to(cr, w * 0.3, stand_top - 30, w * 0.7, stand_top - 30, w + 10, stand_top + 30);
        cairo_line_to(cr, w + 10, stand_top + 40);
        cairo_curve_to(cr, w * 0.7, stand_top - 10, w * 0.3, stand_top - 10, -10, stand_top + 40);
        cairo_close_path(cr);
        k.fill_stroke(mix(roof_col, cc.a, 0.25), rgb8(120, 124, 130), 3);
    } else {  // open bowl with a coloured rim
        k.color(cc.a);
        cairo_rectangle(cr, 0, stand_top + 18, w, 10);
        cairo_fill(cr);
    }
    // Tiers of supporters.
    double tier_h = (pitch_y - 40 - stand_top - 34) / tiers;
    // The tiers share the space from 34 below the stand top to 40 above the pitch: with two tiers
    // at a height of 512, 202.48 / 2 = 101.24 each. The last one thus ends 6 pixels above the
    // adboards.
    for (int t = 0; t < tiers; ++t) {
        double ty = stand_top + 34 + t * tier_h;
        k.color(seats);
        cairo_rectangle(cr, 0, ty, w, tier_h - 10);
        cairo_fill(cr);
        // The upper of two tiers has smaller people (11 against 14) to look further away. Adding t
        // to the seed keeps it from repeating the crowd below. Frame 0 without cheering gives a
        // still picture.
        draw_crowd(k, 0, ty, w, tier_h - 12, t == 0 && tiers == 2 ? 11 : 14, cc, hs + uint32_t(t), 0, false,
                   grey_crowd);
        k.color(rgb8(90, 92, 100));
        cairo_rectangle(cr, 0, ty + tier_h - 12, w, 6);
        cairo_fill(cr);
        // Banners hang on the lowest tier alone, and after its crowd so that they lie on top. A
        // grey crowd gets none, as they would bring in club colours.
        if (t == tiers - 1 && !grey_crowd) draw_flag_banners(k, ty + tier_h * 0.55, w, cc, hs);
    }
    // Adboards along the pitch.
    double ad_y = pitch_y - 34;
    static const char* ads[] = {"PENALTI", "GOL!", "FUTEBOL", "PENALTI", "TORCIDA", "GOL!"};
    for (int i = 0; i < 6; ++i) {
        double ax = i * w / 6;
        Rgb bg = i % 2 ? cc.a : rgb8(26, 40, 90);
        // The red replaces either of the other colours on boards 2 and 5, leaving blue on 0 and 4
        // and the club colour on 1 and 3.
        if (i % 3 == 2) bg = rgb8(230, 60, 40);
        k.color(bg);
        cairo_rectangle(cr, ax + 1, ad_y, w / 6 - 2, 30);
        cairo_fill(cr);
        // The club colour may be light or dark, so the lettering is chosen by luminance to stay
        // readable.
        k.color(luminance(bg) > 0.6 ? rgb8(20, 20, 30) : rgb8(255, 255, 255));
        k.text(ads[i], ax + w / 12, ad_y + 15, 17);
    }
    // Starts 4 pixels above pitch_y, exactly where the 30-pixel boards end, so no strip of
    // concrete is left between them.
    draw_pitch(k, pitch_y - 4, w, h - pitch_y + 4);
}

void draw_sky(Canvas& k, Sky s, double w, double h) {
    cairo_t* cr = k.cr();
    Rgb top, bottom;
    switch (s) {
        case Sky::Dia: top = rgb8(70, 150, 230), bottom = rgb8(180, 222, 250); break;
        case Sky::Noite: top = rgb8(8, 12, 34), bottom = rgb8(34, 46, 92); break;
        case Sky::DiaChuva: top = rgb8(110, 120, 134), bottom = rgb8(172, 180, 188); break;
        case Sky::NoiteChuva: top = rgb8(14, 18, 28), bottom = rgb8(46, 52, 68); break;
    }
    k.linear_v(0, top, h, bottom);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    if (s == Sky::Noite) {
        for (int i = 0; i < 90; ++i) {
            // Position, size and brightness are read from different bits, so they show no pattern
            // together. The fixed seed keeps the stars in the same places, within the upper 60
            // percent of the sky.
            uint32_t hh = hash32(uint32_t(i), 5);
            k.circle(double(hh % uint32_t(w)), double((hh >> 12) % uint32_t(h * 0.6)), 0.6 + (hh >> 24) % 3 * 0.5);
            k.color(rgb8(255, 255, 240), 0.5 + ((hh >> 20) % 5) * 0.1);
            cairo_fill(cr);
        }
        k.circle(w * 0.78, h * 0.16, 22);
        k.color(rgb8(250, 246, 220));
        cairo_fill(cr);
        // A second disc in the colour of the upper sky, moved right and up, bites into the first
        // and leaves a crescent.
        k.circle(w * 0.78 + 9, h * 0.16 - 6, 19);
        k.color(top);
        cairo_fill(cr);
    }
    bool rainy = s == Sky::DiaChuva || s == Sky::NoiteChuva;
    // A clear night has no clouds, which leaves its stars and moon uncovered.
    int clouds = s == Sky::Dia ? 5 : (rainy ? 9 : 0);
    for (int i = 0; i < clouds; ++i) {
        // Both rainy skies use the same seed, so their clouds stand in the same places and only
        // the colours change between day and night.
        uint32_t hh = hash32(uint32_t(i), rainy ? 9 : 8);
        double cx = (i + 0.5) * w / clouds + double(hh % 60) - 30, cy = h * (0.12 + (hh >> 8) % 30 / 100.0);
        Rgb col = s == Sky::Dia ? rgb8(255, 255, 255) : (s == Sky::DiaChuva ? rgb8(150, 156, 166) : rgb8(54, 60, 78));
        k.color(col, s == Sky::Dia ? 0.92 : 0.6);
        double grow = rainy ? 1.8 : 1;
        // The four puffs form one path with a single fill; filled one by one, their translucent
        // overlaps would show as darker or brighter patches.
        for (int b = 0; b < 4; ++b)
            k.circle(cx + (b - 1.5) * 24 * grow, cy - (b % 2) * 12 * grow, (22 + (b % 2) * 8) * grow);
        cairo_fill(cr);
    }
}

}  // namespace

std::vector<engine::Sprite> stadium_background(int stadium_id) {
    // No sky is painted here; sky() supplies it as a separate picture of the same size.
    Canvas k(1024, 512);
    draw_stadium(k, stadium_id, 1024, 512, false);
    return single(k, padded(stadium_id, 3), {0.5f, 0.f});
}

std::vector<engine::Sprite> stadium_prematch(int stadium_id) {
    Canvas k(512, 512);
    draw_sky(k, Sky::Dia, 512, 512);
    cairo_save(k.cr());
    // draw_stadium is laid out for 1024 by 512, so it is squeezed to half its width here. The
    // restore comes before the name plate, whose text would otherwise be squeezed too.
    cairo_scale(k.cr(), 0.5, 1.0);
    draw_stadium(k, stadium_id, 1024, 512, false);
    cairo_restore(k.cr());
    // Name plate of the stadium.
    StadiumLook st = stadium_look(stadium_id);
    k.rounded_rect(56, 440, 400, 48, 12);
    k.fill_stroke(rgb8(20, 30, 60), rgb8(255, 255, 255), 3, 0.88);
    k.color(rgb8(255, 255, 255));
    // size() counts bytes, so an accented letter in UTF-8 counts twice and a name can take the
    // smaller type a little before 22 letters.
    double size = st.name.size() > 22 ? 18 : 24;
    k.text(st.name, 256, 464, size);
    return single(k, padded(stadium_id, 3));
}

std::vector<engine::Sprite> stadium_intro(int id) {
    // 000: the panorama in colour; 001, 002: two crowd layers in light greys for the runtime tint.
    SheetBuilder sb(512, 256, 3, 1);
    CrowdColours g{rgb8(255, 255, 255), rgb8(230, 230, 230), rgb8(210, 210, 210)};
    sb.draw_frames([&](Canvas& k, int f) {
        if (f == 0) {
            cairo_scale(k.cr(), 0.5, 0.5);
            draw_stadium(k, id, 1024, 512, false);
        } else {
            // The frame number goes into the seed, so the two layers hold different people; only
            // the second one cheers.
            draw_crowd(k, 0, 40, 512, 216, 16, g, hash32(uint32_t(id), uint32_t(f)), f, f == 2, true);
        }
    });
    return sb.finish({"000", "001", "002"});
}

std::vector<engine::Sprite> crowd_sheet(int club_id) {
    SheetBuilder sb(512, 160, 4, 1);
    CrowdColours cc = home_colours(club_id);
    sb.draw_frames([&](Canvas& k, int f) {
        // The seed leaves out the frame, so the same people appear in all four. Frames 0 and 1
        // make the idle pair and 2 and 3 the cheering pair, as the bob alternates between even and
        // odd frames.
        draw_crowd(k, 0, 6, 512, 154, 18, cc, hash32(uint32_t(club_id), 17), f, f >= 2, false);
    });
    return sb.finish({"000", "001", "002", "003"}, {0.5f, 0.f});
}

std::vector<engine::Sprite> sky(Sky s) {
    Canvas k(1024, 512);
    draw_sky(k, s, 1024, 512);
    static const char* names[] = {"Dia", "Noite", "Dia_Chuva", "Noite_Chuva"};
    // The name is picked by the enum's number, so this list must keep the order of Sky.
    return single(k, names[int(s)]);
}

std::vector<engine::Sprite> rain_overlay() {
    SheetBuilder sb(256, 256, 4, 4);
    for (int f = 0; f < 4; ++f) {
        sb.begin_frame(f);
        cairo_t* cr = sb.cr();
        cairo_set_line_width(cr, 1.3);
        for (int i = 0; i < 70; ++i) {
            uint32_t h = hash32(uint32_t(i), 99);
            // The drops are the same in each frame and fall 64 pixels per frame, so four frames
            // cover the full 256 and the loop closes. A drop at 200 goes to 8, 72 and 136, then
            // back to 200.
            double x = double(h % 256), y = double((h >> 8) % 256) + f * 64.0, len = 14 + (h >> 16) % 12;
            for (double yy : {y - 256.0, y}) {  // wraps so the frames tile
                double ty = std::fmod(yy, 256.0);
                if (ty < 0) ty += 256;
                cairo_move_to(cr, x, ty);
                cairo_line_to(cr, x - len * 0.25, ty + len);
            }
            // Brightness differs from drop to drop, so each needs a stroke of its own.
            sb.canvas().color(rgb8(220, 230, 255), 0.45 + (h >> 24) % 4 * 0.1);
            cairo_stroke(cr);
        }
        sb.end_frame();
    }
    return sb.finish({"000", "001", "002", "003"});
}

std::vector<engine::Sprite> night_overlay() {
    // Shade that deepens from the open sky down to the pitch, and the glow of the
    // floodlights where every stadium picture has them.
    Canvas k(1024, 512);
    cairo_t* cr = k.cr();
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, 512);
    // The alpha goes from 0 at the top to 0.4 at 30 percent of the height, then eases to 0.3 at
    // the bottom.
    cairo_pattern_add_color_stop_rgba(shade, 0, 0.02, 0.04, 0.16, 0);
    cairo_pattern_add_color_stop_rgba(shade, 0.3, 0.02, 0.04, 0.16, 0.4);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.02, 0.04, 0.16, 0.3);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so ours can be released right after use.
    cairo_pattern_destroy(shade);
    for (double x : {1024 * 0.06, 1024 * 0.94}) {
        cairo_pattern_t* p = cairo_pattern_create_radial(x, 73, 4, x, 73, 70);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 0.3, 1, 0.98, 0.85, 0.45);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.98, 0.85, 0);
        cairo_set_source(cr, p);
        // Painting the whole canvas is harmless: past the outer radius of 70 the gradient
        // continues with its last stop, which is fully transparent.
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        // The beam falling on the pitch.
        cairo_pattern_t* beam = cairo_pattern_create_linear(0, 73, 0, 512);
        cairo_pattern_add_color_stop_rgba(beam, 0, 1, 1, 0.85, 0.22);
        cairo_pattern_add_color_stop_rgba(beam, 1, 1, 1, 0.85, 0);
        cairo_move_to(cr, x - 30, 73);
        cairo_line_to(cr, x + 30, 73);
        // The beams lean towards the middle and widen from 60 to 240 pixels. The left lamp at 61
        // lands around 467, the right one at 963 around 557, so they overlap on the pitch.
        cairo_line_to(cr, 512 + (x - 512) * 0.1 + 120, 512);
        cairo_line_to(cr, 512 + (x - 512) * 0.1 - 120, 512);
        cairo_close_path(cr);
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
    }
    return single(k, "Noite", {0.5f, 0.f});
}

std::vector<engine::Sprite> ball_sheet(int style) {
    SheetBuilder sb(64, 64, 8, 8);
    Rgb base = rgb8(250, 250, 250), patch = rgb8(28, 28, 34), accent = rgb8(220, 40, 40);
    switch (style) {
        case 1:
            patch = rgb8(30, 80, 190);
            accent = rgb8(220, 40, 40);
            break;
        case 2:
            patch = rgb8(196, 140, 30);
            accent = rgb8(30, 110, 60);
            break;
        case 3:
            patch = rgb8(40, 60, 160);
            accent = rgb8(40, 200, 230);
            break;
        case 4:
            base = rgb8(255, 236, 190);
            patch = rgb8(240, 110, 20);
            accent = rgb8(120, 30, 40);
            break;
        // Style 0 keeps the colours set above and gets the classic patches; an unknown style keeps
        // them too but is drawn with swirls.
        default: break;
    }
    for (int f = 0; f < 8; ++f) {
        sb.begin_frame(f);
        Canvas& k = sb.canvas();
        cairo_t* cr = sb.cr();
        k.circle(32, 32, 28);
        k.color(base);
        // The circle is kept as the path so that it can become the clip, which stops patches,
        // swirls and shading at the ball's edge.
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        // The patches repeat every 72 degrees, and eight steps of 9 degrees make exactly that, so
        // the last frame leads smoothly into the first.
        double turn = f * M_PI / 4 / 5;  // one pattern repeat over the eight frames
        if (style == 0) {
            k.star(32, 32, 0, 0, 5);
            for (int i = 0; i < 5; ++i) {
                double a = turn + i * 2 * M_PI / 5;
                // Starts a fresh subpath so that no line joins this patch to the previous one.
                // Points already in the path keep their place when the restore undoes the move and
                // rotation.
                cairo_new_sub_path(cr);
                cairo_save(cr);
                cairo_translate(cr, 32 + 24 * std::cos(a), 32 + 24 * std::sin(a));
                cairo_rotate(cr, a);
                for (int j = 0; j < 5; ++j) {
                    double b = j * 2 * M_PI / 5;
                    if (j == 0) cairo_move_to(cr, 8 * std::cos(b), 8 * std::sin(b));
                    else cairo_line_to(cr, 8 * std::cos(b), 8 * std::sin(b));
                }
                cairo_close_path(cr);
                cairo_restore(cr);
            }
            cairo_new_sub_path(cr);
            for (int j = 0; j < 5; ++j) {
                double b = turn + j * 2 * M_PI / 5 - M_PI / 2;
                if (j == 0) cairo_move_to(cr, 32 + 9 * std::cos(b), 32 + 9 * std::sin(b));
                else cairo_line_to(cr, 32 + 9 * std::cos(b), 32 + 9 * std::sin(b));
            }
            cairo_close_path(cr);
            k.color(patch);
            cairo_fill(cr);
        } else {
            // Swirls of the style's colours.
            for (int i = 0; i < 3; ++i) {
                // One swirl has another colour, so the pattern repeats only after a full turn:
                // turn * 5 is 45 degrees per frame, 360 over the eight.
                double a = turn * 5 + i * 2 * M_PI / 3;
                cairo_new_path(cr);
                cairo_move_to(cr, 32, 32);
                cairo_curve_to(cr, 32 + 30 * std::cos(a), 32 + 30 * std::sin(a), 32 + 30 * std::cos(a + 0.9),
                               32 + 30 * std::sin(a + 0.9), 32 + 34 * std::cos(a + 1.4), 32 + 34 * std::sin(a + 1.4));
                cairo_set_line_width(cr, 9);
                k.color(i == 1 ? accent : patch);
                cairo_stroke(cr);
            }
            // The hub hides the point where the three thick strokes meet.
            k.circle(32, 32, 7);
            k.color(accent);
            cairo_fill(cr);
        }
        // Shading: light from the top left.
        cairo_pattern_t* p = cairo_pattern_create_radial(24, 22, 4, 32, 32, 30);
        // The light isn't rotated with the pattern, so it stays at the top left while the ball
        // spins beneath it.
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.3);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
        // Drawn after the restore has lifted the clip, which would have cut off the outer half of
        // the outline.
        k.circle(32, 32, 28);
        k.color(rgb8(30, 30, 36));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        sb.end_frame();
    }
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) names.push_back(padded(i, 3));
    return sb.finish(names);
}

engine::MaterialPtr net_material(int id) {
    Canvas k(256, 256);
    cairo_t* cr = k.cr();
    Rgb a = rgb8(250, 250, 250), b = a;
    // Id 0 stands for the plain white net; other ids weave the two colours of that club.
    if (id != 0) {
        ClubLook l = club_look(id);
        a = paint(l.cor1);
        b = paint(l.cor2);
    }
    // A diamond mesh that tiles: cords every 16 pixels both ways.
    cairo_set_line_width(cr, 2.2);
    // Cords leaning right need starts from -256 to cover the square, and those leaning left need
    // starts up to 512; this range serves both. The colours repeat every 32 pixels, which divides
    // 256, so they also match across the tile edges.
    for (int i = -16; i <= 32; ++i) {
        k.color(i % 2 ? a : b, 0.95);
        cairo_move_to(cr, i * 16.0, 0);
        cairo_line_to(cr, i * 16.0 + 256, 256);
        cairo_stroke(cr);
        k.color(i % 2 ? b : a, 0.95);
        cairo_move_to(cr, i * 16.0, 0);
        cairo_line_to(cr, i * 16.0 - 256, 256);
        cairo_stroke(cr);
    }
    auto m = std::make_shared<engine::Material>();
    m->name = "Material/Net/" + padded(id, 3);
    m->color = engine::Color::white();
    m->texture = k.image();
    return m;
}

}  // namespace penalti::art
