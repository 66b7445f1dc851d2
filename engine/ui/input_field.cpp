/*
 * Edits a field's text from each frame's input. process_keys builds a changed copy of text_ and
 * passes it to set_text, which applies the character limit and notifies only on a real difference.
 * Focus is routed through the UI system when the engine has one; otherwise begin_edit and end_edit
 * are called directly. late_update copies the resulting state to the label and the placeholder.
 */
#include "engine/ui/input_field.hpp"

#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

size_t utf8_length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string utf8_prefix(std::string_view s, size_t chars) {
    size_t n = 0, i = 0;
    for (; i < s.size(); ++i) {
        // Stops at the lead byte after the last wanted character, so no sequence is split: "aéb"
        // cut to 2 ends at byte 3.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == chars) break;
            ++n;
        }
    }
    return std::string(s.substr(0, i));
}

void utf8_pop_back(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

std::string InputField::limited(std::string t) const {
    if (character_limit > 0 && utf8_length(t) > size_t(character_limit)) return utf8_prefix(t, size_t(character_limit));
    return t;
}

void InputField::set_text(std::string t) {
    t = limited(std::move(t));
    // Compared after limiting, so typing into a full field stays silent.
    if (t == text_) return;
    text_ = std::move(t);
    on_value_changed.invoke(text_);
}

void InputField::set_text_without_notify(std::string t) { text_ = limited(std::move(t)); }

void InputField::focus() {
    if (!interactable() || !active_and_enabled()) return;
    if (UiSystem* ui = UiSystem::of(object().engine())) ui->set_focus(this);
    else begin_edit();
}

void InputField::begin_edit() { focused_ = true; }

void InputField::end_edit() {
    // Makes a repeated call harmless: on_end_edit fires once per edit.
    if (!focused_) return;
    focused_ = false;
    on_end_edit.invoke(text_);
}

void InputField::on_disable() {
    Selectable::on_disable();
    if (!focused_) return;
    if (UiSystem* ui = UiSystem::of(object().engine()); ui && ui->focused() == this) ui->set_focus(nullptr);
    else end_edit();
}

void InputField::process_keys(const Input& in) {
    if (!focused_) return;
    std::string t = text_;
    // Bytes from 0x80 up pass, so multi-byte characters arrive whole.
    for (unsigned char c : in.text)
        if (c >= 0x20 && c != 0x7F) t.push_back(char(c));
    for (Key k : in.keys)
        if (k == Key::Backspace) utf8_pop_back(t);
    // The limit applies after the Backspaces: "abc" with limit 3, then "d" and Backspace in one
    // frame, stays "abc".
    set_text(t);
    if (in.key_pressed(Key::Enter)) {
        if (UiSystem* ui = UiSystem::of(object().engine()); ui && ui->focused() == this) ui->set_focus(nullptr);
        else end_edit();
    }
}

void InputField::late_update() {
    Selectable::late_update();
    if (Text* t = text_component.get()) t->text = focused_ ? text_ + "|" : text_;
    if (Text* p = placeholder.get()) p->set_enabled(text_.empty() && !focused_);
}

}  // namespace engine
