/*
 * Sorts command-line arguments into options with a value and plain switches, then hands the values
 * out as text or as range-checked numbers. Wrong input ends in an Erro_Uso carrying a message for
 * the user.
 */
#include "tools/authoring/argumentos.hpp"

#include <charconv>

namespace authoring {

Argumentos::Argumentos(const std::vector<std::string>& args, const std::set<std::string>& com_valor,
                       const std::set<std::string>& chaves) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (com_valor.count(a)) {
            if (i + 1 >= args.size()) throw Erro_Uso(a + " needs a value");
            // Takes the next argument as the value without looking at it, even if it is itself an
            // option name.
            if (!valores_.emplace(a, args[++i]).second) throw Erro_Uso(a + " given twice");
        } else if (chaves.count(a)) {
            if (!chaves_.insert(a).second) throw Erro_Uso(a + " given twice");
        } else {
            throw Erro_Uso("unknown argument \"" + a + "\"");
        }
    }
}

std::optional<std::string> Argumentos::valor(const std::string& nome) const {
    auto it = valores_.find(nome);
    if (it == valores_.end()) return std::nullopt;
    return it->second;
}

std::string Argumentos::obrigatorio(const std::string& nome) const {
    auto v = valor(nome);
    // An option given with an empty value counts as missing.
    if (!v || v->empty()) throw Erro_Uso(nome + " is required");
    return *v;
}

std::optional<int> Argumentos::inteiro(const std::string& nome, int min, int max) const {
    auto v = valor(nome);
    if (!v) return std::nullopt;
    int n = 0;
    auto [fim, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
    // from_chars stops at the first character it can't use, so "12x" is caught by fim falling
    // short of the end; a number too large for int is caught by ec.
    if (v->empty() || ec != std::errc() || fim != v->data() + v->size() || n < min || n > max)
        throw Erro_Uso(nome + " wants a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                       ", got \"" + *v + "\"");
    return n;
}

}  // namespace authoring
