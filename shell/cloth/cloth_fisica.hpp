#pragma once
// Puts a cloth on the engine's physics and 3D mesh: the mesh of its object is the
// cloth's mesh, every sphere collider of the loaded scenes pushes it, and the rigid
// body of a sphere (the ball) trades momentum with it.
namespace engine {
class GameObject;
}

namespace shell {

class InteractiveCloth;

// Wires a cloth whose object carries an engine::Mesh. Call once, when building.
void ligar_cloth_a_fisica(InteractiveCloth& cloth);

// Makes the sphere collider of `objeto` the one thing that pushes the cloth (replacing
// any before), with the rigid body on it, if any, trading momentum with the cloth:
// its velocities are read before each step and written back after it. Null: nothing.
void ligar_esfera(InteractiveCloth& cloth, engine::GameObject* objeto);

}  // namespace shell
