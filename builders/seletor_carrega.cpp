/*
 * Keeps two positions, a league and a club within it, and moves them over a list of leagues. One
 * test, ofertavel, decides which leagues can be shown, and the start position, the stepping and
 * the lookups go through it. Changing league puts the club back to the first one. With nothing to
 * offer, the steps do nothing and the lookups give null.
 */
#include "builders/seletor_carrega.hpp"

namespace builders {

Seletor_Carrega::Seletor_Carrega(const data::Lista<data::Liga>* ligas, std::function<bool(const data::Liga&)> oferece)
    : ligas_(ligas), oferece_(std::move(oferece)) {
    // Set in the body because the search calls oferece_, which must be stored first. The list is
    // kept by pointer, so it has to outlive the selector.
    indexLiga = primeira_ofertavel();
}

// Accepts any index, so callers need no bounds check of their own. Without a filter, every league
// that has clubs is offered.
bool Seletor_Carrega::ofertavel(int i) const {
    if (!ligas_ || i < 0 || i >= int(ligas_->size())) return false;
    const auto& l = (*ligas_)[std::size_t(i)];
    return l && !l->clubes.empty() && (!oferece_ || oferece_(*l));
}

int Seletor_Carrega::primeira_ofertavel() const {
    for (int i = 0; ligas_ && i < int(ligas_->size()); ++i)
        if (ofertavel(i)) return i;
    // Zero also stands for "none found", so TemEscolha tests the returned index again.
    return 0;
}

bool Seletor_Carrega::TemEscolha() const { return ofertavel(primeira_ofertavel()); }

// The favourite club is searched in all offered leagues before the country is considered. A
// country match selects its first offered league with club 0, and no match keeps the first offered
// league.
void Seletor_Carrega::Preselecionar(int favorito, int pais) {
    indexLiga = primeira_ofertavel();
    indexClube = 0;
    if (!TemEscolha()) return;
    const int n = int(ligas_->size());
    for (int i = 0; i < n; ++i) {
        if (!ofertavel(i)) continue;
        const auto& clubes = (*ligas_)[std::size_t(i)]->clubes;
        for (int k = 0; k < int(clubes.size()); ++k)
            if (clubes[std::size_t(k)] && clubes[std::size_t(k)]->clube_ID == favorito) {
                indexLiga = i;
                indexClube = k;
                return;
            }
    }
    if (pais == 0) return;
    for (int i = 0; i < n; ++i)
        if (ofertavel(i) && (*ligas_)[std::size_t(i)]->pais_id == pais) {
            indexLiga = i;
            return;
        }
}

void Seletor_Carrega::NextMdt() {
    auto l = Liga();
    if (!l) return;
    indexClube = indexClube + 1 >= int(l->clubes.size()) ? 0 : indexClube + 1;
}

void Seletor_Carrega::BackMdt() {
    auto l = Liga();
    if (!l) return;
    indexClube = indexClube - 1 < 0 ? int(l->clubes.size()) - 1 : indexClube - 1;
}

void Seletor_Carrega::passo_liga(int d) {
    if (!TemEscolha()) return;
    const int n = int(ligas_->size());
    int i = indexLiga;
    // Adding n keeps the index from going negative: from 0 with d = -1 and n = 12 it gives 11. The
    // TemEscolha test above ensures the loop ends, at worst back on the same league after a full
    // turn.
    do i = ((i + d) % n + n) % n;
    while (!ofertavel(i));
    indexLiga = i;
    indexClube = 0;
}

void Seletor_Carrega::NextLigaMdt() { passo_liga(+1); }
void Seletor_Carrega::BackLigaMdt() { passo_liga(-1); }

std::shared_ptr<data::Liga> Seletor_Carrega::Liga() const {
    return ofertavel(indexLiga) ? (*ligas_)[std::size_t(indexLiga)] : nullptr;
}

std::shared_ptr<data::Clube_Copa> Seletor_Carrega::Clube() const {
    auto l = Liga();
    if (!l || indexClube < 0 || indexClube >= int(l->clubes.size())) return nullptr;
    return l->clubes[std::size_t(indexClube)];
}

}  // namespace builders
