#pragma once
// UTF-8 checks and code-point handling for the authoring tools.
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

bool utf8_valido(std::string_view texto);
// The code points of a valid UTF-8 text, each as its own UTF-8 bytes.
std::vector<std::string> pontos_de_codigo(std::string_view texto);

}  // namespace authoring
