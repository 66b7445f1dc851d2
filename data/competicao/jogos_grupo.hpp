#pragma once
// A group-stage tournament keeps each group game twice: a Jogo_Campeonato in its group's
// list and a Jogo_Copa (phase 1, same jogo_id) in the tournament's list, and each kick of
// a group game once, held by both kick lists. Everything that writes a group game or its
// kicks goes through here, so the two copies never drift apart. Works on the group-stage
// mode's container and on a season's continental competition alike.
#include <memory>

#include "data/competicao/cobrancas.hpp"
#include "data/competicao/containers.hpp"
#include "data/competicao/modos.hpp"

namespace data {

class Jogos_Grupo {
public:
    Jogos_Grupo(std::shared_ptr<FaseGrupo>& faseGrupos, Lista<Grupo_Completo>& grupos, Lista<Jogo_Copa>& jogos,
                Lista<Cobranca_FaseGrupo>& cobrancas)
        : faseGrupos_(faseGrupos), grupos_(grupos), jogos_(jogos), cobrancas_(cobrancas) {}
    // The group-stage mode's running tournament.
    static Jogos_Grupo Modo();
    // A season's continental competition.
    explicit Jogos_Grupo(FaseGrupos_Completo_Temporada& fg)
        : Jogos_Grupo(fg.faseGrupos, fg.grupos, fg.jogos, fg.cobrancas) {}

    // Appends a group game to its group and its phase-1 copy to the tournament; both
    // copies start equal. The group is the one whose grupo_id is the game's campeonato_id.
    // False when there is no such group.
    bool Criar(const Jogo_Campeonato& jogo);

    // Writes a result into every copy of the game (the tournament's, and the group's
    // when it is a group game). False when the tournament has no such game.
    bool Escrever_Resultado(int jogo_id, int placar_mandt, int placar_visit, int vencedor);

    // Appends a kick of game `jogo_id`: its id from the tournament's list, the
    // tournament's id, the game's phase, and for a group game its group and the group's
    // current round; the one record goes into the tournament's list and, for a group
    // game, the group's. None when the tournament has no such game.
    std::shared_ptr<Cobranca_FaseGrupo> Adicionar_Cobranca(int jogo_id, int atacante_id, int goleiro_id, int resultado);

    // A whole simulated game's kicks at once, in their order, into the same lists; a group
    // game's records carry the game's own round. False when the tournament has no such game.
    bool Adicionar_Cobrancas(int jogo_id, const std::vector<Chute_Registrado>& chutes);

    // Removes every kick of a game from both lists (a replayed match).
    void Remover_Cobrancas(int jogo_id);

    // The group that holds the game `jogo_id` in its own list, or none (a knockout game).
    std::shared_ptr<Grupo_Completo> Grupo_Do_Jogo(int jogo_id) const;

private:
    std::shared_ptr<Jogo_Copa> jogo_torneio(int jogo_id) const;

    std::shared_ptr<FaseGrupo>& faseGrupos_;
    Lista<Grupo_Completo>& grupos_;
    Lista<Jogo_Copa>& jogos_;
    Lista<Cobranca_FaseGrupo>& cobrancas_;
};

}  // namespace data
