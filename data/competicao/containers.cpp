/*
 * Binds each container's own lists to the shared queries. The league and the group rank clubs from
 * games and kicks, the knockouts take their champion from the last game of jogos, and the one-game
 * cup from its single game. The order of jogos therefore matters: a game appended after the final
 * would become the one that decides the champion.
 */
#include "data/competicao/containers.hpp"

#include "data/competicao/consultas_competicao.hpp"

namespace data {

namespace cc = Consultas_Competicao;

// Group.
std::vector<Tabela_Campeonato> Grupo_Completo::Tabela() const { return cc::Tabela(clubes, jogos, cobrancas); }
int Grupo_Completo::RodadaAtual() const {
    // The two member pointers pair a round's id with the round id in its games. With rounds 1 to 6
    // and the first two fully decided, an open game in round 3 gives 3; with all decided the
    // answer is 6.
    return cc::Periodo_Atual(rodadas, &RodadaGrupo::rodada_id, jogos, &Jogo_Campeonato::rodada_id, true);
}
void Grupo_Completo::ClearAll() {
    // The group gets a fresh header where the season containers get a null one, so grupo can still
    // be dereferenced after clearing. Whoever shares the old header keeps it unchanged.
    grupo = std::make_shared<Grupo>();
    rodadas.clear();
    jogos.clear();
    cobrancas.clear();
    clubes.clear();
}

// Season league.
std::vector<Tabela_Campeonato> Campeonato_Completo_Temporada::Tabela() const {
    return cc::Tabela(clubes, jogos, cobrancas);
}
bool Campeonato_Completo_Temporada::Campeao() const {
    // The number of rounds stands for the games each club plays in the league. An empty game list
    // does not count as all decided, so a league without games has no champion.
    return cc::Campeao(Tabela(), int(rodadas.size()), cc::Todos_Decididos(jogos));
}
int Campeonato_Completo_Temporada::RodadaAtual() const {
    return cc::Periodo_Atual(rodadas, &Rodada::rodada_id, jogos, &Jogo_Campeonato::rodada_id, true);
}
std::vector<Jogador_Ranking> Campeonato_Completo_Temporada::Artilheiro() const {
    // The temporary keeps a reference to clubes and raw pointers to the games, which is enough
    // because it lives only until the ranking returns.
    return cc::Ranking(cobrancas, cc::Clubes_Por_Jogo(clubes, jogos), false);
}
std::vector<Jogador_Ranking> Campeonato_Completo_Temporada::MelhorGoleiro() const {
    return cc::Ranking(cobrancas, cc::Clubes_Por_Jogo(clubes, jogos), true);
}
std::shared_ptr<Clube_Copa> Campeonato_Completo_Temporada::Clube_Campeao() const {
    // The leader is returned even while the title is open; Campeao() tells whether it is settled.
    const auto tabela = Tabela();
    return tabela.empty() ? nullptr : cc::Clube(clubes, tabela.front().clube_id);
}
void Campeonato_Completo_Temporada::ClearAll() {
    campeonato.reset();
    rodadas.clear();
    jogos.clear();
    cobrancas.clear();
    clubes.clear();
}

// Season cup.
int Copa_Completa_Temporada::FaseAtual() const {
    return cc::Periodo_Atual(fases, &Fase::fase_id, jogos, &Jogo_Copa::fase_id, true);
}
std::vector<Jogador_Ranking> Copa_Completa_Temporada::Artilheiro() const {
    return cc::Ranking(cobrancas, cc::Clubes_Por_Jogo(clubes, jogos), false);
}
std::vector<Jogador_Ranking> Copa_Completa_Temporada::MelhorGoleiro() const {
    return cc::Ranking(cobrancas, cc::Clubes_Por_Jogo(clubes, jogos), true);
}
std::shared_ptr<Clube_Copa> Copa_Completa_Temporada::Clube_Campeao() const {
    return cc::Clube_Vencedor(clubes, cc::Final(jogos));
}
// Gives the id even when the winner is not in clubes, where Clube_Campeao gives null.
int Copa_Completa_Temporada::Campeao_ID() const { return cc::Vencedor_ID(cc::Final(jogos)); }
void Copa_Completa_Temporada::ClearAll() {
    copa.reset();
    fases.clear();
    jogos.clear();
    cobrancas.clear();
    clubes.clear();
}

// Season continental competition.
int FaseGrupos_Completo_Temporada::FaseAtual() const {
    // Group games sit in jogos as phase 1, so that phase stays current until the last of them is
    // decided. If the knockout games then still lack clubs, none qualifies and the last phase's id
    // comes back.
    return cc::Periodo_Atual(fases, &Fase::fase_id, jogos, &Jogo_Copa::fase_id, true);
}
std::vector<Jogador_Ranking> FaseGrupos_Completo_Temporada::Artilheiro() const {
    return cc::Ranking(cobrancas, cc::Clubes_Por_Jogo(clubes, jogos), false);
}
std::vector<Jogador_Ranking> FaseGrupos_Completo_Temporada::MelhorGoleiro() const {
    return cc::Ranking(cobrancas, cc::Clubes_Por_Jogo(clubes, jogos), true);
}
std::shared_ptr<Clube_Copa> FaseGrupos_Completo_Temporada::Clube_Campeao() const {
    return cc::Clube_Vencedor(clubes, cc::Final(jogos));
}
int FaseGrupos_Completo_Temporada::Campeao_ID() const { return cc::Vencedor_ID(cc::Final(jogos)); }
void FaseGrupos_Completo_Temporada::ClearAll() {
    faseGrupos.reset();
    // Only drops the references: a group still held elsewhere keeps its rounds, games and kicks.
    grupos.clear();
    fases.clear();
    jogos.clear();
    cobrancas.clear();
    clubes.clear();
}

// One-game cup.
std::vector<Jogador_Ranking> Supercopa_Completa_Temporada::Artilheiro() const {
    // A null jogo is accepted and gives an empty ranking.
    return cc::Ranking(cobrancas, cc::Clubes_Do_Jogo_Unico(clubes, jogo.get()), false);
}
std::vector<Jogador_Ranking> Supercopa_Completa_Temporada::MelhorGoleiro() const {
    return cc::Ranking(cobrancas, cc::Clubes_Do_Jogo_Unico(clubes, jogo.get()), true);
}
std::shared_ptr<Clube_Copa> Supercopa_Completa_Temporada::Clube_Campeao() const {
    return cc::Clube_Vencedor(clubes, jogo.get());
}
void Supercopa_Completa_Temporada::ClearAll() {
    supercopa.reset();
    jogo.reset();
    cobrancas.clear();
    clubes.clear();
}

}  // namespace data
