#pragma once
// Pointer, keys and typed text of the current frame, fed by the front end (or a test).
#include <string>
#include <vector>

#include "engine/math.hpp"

namespace engine {

enum class Key {
    Escape,
    Back,
    Enter,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    Tab,
    Space,
    Rotate,
    Delete,
    Home,
    End,
    // The developer benches' keys.
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    A,
    S,
    D,
    RightShift,
};

struct Input {
    Vec2 pointer;                   // screen pixels, origin top-left
    bool pointer_held = false;      // a button or finger is down
    bool pointer_pressed = false;   // went down this frame
    bool pointer_released = false;  // went up this frame
    Vec2 wheel;                     // wheel notches this frame: y > 0 away from the user (up), x > 0 right
    std::string text;               // text typed this frame (UTF-8)
    std::vector<Key> keys;          // keys pressed this frame
    std::vector<Key> held;          // keys down now (kept across frames)

    void begin_frame() {
        pointer_pressed = pointer_released = false;
        wheel = {0, 0};
        text.clear();
        keys.clear();
    }
    void press(Vec2 p) { pointer = p, pointer_held = true, pointer_pressed = true; }
    void move(Vec2 p) { pointer = p; }
    void release(Vec2 p) { pointer = p, pointer_held = false, pointer_released = true; }
    void scroll(Vec2 notches) { wheel += notches; }
    bool key_pressed(Key k) const {
        for (Key x : keys)
            if (x == k) return true;
        return false;
    }
    bool key_held(Key k) const {
        for (Key x : held)
            if (x == k) return true;
        return false;
    }
    void key_down(Key k) {
        keys.push_back(k);
        if (!key_held(k)) held.push_back(k);
    }
    void key_up(Key k) { std::erase(held, k); }
    // The raw movement axes from the arrow keys: -1, 0 or 1.
    float axis_horizontal() const { return float(key_held(Key::Right)) - float(key_held(Key::Left)); }
    float axis_vertical() const { return float(key_held(Key::Up)) - float(key_held(Key::Down)); }
};

}  // namespace engine
