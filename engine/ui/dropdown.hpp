#pragma once
// A choice among options. set_value clamps to the options (an empty list
// holds 0) and fires on_value_changed only when the value changes; replacing
// the options puts the value back on the first one without firing. Opening it
// shows a list of the options over the root canvas with a blocker behind it
// (a full-screen catcher that closes the list when touched); a subclass may
// build its own blocker.
#include <string>
#include <vector>

#include "engine/resources.hpp"
#include "engine/ui/event.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Text;
class UiImage;

struct DropdownOption {
    std::string text;
    SpritePtr image;
};

class Dropdown : public Selectable, public TextSource {
public:
    Ref<Text> caption_text;
    Ref<UiImage> caption_image;
    Event<int> on_value_changed;

    // The look of the opened list, in canvas units: a dark rounded panel with a
    // light rim, light rows, the current row lit and marked.
    float item_height = 80;
    int max_visible_items = 6;
    float item_font_size = 34;
    Color list_color = Color::rgb8(14, 40, 28, 250);
    Color item_text_color = Color::rgb8(236, 240, 234);
    Color selected_item_color = Color::rgb8(30, 108, 60);
    Color highlight_color = Color::rgb8(246, 196, 48);  // the current row's mark and the caret
    Color separator_color = Color::rgb8(255, 255, 255, 22);
    Color list_border_color = Color::rgb8(210, 222, 212, 200);
    float list_border_width = 3;
    float corner_radius = 14;
    // The closed box, as the builder (ui::dropdown) dresses it.
    Color box_color = Color::rgb8(16, 46, 32, 245);
    Color box_border_color = Color::rgb8(210, 222, 212, 200);
    Color caption_color = Color::rgb8(246, 246, 240);

    const std::vector<DropdownOption>& options() const { return options_; }
    void set_options(std::vector<std::string> texts);
    void set_options(std::vector<DropdownOption> options);
    void add_options(const std::vector<std::string>& texts);
    void clear_options();
    void set_option_text(int index, std::string text);

    int value() const { return value_; }
    void set_value(int v);
    void set_value_without_notify(int v);
    void refresh_shown_value();

    void show();
    void hide();
    bool is_shown() const { return bool(list_); }
    GameObject* list_object() const { return list_.get(); }
    GameObject* blocker_object() const { return blocker_.get(); }

    void pointer_click(const PointerEvent&) override { is_shown() ? hide() : show(); }
    void press() override { show(); }
    std::string shown_text() const override;
    void on_disable() override;
    void on_destroy() override;

protected:
    // Builds the full-screen catcher under the root canvas (the list goes above it).
    // The dropdown closes itself when it is clicked.
    virtual GameObject* create_blocker(GameObject& root_canvas);

private:
    int clamp_value(int v) const;
    void choose(int index);
    Ref<GameObject> blocker_;
    Ref<GameObject> list_;
    std::vector<DropdownOption> options_;
    int value_ = 0;
};

}  // namespace engine
