#pragma once
// What the hubs' standings and ranking screens show, as free functions over the running
// competition of a mode: which lists a screen steps through (the league mode's one league,
// the group stage's groups, the season's leagues), each list's rows and row colours, the
// rankings' rows and the rules of their two tabs. The components only put these into widgets.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "data/competicao/vista_competicao.hpp"
#include "data/modo_jogo.hpp"

namespace hubs {

// Stepping through n lists, wrapping at both ends.
int Anterior(int i, int n);
int Seguinte(int i, int n);

// Green (a qualifying row, a continental place or promotion), blue (the second continental
// competition), red (relegation), grey.
enum class Cor_Linha { Classificado, Zona2, Rebaixado, Comum };

// The row colours of a standings list of that kind: a league's leader, a group's first two.
std::vector<Cor_Linha> Cores_Tabela(data::Competicao tipo, int linhas);

// The zones of a season league's table (club ids in table order) as next season will give
// them, from the roll-over's own rules: a league with promotion (2 and 3) shows who goes up
// and down; every other league its country's continental places (the cup winner and the two
// continental champions green wherever they stand, then the counted places), and the clubs
// going down from it red unless they are one of those champions. 0 for an undecided final.
std::vector<Cor_Linha> Zonas_Temporada(int liga, int pais_id, const std::vector<int>& tabela, int campeao_copa,
                                       int campeao_lib, int campeao_sula);

// A screen over one fixed competition instead of the mode's own lists: the season's
// national cup (its rankings) or one of its continental competitions (its groups and
// rankings). The default reads the mode's lists.
struct Fonte_Painel {
    data::Competicao tipo = data::Competicao::Nenhuma;
    int id = 0;  // the header's id; 0 the user's own
    bool fixa() const { return tipo != data::Competicao::Nenhuma; }
};

struct Tabela_Painel {
    std::string titulo;  // the league's or group's name
    std::vector<std::array<std::string, 8>> linhas;
    std::vector<Cor_Linha> cores;
};

// How many lists the mode's standings screen steps through (0: none, e.g. the cup mode or
// an empty container), the one it opens on (the user's league or group), and list i.
int Listas_Tabela(const data::Modo_Jogo& modo, const Fonte_Painel& f = {});
int Lista_Inicial_Tabela(const data::Modo_Jogo& modo, const Fonte_Painel& f = {});
Tabela_Painel Tabela_Do_Painel(const data::Modo_Jogo& modo, int indice, const Fonte_Painel& f = {});

// --- rankings ---------------------------------------------------------------------------

// The cup shows plain numbers; the group stage the position's stored letter; the others
// padded numbers and the localized position.
enum class Formato_Ranking { Padrao, Copa, Grupos };

// The six texts of a ranking row: rank, club abbreviation, position, shirt number, name and
// goals (saves for a keeper). A row whose player was not found shows "---" for him.
std::array<std::string, 6> Linha_Ranking(int posicao, const data::Jogador_Ranking& r,
                                         const data::Lista<data::Clube_Copa>& clubes, bool goleiro,
                                         Formato_Ranking formato);

// The tabs: the scorer page and its button only with scorers, the keeper button only with
// keepers, the no-data notice while there is no scorer.
struct Abas_Ranking {
    bool pagina_artilheiros, botao_artilheiros, botao_goleiros, sem_dados;
    bool operator==(const Abas_Ranking&) const = default;
};
Abas_Ranking Regras_Abas(std::size_t artilheiros, std::size_t goleiros);

struct Ranking_Painel {
    std::string titulo;  // the season league's name; empty in the other modes
    std::vector<std::array<std::string, 6>> artilheiros, goleiros;
    Abas_Ranking abas{};
};

// The lists the mode's ranking screen steps through (the season's leagues; one elsewhere,
// 0 for an empty container), the one it opens on, and list i.
int Listas_Ranking(const data::Modo_Jogo& modo, const Fonte_Painel& f = {});
int Lista_Inicial_Ranking(const data::Modo_Jogo& modo, const Fonte_Painel& f = {});
Ranking_Painel Ranking_Do_Painel(const data::Modo_Jogo& modo, int indice, const Fonte_Painel& f = {});

}  // namespace hubs
