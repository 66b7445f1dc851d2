#pragma once
// A text label drawn with the DejaVu fonts: UTF-8, aligned in its rectangle,
// size in canvas units; best_fit shrinks a line that would not fit.
#include <string>

#include "engine/interaction.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class Text : public Graphic, public TextSource {
public:
    std::string text;
    float font_size = 36;  // canvas units
    HAlign halign = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool bold = false;
    bool wrap = false;
    bool best_fit = false;
    float min_font_size = 10;

    std::string shown_text() const override { return text; }
    void draw(Renderer& r, const DrawArgs& a) override;
};

}  // namespace engine
