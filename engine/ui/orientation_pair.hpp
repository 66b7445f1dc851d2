#pragma once
// A screen laid out twice, once for portrait and once for landscape. `Pair<T>` holds
// the two copies of anything (a canvas, a button, a struct of a copy's widgets):
// `shown()` is the copy on show, `both()` applies a change to the two. The running
// scene's `OrientationSwitch` decides which copy is on show.
#include <functional>

#include "engine/engine.hpp"
#include "engine/screen.hpp"

namespace engine::ui {

// Whether the portrait copies are the ones on show: the scene's switch decides; a scene
// without one follows the screen.
bool portrait_shown();

template <class T>
struct Pair {
    T portrait{};
    T landscape{};

    T& of(bool p) { return p ? portrait : landscape; }
    const T& of(bool p) const { return p ? portrait : landscape; }
    T& shown() { return of(portrait_shown()); }
    const T& shown() const { return of(portrait_shown()); }
    T& hidden() { return of(!portrait_shown()); }

    // Calls f(copy) for the portrait copy, then the landscape one.
    template <class F>
    void both(F&& f) {
        f(portrait);
        f(landscape);
    }
    template <class F>
    void both(F&& f) const {
        f(portrait);
        f(landscape);
    }

    T* begin() { return &portrait; }
    T* end() { return &landscape + 1; }
    const T* begin() const { return &portrait; }
    const T* end() const { return &landscape + 1; }
};
static_assert(sizeof(Pair<int*>) == 2 * sizeof(int*), "a pair iterates over its two members");

// Shows the canvas of the orientation on show and hides the other. With `follow` it
// follows rotation every frame; without, it chooses once, when the scene is built and
// again at start.
class OrientationSwitch : public Component {
public:
    Pair<GameObject*> canvases;
    bool follow = true;
    std::function<void()> on_change;  // after a change of copy

    void awake() override;
    void start() override { apply(); }
    void update() override;
    void on_destroy() override;
    ~OrientationSwitch() override;

    void apply();
    bool portrait() const { return portrait_; }
    Orientation device() const { return device_; }

    // The running scene's switch, or null.
    static OrientationSwitch* instance();

private:
    Orientation device_ = Orientation::Unknown;
    bool portrait_ = true;
};

}  // namespace engine::ui
