/*
 * Draws the shell's pictures and plates. `ImagemCobre` cuts from the sprite the part that has its
 * box's proportions and draws that over the whole box, while `Placa` paints rounded rectangles one
 * over another, back to front. Both combine their colour with the tint and alpha of the draw
 * arguments, and hand cases they don't treat specially to the plain image drawing.
 */
#include "shell/ui/graficos.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/sprite_parts.hpp"
#include "engine/ui/rounded.hpp"

namespace shell {
using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {
Color mistura(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The white it mixes towards has the colour's own alpha, so lightening leaves the opacity
// unchanged.
Color clareia(Color c, float k) { return mistura(c, {1, 1, 1, c.a}, k); }
Color escurece(Color c, float k) { return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a}; }

void arredondado(engine::Renderer& r, Rect q, float raio, Color topo, Color base) {
    engine::fill_rounded_rect(r, q, raio, topo, base);
}
}  // namespace

Rect ImagemCobre::recorte(const Rect& fonte, float aspecto, Vec2 foco) {
    // An empty source or box has no usable aspect; returning the source whole avoids dividing by
    // zero below.
    if (fonte.w <= 0 || fonte.h <= 0 || aspecto <= 0) return fonte;
    Rect s = fonte;
    float proprio = fonte.w / fonte.h;
    if (proprio > aspecto) {  // wider than the box: keep the full height
        s.w = fonte.h * aspecto;
        // A 1600 x 900 picture in a square box keeps 900 of its width; with focus 0.5 the cut
        // starts at x 350.
        s.x = fonte.x + (fonte.w - s.w) * std::clamp(foco.x, 0.f, 1.f);
    } else {  // taller: keep the full width
        s.h = fonte.w / aspecto;
        // The focus counts y upwards and the source downwards, hence the flip. A 1000 x 2000
        // picture in a square box with focus y 0 starts at y 1000, its bottom half.
        s.y = fonte.y + (fonte.h - s.h) * (1 - std::clamp(foco.y, 0.f, 1.f));
    }
    return s;
}

void ImagemCobre::draw(engine::Renderer& r, const engine::DrawArgs& a) {
    bool tem_imagem = sprite && sprite->image && !sprite->image->empty();
    if (!tem_imagem || fill_method != engine::FillMethod::None || a.rect.w <= 0 || a.rect.h <= 0)
        return UiImage::draw(r, a);
    Color c = engine::multiply(color, a.tint);
    c.a *= a.alpha;
    if (c.a <= 0.002f) return;
    Rect fonte{0, 0, sprite->width(), sprite->height()};
    engine::draw_sprite(r, *sprite, recorte(fonte, a.rect.w / a.rect.h, foco), a.rect, c, a.rotation);
}

void Placa::draw(engine::Renderer& r, const engine::DrawArgs& a) {
    if (sprite) return UiImage::draw(r, a);
    Color c = engine::multiply(color, a.tint);
    c.a *= a.alpha;
    if (c.a <= 0.002f) return;
    Rect q = a.rect;
    // Radius, outline and lip are in canvas units and need the draw scale; a scale of zero or less
    // counts as 1.
    float k = a.scale > 0 ? a.scale : 1;
    float rr = raio * k;
    if (borda > 0 && cor_borda.a > 0) {
        Color b = engine::multiply(cor_borda, a.tint);
        b.a *= a.alpha;
        arredondado(r, q, rr, b, b);
        float w = borda * k;
        // The outline is a full plate left showing around a smaller one. The inner radius shrinks
        // by the same width, so 36 with an outline of 4 becomes 32 and the band stays even round
        // the corners.
        q = {q.x + w, q.y + w, q.w - 2 * w, q.h - 2 * w};
        rr = std::max(0.f, rr - w);
    }
    if (relevo > 0) {
        Color labio = escurece(c, 0.42f);
        arredondado(r, q, rr, labio, labio);
        // The lip was painted at full height; shortening the face leaves its lower strip in view.
        q.h -= relevo * k;
    }
    arredondado(r, q, rr, clareia(c, brilho), escurece(c, brilho));
}

ImagemCobre& imagem_cobre(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar,
                          engine::SpritePtr s, Vec2 foco, Color cor) {
    auto& i = engine::ui::node(pai, std::move(nome), lugar).add<ImagemCobre>();
    i.sprite = std::move(s);
    i.foco = foco;
    i.color = cor;
    i.raycast_target = false;
    return i;
}

Placa& placa(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar, Color cor, float raio,
             float relevo) {
    auto& p = engine::ui::node(pai, std::move(nome), lugar).add<Placa>();
    p.color = cor;
    p.raio = raio;
    p.relevo = relevo;
    return p;
}

}  // namespace shell
