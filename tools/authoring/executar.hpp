#pragma once
// Runs one authoring subcommand's body, turning its errors into a message and an exit code.
#include <functional>
#include <string>

namespace authoring {

int executar(const std::string& comando, const std::string& uso, const std::function<void()>& corpo);

}  // namespace authoring
