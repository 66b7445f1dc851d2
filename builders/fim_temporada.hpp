#pragma once
// The end of a season: the champion of every competition of the finished season, in the
// five kinds the end-of-season scene steps through, the user's titles into the trophy
// room (once per season), and whether the next season may start.
//
//   builders::Contar_Titulos();                       // on entering the scene; a no-op the second time
//   auto ligas = builders::Trofeus_Do_Tipo(builders::kTipoLiga);
//   int i = builders::Indice_Inicial(builders::kTipoLiga, ligas);   // the user's league
//   if (builders::Pendencia_Fim().empty()) builders::Virada_Temporada(rng);
//
// The mark that the titles are counted is the season's own date (see calendario.hpp):
// nothing is added to the saved records.
#include <memory>
#include <string>
#include <vector>

#include "data/competicao/temporada.hpp"
#include "data/competicao/tipo_competicao.hpp"

namespace builders {

// The kinds, in browsing order (1 to 5, wrapping).
inline constexpr int kTipoLiga = 1, kTipoCopa = 2, kTipoSupercopa = 3, kTipoContinental = 4, kTipoRecopa = 5;
inline constexpr int kTiposTrofeu = 5;

// One competition as the end of the season shows it.
struct Trofeu_Fim {
    int id = 0;                                 // header id: campeonato_id, copa_id, supercopa_id or faseGrupos_id
    int pais_id = 0;                            // the header's country (0 for a continental competition and the recopa)
    data::Trofeu trofeu;                        // its picture's kind and id
    std::string nome;                           // shown name, in the current language
    std::shared_ptr<data::Clube_Copa> campeao;  // none while the competition is undecided
    // The user's league only: where the user's club finished (1 the top) among `clubes`;
    // 0 on every other page.
    int posicao_usuario = 0;
    int clubes = 0;
};

// The line of the user's league page: the user's club and the place it finished; "" for a
// page without the user's place.
std::string Linha_Posicao_Usuario(const Trofeu_Fim& t);

// The competitions of one kind, in the order shown: leagues, cups and supercups by
// country, continental competitions by id (each stable: equal keys keep the season's
// order), the recopa alone. Empty for a kind outside 1-5.
std::vector<Trofeu_Fim> Trofeus_Do_Tipo(int tipo);

// The entry a kind opens on: the user's league, the cup and supercup of the user's
// country, the continental competition the season's finder gives (the Sudamericana when
// the user plays it, else the Libertadores); 0 for the recopa and whenever that
// competition is not in the list.
int Indice_Inicial(int tipo, const std::vector<Trofeu_Fim>& lista);

// The next kind (5 wraps to 1) and the previous (1 wraps to 5).
int Tipo_Seguinte(int tipo);
int Tipo_Anterior(int tipo);

// The user's titles of the finished season into the running season's trophy room: its
// league, its country's cup and supercup, either continental competition, the recopa, one
// each on the existing row. Only on the date "last date played"; the date then reads
// "titles counted", so a second call (the scene entered again, or the season saved and
// restored in between) adds nothing. An undecided competition counts nothing. Gives the
// number of titles added.
int Contar_Titulos();

// What keeps the next season from starting ("" when the season is past its last date and
// every league game, final, supercup and the recopa is decided).
std::string Pendencia_Fim();

}  // namespace builders
