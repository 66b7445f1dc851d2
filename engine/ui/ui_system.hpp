#pragma once
// Lays out every canvas, hands the pointer to the widget under it and draws
// the widgets: layout and pointer in frame_begin (before the components'
// updates), layout again and drawing in render.
#include <vector>

#include "engine/engine.hpp"
#include "engine/system.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class Canvas;
class InputField;

class UiSystem : public System {
public:
    int priority() const override { return 200; }  // draws over the world and the plain shapes
    void frame_begin(Engine& e) override;
    void render(Engine& e, Renderer& r) override;
    void scene_unloading(Engine&) override;

    // Works out every rectangle now (the system does it each frame; tests call it after moving widgets).
    void layout(Engine& e);
    // The topmost graphic that would take a press at this point (null: none).
    Graphic* hit_test(Vec2 screen) const;
    // The object that would receive a press there (the PointerTarget's object), null when none would.
    GameObject* press_receiver(Vec2 screen) const;

    // Keyboard focus: the input field being edited.
    InputField* focused() const;
    void set_focus(InputField* field);

    size_t drawn_count() const { return drawables_.size(); }
    float drag_threshold = 10;  // pixels before a press becomes a drag

    // The UI system of the running engine, or null.
    static UiSystem* of(Engine& e) { return e.system<UiSystem>(); }

private:
    struct Item {
        Graphic* graphic;
        Rect rect;
        Rect clip;
        bool clipped;
        bool hittable;
        bool interactable;  // no canvas group above turns controls off
        float alpha;
        float rotation;
    };
    void walk(GameObject& o, Canvas& canvas, Vec2 origin, Vec2 k, float rotation, float alpha, bool hittable,
              bool interactable, const Rect* clip, float screen_scale, float screen_h);
    void lay_out_rect(RectTransform& rt, Vec2 parent_min, Vec2 parent_max, Vec2 origin, Vec2 k, float screen_scale,
                      float screen_h, Canvas& canvas);
    void dispatch(Engine& e);
    const Item* hit_item(Vec2 p) const;
    PointerTarget* receiver_for(const Item* item, bool drag, Component** owner) const;

    std::vector<Item> drawables_;
    Ref<Component> press_;
    Ref<Component> drag_;
    Ref<Component> focus_;
    bool press_cancelled_ = false;
    bool dragging_ = false;
    Vec2 press_pos_, last_pos_;
};

// Whether a widget may be used: its own flag and every canvas group above it.
bool groups_allow_interaction(const GameObject& obj);

}  // namespace engine
