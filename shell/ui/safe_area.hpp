#pragma once
// The safe area (the screen that notches and rounded corners leave free): a watcher
// that announces changes, a camera's or canvas's viewport kept inside it, and a pointer-hit filter
// that lets an element take hits only while its object is active in the hierarchy.
#include <functional>
#include <memory>
#include <vector>

#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/view3d/camera.hpp"

namespace shell {

using SafeAreaChanged = std::function<void(engine::Rect)>;

class SafeAreaDetect : public engine::Component {
public:
    // Class-wide: every subscriber hears every change.
    struct Evento {
        int subscribe(SafeAreaChanged f);
        void unsubscribe(int id);
        bool empty() const { return fs_.empty(); }
        void raise(engine::Rect r) const;

    private:
        std::vector<std::pair<int, SafeAreaChanged>> fs_;
        int next_ = 1;
    };
    static Evento OnSafeAreaChanged;
    engine::Rect _safeArea;

    void awake() override;
    void update() override;
};

// A viewport in fractions of the screen (y from the bottom), as a camera keeps it.
class ViewportAlvo {
public:
    virtual ~ViewportAlvo() = default;
    virtual engine::Rect viewport() const = 0;
    virtual void set_viewport(engine::Rect r) = 0;
};

// The viewport `rect` (fractions) fitted into the safe area `safe` (pixels) of a W x H
// screen: the safe area scaled by the viewport.
engine::Rect SafeSize(engine::Rect safe, int W, int H, engine::Rect rect);

// The viewport of an engine camera or canvas (each keeps it with y from the top) as a
// ViewportAlvo: a canvas fitted to the safe area keeps its widgets clear of a notch.
template <class T>
class ViewportDe : public ViewportAlvo {
public:
    explicit ViewportDe(T& alvo) : alvo_(&alvo) {}
    engine::Rect viewport() const override {
        const T* a = alvo_.get();
        if (!a) return {0, 0, 1, 1};
        const engine::Rect& v = a->viewport;
        return {v.x, 1 - v.y - v.h, v.w, v.h};
    }
    void set_viewport(engine::Rect r) override {
        if (T* a = alvo_.get()) a->viewport = {r.x, 1 - r.y - r.h, r.w, r.h};
    }

private:
    engine::Ref<T> alvo_;
};
using ViewportCamera = ViewportDe<engine::Camera>;
using ViewportCanvas = ViewportDe<engine::Canvas>;

class SafeAreaCam : public engine::Component {
public:
    // The camera (or else the canvas) on its own object when not set before it wakes.
    ViewportAlvo* myCam = nullptr;
    engine::Rect defaultRect{0, 0, 1, 1};

    engine::Rect RectSize() const;
    engine::Rect SafeSize() const;
    void RefreshCam(engine::Rect safeArea);
    void ChangeOrientation();

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void update() override;

private:
    int assinatura_ = 0;
    std::unique_ptr<ViewportAlvo> propria_;
};

class IgnoreUiRaycastWhenInactive : public engine::HitFilter {
public:
    bool is_hit_valid(engine::Vec2) const override { return object().active_in_hierarchy(); }
    bool IsRaycastLocationValid() const { return object().active_in_hierarchy(); }
};

}  // namespace shell
