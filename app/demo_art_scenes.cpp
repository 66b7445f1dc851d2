/*
 * Builds three still galleries from sprite sheets: kickers and keepers, crests with kits, and a
 * stadium by day and on a rainy night. A builder adds ground and title, takes club ids from
 * gallery_clubs and fills a SpriteGrid with cells in pixels, worked out from the screen size at
 * that moment. SpriteGridSystem::render later walks the object tree and paints the cells as
 * stored. Storage order is paint order, for the layers of a cell and the cells of a grid, so the
 * push_back order decides what covers what.
 */
#include "app/demo_art_scenes.hpp"

#include <algorithm>
#include <functional>

#include "engine/engine.hpp"
#include "engine/shapes.hpp"
#include "engine/sprite_parts.hpp"
#include "shell/art/canvas.hpp"
#include "shell/art/figure_frames.hpp"
#include "shell/art/looks.hpp"

namespace penalti {
namespace {
using art::padded;
using engine::Color;
using engine::Rect;

// The galleries' own paints: the night-blue ground and gold title, the green panels of a
// sheet's cells (the header row lighter) and the blue of a kit's cell.
constexpr Color ground = Color::rgb8(18, 32, 72);
constexpr Color title_gold = Color::rgb8(255, 206, 40);
constexpr Color header_panel = Color::rgb8(56, 150, 64);
constexpr Color cell_panel = Color::rgb8(44, 128, 56);
constexpr Color kit_panel = Color::rgb8(30, 50, 100);

// Fits the picture into the box at its own proportions, centred: a 50 x 50 sprite in a 200 x 100
// box gets the scale min(4, 2) = 2 and is drawn 100 x 100 with 50 pixels free on either side. With
// fill set it takes the box's shape instead.
void draw_layer(engine::Renderer& r, const SpriteGrid::Layer& l, const Rect& box) {
    if (!l.sprite || !l.sprite->image) return;
    const engine::Sprite& s = *l.sprite;
    Rect dst = box;
    if (!l.fill) {
        float sc = std::min(box.w / s.width(), box.h / s.height());
        dst = {box.x + (box.w - s.width() * sc) / 2, box.y + (box.h - s.height() * sc) / 2, s.width() * sc,
               s.height() * sc};
    }
    engine::draw_sprite(r, s, {0, 0, s.width(), s.height()}, dst, l.tint);
}

engine::SpritePtr frame(const std::string& sheet, int f) { return engine::resources().frame(sheet, padded(f, 3)); }

void title(engine::Scene& scene, const std::string& text) {
    auto& bg = scene.object("Background").add<engine::ShapeRect>();
    bg.area = {0, 0, 1, 1};
    bg.color = ground;
    auto& t = scene.object("Title").add<engine::ShapeText>();
    // This band ends at 0.06 of the height; the builders start their cells at 0.065 or 0.07, so a
    // taller title would run into them.
    t.area = {0, 0.005f, 1, 0.055f};
    t.text = text;
    t.style.size = 0.036f;
    t.style.bold = true;
    t.style.color = title_gold;
}

// A player's looks for the gallery: varied, but the same on every run.
struct Looks {
    int body, eye, beard, hair, boot, acc, gloves, number;
    bool left;
};
// Apart from left, a trait is a remainder of the shifted hash, which sets its range: hair runs
// from 1 to 240, boot from 0 to 28. beard is 0 for about a third of the seeds, else 1 to 34; acc
// is 0 for about two thirds, else 1 to 10. The values fill Looks by position, so their order must
// match its fields.
Looks gallery_looks(int seed) {
    uint32_t h = art::hash32(uint32_t(seed), 5);
    return {int(h % 8),
            int((h >> 3) % 8),
            (h >> 6) % 3 == 0 ? 0 : 1 + int((h >> 8) % 34),
            1 + int((h >> 12) % 240),
            int((h >> 20) % 29),
            (h >> 25) % 3 == 0 ? 1 + int((h >> 27) % 10) : 0,
            1 + int((h >> 14) % 9),
            1 + int((h >> 17) % 30),
            seed % 3 == 2};
}

// Stacks the parts from back to front, body first, hair and its border last. They all take the
// same frame f and the same foot folder, E for left and D otherwise, so that they show one pose.
// Only the number is tinted, with the club's num1 colour.
std::vector<SpriteGrid::Layer> kicker_layers(int club, const Looks& l, int f) {
    art::ClubLook c = art::club_look(club);
    std::string foot = l.left ? "E" : "D";
    std::string p = "Sprites/Players/";
    int border = art::tabela_border(l.hair);
    return {{frame(p + "Body/" + foot + "/Body_" + padded(l.body, 2), f)},
            {frame(p + "Kits/Player/Casa/" + foot + "/Kit_" + padded(club, 3), f)},
            {frame(p + "Number/" + foot + "/Number_" + padded(l.number, 3), f), art::tabela_cores(c.num1)},
            {frame(p + "Boot/" + foot + "/Boot_" + padded(l.boot, 2), f)},
            {frame(p + "Accessory/" + foot + "/Acc_" + padded(l.acc, 3), f)},
            {frame(p + "Eyebrown/" + foot + "/Eye_" + padded(l.eye, 2), f)},
            {frame(p + "Beard/" + foot + "/Beard_" + padded(l.beard, 3), f)},
            {frame(p + "Hair/" + foot + "/Hair_" + padded(l.hair, 3), f)},
            {frame(p + "Border/Player/" + foot + "/Border_" + padded(border, 3), f)}};
}

// The keeper's paths have no foot folder, so left plays no part here, nor do number and acc;
// gloves, which kicker_layers ignores, are used instead.
std::vector<SpriteGrid::Layer> keeper_layers(int club, const Looks& l, int f) {
    std::string p = "Sprites/GK/";
    int border = art::tabela_border(l.hair);
    return {{frame(p + "Body/Body_" + padded(l.body, 2), f)},   {frame(p + "Kits/Casa/Kit_" + padded(club, 3), f)},
            {frame(p + "Boot/Boot_" + padded(l.boot, 2), f)},   {frame(p + "Gloves/Gloves_" + padded(l.gloves, 3), f)},
            {frame(p + "Eyebrown/Eye_" + padded(l.eye, 2), f)}, {frame(p + "Beard/Beard_" + padded(l.beard, 3), f)},
            {frame(p + "Hair/Hair_" + padded(l.hair, 3), f)},   {frame(p + "Border/Border_" + padded(border, 3), f)}};
}

// Clubs for the galleries: the first ids of the content with a look of their own.
std::vector<int> gallery_clubs(size_t n) {
    std::vector<int> picks{1, 53, 73, 93, 113, 2, 83, 103};
    const auto& ids = art::look_source().club_ids;
    std::vector<int> out;
    for (int id : picks)
        if (ids.empty() || std::find(ids.begin(), ids.end(), id) != ids.end()) out.push_back(id);
    // Tops the picks up from the content's ids, skipping those already taken. For n = 3 and the
    // ids 1, 2, 3, 4 the picks leave {1, 2}; the loop passes over both and stops after adding 3.
    // Too few ids give a shorter list, so callers must go by its size, not by n.
    for (size_t i = 0; out.size() < n && i < ids.size(); ++i)
        if (std::find(out.begin(), out.end(), ids[i]) == out.end()) out.push_back(ids[i]);
    out.resize(std::min(out.size(), n));
    return out;
}

}  // namespace

void SpriteGridSystem::render(engine::Engine& e, engine::Renderer& r) {
    if (!r.draws()) return;
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
        // An inactive or destroyed object hides its whole subtree, since this returns before the
        // children are walked.
        if (!o.active_self() || o.destroyed()) return;
        for (auto& c : o.components()) {
            auto* g = dynamic_cast<SpriteGrid*>(c.get());
            if (!g || !g->enabled()) continue;
            for (auto& cell : g->cells) {
                if (cell.panel.a > 0) r.fill_rect(cell.box, cell.panel);
                for (auto& l : cell.layers) draw_layer(r, l, cell.box);
                if (!cell.caption.empty()) {
                    engine::TextStyle st;
                    st.size = 17;
                    st.bold = true;
                    r.draw_text(cell.caption, {cell.box.x, cell.box.y + cell.box.h - 22, cell.box.w, 22}, st);
                }
            }
        }
        for (auto& ch : o.children()) walk(*ch);
    };
    for (auto& root : e.roots()) walk(*root);
}

void build_demo_figures(engine::Scene& scene) {
    title(scene, "Figuras");
    auto& grid = scene.object("Gallery").add<SpriteGrid>();
    using namespace art::frames;
    const int kicker_frames[] = {kPlayerStand, kPlayerStrike, kPlayerCelebrate};
    const int keeper_frames[] = {kKeeperReady, keeper_dive(1, 1), kKeeperStanding};
    auto clubs = gallery_clubs(3);
    float W = float(scene.engine().screen_width()), H = float(scene.engine().screen_height());
    // Six rows, two for each of three clubs, beside a crest column. On a 1000 x 1000 screen top is
    // 65, row_h 154.5, crest_w 160 and cell_w 276, so the last cell ends at x = 986.
    float top = H * 0.065f, row_h = (H - top - 8) / 6, crest_w = W * 0.16f, cell_w = (W - crest_w - 12) / 3;
    for (size_t i = 0; i < clubs.size(); ++i) {
        int club = clubs[i];
        Looks kick = gallery_looks(int(i) * 2 + 1), keep = gallery_looks(int(i) * 2 + 2);
        // Overrides the seed's choice so that just the second club's kicker uses the left-foot
        // sheets; the third, with seed 5, would otherwise do so too.
        kick.left = i == 1;
        for (int row = 0; row < 2; ++row) {
            float y = top + float(i * 2 + row) * row_h;
            SpriteGrid::Cell crest;
            crest.box = {6, y + row_h * 0.25f, crest_w - 8, row_h * 0.5f};
            crest.layers.push_back({engine::resources().sprite("Sprites/Emblemas/Real/" + padded(club, 3))});
            if (row == 0) grid.cells.push_back(crest);
            for (int c = 0; c < 3; ++c) {
                SpriteGrid::Cell cell;
                cell.box = {crest_w + float(c) * cell_w + 2, y + 3, cell_w - 4, row_h - 6};
                cell.panel = row == 0 ? header_panel : cell_panel;
                cell.layers = row == 0 ? kicker_layers(club, kick, kicker_frames[c])
                                       : keeper_layers(club, keep, keeper_frames[c]);
                grid.cells.push_back(std::move(cell));
            }
        }
    }
}

void build_demo_crests(engine::Scene& scene) {
    title(scene, "Escudos e uniformes");
    auto& grid = scene.object("Gallery").add<SpriteGrid>();
    auto clubs = gallery_clubs(5);
    float W = float(scene.engine().screen_width()), H = float(scene.engine().screen_height());
    float top = H * 0.07f, row_h = (H - top - 8) / 5, cell_w = (W - 8) / 4;
    for (size_t i = 0; i < clubs.size(); ++i) {
        std::string id = padded(clubs[i], 3);
        const std::string paths[] = {"Sprites/Emblemas/Real/" + id, "Sprites/Emblemas/Generico/" + id,
                                     "Sprites/Kits/Casa/" + id, "Sprites/Kits/Fora/" + id};
        for (int c = 0; c < 4; ++c) {
            SpriteGrid::Cell cell;
            cell.box = {4 + float(c) * cell_w + 3, top + float(i) * row_h + 4, cell_w - 6, row_h - 8};
            cell.panel = kit_panel;
            cell.layers.push_back({engine::resources().sprite(paths[c])});
            grid.cells.push_back(std::move(cell));
        }
    }
}

void build_demo_stadium(engine::Scene& scene) {
    title(scene, "Dia / noite com chuva");
    auto& grid = scene.object("Gallery").add<SpriteGrid>();
    auto& res = engine::resources();
    // front() needs an entry: with no club ids loaded the fixed picks remain, and any other list
    // yields at least its own first id.
    int stadium = gallery_clubs(1).front();
    float W = float(scene.engine().screen_width()), H = float(scene.engine().screen_height());
    float top = H * 0.065f, panel_h = (H - top - 12) / 2;
    for (int night = 0; night < 2; ++night) {
        float y = top + float(night) * (panel_h + 6);
        Rect panel{0, y, W, panel_h};
        // The stadium picture is twice as wide as high; show its middle at the panel's height.
        float sw = panel_h * 2 * 0.62f;
        // Centred across and standing on the panel's lower edge: with panel_h = 400, sw is 496, so
        // the picture is 496 x 248 and starts 152 below the panel's top.
        Rect stadium_box{(W - sw) / 2, y + panel_h - sw / 2, sw, sw / 2};
        SpriteGrid::Cell sky;
        sky.box = panel;
        sky.layers.push_back({res.sprite(night ? "Sprites/Ceu/Noite_Chuva" : "Sprites/Ceu/Dia"), Color::white(), true});
        grid.cells.push_back(sky);
        SpriteGrid::Cell st;
        st.box = stadium_box;
        st.layers.push_back({res.sprite("Sprites/Estadios/Background/" + padded(stadium, 3)), Color::white(), true});
        if (night) st.layers.push_back({res.sprite("Sprites/Clima/Noite"), Color::white(), true});
        grid.cells.push_back(st);
        if (night) {  // rain over the whole panel, tiled
            auto rain = res.frame("Sprites/Clima/Chuva", "001");
            for (float ry = y; ry < y + panel_h; ry += 256)
                for (float rx = 0; rx < W; rx += 256) {
                    SpriteGrid::Cell r;
                    // The last row is shortened to end with the panel: a height of 400 gives rows
                    // of 256 and 144. As the layer fills its box, the picture is squeezed there,
                    // not cropped. The last column may run past the screen's right edge.
                    r.box = {rx, ry, 256, std::min(256.f, y + panel_h - ry)};
                    r.layers.push_back({rain, Color::white(), true});
                    grid.cells.push_back(r);
                }
        }
        // The ball and a goal-keeper in front, for scale.
        SpriteGrid::Cell ball;
        // The lower edge is 60 - 44 = 16 pixels above the panel's. Pushed last, the ball lies over
        // sky, stadium and rain.
        ball.box = {W * 0.46f, y + panel_h - 60, 44, 44};
        ball.layers.push_back({res.frame("Sprites/Bola/Bola_00", "000")});
        grid.cells.push_back(ball);
    }
}

}  // namespace penalti
