/*
 * Derives the orientation from the engine's screen size and two remembered flags, one for each
 * shape, instead of storing it. Requests and device turns set a flag and then go through
 * set_shape, which swaps width and height if the shape differs and notes that the window must
 * follow; the front end collects that note with take_window_request. All of it reads the size
 * through engine_, which Screen::of sets when it adds the system.
 */
#include "engine/screen.hpp"

#include "engine/engine.hpp"

namespace engine {

// The setting is the enum value less one: LandscapeLeft, 3, is stored as 2.
int orientation_to_setting(Orientation o) {
    int v = int(o);
    return v >= 1 && v <= 4 ? v - 1 : -1;
}

// Undoes orientation_to_setting for 0 to 3. Its -1 comes back as Unknown, so AutoRotation does not
// survive the round trip.
Orientation orientation_from_setting(int value) {
    return value >= 0 && value <= 3 ? Orientation(value + 1) : Orientation::Unknown;
}

bool is_portrait(Orientation o) { return o == Orientation::Portrait || o == Orientation::PortraitUpsideDown; }

const char* orientation_name(Orientation o) {
    switch (o) {
        case Orientation::Portrait: return "Portrait";
        case Orientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case Orientation::LandscapeLeft: return "LandscapeLeft";
        case Orientation::LandscapeRight: return "LandscapeRight";
        case Orientation::AutoRotation: return "AutoRotation";
        default: return "Unknown";
    }
}

Screen& Screen::of(Engine& e) {
    if (auto* s = e.system<Screen>()) return *s;
    auto& s = e.add_system<Screen>();
    s.set_engine(e);
    return s;
}

Screen& screen() { return Screen::of(Engine::current()); }

int Screen::width() const { return engine_ ? engine_->screen_width() : 0; }
int Screen::height() const { return engine_ ? engine_->screen_height() : 0; }

Orientation Screen::orientation() const {
    if (!engine_) return Orientation::Unknown;
    // A square screen counts as portrait. set_shape makes the same comparison, and the two must
    // agree on which shape is shown.
    bool portrait = height() >= width();
    if (portrait) return upside_down_ ? Orientation::PortraitUpsideDown : Orientation::Portrait;
    return landscape_right_ ? Orientation::LandscapeRight : Orientation::LandscapeLeft;
}

bool Screen::autorotate_allows(Orientation o) const {
    switch (o) {
        case Orientation::Portrait: return autorotate_portrait;
        case Orientation::PortraitUpsideDown: return autorotate_portrait_upside_down;
        case Orientation::LandscapeLeft: return autorotate_landscape_left;
        case Orientation::LandscapeRight: return autorotate_landscape_right;
        default: return false;
    }
}

void Screen::set_shape(bool portrait) {
    if (!engine_) return;
    int w = width(), h = height();
    bool now_portrait = h >= w;
    // Going from Portrait to PortraitUpsideDown ends here: only the flag changes, and the window
    // gets no request.
    if (now_portrait == portrait) return;
    window_request_ = true;
    // Swaps the sides: 1080 by 1920 becomes 1920 by 1080.
    engine_->set_screen_size(h, w);
}

void Screen::request_orientation(Orientation o) {
    // Kept for rotate_device, which turns the screen only while this is AutoRotation. The
    // autorotate flags are not consulted for a direct request.
    requested_ = o;
    switch (o) {
        case Orientation::Portrait:
        case Orientation::PortraitUpsideDown:
            upside_down_ = o == Orientation::PortraitUpsideDown;
            set_shape(true);
            break;
        case Orientation::LandscapeLeft:
        case Orientation::LandscapeRight:
            landscape_right_ = o == Orientation::LandscapeRight;
            set_shape(false);
            break;
        default: break;  // automatic rotation: stay where the screen is until the device turns
    }
}

bool Screen::rotate_device() {
    Orientation next = is_portrait(orientation()) ? Orientation::LandscapeLeft : Orientation::Portrait;
    if (requested_ != Orientation::AutoRotation || !autorotate_allows(next)) {
        ++refused_;
        return false;
    }
    // A turn ends in the plain variant, so a flag left by an earlier upside-down or
    // landscape-right request must be cleared.
    if (next == Orientation::Portrait) upside_down_ = false;
    else landscape_right_ = false;
    set_shape(is_portrait(next));
    return true;
}

Rect Screen::safe_area() const {
    if (has_safe_area_) return safe_area_;
    return {0, 0, float(width()), float(height())};
}

void Screen::set_safe_area(Rect r) {
    safe_area_ = r;
    has_safe_area_ = true;
}

// Gives the size at the time of the call, so several swaps between two calls reach the window as
// one request.
bool Screen::take_window_request(int& w, int& h) {
    if (!window_request_) return false;
    window_request_ = false;
    w = width();
    h = height();
    return true;
}

}  // namespace engine
