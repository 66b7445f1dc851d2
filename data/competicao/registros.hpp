#pragma once
// The flat records a running competition is made of: headers, rounds, phases, games and
// one record per kick. Everything a screen shows beyond them (standings, current round,
// rankings, winner) is derived on demand (data/competicao/consultas_competicao.hpp).
// Field order is the save file's format.
#include <memory>
#include <string>

#include "data/modelos.hpp"

namespace data {

// Who won a game (`vencedor`). A game counts as played exactly when it is not 0.
struct Vencedor_Jogo {
    static constexpr int nao_decidido = 0, mandante = 1, visitante = 2, empate = 3;
};
// What became of a kick (`resultado`); the queries count goals and saves only.
struct Resultado_Cobranca {
    static constexpr int fora_simulado = 0, gol = 1, fora = 2, defesa = 3, curta = 4;
};

// League.
struct Campeonato {
    int campeonato_id = 0;
    std::string nome;
    int pais_ID = 0;
    std::string pais_nome;
    int clube_id = 0;  // the user's club when it takes part, else 0
};

struct Rodada {
    int rodada_id = 0;
    int campeonato_id = 0;
};

// A league game, and a group game (campeonato_id then holds the group id).
struct Jogo_Campeonato {
    int jogo_id = 0;
    int rodada_id = 0;
    int campeonato_id = 0;
    int mandt_id = 0;
    int vist_id = 0;
    int placar_mandt = 0;
    int placar_visit = 0;
    int vencedor = 0;
    int horario = 0;
    int clima = 0;
};

// A kick of a league-mode or cup-mode game.
struct Cobranca {
    int cobranca_id = 0;
    int jogo_id = 0;
    int atacante_id = 0;
    int goleiro_id = 0;
    int resultado = 0;
};

// Cup.
struct Copa {
    int copa_id = 0;
    std::string nome;
    int pais_ID = 0;
    std::string pais_nome;
    int clube_id = 0;
};

struct Fase {
    int fase_id = 0;
    std::string nome;
    int copa_id = 0;  // the cup, or the tournament's faseGrupos_id
};

// A knockout game; in a group-stage tournament also the tournament-wide copy of a group game.
struct Jogo_Copa {
    int jogo_id = 0;
    int fase_id = 0;
    int copa_id = 0;
    int mandt_id = 0;  // 0 until the club is known
    int vist_id = 0;
    int placar_mandt = 0;
    int placar_visit = 0;
    int vencedor = 0;
    int horario = 0;
    int clima = 0;
};

// Group stage.
struct FaseGrupo {
    int faseGrupos_id = 0;
    std::string nome;
    int clube_id = 0;
};

struct Grupo {
    int grupo_id = 0;
    std::string nome;
    int clube_id = 0;
    int fasegrupo_id = 0;
};

struct RodadaGrupo {
    int rodada_id = 0;
    int grupo_id = 0;
    int faseGrupo_id = 0;
};

struct Cobranca_FaseGrupo {
    int cobranca_id = 0;
    int faseGrupo_id = 0;
    int fase_id = 0;
    int grupo_id = 0;   // group games only, else 0
    int rodada_id = 0;  // group games only, else 0
    int jogo_id = 0;
    int atacante_id = 0;
    int goleiro_id = 0;
    int resultado = 0;
};

// Season competitions' own records.
struct Supercopa {
    int supercopa_id = 0;
    std::string nome;
    int pais_ID = 0;  // 0 for the recopa
    std::string pais_nome;
    int clube_id = 0;
};

struct Cobranca_Camp {
    int cobranca_id = 0;
    int campeonato_id = 0;
    int jogo_id = 0;
    int atacante_id = 0;
    int goleiro_id = 0;
    int resultado = 0;
};

struct Cobranca_Copa {
    int cobranca_id = 0;
    int copa_id = 0;
    int jogo_id = 0;
    int atacante_id = 0;
    int goleiro_id = 0;
    int resultado = 0;
};

struct Cobranca_Supercopa {
    int cobranca_id = 0;
    int supercopa_id = 0;
    int jogo_id = 0;
    int atacante_id = 0;
    int goleiro_id = 0;
    int resultado = 0;
};

// Derived rows: results of the queries, never stored.
struct Tabela_Campeonato {
    int clube_id = 0;
    int jogos = 0;
    int vitorias = 0;
    int pontos = 0;
    int gols_feitos = 0;
    int gols_sofridos = 0;
    int saldo = 0;
    bool operator==(const Tabela_Campeonato&) const = default;
};

struct Jogador_Ranking {
    int gols = 0;
    int defesas = 0;
    std::shared_ptr<Jogador> jogador;  // from the club's squad; none when not found
    int jogador_id = 0;
};

// A fixture pair of the round-robin generators.
struct Confronto {
    Confronto(int casa, int fora) : clubeCasa(casa), clubeFora(fora) {}
    int clubeCasa;
    int clubeFora;
};

}  // namespace data
