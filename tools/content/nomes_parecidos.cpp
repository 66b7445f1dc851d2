/*
 * Makes look-alike names by cutting a text at its blanks, breaking each word into code points and
 * rebuilding it with the inner ones changed. One path swaps vowels by a fixed table; the other
 * scrambles with the caller's random source, so its result depends on the draws already taken.
 */
#include "tools/content/nomes_parecidos.hpp"

#include "tools/authoring/utf8.hpp"

namespace content {
namespace {

// Starts with one empty word, so "a  b" gives "a", "" and "b", and joining with single blanks
// restores the spacing.
std::vector<std::string> palavras(const std::string& texto) {
    std::vector<std::string> out(1);
    for (char c : texto) {
        if (c == ' ') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

std::string troca_vogal(const std::string& c) {
    static const char* pares[][2] = {{"a", "e"}, {"e", "a"}, {"i", "y"}, {"o", "u"}, {"u", "o"},
                                     {"A", "E"}, {"E", "A"}, {"I", "Y"}, {"O", "U"}, {"U", "O"}};
    // Returning at the first match keeps a fresh e from being turned back into a.
    for (const auto& p : pares)
        if (c == p[0]) return p[1];
    return c;
}

std::string trim(const std::string& s) {
    const char* brancos = " \t\n\r\f\v";
    auto a = s.find_first_not_of(brancos);
    if (a == std::string::npos) return {};
    auto b = s.find_last_not_of(brancos);
    return s.substr(a, b - a + 1);
}

}  // namespace

std::string WordChanger::GenerateSimilarName(const std::string& name) {
    std::string resultado;
    for (const auto& palavra : palavras(name)) {
        auto cps = authoring::pontos_de_codigo(palavra);
        // "Ramiro" becomes "Remyro": a and i change, the final o stays.
        if (cps.size() > 2)
            for (std::size_t i = 1; i + 1 < cps.size(); ++i) cps[i] = troca_vogal(cps[i]);
        for (const auto& c : cps) resultado += c;
        resultado += ' ';
    }
    // Drops the blank added after the last word, and outer blanks of the input with it.
    return trim(resultado);
}

std::string WordShuffler::Shuffle(const std::string& input, Sorteio& sorteio) {
    std::string resultado;
    bool primeira = true;
    for (const auto& palavra : palavras(input)) {
        if (!primeira) resultado += ' ';
        primeira = false;
        auto cps = authoring::pontos_de_codigo(palavra);
        if (cps.size() > 2) {
            std::vector<std::string> meio(cps.begin() + 1, cps.end() - 1);
            ShuffleArray(meio, sorteio);
            std::copy(meio.begin(), meio.end(), cps.begin() + 1);
        }
        for (const auto& c : cps) resultado += c;
    }
    return resultado;
}

std::vector<std::string> amostras_de_nomes(Sorteio& sorteio) {
    static const char* nomes[] = {"Otávio Banheta", "Ramiro Quintela", "Juliano Esperança"};
    std::vector<std::string> out;
    for (const char* n : nomes) out.push_back(std::string("Shuffle: ") + WordShuffler::Shuffle(n, sorteio));
    for (const char* n : nomes) out.push_back(std::string("Similar: ") + WordChanger::GenerateSimilarName(n));
    return out;
}

}  // namespace content
