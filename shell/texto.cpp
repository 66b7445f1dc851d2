/*
 * Answers key lookups from one replaceable function shared by the whole program, falling back to
 * the engine's translation while it is empty.
 */
#include "shell/texto.hpp"

#include "engine/localization.hpp"

namespace shell {
namespace {
Tradutor& tradutor() {
    static Tradutor t;
    return t;
}
}  // namespace

std::string Texto(std::string_view key) {
    if (auto& t = tradutor()) return t(key);
    return engine::tr(key);
}

Tradutor set_tradutor(Tradutor t) {
    Tradutor old = std::move(tradutor());
    tradutor() = std::move(t);
    return old;
}

}  // namespace shell
