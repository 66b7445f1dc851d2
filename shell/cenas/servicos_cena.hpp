#pragma once
// The run-long services (database, unedited copy, save, audio, games service) are
// made in the boot scene. A shell scene opened on its own (a developer's --scene, a
// test) makes the ones that are missing, so it finds what it would find after a boot.
namespace engine {
class Scene;
}

namespace shell {

void garantir_servicos(engine::Scene& cena);

}  // namespace shell
