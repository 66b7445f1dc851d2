#pragma once
// The text of a dotted key in the current language. The shell asks through this one
// door; the localization table of the platform answers (a test may put its own table).
#include <functional>
#include <string>
#include <string_view>

namespace shell {

using Tradutor = std::function<std::string(std::string_view key)>;

std::string Texto(std::string_view key);
// Replaces the table that answers Texto (empty: the platform's table). Returns the old one.
Tradutor set_tradutor(Tradutor t);

}  // namespace shell
