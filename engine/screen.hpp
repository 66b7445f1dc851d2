#pragma once
// Screen services: size, orientation, rotation requests, the four
// automatic-rotation flags and the safe area. A desktop has no sensor, so the
// orientation comes from the window's shape (taller than wide is portrait)
// plus which of the two variants of that shape was last asked for; F2 in the
// window (rotate_device) stands for turning the phone. Asking for an
// orientation of the other shape swaps the screen's width and height at once;
// the SDL front end then turns its window to match.
#include "engine/math.hpp"
#include "engine/system.hpp"

namespace engine {

class Engine;

// The platform's numbering: 1 to 4 are positions, 5 a request for automatic rotation.
enum class Orientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

// The settings store keeps the positions as 0..3 ("DefaultOrientation").
int orientation_to_setting(Orientation o);        // -1 for Unknown and AutoRotation
Orientation orientation_from_setting(int value);  // Unknown outside 0..3
bool is_portrait(Orientation o);                  // Portrait or PortraitUpsideDown
const char* orientation_name(Orientation o);

class Screen : public System {
public:
    static Screen& of(Engine& e);  // added on first use

    int width() const;
    int height() const;
    Orientation orientation() const;
    // A position locks the screen there; AutoRotation lets it follow the device within the flags.
    void request_orientation(Orientation o);
    Orientation requested() const { return requested_; }

    bool autorotate_portrait = true;
    bool autorotate_portrait_upside_down = true;
    bool autorotate_landscape_left = true;
    bool autorotate_landscape_right = true;
    bool autorotate_allows(Orientation o) const;

    // The device turns a quarter (portrait <-> landscape left); the screen follows
    // only under automatic rotation with that orientation's flag on. False, and one more
    // refused turn counted, when it stays (a locked orientation).
    bool rotate_device();
    int refused_rotations() const { return refused_; }

    // Pixels, y from the bottom as the platform reports it; the whole screen unless overridden.
    Rect safe_area() const;
    void set_safe_area(Rect r);
    void clear_safe_area() { has_safe_area_ = false; }

    // For the window front end: the window size the screen now wants (once).
    bool take_window_request(int& w, int& h);

    void set_engine(Engine& e) { engine_ = &e; }

private:
    void set_shape(bool portrait);
    Engine* engine_ = nullptr;
    Orientation requested_ = Orientation::AutoRotation;
    bool upside_down_ = false;  // the portrait variant shown
    bool landscape_right_ = false;
    Rect safe_area_;
    bool has_safe_area_ = false;
    bool window_request_ = false;
    int refused_ = 0;
};

inline Screen& screen_of(Engine& e) { return Screen::of(e); }
Screen& screen();  // of the running engine

}  // namespace engine
