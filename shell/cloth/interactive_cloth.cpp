/*
 * Simulates a cloth as points joined by springs and pushed by spheres. Construir takes the mesh
 * and derives pins, springs and contact radii; each fixed step then computes velocities, resolves
 * contacts, moves the free points and writes the mesh back. ClothVertex positions are in world
 * space while clothVertices holds the same points in the object's space, so SimulateCloth converts
 * between them after every step.
 */
#include "shell/cloth/interactive_cloth.hpp"

#include <algorithm>
#include <cmath>

#include "engine/game_object.hpp"

namespace shell {
using engine::Vec3;

namespace {
constexpr float kTiny = 0.00001f;
bool finito(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// Each triangle holding this vertex adds springs to its other two corners, at their present
// distance as rest length. An edge shared by two triangles is therefore listed twice: it pulls
// twice and weighs twice in the average. Every position in all must be set beforehand.
void ClothVertex::AddNeighbors(const std::vector<ClothVertex>& all, const std::vector<int>& tri) {
    neighbors.clear();
    auto mola = [&](int j) {
        if (j < 0 || j >= int(all.size())) return;  // a damaged index list adds no spring
        neighbors.push_back({j, engine::distance(vertex, all[size_t(j)].vertex)});
    };
    for (size_t k = 0; k + 2 < tri.size(); k += 3) {
        int a = tri[k], b = tri[k + 1], c = tri[k + 2];
        if (a == index) mola(b), mola(c);
        else if (b == index) mola(a), mola(c);
        else if (c == index) mola(b), mola(a);
    }
    // A vertex in no triangle has no springs: its contact radius is 0, not 0 / 0.
    float soma = 0;
    for (auto& n : neighbors) soma += n.distance;
    radius = neighbors.empty() ? 0 : soma / float(neighbors.size());
}

void ClothVertex::SimulateClothVertex(const std::vector<ClothVertex>& all, float force, float drag, float mass,
                                      float downForce, Vec3 windForce, float distanceFactor, float maxTensionForce,
                                      float t) {
    acceleration = windForce + Vec3(0, -1, 0) * downForce * mass - velocity * drag * velocity.length();
    for (auto& n : neighbors) {
        Vec3 d = all[size_t(n.neighbor)].vertex - vertex;
        float L = d.length();
        Vec3 dir = L > kTiny ? d / L : Vec3{};
        // A spring pulls when longer than its scaled rest length and pushes when shorter. With
        // force 100, rest length 1 and factor 1, a length of 1.2 gives 20 towards the neighbour
        // and 0.8 gives 20 away from it.
        acceleration += dir * force * (L - n.distance * distanceFactor);
    }
    float a = acceleration.length();
    // The limit covers the whole sum, wind, weight and drag included, and applies before the
    // division by mass: a limit of 200 with mass 2 allows an acceleration of 100.
    if (a > maxTensionForce) acceleration = a > kTiny ? acceleration / a * maxTensionForce : Vec3{};
    if (mass > 0) acceleration = acceleration / mass;
    velocity += acceleration * t;
    if (!finito(velocity)) velocity = {};  // never let one bad value spread through the springs
}

void ClothVertex::Contatos(const std::vector<EsferaCloth>& spheres, float mass) {
    for (auto& s : spheres) {
        engine::GameObject* obj = s.objeto.get();
        if (!obj) continue;  // a collider destroyed since the list was made
        auto& tr = obj->transform();
        Vec3 ls = tr.local_scale();
        Vec3 c = tr.position() + s.center * ls.y;
        // The largest scale axis sets the size: radius 0.5 under scale (1, 2, 1) reaches 1, plus
        // the vertex's own contact radius.
        float R = s.radius * std::max({ls.x, ls.y, ls.z}) + radius;
        float dist = engine::distance(vertex, c);
        if (dist >= R) continue;
        Vec3 n = dist > kTiny ? (vertex - c) / dist : Vec3{};
        vertex = c + n * R;
        if (!s.corpo) {
            // With no body to share momentum, the vertex gains its own speed along the outward
            // normal. One heading straight in at 2 is stopped.
            velocity += n * velocity.length();
            continue;
        }
        CorpoCloth& b = *s.corpo;
        Vec3 V = b.velocity;
        float u = engine::dot(n, b.velocity), w = engine::dot(n, velocity);
        b.velocity -= n * u;
        velocity -= n * w;
        float total = b.mass + mass;
        if (total <= 0) continue;
        // Both sides leave with one common speed along the normal, and their sideways motion is
        // kept. A body of mass 4 at 3 meeting a vertex of mass 1 at -2 gives (12 - 2) / 5, so both
        // move at 2. The next vertex meets the body with this changed velocity.
        float P = u * b.mass + w * mass;
        b.velocity += n * (P / total);
        velocity += n * (P / total);
        b.angular_velocity = engine::cross(b.velocity, V) / total;
    }
}

// Tests a point in the mesh's own space, and height plays no part: (5, 0, 0) is pinned, (4.9, 0,
// -4.9) is free.
bool InteractiveCloth::Fixo(Vec3 v) { return v.x <= -5 || v.x >= 5 || v.z <= -5 || v.z >= 5; }

bool InteractiveCloth::fixo(int i) const { return fixos_[size_t(i)] != 0; }

void InteractiveCloth::Construir() {
    constrainedVertices.clear();
    clothVertices = originalMesh ? originalMesh->vertices : std::vector<Vec3>{};
    cloth.assign(clothVertices.size(), {});
    fixos_.assign(clothVertices.size(), 0);
    auto& tr = transform();
    for (size_t i = 0; i < clothVertices.size(); ++i) {
        // The pins are decided once, from the untouched mesh, so a free point that later drifts
        // past the limit stays free.
        if (Fixo(clothVertices[i])) constrainedVertices.push_back(int(i)), fixos_[i] = 1;
        cloth[i] = ClothVertex(int(i), tr.transform_point(clothVertices[i]));
    }
    static const std::vector<int> none;
    const auto& tri = originalMesh ? originalMesh->triangles : none;
    // This needs a second loop because rest lengths are measured between points that must all be
    // placed already. The contact radius becomes the mean spring length over 1.5, so a mean of 1.2
    // gives 0.8.
    for (auto& p : cloth) {
        p.AddNeighbors(cloth, tri);
        p.radius = p.radius / 1.5f;
    }
}

void InteractiveCloth::start() { Construir(); }

void InteractiveCloth::late_update() {
    if (fonte_esferas) spheres = fonte_esferas();
}

void InteractiveCloth::fixed_update() {
    // Without spheres the whole step is skipped, wind and weight included, and the mesh keeps its
    // last shape.
    if (spheres.empty() || !originalMesh) return;
    if (antes_do_passo) antes_do_passo();
    originalMesh->vertices = SimulateCloth(engine::time().fixed_delta);
    ++originalMesh->escritas;
    if (malha_alterada) malha_alterada();
    if (depois_do_passo) depois_do_passo();
}

void InteractiveCloth::FilterVertices(float t) {
    for (auto& p : cloth)
        if (!fixo(p.index)) {
            p.SimulateClothVertex(cloth, clothVertexForce, drag, mass, downForce, windForce, distanceFactor,
                                  maxTensionForce, t);
            p.Contatos(spheres, mass);
        }
    // Points move only after all velocities are known, so no spring in the first loop reads a
    // neighbour already advanced by this step; only contact corrections show up early.
    for (auto& p : cloth)
        if (!fixo(p.index)) p.vertex += p.velocity * t;
}

const std::vector<Vec3>& InteractiveCloth::SimulateCloth(float t) {
    FilterVertices(t);
    auto& tr = transform();
    for (size_t i = 0; i < cloth.size(); ++i) {
        // Pinned points follow the object's transform, since their local position never changes;
        // free points go the other way, from world to local.
        if (fixo(int(i))) cloth[i].vertex = tr.transform_point(clothVertices[i]);
        else clothVertices[i] = tr.inverse_transform_point(cloth[i].vertex);
    }
    return clothVertices;
}

}  // namespace shell
