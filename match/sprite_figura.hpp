#pragma once
// A picture standing in the match world (figure parts, the ball, markers, boards)
// that animators and appearance parts can change: its sprite and its tint.
#include "engine/presentation.hpp"
#include "engine/view3d/world_sprite.hpp"

namespace match {

class SpriteFigura : public engine::WorldSprite, public engine::SpriteHolder, public engine::ColorHolder {
public:
    engine::SpritePtr shown_sprite() const override { return sprite; }
    void show_sprite(engine::SpritePtr s) override { sprite = std::move(s); }
    engine::Color shown_color() const override { return tint; }
    void show_color(engine::Color c) override { tint = c; }
};

}  // namespace match
