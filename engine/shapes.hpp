#pragma once
// Plain coloured rectangles and text labels placed in fractions of the screen:
// the least a scene needs to show something before it has a canvas of widgets.
#include <string>

#include "engine/component.hpp"
#include "engine/renderer.hpp"
#include "engine/system.hpp"

namespace engine {

class Engine;

class ShapeRect : public Component {
public:
    Rect area;  // fractions of the screen (0..1)
    Color color;
};

class ShapeText : public Component {
public:
    Rect area;  // fractions of the screen (0..1)
    std::string text;
    TextStyle style;  // style.size in fractions of the screen height
};

// Draws every active ShapeRect and ShapeText in hierarchy order.
class ShapeSystem : public System {
public:
    int priority() const override { return 100; }
    void render(Engine& e, Renderer& r) override;
};

}  // namespace engine
