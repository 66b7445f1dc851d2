#pragma once
// A one-line text entry. A click focuses it; while focused it takes the typed
// text (UTF-8) and Backspace from the frame's input; Enter or a press
// elsewhere ends the edit. Every change of the text fires on_value_changed
// (a listener may rewrite the text: it fires again only if that changes it);
// the end of an edit fires on_end_edit.
#include <string>

#include "engine/input.hpp"
#include "engine/ui/event.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Text;

class InputField : public Selectable, public TextSource {
public:
    Ref<Text> text_component;
    Ref<Text> placeholder;
    int character_limit = 0;  // characters (not bytes); 0: no limit
    Event<const std::string&> on_value_changed;
    Event<const std::string&> on_end_edit;

    const std::string& text() const { return text_; }
    void set_text(std::string t);
    void set_text_without_notify(std::string t);
    bool is_focused() const { return focused_; }
    void focus();

    void pointer_click(const PointerEvent&) override { focus(); }
    void press() override { focus(); }
    std::string shown_text() const override { return text_; }
    void late_update() override;
    void on_disable() override;

    // Called by the UI system.
    void begin_edit();
    void end_edit();
    void process_keys(const Input& in);

private:
    std::string limited(std::string t) const;
    std::string text_;
    bool focused_ = false;
};

// UTF-8 helpers.
size_t utf8_length(std::string_view s);
std::string utf8_prefix(std::string_view s, size_t chars);
void utf8_pop_back(std::string& s);

}  // namespace engine
