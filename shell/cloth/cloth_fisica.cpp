/*
 * Connects a cloth to the engine through the hooks that InteractiveCloth calls around each step.
 * Body velocities are copied into a CorpoCloth before the step, changed there by the contacts and
 * copied back afterwards. ligar_cloth_a_fisica gathers every sphere collider and also feeds the
 * mesh, while ligar_esfera wires a single sphere and leaves the mesh hooks alone.
 */
#include "shell/cloth/cloth_fisica.hpp"

#include <memory>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/view3d/mesh.hpp"
#include "shell/cloth/interactive_cloth.hpp"

namespace shell {
namespace {
// The cloth reads and writes these; the bodies get the result back after each step.
struct Ligacao {
    engine::Ref<engine::RigidBody> corpo;
    std::shared_ptr<CorpoCloth> dados;
};

struct EstadoFisica {
    MalhaCloth malha;
    std::vector<Ligacao> corpos;
};
}  // namespace

void ligar_cloth_a_fisica(InteractiveCloth& cloth) {
    auto estado = std::make_shared<EstadoFisica>();
    engine::Ref<engine::Mesh> mesh(cloth.object().get<engine::Mesh>());
    if (auto* m = mesh.get()) {
        estado->malha.vertices = m->vertices;
        estado->malha.triangles = m->triangles;
    }
    // This is a bare pointer into estado, which lives only through the copies held by the hooks
    // below. At least one of them must stay installed while the cloth uses the mesh.
    cloth.originalMesh = &estado->malha;
    cloth.fonte_esferas = [estado, &cloth]() {
        std::vector<EsferaCloth> out;
        // The links are rebuilt together with the sphere list, so each CorpoCloth belongs to a
        // sphere of the current list. A sphere without a rigid body gets no corpo and is treated
        // as immovable by Contatos.
        estado->corpos.clear();
        for (auto* s : cloth.object().engine().find_objects_of_type<engine::SphereCollider>()) {
            EsferaCloth e;
            e.objeto.reset(&s->object());
            e.center = s->center;
            e.radius = s->radius;
            if (auto* rb = s->attached_rigid_body()) {
                e.corpo = std::make_shared<CorpoCloth>();
                estado->corpos.push_back({engine::Ref<engine::RigidBody>(rb), e.corpo});
            }
            out.push_back(std::move(e));
        }
        return out;
    };
    cloth.antes_do_passo = [estado] {
        for (auto& l : estado->corpos)
            if (auto* rb = l.corpo.get()) {
                l.dados->mass = rb->mass;
                l.dados->velocity = rb->velocity();
                l.dados->angular_velocity = rb->angular_velocity();
            }
    };
    cloth.malha_alterada = [estado, mesh] {
        if (auto* m = mesh.get()) {
            m->vertices = estado->malha.vertices;
            // Normals depend on the positions, so they are recomputed after the new vertices are
            // in.
            m->recalculate_normals();
        }
        for (auto& l : estado->corpos)
            if (auto* rb = l.corpo.get()) {
                rb->set_velocity(l.dados->velocity);
                rb->set_angular_velocity(l.dados->angular_velocity);
            }
    };
}

void ligar_esfera(InteractiveCloth& cloth, engine::GameObject* objeto) {
    cloth.spheres.clear();
    cloth.antes_do_passo = nullptr;
    cloth.depois_do_passo = nullptr;
    auto* esfera = objeto ? objeto->get<engine::SphereCollider>() : nullptr;
    // The old sphere and step hooks are already cleared here, so a null object or one without a
    // sphere collider leaves none of them behind.
    if (!esfera) return;
    EsferaCloth e;
    e.objeto.reset(objeto);
    // Centre and radius are copied once, so later changes to the collider need a new call;
    // position and scale are read from the object at each contact.
    e.center = esfera->center;
    e.radius = esfera->radius;
    if (auto* rb = esfera->attached_rigid_body()) {
        auto ligacao =
            std::make_shared<Ligacao>(Ligacao{engine::Ref<engine::RigidBody>(rb), std::make_shared<CorpoCloth>()});
        // The sphere and both hooks share this one CorpoCloth, which is how a velocity changed in
        // Contatos reaches the body.
        e.corpo = ligacao->dados;
        cloth.antes_do_passo = [ligacao] {
            if (auto* b = ligacao->corpo.get()) {
                ligacao->dados->mass = b->mass;
                ligacao->dados->velocity = b->velocity();
                ligacao->dados->angular_velocity = b->angular_velocity();
            }
        };
        cloth.depois_do_passo = [ligacao] {
            if (auto* b = ligacao->corpo.get()) {
                b->set_velocity(ligacao->dados->velocity);
                b->set_angular_velocity(ligacao->dados->angular_velocity);
            }
        };
    }
    cloth.spheres.push_back(std::move(e));
}

}  // namespace shell
