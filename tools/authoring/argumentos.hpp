#pragma once
// Command-line options of the authoring subcommands: "--name VALUE" pairs and "--flag"
// switches, each allowed once; anything else is an error with the command's usage.
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace authoring {

struct Erro_Uso : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Argumentos {
public:
    // `com_valor` and `chaves` list the options the command accepts.
    Argumentos(const std::vector<std::string>& args, const std::set<std::string>& com_valor,
               const std::set<std::string>& chaves);

    std::optional<std::string> valor(const std::string& nome) const;
    std::string obrigatorio(const std::string& nome) const;
    bool tem(const std::string& nome) const { return chaves_.count(nome) > 0; }
    // A whole decimal number in [min, max], strictly parsed.
    std::optional<int> inteiro(const std::string& nome, int min, int max) const;

private:
    std::map<std::string, std::string> valores_;
    std::set<std::string> chaves_;
};

}  // namespace authoring
