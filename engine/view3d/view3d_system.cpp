/*
 * Flattens meshes, lines and sprites into screen triangles and lines and paints them back to
 * front, since a projected vertex keeps no depth to test against. For each enabled camera, objects
 * go from world to camera space, are cut or dropped at the near plane, and are projected into
 * verts_, while items_ records the sort key and first vertex of every triangle or line. Once all
 * objects are in, items_ is sorted and replayed, neighbouring triangles with the same image
 * leaving as one batch. The vectors are scratch space emptied for each camera, while stats_ adds
 * up over a frame's cameras.
 */
#include "engine/view3d/view3d_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/view3d/camera.hpp"
#include "engine/view3d/mesh.hpp"
#include "engine/view3d/world_sprite.hpp"

namespace engine {
namespace {

struct ViewVertex {
    Vec3 p;  // camera space
    Color c;
    Vec2 uv;
};

Color mix(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
// Alpha is left alone, so shading never changes how transparent a face is.
Color shade(Color c, float k) { return {clamp01(c.r * k), clamp01(c.g * k), clamp01(c.b * k), c.a}; }

// Cuts a triangle at the near plane; returns the polygon's vertex count (0, 3 or 4).
int clip_near(const ViewVertex in[3], ViewVertex out[4], float near) {
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const ViewVertex& a = in[i];
        const ViewVertex& b = in[(i + 1) % 3];
        // A vertex exactly on the plane counts as inside. Corners come out in their input order,
        // so the winding survives the cut.
        bool ain = a.p.z >= near, bin = b.p.z >= near;
        if (ain) out[n++] = a;
        if (ain != bin) {
            // The ends lie on different sides here, so the divisor cannot be zero. With near 1,
            // a.z 3 and b.z -1, t is -2 / -4 = 0.5 and the new vertex lands at z 1.
            float t = (near - a.p.z) / (b.p.z - a.p.z);
            out[n++] = {lerp(a.p, b.p, t), mix(a.c, b.c, t), {lerp(a.uv.x, b.uv.x, t), lerp(a.uv.y, b.uv.y, t)}};
        }
    }
    return n;
}

// Largest side of one drawn piece of a sprite, in pixels, and how often a piece may be halved.
constexpr float kSpriteTilePixels = 256.f;
// Ten halvings leave 1/1024 of a side; at that depth a piece is drawn whatever its size, which
// bounds the recursion.
constexpr int kSpriteMaxSplits = 10;

// Perspective divide to pixels; v.z must be above zero, so callers clip or reject at the near
// plane first. The y term is subtracted because screen y grows downward. In an 800 by 600 viewport
// at the origin with f 600, the point (1, 1, 6) lands at (500, 200).
struct Projector {
    Rect vp;
    float f;
    Vec2 operator()(Vec3 v) const { return {vp.x + vp.w * 0.5f + f * v.x / v.z, vp.y + vp.h * 0.5f - f * v.y / v.z}; }
};

}  // namespace

Vec2 WorldSprite::world_size() const {
    Vec2 s = size;
    // One zero component is enough to take both from the sprite: 200 by 100 pixels at 100 pixels
    // per unit give 2 by 1. Without a sprite the zero stays, and draw_camera skips the object.
    if ((s.x == 0 || s.y == 0) && sprite) {
        float ppu = sprite->pixels_per_unit > 0 ? sprite->pixels_per_unit : 100.f;
        s = {sprite->width() / ppu, sprite->height() / ppu};
    }
    Vec3 sc = transform().lossy_scale();
    return {s.x * std::fabs(sc.x), s.y * std::fabs(sc.y)};
}

void View3DSystem::render(Engine& e, Renderer& r) {
    // Reset before the early returns, so a frame that draws nothing reports zeros. draw_camera
    // only adds, so calling it directly keeps counting on from the earlier totals.
    stats_ = {};
    if (!r.draws()) return;
    std::vector<Camera*> cams;
    for (Camera* c : e.find_objects_of_type<Camera>())
        if (c->enabled()) cams.push_back(c);
    if (cams.empty()) return;
    // Lower depth draws first and later cameras paint over it; the stable sort keeps cameras of
    // equal depth in the order they were found.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    auto meshes = e.find_objects_of_type<Mesh>();
    auto sprites = e.find_objects_of_type<WorldSprite>();
    auto lines = e.find_objects_of_type<WorldLines>();
    for (Camera* c : cams) draw_camera(*c, r, meshes, sprites, lines);
}

void View3DSystem::draw_camera(const Camera& cam, Renderer& r, const std::vector<Mesh*>& meshes,
                               const std::vector<WorldSprite*>& sprites, const std::vector<WorldLines*>& lines) {
    ++stats_.cameras;
    const int sw = r.width(), sh = r.height();
    const Rect vp = cam.pixel_rect(sw, sh);
    if (vp.w <= 0 || vp.h <= 0) return;
    const Projector project{vp, cam.focal_pixels(sw, sh)};
    // The floor of 0.001 holds even when near_clip is zero or negative, because the projection
    // divides by z.
    const float near = std::max(cam.near_clip, 1e-3f), far = cam.far_clip;
    const Vec3 eye = cam.transform().position();
    const Quat to_cam = cam.transform().rotation().inverse();
    auto view = [&](Vec3 w) { return to_cam * (w - eye); };
    r.set_clip(&vp);

    // Background.
    if (cam.clear == Camera::Clear::SolidColor) {
        r.fill_rect(vp, cam.background);
    } else if (cam.clear == Camera::Clear::Sky) {
        // The horizon: where a level line of sight ahead meets the screen.
        Vec3 fwd = cam.transform().forward();
        // Flattening the view direction drops its pitch, so the projected height depends on how
        // far the camera tilts. Looking straight up or down leaves no level direction; the horizon
        // then stays at the bottom edge and the gradient fills the viewport.
        Vec3 level = Vec3{fwd.x, 0, fwd.z}.normalized();
        float horizon = vp.y + vp.h;
        if (level != Vec3{}) {
            Vec3 v = to_cam * level;
            if (v.z > 1e-4f) horizon = clamp(project(v).y, vp.y, vp.y + vp.h);
        }
        Vertex2D sky[6] = {{{vp.x, vp.y}, cam.sky_top, {}},
                           {{vp.x + vp.w, vp.y}, cam.sky_top, {}},
                           {{vp.x + vp.w, horizon}, cam.sky_horizon, {}},
                           {{vp.x, vp.y}, cam.sky_top, {}},
                           {{vp.x + vp.w, horizon}, cam.sky_horizon, {}},
                           {{vp.x, horizon}, cam.sky_horizon, {}}};
        if (horizon > vp.y) r.draw_triangles(sky, 6, nullptr);
        if (horizon < vp.y + vp.h) r.fill_rect({vp.x, horizon, vp.w, vp.y + vp.h - horizon}, cam.sky_horizon);
    }

    items_.clear();
    verts_.clear();
    const Vec3 to_light = -light_direction.normalized();
    // With ambient 0.55, a face turned straight to the light gets 1, and one edge-on or turned
    // away gets 0.55.
    auto light = [&](Vec3 n) { return ambient + (1 - ambient) * std::max(0.f, dot(n, to_light)); };
    // True only when all points lie beyond the same edge. A shape that passes outside a corner may
    // still be kept, but one that crosses the viewport is never dropped.
    auto offscreen = [&](const Vec2* p, int n) {
        bool l = true, rr = true, t = true, b = true;
        for (int i = 0; i < n; ++i) {
            l &= p[i].x<vp.x, rr &= p[i].x> vp.x + vp.w, t &= p[i].y<vp.y, b &= p[i].y> vp.y + vp.h;
        }
        return l || rr || t || b;
    };
    // Splits a convex polygon into a fan around vertex 0: four corners give 0, 1, 2 and 0, 2, 3.
    // Both halves carry the mean depth of the whole polygon, so the near cut does not make them
    // sort apart.
    auto add_polygon = [&](const ViewVertex* poly, int n, int order, const Image* img) {
        Vec2 sp[4];
        float depth = 0;
        for (int i = 0; i < n; ++i) sp[i] = project(poly[i].p), depth += poly[i].p.z;
        if (offscreen(sp, n)) return;
        depth /= float(n);
        for (int i = 1; i + 1 < n; ++i) {
            items_.push_back({order, depth, 0, int(verts_.size()), img});
            for (int k : {0, i, i + 1}) verts_.push_back({sp[k], poly[k].c, poly[k].uv});
            ++stats_.triangles;
        }
    };
    auto add_line = [&](Vec3 a, Vec3 b, Color c, int order) {
        if (a.z < near && b.z < near) return;
        if (a.z > far && b.z > far) return;
        // Only one end can be behind here, so the divisor is not zero. The far plane cuts nothing:
        // a line that merely reaches past it is drawn whole.
        if (a.z < near) a = lerp(a, b, (near - a.z) / (b.z - a.z));
        else if (b.z < near) b = lerp(b, a, (near - b.z) / (a.z - b.z));
        Vec2 sp[2] = {project(a), project(b)};
        if (offscreen(sp, 2)) return;
        items_.push_back({order, (a.z + b.z) * 0.5f, 1, int(verts_.size()), nullptr});
        verts_.push_back({sp[0], c, {}});
        verts_.push_back({sp[1], c, {}});
        ++stats_.lines;
    };

    // Meshes.
    std::vector<Vec3> world;
    std::vector<uint64_t> edges;
    for (const Mesh* m : meshes) {
        if (!m->enabled()) continue;
        const Transform& t = m->transform();
        const Vec3 pos = t.position(), scl = t.lossy_scale();
        const Quat rot = t.rotation();
        const int nv = int(m->vertices.size());
        world.resize(size_t(nv));
        // Vertices are moved to world space once per mesh, as triangles share them; world keeps
        // the mesh's own indices.
        for (int i = 0; i < nv; ++i) world[size_t(i)] = pos + rot * scale(scl, m->vertices[size_t(i)]);
        const bool smooth = m->normals.size() == m->vertices.size();
        const bool per_vertex_color = m->colors.size() == m->vertices.size();
        // Without exactly one uv per vertex the texture is ignored and the mesh is drawn in plain
        // colour.
        const Image* img = m->texture && m->uv.size() == m->vertices.size() ? m->texture.get() : nullptr;
        edges.clear();
        for (size_t k = 0; k + 2 < m->triangles.size(); k += 3) {
            int idx[3] = {m->triangles[k], m->triangles[k + 1], m->triangles[k + 2]};
            // The lists may be rewritten at any step, so a triangle with an index out of range is
            // skipped instead of reading past world.
            if (std::any_of(idx, idx + 3, [&](int i) { return i < 0 || i >= nv; })) continue;
            if (m->wireframe) {
                // Each edge, marked when it is its triangle's longest (a quad's diagonal).
                int longest = 0;
                float best = -1;
                for (int e = 0; e < 3; ++e) {
                    float len = (world[size_t(idx[(e + 1) % 3])] - world[size_t(idx[e])]).sqr_length();
                    if (len > best) best = len, longest = e;
                }
                for (int e = 0; e < 3; ++e) {
                    uint64_t a = uint32_t(idx[e]), b = uint32_t(idx[(e + 1) % 3]);
                    // The smaller index goes in the high half, so both triangles sharing an edge
                    // produce the same key whichever way they run along it. Indices are
                    // non-negative ints, so the top bit is free and the shift that makes room for
                    // the mark loses nothing.
                    uint64_t key = a < b ? (a << 32 | b) : (b << 32 | a);
                    edges.push_back(key << 1 | (e == longest ? 1u : 0u));
                }
                continue;
            }
            Vec3 wa = world[size_t(idx[0])], wb = world[size_t(idx[1])], wc = world[size_t(idx[2])];
            Vec3 n = cross(wb - wa, wc - wa).normalized();
            // Tested in world space against the line to the eye, not the camera's forward, because
            // under perspective the visible side depends on where the face stands.
            bool facing = dot(n, eye - wa) > 0;
            if (!facing && !m->double_sided) continue;
            ViewVertex tri[3];
            bool behind = true, beyond = true;
            for (int v = 0; v < 3; ++v) {
                size_t i = size_t(idx[v]);
                Color c = per_vertex_color ? m->colors[i] : m->color;
                if (m->lit) {
                    Vec3 vn = smooth ? (rot * m->normals[i]).normalized() : n;
                    // A face seen from behind is lit with its normal turned round, so each side is
                    // shaded for the side the viewer sees.
                    c = shade(c, light(facing ? vn : -vn));
                }
                tri[v] = {view(world[i]), c, img ? m->uv[i] : Vec2{}};
                behind &= tri[v].p.z < near;
                beyond &= tri[v].p.z > far;
            }
            // Dropped only when all three corners are out on the same side; a triangle that
            // crosses the far plane is drawn whole.
            if (behind || beyond) continue;
            ViewVertex poly[4];
            int n_poly = clip_near(tri, poly, near);
            if (n_poly >= 3) add_polygon(poly, n_poly, m->order, img);
        }
        if (m->wireframe) {
            // A net shows its squares: an edge that is the longest side of both its
            // triangles is the diagonal of a quad and is left out.
            std::sort(edges.begin(), edges.end());
            // Edges have no normal, so the whole wireframe takes the shade of a surface facing up.
            Color c = m->lit ? shade(m->color, light(Vec3{0, 1, 0})) : m->color;
            for (size_t i = 0; i < edges.size();) {
                uint64_t key = edges[i] >> 1;
                size_t j = i;
                int diagonal_marks = 0;
                while (j < edges.size() && (edges[j] >> 1) == key) diagonal_marks += int(edges[j] & 1u), ++j;
                // Sorting has put equal edges side by side. A 3 by 4 cell split in two shares an
                // edge of length 5, the longest in both triangles, so it is left out. A border
                // edge occurs once and is kept.
                bool diagonal = j - i == 2 && diagonal_marks == 2;
                i = j;
                if (diagonal) continue;
                add_line(view(world[size_t(key >> 32)]), view(world[size_t(key & 0xffffffffu)]), c, m->order);
            }
        }
    }

    // Lines.
    for (const WorldLines* l : lines) {
        if (!l->enabled() || l->points.size() < 2) continue;
        const Transform& t = l->transform();
        auto at = [&](size_t i) { return view(l->local ? t.transform_point(l->points[i]) : l->points[i]); };
        // Separate pairs advance by two, so with five points the last is ignored; a strip joins
        // them with four lines.
        size_t stride = l->strip ? 1 : 2;
        for (size_t i = 0; i + 1 < l->points.size(); i += stride) add_line(at(i), at(i + 1), l->color, l->order);
    }

    // Sprites: textured quads, facing the camera or lying in their object's XY plane.
    for (const WorldSprite* s : sprites) {
        if (!s->enabled() || !s->sprite || !s->sprite->image || s->sprite->image->empty()) continue;
        const Sprite& sp = *s->sprite;
        const Image* img = sp.image.get();
        Vec2 size = s->world_size();
        if (size.x <= 0 || size.y <= 0) continue;
        const Transform& t = s->transform();
        Vec3 centre = view(t.position());
        // The depth of the object's position decides for the whole sprite, and the same value
        // later sorts all its pieces.
        if (centre.z < near || centre.z > far) continue;
        Rect fr = sp.rect.w > 0 ? sp.rect : Rect{0, 0, float(img->width), float(img->height)};
        float u0 = fr.x / float(img->width), u1 = (fr.x + fr.w) / float(img->width);
        float v0 = fr.y / float(img->height), v1 = (fr.y + fr.h) / float(img->height);
        // The part of the whole frame its stored pixels cover (all of it unless trimmed), as
        // fractions from the frame's left and top; a mirrored sprite mirrors the whole frame.
        Rect st = sp.stored_area();
        float a0 = 0, a1 = 1, b0 = 0, b1 = 1;
        if (sp.trimmed())
            a0 = st.x / sp.width(), a1 = (st.x + st.w) / sp.width(), b0 = st.y / sp.height(),
            b1 = (st.y + st.h) / sp.height();
        if (s->flip_x) {
            std::swap(u0, u1);
            // Mirroring maps a fraction a to 1 - a, which reverses the pair, hence the swap:
            // stored pixels from 0.1 to 0.4 of the frame come to lie from 0.6 to 0.9.
            a0 = 1 - a0, a1 = 1 - a1;
            std::swap(a0, a1);
        }
        // Corners in the sprite's plane: pivot at the origin, y up (pivot.y from the frame's bottom).
        float x0 = (a0 - sp.pivot.x) * size.x, x1 = (a1 - sp.pivot.x) * size.x;
        // Fractions run down from the top while the plane's y runs up, so b1 gives the lower edge.
        // An untrimmed sprite of height 2 with pivot.y 0 spans 0 to 2, standing on its object's
        // position.
        float y0 = (1 - b1 - sp.pivot.y) * size.y, y1 = (1 - b0 - sp.pivot.y) * size.y;
        Vec3 corner[4] = {{x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}, {x0, y0, 0}};
        Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        ViewVertex quad[4];
        bool ok = true;
        float cr = std::cos(s->roll * 3.14159265f / 180.f), sr = std::sin(s->roll * 3.14159265f / 180.f);
        for (int k = 0; k < 4; ++k) {
            Vec3 p;
            if (s->billboard) {
                Vec3 c = corner[k];
                // Offsets are added in camera space, where x and y are parallel to the screen;
                // this is what keeps a billboard facing the camera.
                p = centre + Vec3{c.x * cr - c.y * sr, c.x * sr + c.y * cr, 0};
            } else {
                // Scale is not applied here because world_size already includes it.
                p = view(t.position() + t.rotation() * corner[k]);
            }
            // Sprites are not cut at the near plane: one corner in front of it drops the whole
            // sprite, which also keeps every division by z in the pieces valid.
            ok &= p.z >= near;
            quad[k] = {p, s->tint, uv[k]};
        }
        if (!ok) continue;
        Vec2 scr[4];
        for (int k = 0; k < 4; ++k) scr[k] = project(quad[k].p);
        if (offscreen(scr, 4)) continue;
        // A sprite much larger than a tile on screen (a stadium backdrop) is drawn in
        // pieces: rasterisers mishandle huge textured triangles, and smaller pieces keep the
        // texture's perspective closer. A piece is halved both ways while it is too big and
        // on screen, so only the visible part is cut fine.
        auto at = [&](float a, float b) {  // the quad is flat, so bilinear steps are exact
            Vec3 p = lerp(lerp(quad[0].p, quad[1].p, a), lerp(quad[3].p, quad[2].p, a), b);
            Vec2 ut{lerp(quad[0].uv.x, quad[1].uv.x, a), lerp(quad[0].uv.y, quad[1].uv.y, a)};
            Vec2 ub{lerp(quad[3].uv.x, quad[2].uv.x, a), lerp(quad[3].uv.y, quad[2].uv.y, a)};
            return Vertex2D{project(p), s->tint, {lerp(ut.x, ub.x, b), lerp(ut.y, ub.y, b)}};
        };
        // A lambda cannot name itself, so it receives itself as self. A sprite parallel to the
        // screen and 1000 pixels wide and high is halved to 500 and then 250, giving 16 pieces if
        // all are visible.
        auto piece = [&](auto& self, float a0, float a1, float b0, float b1, int depth) -> void {
            Vertex2D cell[4] = {at(a0, b0), at(a1, b0), at(a1, b1), at(a0, b1)};
            Vec2 cs[4] = {cell[0].pos, cell[1].pos, cell[2].pos, cell[3].pos};
            if (offscreen(cs, 4)) return;
            float lo_x = cs[0].x, hi_x = lo_x, lo_y = cs[0].y, hi_y = lo_y;
            for (const Vec2& q : cs)
                lo_x = std::min(lo_x, q.x), hi_x = std::max(hi_x, q.x), lo_y = std::min(lo_y, q.y),
                hi_y = std::max(hi_y, q.y);
            if (depth < kSpriteMaxSplits && std::max(hi_x - lo_x, hi_y - lo_y) > kSpriteTilePixels) {
                float am = (a0 + a1) * 0.5f, bm = (b0 + b1) * 0.5f;
                self(self, a0, am, b0, bm, depth + 1), self(self, am, a1, b0, bm, depth + 1);
                self(self, a0, am, bm, b1, depth + 1), self(self, am, a1, bm, b1, depth + 1);
                return;
            }
            for (int tri = 0; tri < 2; ++tri) {
                // Every piece takes the centre's depth instead of its own, so the sprite sorts as
                // one object.
                items_.push_back({s->order, centre.z, 0, int(verts_.size()), img});
                for (int k : {0, tri + 1, tri + 2}) verts_.push_back(cell[k]);
            }
        };
        piece(piece, 0, 1, 0, 1, 0);
        ++stats_.sprites;
    }

    // Far to near within each order.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    batch_.clear();
    const Image* batch_img = nullptr;
    auto flush = [&] {
        if (!batch_.empty()) r.draw_triangles(batch_.data(), int(batch_.size()), batch_img);
        batch_.clear();
    };
    for (const Item& it : items_) {
        if (it.kind == 0) {
            // Only neighbours in the sorted list are merged; gathering triangles by image across
            // the list would break the painting order.
            if (it.image != batch_img) flush(), batch_img = it.image;
            batch_.insert(batch_.end(), verts_.begin() + it.first, verts_.begin() + it.first + 3);
        } else {
            // Waiting triangles lie farther back or in a lower order, so they must be drawn before
            // the line.
            flush();
            r.draw_line(verts_[size_t(it.first)].pos, verts_[size_t(it.first) + 1].pos, verts_[size_t(it.first)].color);
        }
    }
    flush();
    r.set_clip(nullptr);
}

}  // namespace engine
