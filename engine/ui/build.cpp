/*
 * Builds ready-made UI widgets as small trees of objects with their components linked. node makes
 * a child and places it, image and text add one component to such a child, and the larger builders
 * stack these and then point the control at its parts. In the controls, the object that holds the
 * control takes the press, while labels, marks and handles inside it mostly have raycast_target
 * off. The returned references own nothing.
 */
#include "engine/ui/build.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/scenes.hpp"
#include "engine/ui/rounded.hpp"

namespace engine::ui {

void Place::apply(RectTransform& rt) const {
    rt.anchor_min = anchor_min;
    rt.anchor_max = anchor_max;
    rt.offset_min = offset_min;
    rt.offset_max = offset_max;
    rt.pivot = pivot;
}

Canvas& canvas(GameObject& obj, Vec2 reference, int sort_order) {
    rect_of(obj).stretch();
    Canvas& c = obj.add<Canvas>();
    c.reference_resolution = reference;
    c.sort_order = sort_order;
    return c;
}

GameObject& canvas(Scene& scene, std::string name, Vec2 reference, int sort_order) {
    GameObject& o = scene.object(std::move(name));
    canvas(o, reference, sort_order);
    return o;
}

Pair<GameObject*> canvas_pair(Scene& scene, std::string portrait_name, std::string landscape_name, int sort_order) {
    GameObject& p = canvas(scene, std::move(portrait_name), {1080, 1920}, sort_order);
    GameObject& l = canvas(scene, std::move(landscape_name), {1920, 1080}, sort_order);
    // Switched off on both, since the pair already has one canvas for each orientation.
    p.get<Canvas>()->follow_orientation = false;
    l.get<Canvas>()->follow_orientation = false;
    return {&p, &l};
}

AudioSource& button_sound(Button& b, ClipPtr clip, float volume) {
    AudioSource* s = b.object().get<AudioSource>();
    // An AudioSource already on the object is reused, so a second call replaces clip and volume
    // instead of adding another source.
    if (!s) s = &b.object().add<AudioSource>();
    s->clip = std::move(clip);
    s->set_volume(volume);
    b.sound.reset(s);
    return *s;
}

GameObject& node(GameObject& parent, std::string name, const Place& place) {
    GameObject& o = parent.create_child(std::move(name));
    place.apply(rect_of(o));
    return o;
}

UiImage& image(GameObject& parent, std::string name, const Place& place, Color color, SpritePtr sprite) {
    UiImage& i = node(parent, std::move(name), place).add<UiImage>();
    i.color = color;
    i.sprite = std::move(sprite);
    return i;
}

Text& text(GameObject& parent, std::string name, const Place& place, std::string s, float size, Color color,
           HAlign align) {
    Text& t = node(parent, std::move(name), place).add<Text>();
    t.text = std::move(s);
    t.font_size = size;
    t.color = color;
    t.halign = align;
    return t;
}

Button& button(GameObject& parent, std::string name, const Place& place, std::string label, Color background,
               float font_size) {
    UiImage& bg = image(parent, std::move(name), place, background);
    Button& b = bg.object().add<Button>();
    // The label sits 8 units inside the background and lets presses through to it, where the
    // Button is.
    Text& t = text(bg.object(), "Text", Place::fill(8), std::move(label), font_size);
    t.raycast_target = false;
    t.best_fit = true;
    return b;
}

Toggle& toggle(GameObject& parent, std::string name, const Place& place, std::string label, bool on) {
    GameObject& o = node(parent, std::move(name), place);
    o.add<UiImage>().color = Color::clear();  // the whole row takes the press
    Toggle& t = o.add<Toggle>();
    // Anchored to the middle of the left edge, with offsets 0 to 70 across and -35 to 35 up: a 70
    // by 70 box.
    UiImage& box = image(o, "Background", {{0, 0.5f}, {0, 0.5f}, {0, -35}, {70, 35}, {0, 0.5f}}, Color::white());
    UiImage& mark = image(box.object(), "Checkmark", Place::fill(12), Color::rgb8(30, 150, 60));
    mark.raycast_target = false;
    t.target_graphic.reset(&box);
    t.checkmark.reset(&mark);
    // Starts at 90, which leaves a gap of 20 after the box.
    Text& l = text(o, "Label", {{0, 0}, {1, 1}, {90, 0}, {0, 0}}, std::move(label), 40, Color::white(), HAlign::Left);
    l.raycast_target = false;
    // Passes false to the setter, then sets the mark directly, so it matches `on` from the start.
    t.set_is_on(on, false);
    mark.set_enabled(on);
    return t;
}

Slider& slider(GameObject& parent, std::string name, const Place& place, float min, float max, float value) {
    GameObject& o = node(parent, std::move(name), place);
    o.add<UiImage>().color = Color::clear();
    Slider& s = o.add<Slider>();
    UiImage& track = image(o, "Background", {{0, 0.35f}, {1, 0.65f}, {0, 0}, {0, 0}}, Color::rgb8(70, 70, 80));
    // Background and fill area share the middle 30% of the height, so the fill lies exactly over
    // the track.
    GameObject& fill_area = node(o, "Fill Area", {{0, 0.35f}, {1, 0.65f}, {0, 0}, {0, 0}});
    UiImage& fill = image(fill_area, "Fill", Place::fill(), Color::rgb8(250, 200, 40));
    GameObject& handle_area = node(o, "Handle Slide Area", Place::fill());
    // 50 units wide around its anchor and as high as the row.
    UiImage& handle = image(handle_area, "Handle", {{0, 0}, {0, 1}, {-25, 0}, {25, 0}}, Color::white());
    track.raycast_target = fill.raycast_target = handle.raycast_target = false;
    s.fill_rect.reset(&fill.rect_transform());
    s.handle_rect.reset(&handle.rect_transform());
    s.target_graphic.reset(&handle);
    s.min_value = min;
    s.max_value = max;
    s.set_value_without_notify(value);
    // Run once by hand, after the rects, range and value are set, instead of waiting for the loop.
    s.late_update();
    return s;
}

InputField& input_field(GameObject& parent, std::string name, const Place& place, std::string placeholder,
                        int character_limit, float font_size) {
    UiImage& bg = image(parent, std::move(name), place, Color::white());
    InputField& f = bg.object().add<InputField>();
    // Placeholder and typed text share the same margins, size and alignment, so one replaces the
    // other without a shift.
    Text& ph = text(bg.object(), "Placeholder", Place::fill(14), std::move(placeholder), font_size,
                    Color::rgb8(120, 120, 120), HAlign::Left);
    Text& t = text(bg.object(), "Text", Place::fill(14), "", font_size, Color::rgb8(20, 20, 20), HAlign::Left);
    ph.raycast_target = t.raycast_target = false;
    f.placeholder.reset(&ph);
    f.text_component.reset(&t);
    f.character_limit = character_limit;
    return f;
}

ScrollView& scroll_view(GameObject& parent, std::string name, const Place& place, float spacing, Color background) {
    // One object is background, mask, ScrollView and viewport at once; only the content is a
    // child.
    UiImage& bg = image(parent, std::move(name), place, background);
    bg.object().add<RectMask>();
    ScrollView& sv = bg.object().add<ScrollView>();
    // Hangs from the top edge at full width with its pivot at the top, so it grows downwards. It
    // starts with no height, which is left to the layout group's fit_content.
    GameObject& content = node(bg.object(), "Content", {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
    LayoutGroup& lg = content.add<LayoutGroup>();
    lg.spacing = spacing;
    lg.fit_content = true;
    sv.content.reset(&rect_of(content));
    sv.viewport.reset(&bg.rect_transform());
    return sv;
}

Joystick& joystick(GameObject& parent, std::string name, const Place& area, float ring_size, JoystickMode mode) {
    GameObject& o = node(parent, std::move(name), area);
    o.add<UiImage>().color = Color::clear();
    Joystick& j = o.add<Joystick>();
    // Round by default: a see-through disc with a brighter rim, and a solid knob.
    auto& ring = node(o, "Background", Place::at({0.5f, 0.5f}, {0, 0}, {ring_size, ring_size})).add<RoundedImage>();
    ring.color = Color::rgb8(255, 255, 255, 60);
    ring.corner_radius = RoundedImage::round;
    // Rims and knob scale with the ring: a ring of 200 gets a rim of 5 and a knob of 90 with a rim
    // of 3.6. The minimum keeps thin rims visible, so a ring under 120 still has 3.
    ring.border_width = std::max(3.f, ring_size * 0.025f);
    ring.border_color = Color::rgb8(255, 255, 255, 150);
    float knob_size = ring_size * 0.45f;
    // A child of the ring, so it goes along when the ring moves.
    auto& knob =
        node(ring.object(), "Handle", Place::at({0.5f, 0.5f}, {0, 0}, {knob_size, knob_size})).add<RoundedImage>();
    knob.color = Color::rgb8(255, 255, 255, 210);
    knob.corner_radius = RoundedImage::round;
    knob.shade = 0.08f;
    knob.border_width = std::max(2.f, knob_size * 0.04f);
    knob.border_color = Color::rgb8(0, 0, 0, 60);
    ring.raycast_target = knob.raycast_target = false;
    j.background.reset(&ring.rect_transform());
    j.handle.reset(&knob.rect_transform());
    // Set last, once background and handle are linked.
    j.set_mode(mode);
    return j;
}

// Copies colours, radius and border from the dropdown as they are now, so set those first. Call it
// once for a dropdown, as each call adds a label and an arrow.
void dress_dropdown(Dropdown& d, float font_size) {
    GameObject& o = d.object();
    if (!o.get<UiImage>()) {
        // A dark rounded box with a light rim, in the list's own colours.
        auto& box = o.add<RoundedImage>();
        box.color = d.box_color;
        box.corner_radius = d.corner_radius;
        box.border_width = d.list_border_width;
        box.border_color = d.box_border_color;
        box.shade = 0.06f;
    }
    // Ends 70 before the right edge, while the arrow's area starts 64 before it, so the two do not
    // overlap.
    Text& caption = text(o, "Label", {{0, 0}, {1, 1}, {22, 0}, {-70, 0}}, "", font_size, d.caption_color, HAlign::Left);
    caption.raycast_target = false;
    caption.best_fit = true;
    GameObject& arrow = node(o, "Arrow", {{1, 0}, {1, 1}, {-64, 0}, {-12, 0}});
    Caret& caret = arrow.add<Caret>();
    caret.color = d.highlight_color;
    caret.size = 0.42f;
    caret.raycast_target = false;
    d.caption_text.reset(&caption);
    // List entries are a little smaller than the caption: 40 gives 36.
    d.item_font_size = font_size * 0.9f;
}

}  // namespace engine::ui
