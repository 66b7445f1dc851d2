#pragma once
// The league-and-club picker of the loading scenes, without its widgets: it walks the
// builder's leagues by position and their clubs, wrapping both ways, and passes over
// leagues it cannot offer (no club, or no competition for them), so it never shows or
// confirms a club that is not there.
#include <functional>
#include <memory>

#include "data/modelos.hpp"

namespace builders {

class Seletor_Carrega {
public:
    Seletor_Carrega() = default;
    // `oferece` narrows the leagues on offer (all when empty).
    Seletor_Carrega(const data::Lista<data::Liga>* ligas, std::function<bool(const data::Liga&)> oferece = {});

    int indexLiga = 0;   // position in the builder's leagues
    int indexClube = 0;  // position in that league's clubs

    // False when no league can be offered: there is nothing to pick.
    bool TemEscolha() const;

    // Opens on the favourite club where a league on offer holds it; else on the first
    // club of the first league on offer of the favourite's country (`pais`, 0 when the
    // club is unknown); else on the first league on offer.
    void Preselecionar(int favorito, int pais);

    void NextMdt();
    void BackMdt();
    void NextLigaMdt();
    void BackLigaMdt();

    std::shared_ptr<data::Liga> Liga() const;         // none when nothing can be picked
    std::shared_ptr<data::Clube_Copa> Clube() const;  // the club on show

private:
    bool ofertavel(int i) const;
    int primeira_ofertavel() const;
    void passo_liga(int d);

    const data::Lista<data::Liga>* ligas_ = nullptr;
    std::function<bool(const data::Liga&)> oferece_;
};

}  // namespace builders
