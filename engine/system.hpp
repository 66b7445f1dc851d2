#pragma once
// A piece of the engine that takes part in the loop (physics, animation, UI,
// audio). Systems run in the order of their priority, lowest first.
namespace engine {

class Engine;
class Renderer;

class System {
public:
    virtual ~System() = default;
    virtual int priority() const { return 0; }
    virtual void frame_begin(Engine&) {}                                   // after input, before start and updates
    virtual void fixed_step(Engine&, float /*dt*/) {}                      // after the components' fixed_update
    virtual void animate(Engine&, float /*dt*/, float /*unscaled_dt*/) {}  // after updates and waits
    virtual void frame_end(Engine&) {}  // after late_update, before destroys and loads
    virtual void render(Engine&, Renderer&) {}
    virtual void scene_unloading(Engine&) {}  // before the old scene's objects go
    virtual void scene_loaded(Engine&) {}     // after the new scene is built
    virtual void scene_started(Engine&) {}    // after the new scene's first start() calls
};

}  // namespace engine
