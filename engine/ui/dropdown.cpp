/*
 * Keeps a list of options with one chosen index, and builds a temporary list of rows when opened.
 * Changes to the options or the value end in refresh_shown_value, which copies the current option
 * to the caption. show() puts a blocker and the list under the topmost canvas; a row's click goes
 * through choose(), a click on the blocker through hide(). The rows are a snapshot of the options,
 * so later changes appear in them only at the next opening.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rounded.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

namespace engine {

int Dropdown::clamp_value(int v) const {
    // An empty list would give std::clamp an upper bound of -1, below its lower bound of 0, which
    // it does not allow.
    if (options_.empty()) return 0;
    return std::clamp(v, 0, int(options_.size()) - 1);
}

void Dropdown::set_options(std::vector<std::string> texts) {
    std::vector<DropdownOption> o;
    for (auto& t : texts) o.push_back({std::move(t), nullptr});
    set_options(std::move(o));
}

void Dropdown::set_options(std::vector<DropdownOption> options) {
    options_ = std::move(options);
    // Reset before the refresh, which indexes options_ with value_: an old value of 5 would be out
    // of range in a list of three.
    value_ = 0;
    refresh_shown_value();
}

void Dropdown::add_options(const std::vector<std::string>& texts) {
    // The value can stay as it is because the list only grows; if it was empty, 0 now names the
    // first option added.
    for (auto& t : texts) options_.push_back({t, nullptr});
    refresh_shown_value();
}

void Dropdown::clear_options() {
    options_.clear();
    value_ = 0;
    refresh_shown_value();
}

void Dropdown::set_option_text(int index, std::string text) {
    if (index < 0 || index >= int(options_.size())) return;
    options_[size_t(index)].text = std::move(text);
    refresh_shown_value();
}

void Dropdown::set_value(int v) {
    v = clamp_value(v);
    if (v == value_) return;
    // Stored and shown before the event, so a listener that reads value() or the caption gets the
    // new choice.
    value_ = v;
    refresh_shown_value();
    on_value_changed.invoke(value_);
}

void Dropdown::set_value_without_notify(int v) {
    value_ = clamp_value(v);
    refresh_shown_value();
}

void Dropdown::refresh_shown_value() {
    const DropdownOption* o = options_.empty() ? nullptr : &options_[size_t(value_)];
    if (Text* t = caption_text.get()) t->text = o ? o->text : "";
    if (UiImage* i = caption_image.get()) {
        i->sprite = o ? o->image : nullptr;
        // Switched off without a sprite, since an enabled UiImage would then draw a plain coloured
        // box.
        i->set_enabled(o && o->image);
    }
}

std::string Dropdown::shown_text() const {
    if (Text* t = caption_text.get()) return t->text;
    return options_.empty() ? "" : options_[size_t(value_)].text;
}

GameObject* Dropdown::create_blocker(GameObject& root) {
    GameObject& b = root.create_child("Blocker");
    rect_of(b).stretch();
    // The clear image draws nothing, yet it is still a raycast target and so catches the pointer.
    b.add<UiImage>().color = Color::clear();
    return &b;
}

void Dropdown::show() {
    if (is_shown() || !interactable() || !active_and_enabled()) return;
    // The root canvas: the topmost object with a Canvas above the dropdown.
    GameObject* root = nullptr;
    for (GameObject* o = &object(); o; o = o->parent())
        if (o->get<Canvas>()) root = o;
    if (!root) return;
    Engine& e = object().engine();
    e.begin_build();
    // Made before the list, which has to lie above it under the same root.
    GameObject* blocker = create_blocker(*root);
    if (blocker) {
        Button* bb = blocker->get<Button>();
        // A subclass's blocker may bring its own Button; the closing listener is then added to
        // that one.
        if (!bb) bb = &blocker->add<Button>();
        bb->add_listener([this] { hide(); });
        blocker_.reset(blocker);
    }
    // The list, placed under the dropdown (above it when there is no room below).
    RectTransform& self = rect_of(object());
    RectTransform& rrt = rect_of(*root);
    float S = rrt.scale_factor() > 0 ? rrt.scale_factor() : 1;
    float screen_h = rrt.rect().h;
    const Rect& r = self.rect();
    // With no options the list still opens one row high, and a max_visible_items below 1 counts as
    // 1.
    int shown = std::max(1, std::min(int(options_.size()), std::max(1, max_visible_items)));
    // Rows sit inside the rim, clear of the rounded corners.
    float pad = std::max(0.f, list_border_width) + std::min(6.f, corner_radius * 0.4f);
    float list_h = shown * item_height + 2 * pad;
    float x0 = r.x / S, w = r.w / S;
    float below_top = (screen_h - (r.y + r.h)) / S;  // canvas units from the bottom, y up
    float top = below_top;
    // Six rows of 80 with a pad of 8.6 make list_h 497.2. At scale 1 on a 1920 high screen, a box
    // from y 1520 to 1620 leaves 300 below it, so top becomes 400 + 497.2 = 897.2 and the list's
    // bottom edge meets the box's top. The minimum keeps the list's top on the screen.
    if (below_top - list_h < 0) top = std::min((screen_h - r.y) / S + list_h, screen_h / S);
    GameObject& list = root->create_child("Dropdown List");
    RectTransform& lrt = rect_of(list);
    // Both anchors sit in the root's bottom left corner, so the offsets below are plain canvas
    // coordinates with y up.
    lrt.anchor_min = lrt.anchor_max = {0, 0};
    lrt.pivot = {0, 1};
    lrt.offset_min = {x0, top - list_h};
    lrt.offset_max = {x0 + w, top};
    auto& panel = list.add<RoundedImage>();
    panel.color = list_color;
    panel.corner_radius = corner_radius;
    panel.border_width = list_border_width;
    panel.border_color = list_border_color;
    list.add<RectMask>();
    auto& sv = list.add<ScrollView>();
    GameObject& content = list.create_child("Content");
    RectTransform& crt = rect_of(content);
    crt.anchor_min = {0, 1};
    crt.anchor_max = {1, 1};
    crt.pivot = {0.5f, 1};
    crt.offset_min = {0, -list_h};
    crt.offset_max = {0, 0};
    auto& lg = content.add<LayoutGroup>();
    lg.fit_content = true;
    lg.padding_left = lg.padding_right = lg.padding_top = lg.padding_bottom = pad;
    sv.content.reset(&crt);
    for (size_t i = 0; i < options_.size(); ++i) {
        bool current = int(i) == value_;
        GameObject& item = content.create_child("Item " + std::to_string(i));
        rect_of(item).set_size_delta({w - 2 * pad, item_height});
        auto& bg = item.add<RoundedImage>();
        bg.color = current ? selected_item_color : Color{list_color.r, list_color.g, list_color.b, 1};
        bg.corner_radius = current ? std::min(8.f, corner_radius) : 0;
        auto& btn = item.add<Button>();
        int index = int(i);
        btn.add_listener([this, index] { choose(index); });
        if (current) {
            GameObject& mark = item.create_child("Item Mark");
            rect_of(mark).anchor_min = {0, 0.18f};
            rect_of(mark).anchor_max = {0, 0.82f};
            rect_of(mark).offset_min = {6, 0};
            rect_of(mark).offset_max = {12, 0};
            auto& m = mark.add<RoundedImage>();
            m.color = highlight_color;
            m.corner_radius = RoundedImage::round;
            m.raycast_target = false;
        } else if (i + 1 < options_.size() && int(i + 1) != value_) {
            // Left out under the last row and beside the current one: with value 2 of five
            // options, only rows 0 and 3 get a line.
            GameObject& line = item.create_child("Item Separator");
            rect_of(line).anchor_min = {0, 0};
            rect_of(line).anchor_max = {1, 0};
            rect_of(line).offset_min = {item_height * 0.2f, 0};
            rect_of(line).offset_max = {-item_height * 0.2f, 2};
            auto& sep = line.add<UiImage>();
            sep.color = separator_color;
            sep.raycast_target = false;
        }
        GameObject& label = item.create_child("Item Label");
        rect_of(label).stretch(item_height * 0.3f, 0, 8, 0);
        auto& t = label.add<Text>();
        t.text = options_[i].text;
        t.font_size = item_font_size;
        t.color = item_text_color;
        t.bold = current;
        t.halign = HAlign::Left;
        t.best_fit = true;
        t.raycast_target = false;
    }
    e.end_build();
    list_.reset(&list);
}

void Dropdown::choose(int index) {
    // Closed first, so the listeners that set_value calls find is_shown() false.
    hide();
    set_value(index);
}

void Dropdown::hide() {
    Engine& e = object().engine();
    if (GameObject* l = list_.get()) e.destroy(*l);
    if (GameObject* b = blocker_.get()) e.destroy(*b);
    // Cleared here so is_shown() turns false at once; a second hide() then finds nothing to
    // destroy.
    list_.reset(nullptr);
    blocker_.reset(nullptr);
}

void Dropdown::on_disable() {
    Selectable::on_disable();
    // The list and the blocker hang under the root canvas, not under the dropdown, so they must be
    // removed explicitly, here and in on_destroy.
    hide();
}

void Dropdown::on_destroy() { hide(); }

}  // namespace engine
