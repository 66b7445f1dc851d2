#pragma once
// The shell's own image widgets: a picture that covers its rectangle without
// stretching, and the rounded, shaded plate that buttons and cards are drawn on.
// Both are UiImages, so whatever looks for an image (colour swaps, tints) finds them.
#include "engine/ui/build.hpp"
#include "engine/ui/image.hpp"

namespace shell {

// A picture that keeps its aspect and fills its whole rectangle, cropping what
// overflows. `foco` is the point of the picture kept in view (fractions, y up):
// {0.5, 0} keeps the bottom edge, so a stadium keeps its pitch.
class ImagemCobre : public engine::UiImage {
public:
    engine::Vec2 foco{0.5f, 0.5f};
    void draw(engine::Renderer& r, const engine::DrawArgs& a) override;
    // The part of `fonte` (sprite pixels, y down) with the box's aspect (w / h).
    static engine::Rect recorte(const engine::Rect& fonte, float aspecto, engine::Vec2 foco);
};

// A rounded rectangle shaded from a lighter top to a darker bottom, with an optional
// darker lip under the face and an optional outline. With a sprite it draws the
// sprite as a plain image does.
class Placa : public engine::UiImage {
public:
    float raio = 22;       // corner radius, canvas units
    float relevo = 0;      // height of the lip under the face, canvas units
    float brilho = 0.14f;  // how much lighter the top is, and darker the bottom
    float borda = 0;       // outline width, canvas units
    engine::Color cor_borda = engine::Color::clear();
    void draw(engine::Renderer& r, const engine::DrawArgs& a) override;
};

ImagemCobre& imagem_cobre(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar,
                          engine::SpritePtr sprite, engine::Vec2 foco = {0.5f, 0.5f},
                          engine::Color cor = engine::Color::white());
Placa& placa(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar, engine::Color cor,
             float raio = 22, float relevo = 0);

}  // namespace shell
