#pragma once
// Short builders for scenes: each makes a child object with its rectangle,
// widget and usual children (a button's label, a slider's fill and handle...)
// and returns the widget. Places are anchors in fractions of the parent (y up)
// plus offsets in canvas units.
//
//   auto& root = ui::canvas(scene, "Canvas_P");
//   auto& play = ui::button(root, "Btn_Play", ui::Place::at({0.5f, 0.2f}, {0, 0}, {600, 140}), "Jogar");
//   play.add_listener([] { engine::scenes().load("Main_Menu"); });
#include <functional>
#include <string>
#include <vector>

#include "engine/renderer.hpp"
#include "engine/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace engine {
class Scene;
}

namespace engine::ui {

struct Place {
    Vec2 anchor_min{0, 0}, anchor_max{1, 1};
    Vec2 offset_min{0, 0}, offset_max{0, 0};
    Vec2 pivot{0.5f, 0.5f};

    static Place fill(float margin = 0) { return {{0, 0}, {1, 1}, {margin, margin}, {-margin, -margin}}; }
    // A part of the parent in fractions: left, bottom, right, top.
    static Place fractions(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y1}, {0, 0}, {0, 0}}; }
    // A fixed size at a point of the parent (anchor in fractions, position from it in units).
    static Place at(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        Vec2 mn{position.x - size.x * pivot.x, position.y - size.y * pivot.y};
        return {anchor, anchor, mn, mn + size, pivot};
    }
    void apply(RectTransform& rt) const;
};

Canvas& canvas(GameObject& obj, Vec2 reference = {1080, 1920}, int sort_order = 0);
GameObject& canvas(Scene& scene, std::string name, Vec2 reference = {1080, 1920}, int sort_order = 0);

// The portrait and landscape copies of a screen: two root canvases laid out
// for 1080 x 1920 and 1920 x 1080; an OrientationSwitch shows the one that fits.
Pair<GameObject*> canvas_pair(Scene& scene, std::string portrait_name = "Canvas_P",
                              std::string landscape_name = "Canvas_L", int sort_order = 0);

GameObject& node(GameObject& parent, std::string name, const Place& place);
UiImage& image(GameObject& parent, std::string name, const Place& place, Color color = Color::white(),
               SpritePtr sprite = {});
Text& text(GameObject& parent, std::string name, const Place& place, std::string s, float size = 40,
           Color color = Color::white(), HAlign align = HAlign::Center);
Button& button(GameObject& parent, std::string name, const Place& place, std::string label,
               Color background = Color::rgb8(40, 90, 170), float font_size = 40);
// Gives a button its click sound: a source on the button's own object.
AudioSource& button_sound(Button& b, ClipPtr clip, float volume = 1);
Toggle& toggle(GameObject& parent, std::string name, const Place& place, std::string label, bool on = false);
Slider& slider(GameObject& parent, std::string name, const Place& place, float min, float max, float value);
InputField& input_field(GameObject& parent, std::string name, const Place& place, std::string placeholder,
                        int character_limit = 0, float font_size = 40);
// A viewport with a content column that grows with its rows.
ScrollView& scroll_view(GameObject& parent, std::string name, const Place& place, float spacing = 8,
                        Color background = Color::rgb8(0, 0, 0, 60));
Joystick& joystick(GameObject& parent, std::string name, const Place& area, float ring_size,
                   JoystickMode mode = JoystickMode::Fixed);

// The dropdown's look around any Dropdown class (a game's subclass included).
void dress_dropdown(Dropdown& d, float font_size);
template <class D = Dropdown>
D& dropdown(GameObject& parent, std::string name, const Place& place, std::vector<std::string> options,
            float font_size = 40) {
    GameObject& o = node(parent, std::move(name), place);
    D& d = o.add<D>();
    dress_dropdown(d, font_size);
    d.set_options(std::move(options));
    return d;
}

}  // namespace engine::ui
