/*
 * Sets up and runs the cup draw in two steps: Potes_Copa turns membership rows into pools and a
 * slot count chosen by league id, and Sorteio_Copa fills the slots from those pools. Random
 * numbers are spent in the second step alone. A league outside 1 to 12 gives zero slots, and the
 * draw then returns an empty list.
 */
#include "builders/sorteio_copa.hpp"

#include <algorithm>
#include <string>

#include "builders/tabelas_fixas.hpp"
#include "engine/log.hpp"

namespace builders {

namespace {

std::vector<int> clubes_da_liga(int liga, const data::Lista<data::LigaClube>& ligaClube, std::span<const int> fora) {
    std::vector<int> v;
    for (const auto& r : ligaClube)
        if (r && r->liga == liga && std::find(fora.begin(), fora.end(), r->clube) == fora.end()) v.push_back(r->clube);
    return v;
}

}  // namespace

Potes_Sorteio Potes_Copa(int liga, const data::Lista<data::LigaClube>& ligaClube, std::span<const int> sementes) {
    Potes_Sorteio p;
    if (liga >= 1 && liga <= 3) {
        p.vagas = 48;
        for (int l : ligas_copa_48) p.potes.push_back(clubes_da_liga(l, ligaClube, sementes));
        if (!sementes.empty()) {
            // The seeds were kept out of the league pools above, so they enter through this last
            // pool and get slots the earlier pools left empty. A seed without a row in leagues 1
            // to 3 is not drawn.
            std::vector<int> semeados;  // in row order, whatever their league
            for (const auto& r : ligaClube)
                if (r && r->liga >= 1 && r->liga <= 3 &&
                    std::find(sementes.begin(), sementes.end(), r->clube) != sementes.end())
                    semeados.push_back(r->clube);
            p.potes.push_back(std::move(semeados));
        }
    } else if (liga == 4) {
        p.vagas = 16;
        p.sobra = 4;
        p.forca_clube = true;
        p.potes.push_back(clubes_da_liga(liga, ligaClube, {}));
    } else if (liga >= 5 && liga <= 12) {
        p.vagas = 8;
        p.sobra = 2;
        p.forca_clube = true;
        p.potes.push_back(clubes_da_liga(liga, ligaClube, {}));
    }
    return p;
}

std::vector<int> Sorteio_Copa(const Potes_Sorteio& p, int forcado, engine::Random& rng) {
    std::vector<int> slots(std::size_t(std::max(p.vagas, 0)), 0);
    // By value, because drawn clubs are erased from the pool while the caller's pools must stay
    // intact.
    for (std::vector<int> pote : p.potes) {
        for (auto& s : slots) {
            if (pote.empty() || int(pote.size()) <= p.sobra) break;
            if (s != 0) continue;
            const int i = rng.range(0, int(pote.size()));
            s = pote[std::size_t(i)];
            pote.erase(pote.begin() + i);
        }
        if (int(pote.size()) > p.sobra)
            engine::log::warning("Builders: the draw has no slot left for " +
                                 std::to_string(int(pote.size()) - p.sobra) + " club(s) of a pool");
    }
    // A `forcado` of 0 means no forced club; the slot it takes may be an empty one.
    if (p.forca_clube && forcado != 0 && !slots.empty() &&
        std::find(slots.begin(), slots.end(), forcado) == slots.end())
        slots[std::size_t(rng.range(0, int(slots.size())))] = forcado;
    return slots;
}

}  // namespace builders
