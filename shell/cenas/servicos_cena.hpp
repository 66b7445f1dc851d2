#pragma once
// The run-long services (database, unedited copy, save, audio, games service) are
// made in the boot scene. A shell scene opened on its own (a developer's --scene, a
// test) makes the ones that are missing, so it finds what it would find after a boot.
namespace engine {
class Scene;
}

namespace shell {

// `banco_no_worker`: the database services load on the worker queue (the boot scene,
// which waits for them); otherwise in the frame that starts them.
void garantir_servicos(engine::Scene& cena, bool banco_no_worker = false);

}  // namespace shell
