#pragma once
// Draws the 3D scene of every enabled camera through the renderer: the sky,
// then meshes, lines and world sprites in perspective, clipped at the near
// plane and painted far to near (by 'order' first). With the headless null
// renderer nothing is drawn; objects and transforms run the same either way.
#include <vector>

#include "engine/renderer.hpp"
#include "engine/system.hpp"

namespace engine {

class Camera;
class Mesh;
class WorldSprite;
class WorldLines;

class View3DSystem : public System {
public:
    int priority() const override { return 50; }  // under the 2D shapes and widgets
    void render(Engine& e, Renderer& r) override;

    // Direction the light travels (world), and how much light the shadowed side keeps.
    Vec3 light_direction = Vec3{0.45f, -1.f, 0.35f}.normalized();
    float ambient = 0.55f;

    // Counters of the last frame (for tests and tuning).
    struct Stats {
        int cameras = 0, triangles = 0, lines = 0, sprites = 0;
    };
    const Stats& stats() const { return stats_; }

    // One camera's drawing, for tools that draw a single camera.
    void draw_camera(const Camera& cam, Renderer& r, const std::vector<Mesh*>& meshes,
                     const std::vector<WorldSprite*>& sprites, const std::vector<WorldLines*>& lines);

private:
    struct Item {
        int order;
        float depth;
        int kind;   // 0 triangle, 1 line
        int first;  // index into verts_ (triangles: 3, lines: 2)
        const Image* image;
    };
    std::vector<Item> items_;
    std::vector<Vertex2D> verts_;
    std::vector<Vertex2D> batch_;
    Stats stats_;
};

}  // namespace engine
