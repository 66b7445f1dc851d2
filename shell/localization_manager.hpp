#pragma once
// The game's keyed names: positions, competitions, phases and groups from the data
// model's codes, and the shown position or foot letter back to the stored code.
#include <string>

namespace shell {

class LocalizationManager {
public:
    // translate: the text of "Posicao." + code; otherwise the stored code (" " for none).
    static std::string LocalizePos(const std::string& pos, bool translate);
    static std::string LocalizePerna(const std::string& perna);
    static std::string LocalizeFase(const std::string& fase);
    static std::string LocalizeNomeCopa(int pais_id);
    static std::string LocalizeNomeCamp(int id);
    static std::string LocalizeNomeSup(int pais_id);
    static std::string LocalizeNomeFG(int id);
    static std::string LocalizeNomeRecopa(int id);
    static std::string LocalizeGrupo(int id);

    // The keys the lookups above read.
    static std::string CodigoPos(const std::string& pos);  // "G".."A", "0" for none
    static std::string ChaveFase(const std::string& fase);
};

}  // namespace shell
