#pragma once
// A mass-spring cloth (the goal nets): every mesh vertex is a particle joined by
// springs to the vertices it shares a triangle with; vertices at the mesh's edges
// (|x| or |z| at least 5, local) stay pinned to the object; gravity, wind, drag and
// the springs move the rest, and sphere colliders push them away and trade momentum
// with their rigid bodies. Nothing moves while the scene has no sphere collider.
//
// The mesh and the spheres are plain data here; the physics layer fills them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/engine.hpp"

namespace shell {

struct MalhaCloth {
    std::vector<engine::Vec3> vertices;  // local coordinates
    std::vector<int> triangles;          // three indices per triangle
    int escritas = 0;                    // times the simulation rewrote the vertices
};

struct CorpoCloth {
    float mass = 1;
    engine::Vec3 velocity;
    engine::Vec3 angular_velocity;
};

// A sphere collider: its object (null once destroyed), centre offset and radius,
// and the rigid body on it, if any.
struct EsferaCloth {
    engine::Ref<engine::GameObject> objeto;
    engine::Vec3 center;
    float radius = 0.5f;
    std::shared_ptr<CorpoCloth> corpo;
};

struct NeighborVertex {
    int neighbor = 0;  // index of the particle at the other end
    float distance = 0;
};

struct ClothVertex {
    int index = 0;
    engine::Vec3 vertex;
    engine::Vec3 velocity;
    engine::Vec3 acceleration;
    std::vector<NeighborVertex> neighbors;
    float radius = 0;

    ClothVertex() = default;
    ClothVertex(int i, engine::Vec3 v) : index(i), vertex(v) {}
    void AddNeighbors(const std::vector<ClothVertex>& cloth, const std::vector<int>& triangles);
    void SimulateClothVertex(const std::vector<ClothVertex>& cloth, float force, float drag, float mass,
                             float downForce, engine::Vec3 windForce, float distanceFactor, float maxTensionForce,
                             float t);
    void Contatos(const std::vector<EsferaCloth>& spheres, float mass);
};

class InteractiveCloth : public engine::Component {
public:
    MalhaCloth* originalMesh = nullptr;
    std::vector<engine::Vec3> clothVertices;
    std::vector<int> constrainedVertices;
    std::vector<ClothVertex> cloth;
    float clothVertexForce = 1;
    float downForce = 1;
    float drag = 1;
    float mass = 1;
    float distanceFactor = 1;
    engine::Vec3 windForce;
    float maxTensionForce = 200;
    std::vector<EsferaCloth> spheres;

    // Every sphere collider of the loaded scenes (the physics layer sets it).
    std::function<std::vector<EsferaCloth>()> fonte_esferas;
    // Called before each step (the bodies' current velocities) and after the vertices
    // were written (normals to recompute, velocities back to the bodies).
    std::function<void()> antes_do_passo;
    std::function<void()> malha_alterada;
    std::function<void()> depois_do_passo;  // after malha_alterada: the bodies' new velocities

    static bool Fixo(engine::Vec3 local);
    static bool CheckConstraints(engine::Vec3 vertex) { return !Fixo(vertex); }

    void start() override;
    void late_update() override;
    void fixed_update() override;

    // Builds particles and springs from the mesh (start does it).
    void Construir();
    const std::vector<engine::Vec3>& SimulateCloth(float t);
    void FilterVertices(float t);

private:
    bool fixo(int i) const;
    std::vector<char> fixos_;
};

}  // namespace shell
