#pragma once
// The localized names of the shipped world: leagues, cups, supercups,
// continental cups, recopa, groups, positions and phases, in Portuguese,
// Spanish and English.
#include <string>
#include <vector>

namespace content {

struct LinhaLocalizacao {
    std::string chave;
    std::string portugues;
    std::string espanhol;
    std::string ingles;
};

const std::vector<LinhaLocalizacao>& linhas_de_nomes();

// The localization table file: header "key\tPortuguese\tSpanish\tEnglish",
// then one line per key.
std::string escreve_tsv(const std::vector<LinhaLocalizacao>& linhas);

}  // namespace content
