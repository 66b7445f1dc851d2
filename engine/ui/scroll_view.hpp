#pragma once
// A scrolling list: a viewport that clips, and a content rectangle dragged
// inside it. Rows come from a template instantiated under the content; with a
// LayoutGroup(fit_content) on the content it grows with every row. The content
// is anchored at the viewport's top-left corner: anchored_position (0, 0)
// shows its top, y grows as it scrolls down.
#include <string_view>

#include "engine/engine.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class ScrollView : public Component, public PointerTarget {
public:
    Ref<RectTransform> viewport;  // its own rectangle when unset
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    // Instantiates a row from a template under the content; null when the template is unknown.
    GameObject* add_row(std::string_view template_name);
    // Destroys every row (at the end of the frame, as destroy does).
    void clear_rows();
    int row_count() const;

    // 1 shows the top, 0 the bottom (as far as the content reaches).
    float vertical_position() const;
    void set_vertical_position(float t);

    bool handles_press() const override { return false; }
    bool handles_drag() const override { return true; }
    void drag(const PointerEvent& e) override;
    bool handles_wheel() const override { return true; }
    void wheel(Vec2 notches) override;
    float wheel_step = 120;  // content units a notch scrolls
    void late_update() override { clamp_content(); }
    void clamp_content();

private:
    Vec2 scroll_range() const;  // how far the content can move each way
};

}  // namespace engine
