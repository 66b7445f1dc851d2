#pragma once
// The image widget (UiImage: engine::Image is the picture itself). A sprite (or a plain colour when it has none) stretched over the rectangle,
// tinted by colour; fill_amount shows part of it (a bar, a clock-wise sweep).
#include "engine/presentation.hpp"
#include "engine/resources.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };
enum class FillOrigin { Start, End };  // left/bottom, or right/top; a radial fill starts at the top

class UiImage : public Graphic, public SpriteHolder {
public:
    SpritePtr sprite;
    FillMethod fill_method = FillMethod::None;
    FillOrigin fill_origin = FillOrigin::Start;
    float fill_amount = 1;
    bool preserve_aspect = false;
    // Hits only where the sprite's alpha is at least this (0: the whole rectangle).
    float alpha_hit_threshold = 0;

    SpritePtr shown_sprite() const override { return sprite; }
    void show_sprite(SpritePtr s) override { sprite = std::move(s); }
    void draw(Renderer& r, const DrawArgs& a) override;
    bool accepts_hit(Vec2 p) const override;
    // The rectangle the sprite covers (preserve_aspect shrinks it).
    Rect drawn_rect(const Rect& box) const;
};

}  // namespace engine
