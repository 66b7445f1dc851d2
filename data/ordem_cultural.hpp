#pragma once
// Culture-aware text order with one fixed culture (Brazilian Portuguese), so every
// machine orders names alike whatever its own locale.
#include <string>
#include <string_view>

namespace data {

// A byte string whose plain comparison gives the culture's order of the UTF-8 texts.
std::string chave_ordenacao(std::string_view texto_utf8);

}  // namespace data
