/*
 * Builds box, cylinder, sphere and grid geometry as vertex and index lists, and computes normals
 * for a mesh. The builders emit triangles in whatever order is handy, then flip those whose face
 * normal points the wrong way, so winding need not be tracked by hand. Vertices are shared where
 * the surface should shade smoothly and duplicated where an edge should stay sharp.
 */
#include "engine/view3d/mesh.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Left unnormalised: its length is twice the triangle's area, which recalculate_normals() uses as
// a weight.
Vec3 face_normal(const std::vector<Vec3>& v, int a, int b, int c) {
    return cross(v[size_t(b)] - v[size_t(a)], v[size_t(c)] - v[size_t(a)]);
}

// Winds every triangle so its normal agrees with 'outward' at its centre.
template <class F>
void orient(MeshData& m, F outward) {
    for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        int a = m.triangles[t], b = m.triangles[t + 1], c = m.triangles[t + 2];
        Vec3 centre = (m.vertices[size_t(a)] + m.vertices[size_t(b)] + m.vertices[size_t(c)]) / 3.f;
        if (dot(face_normal(m.vertices, a, b, c), outward(centre)) < 0)
            std::swap(m.triangles[t + 1], m.triangles[t + 2]);
    }
}

// The corners must follow each other around the outline, as the quad is split along a-c.
void quad(MeshData& m, int a, int b, int c, int d) { m.triangles.insert(m.triangles.end(), {a, b, c, a, c, d}); }

// Swaps y with the chosen axis. Applying it twice restores the point, so it also serves as its own
// inverse; a swap mirrors, which is why winding is settled afterwards.
Vec3 along_axis(Vec3 p, int axis) {
    if (axis == 0) return {p.y, p.x, p.z};
    if (axis == 2) return {p.x, p.z, p.y};
    return p;
}

}  // namespace

// Normals, colours and uv belong to the old vertices, so they are dropped; call
// recalculate_normals() to get normals again.
void Mesh::assign(const MeshData& d) {
    vertices = d.vertices;
    triangles = d.triangles;
    normals.clear();
    colors.clear();
    uv.clear();
}

void Mesh::recalculate_normals() {
    normals.assign(vertices.size(), Vec3{});
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        int n = int(vertices.size());
        // Triangles with an index out of range are skipped and add nothing to the normals.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        Vec3 f = face_normal(vertices, a, b, c);
        // Summed over the triangles sharing a vertex, so larger faces pull its normal further.
        normals[size_t(a)] += f, normals[size_t(b)] += f, normals[size_t(c)] += f;
    }
    for (Vec3& v : normals) v = v.normalized();
}

MeshData mesh_box(Vec3 size) {
    MeshData m;
    Vec3 h = size * 0.5f;
    // Four corners per face, so each face shades flat.
    for (int axis = 0; axis < 3; ++axis)
        for (int sign : {-1, 1}) {
            int base = int(m.vertices.size());
            for (int k = 0; k < 4; ++k) {
                // k = 0..3 gives (-1,-1), (1,-1), (1,1), (-1,1), a loop around the face as quad()
                // needs. Six faces make 24 vertices.
                float u = (k == 0 || k == 3) ? -1.f : 1.f, v = (k < 2) ? -1.f : 1.f;
                float c[3];
                c[axis] = float(sign);
                c[(axis + 1) % 3] = u;
                c[(axis + 2) % 3] = v;
                m.vertices.push_back({c[0] * h.x, c[1] * h.y, c[2] * h.z});
            }
            quad(m, base, base + 1, base + 2, base + 3);
        }
    // The box is centred on the origin, so a triangle's centre itself points outwards.
    orient(m, [](Vec3 c) { return c; });
    return m;
}

MeshData mesh_cylinder(float radius, float height, int segments, int axis) {
    MeshData m;
    segments = std::max(segments, 3);
    float hh = height * 0.5f;
    auto ring = [&](float y) {
        int base = int(m.vertices.size());
        for (int i = 0; i < segments; ++i) {
            float a = 2 * kPi * float(i) / float(segments);
            m.vertices.push_back(along_axis({radius * std::cos(a), y, radius * std::sin(a)}, axis));
        }
        return base;
    };
    int bottom = ring(-hh), top = ring(hh);
    for (int i = 0; i < segments; ++i) {
        int j = (i + 1) % segments;
        // The modulo joins the last segment to the first.
        quad(m, bottom + i, bottom + j, top + j, top + i);
    }
    for (float y : {-hh, hh}) {
        // The caps get rings of their own, so their normals do not blend with the side's at the
        // rim.
        int rim = ring(y);
        int centre = int(m.vertices.size());
        m.vertices.push_back(along_axis({0, y, 0}, axis));
        for (int i = 0; i < segments; ++i)
            m.triangles.insert(m.triangles.end(), {centre, rim + i, rim + (i + 1) % segments});
    }
    // The side uses the first two rings: with 8 segments, indices 0 to 15 are side and 16 onwards
    // are caps.
    int caps_from = 2 * segments;
    // Caps face along the axis, the side faces away from it.
    for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        int a = m.triangles[t], b = m.triangles[t + 1], c = m.triangles[t + 2];
        // Turned back to the upright frame, where outwards is plain y for a cap and x, z for the
        // side; the result is turned again for the comparison.
        Vec3 centre = along_axis((m.vertices[size_t(a)] + m.vertices[size_t(b)] + m.vertices[size_t(c)]) / 3.f, axis);
        bool on_cap = a >= caps_from;
        Vec3 out = on_cap ? Vec3{0, centre.y, 0} : Vec3{centre.x, 0, centre.z};
        if (dot(face_normal(m.vertices, a, b, c), along_axis(out, axis)) < 0)
            std::swap(m.triangles[t + 1], m.triangles[t + 2]);
    }
    return m;
}

MeshData mesh_sphere(float radius, int rings, int segments) {
    MeshData m;
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    for (int r = 0; r <= rings; ++r) {
        float phi = kPi * float(r) / float(rings);
        // One extra column repeats the first position, so a row has segments + 1 vertices and the
        // triangles need no wrap-around.
        for (int s = 0; s <= segments; ++s) {
            float th = 2 * kPi * float(s) / float(segments);
            m.vertices.push_back(
                {radius * std::sin(phi) * std::cos(th), radius * std::cos(phi), radius * std::sin(phi) * std::sin(th)});
        }
    }
    int row = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            int a = r * row + s, b = a + 1, c = a + row + 1, d = a + row;
            // At a pole a whole row shares one point, so the triangle that would collapse there is
            // left out: 2 rings and 3 segments give 6 triangles.
            if (r > 0) m.triangles.insert(m.triangles.end(), {a, b, c});
            if (r < rings - 1) m.triangles.insert(m.triangles.end(), {a, c, d});
        }
    orient(m, [](Vec3 c) { return c; });
    return m;
}

MeshData mesh_grid(Vec2 size, int columns, int rows) {
    MeshData m;
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c)
            m.vertices.push_back(
                {size.x * (float(c) / float(columns) - 0.5f), size.y * (float(r) / float(rows) - 0.5f), 0});
    int row = columns + 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            quad(m, r * row + c, r * row + c + 1, (r + 1) * row + c + 1, (r + 1) * row + c);
    // The grid faces -z, towards a viewer looking along +z.
    orient(m, [](Vec3) { return Vec3{0, 0, -1}; });
    return m;
}

}  // namespace engine
