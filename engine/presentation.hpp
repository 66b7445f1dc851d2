#pragma once
// What an animator (or a look swapper) may change on a component without
// knowing its class: the sprite it shows and its colour.
#include "engine/math.hpp"
#include "engine/resources.hpp"

namespace engine {

class SpriteHolder {
public:
    virtual ~SpriteHolder() = default;
    virtual SpritePtr shown_sprite() const = 0;
    virtual void show_sprite(SpritePtr s) = 0;
};

class ColorHolder {
public:
    virtual ~ColorHolder() = default;
    virtual Color shown_color() const = 0;
    virtual void show_color(Color c) = 0;
};

}  // namespace engine
