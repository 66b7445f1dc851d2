#pragma once
// What a hub's results ticker shows, as free functions over the running competition of a
// mode: the league's previous round (its last once every game is decided), the cup's
// previous phase (the final once played), the group stage's last group round, its decided
// knockout games or, before any is played, the first knockout pairings, the season's games of yesterday; and the ticker's text of one result.
#include <string>
#include <vector>

#include "data/modo_jogo.hpp"

namespace hubs {

struct Resultado_Hub {
    std::string rotulo;               // the group, phase or competition line; empty where the mode has none
    std::string mandante, visitante;  // abbreviations
    int placar_mandt = 0, placar_visit = 0;
    int jogo_id = 0;
    bool decidido = true;  // a pairing still to play shows no score
    bool operator==(const Resultado_Hub&) const = default;
};

struct Resultados_Painel {
    std::vector<Resultado_Hub> jogos;
    std::string vazio;  // the text shown without results
    double saida = 1;   // the wait after a result fades out
};

Resultados_Painel Resultados_Do_Hub(const data::Modo_Jogo& modo);

// One result as the ticker writes it: the label's line (when there is a label), then
// "HOM 3 X 2 AWY" ("HOM X AWY" for a pairing still to play).
std::string Texto_Resultado(const Resultado_Hub& r);

}  // namespace hubs
