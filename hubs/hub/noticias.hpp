#pragma once
// What a hub's news box announces, as free functions over the running competition of a
// mode: the games listed (the league's current round, the cup's open games or its final,
// the group stage's group round or knockout games, the season's games of today), the
// headline templates joined from localized keys and names, the title headline once the
// competition has its champion, the season's day-off headline, and the order of the cycle.
#include <optional>
#include <string>
#include <vector>

#include "data/competicao/vista_competicao.hpp"
#include "data/modo_jogo.hpp"

namespace hubs {

// A headline as its pieces: localization keys and literal texts, joined with nothing
// between them.
struct Peca_Noticia {
    bool chave = false;  // `texto` is a key to be translated
    std::string texto;
    bool operator==(const Peca_Noticia&) const = default;
};
using Pecas_Noticia = std::vector<Peca_Noticia>;
std::string Juntar(const Pecas_Noticia& pecas);

// The two template sets: rounds (league and group games) and phases (knockouts, supercups
// and the recopa).
enum class Conjunto_Noticia { Rodada, Fase };

// One announced game with every text its headline needs. A club not known yet reads "---".
struct Manchete {
    data::Jogo_Competicao jogo;
    Conjunto_Noticia conjunto = Conjunto_Noticia::Rodada;
    std::string competicao;  // the league's, cup's, group's or competition's name
    std::string periodo;     // the round number or the phase's name
    std::string mandante, visitante, estadio;
    int estadio_id = 0;  // the home club's stadium; 0 when the home club is not known
};

// Template t (0 to 4) of the game's set.
Pecas_Noticia Modelo_Noticia(const Manchete& m, int t);

// How a title headline is worded: the league's and the cup's name the competition after the
// champion; the group stage's and the season's put the stored name first.
enum class Formato_Titulo { Liga, Copa, Nome_Antes };
// Draw 1 "is champion", draw 0 "lifts the trophy".
Pecas_Noticia Noticia_Campeao(Formato_Titulo f, int sorteio, const std::string& competicao, const std::string& campeao);
// The season's day-off headline for the user's club, draw 0 to 2.
Pecas_Noticia Noticia_Folga(int sorteio, const std::string& clube);

struct Titulo_Noticia {
    Formato_Titulo formato = Formato_Titulo::Liga;
    std::string competicao, campeao;
};

struct Noticias_Hub {
    std::vector<Manchete> jogos;
    std::optional<Titulo_Noticia> titulo;
    // The league, cup and group-stage hubs show a title alone, for good, in place of the cycle.
    bool titulo_fixo = false;
    // The season announces the user's day off when it has no game to announce.
    bool folga = false;
    int clube_folga = 0, estadio_folga = 0;
    std::string nome_folga;
    double segundos = 9;  // how long a headline stands before the cover
    // The box has something to show: a cycle starts only over a non-empty list.
    bool Vazio() const { return jogos.empty() && !titulo && !folga; }
};

Noticias_Hub Noticias_Do_Hub(const data::Modo_Jogo& modo);

// The next position of the cycle after `indice` (-1 stands for the title headline): one on,
// and back to the start (the title when there is one) once past the last game. Without games
// it keeps counting, so the season's title shows once and the day off from then on.
int Proximo_Indice_Noticia(int indice, int jogos, bool titulo);

}  // namespace hubs
