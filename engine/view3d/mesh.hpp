#pragma once
// A triangle mesh drawn in perspective at its object's transform. Vertices and
// triangles are plain lists that code may rewrite every step (a cloth net);
// the view reads them when it draws. Front faces wind clockwise seen from the
// front (their normal, cross(b - a, c - a), points at the viewer).
#include <memory>
#include <vector>

#include "engine/component.hpp"
#include "engine/image.hpp"
#include "engine/math.hpp"

namespace engine {

struct MeshData {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
};

class Mesh : public Component {
public:
    std::vector<Vec3> vertices;  // local coordinates
    std::vector<int> triangles;
    std::vector<Vec3> normals;  // one per vertex when set (smooth shading); see recalculate_normals
    std::vector<Color> colors;  // one per vertex, optional
    std::vector<Vec2> uv;       // one per vertex, with texture
    std::shared_ptr<const Image> texture;

    Color color = Color::white();
    bool wireframe = false;     // draw the edges as lines
    bool lit = true;            // shaded by the view's light
    bool double_sided = false;  // also draw faces seen from behind
    int order = 0;              // lower draws first, whatever the depth (ground: below everything)

    void assign(const MeshData& d);
    // Per-vertex normals from the triangles (area-weighted mean of the faces).
    void recalculate_normals();
    int triangle_count() const { return int(triangles.size() / 3); }
};

// Shapes centred on the origin, wound for outward faces.
MeshData mesh_box(Vec3 size);
MeshData mesh_cylinder(float radius, float height, int segments = 16, int axis = 1);
MeshData mesh_sphere(float radius, int rings = 8, int segments = 12);
// A flat grid in the local XY plane, size.x by size.y, facing -z; for nets and pitches.
MeshData mesh_grid(Vec2 size, int columns, int rows);

}  // namespace engine
