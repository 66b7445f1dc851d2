/*
 * Maps stored football terms and ids to text keys and looks them up with Texto. Positions and
 * phases first pass through a table of known spellings, where comparison is exact, so a different
 * case or an extra space counts as unknown. Names of competitions and groups are keyed directly by
 * number.
 */
#include "shell/localization_manager.hpp"

#include <utility>

#include "shell/formato_id.hpp"
#include "shell/texto.hpp"

namespace shell {

// Both "W" and "L" give "L"; anything not in the table gives "0".
std::string LocalizationManager::CodigoPos(const std::string& pos) {
    // Either letter of each position: the stored one or the shown English one.
    static const std::pair<const char*, const char*> letras[] = {{"G", "G"}, {"P", "G"}, {"Z", "Z"}, {"B", "Z"},
                                                                 {"L", "L"}, {"W", "L"}, {"V", "V"}, {"D", "V"},
                                                                 {"M", "M"}, {"A", "A"}, {"F", "A"}};
    for (auto& [shown, code] : letras)
        if (pos == shown) return code;
    return "0";
}

// An unknown position becomes a single space when not translated, but is looked up as "Posicao.0"
// when it is.
std::string LocalizationManager::LocalizePos(const std::string& pos, bool translate) {
    std::string code = CodigoPos(pos);
    if (translate) return Texto("Posicao." + code);
    return code == "0" ? " " : code;
}

// Anything but "D" or "R", including empty text, counts as "E".
std::string LocalizationManager::LocalizePerna(const std::string& perna) {
    return perna == "D" || perna == "R" ? "D" : "E";
}

std::string LocalizationManager::ChaveFase(const std::string& fase) {
    static const std::pair<const char*, const char*> fases[] = {
        {"Primeira Fase", "Primeira"},   {"Segunda Fase", "Segunda"}, {"Oitavas de final", "Oitavas"},
        {"Quartas de final", "Quartas"}, {"Semifinal", "Semi"},       {"Final", "Final"},
        {"Playoffs", "Playoffs"},        {"Fase de grupos", "Grupos"}};
    for (auto& [nome, chave] : fases)
        if (fase == nome) return std::string("Fases.") + chave;
    // An unknown phase yields the bare prefix as its key.
    return "Fases.";
}

std::string LocalizationManager::LocalizeFase(const std::string& fase) { return Texto(ChaveFase(fase)); }
std::string LocalizationManager::LocalizeNomeCopa(int pais_id) { return Texto("NomeCopa." + std::to_string(pais_id)); }
std::string LocalizationManager::LocalizeNomeCamp(int id) { return Texto("NomeCamp." + std::to_string(id)); }
std::string LocalizationManager::LocalizeNomeSup(int pais_id) { return Texto("NomeSup." + std::to_string(pais_id)); }
// These two keys are padded, unlike their neighbours: 3 gives "NomeFG.03" but "NomeCamp.3".
std::string LocalizationManager::LocalizeNomeFG(int id) { return Texto("NomeFG." + D2(id)); }
std::string LocalizationManager::LocalizeNomeRecopa(int id) { return Texto("NomeRecopa." + D2(id)); }
std::string LocalizationManager::LocalizeGrupo(int id) { return Texto("Grupos.Grupo" + std::to_string(id)); }

}  // namespace shell
