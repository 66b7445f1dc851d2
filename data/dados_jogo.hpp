#pragma once
// The process-wide records that carry one match from the screens that prepare it to the
// match scene: one for single-player matches, one for the online match. Memory only.
#include <memory>
#include <string>
#include <vector>

#include "data/modelos.hpp"

namespace data {

// The next single-player match. Class-wide fields, no instances; empty arrays and texts
// stand for absent ones.
struct Dados_Jogo {
    Dados_Jogo() = delete;

    static inline int casaFora = 0;  // the user's side: 1 home, 2 away
    static inline std::shared_ptr<Clube_Copa> mandante;
    static inline std::shared_ptr<Clube_Copa> visitante;
    static inline Lista<Jogador> escalaMdt;  // eleven starters in formation slot order, the keeper first
    static inline Lista<Jogador> escalaVis;
    static inline std::shared_ptr<Escalacao> escalacaoMdt;  // the line-up the starters came from
    static inline std::shared_ptr<Escalacao> escalacaoVis;
    static inline std::vector<std::string> formacaoMdt;  // position code of each starter slot
    static inline std::vector<std::string> formacaoVis;
    static inline std::vector<int> ordemMdt;  // kicking order: shirt numbers, first kicker first
    static inline std::vector<int> ordemVis;
    static inline std::string kitCasa;  // "Casa" first kit, "Fora" second kit
    static inline std::string kitFora;
    static inline int horario = 0;  // 0 day, 1 night
    static inline int clima = 0;    // 0 dry, 1 rain
    static inline int jogo_id = 0;  // 0 in a friendly
    static inline int estadio = 0;
    static inline int tipo = 0;  // 0 friendly, 1 cup, 2 league, 3 season, 4 group stage

    // Back to the empty record: a friendly with no competition game.
    static void ClearAll();
};

// The online match set-up, filled by the online screens before the online match scene.
struct Dados_Jogo_Multiplayer {
    Dados_Jogo_Multiplayer() = delete;

    static inline std::shared_ptr<Clube_Copa> mandante;  // the hosting phone's club
    static inline std::shared_ptr<Clube_Copa> visitante;
    static inline Lista<Jogador> escalaMdt;
    static inline Lista<Jogador> escalaVis;
    static inline std::vector<std::string> formacaoMdt;
    static inline std::vector<std::string> formacaoVis;
    static inline std::vector<int> ordemMdt;
    static inline std::vector<int> ordemVis;
    static inline std::string kitCasa;
    static inline std::string kitFora;
    static inline int horario = 0;
    static inline int clima = 0;
    static inline int estadio = 0;  // stadium id of the online match

    static void ClearAll();
};

}  // namespace data
