#include "engine/ui/dropdown.hpp"

#include <algorithm>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

namespace engine {

int Dropdown::clamp_value(int v) const {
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
    value_ = 0;
    refresh_shown_value();
}

void Dropdown::add_options(const std::vector<std::string>& texts) {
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
    GameObject* blocker = create_blocker(*root);
    if (blocker) {
        Button* bb = blocker->get<Button>();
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
    int shown = std::max(1, std::min(int(options_.size()), std::max(1, max_visible_items)));
    float list_h = shown * item_height;
    float x0 = r.x / S, w = r.w / S;
    float below_top = (screen_h - (r.y + r.h)) / S;  // canvas units from the bottom, y up
    float top = below_top;
    if (below_top - list_h < 0) top = std::min((screen_h - r.y) / S + list_h, screen_h / S);
    GameObject& list = root->create_child("Dropdown List");
    RectTransform& lrt = rect_of(list);
    lrt.anchor_min = lrt.anchor_max = {0, 0};
    lrt.pivot = {0, 1};
    lrt.offset_min = {x0, top - list_h};
    lrt.offset_max = {x0 + w, top};
    list.add<UiImage>().color = list_color;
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
    sv.content.reset(&crt);
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject& item = content.create_child("Item " + std::to_string(i));
        rect_of(item).set_size_delta({w, item_height});
        auto& bg = item.add<UiImage>();
        bg.color = int(i) == value_ ? selected_item_color : list_color;
        auto& btn = item.add<Button>();
        int index = int(i);
        btn.add_listener([this, index] { choose(index); });
        GameObject& label = item.create_child("Item Label");
        rect_of(label).stretch(item_height * 0.25f, 0, 8, 0);
        auto& t = label.add<Text>();
        t.text = options_[i].text;
        t.font_size = item_font_size;
        t.color = item_text_color;
        t.halign = HAlign::Left;
        t.best_fit = true;
    }
    e.end_build();
    list_.reset(&list);
}

void Dropdown::choose(int index) {
    hide();
    set_value(index);
}

void Dropdown::hide() {
    Engine& e = object().engine();
    if (GameObject* l = list_.get()) e.destroy(*l);
    if (GameObject* b = blocker_.get()) e.destroy(*b);
    list_.reset(nullptr);
    blocker_.reset(nullptr);
}

void Dropdown::on_disable() {
    Selectable::on_disable();
    hide();
}

void Dropdown::on_destroy() { hide(); }

}  // namespace engine
