/*
 * Answers what a screen asks of the three stand-alone modes (standings, current round or phase,
 * rankings, champion) by handing their process-wide lists to the shared queries. No answer is
 * kept, so each call reflects the records as they stand at that moment. Scorers and goalkeepers
 * come from one ranking query, whose last flag picks the goalkeepers.
 */
#include "data/competicao/modos.hpp"

#include "data/competicao/consultas_competicao.hpp"

namespace data {

namespace cc = Consultas_Competicao;

// League mode.
std::vector<Tabela_Campeonato> Campeonato_Completo::Tabela() { return cc::Tabela(clubes, jogos, cobrancas); }
// The standings are rebuilt from games and kicks for this one answer, so a caller that also shows
// the table computes it twice.
bool Campeonato_Completo::Campeao() { return cc::Campeao(Tabela(), int(rodadas.size()), cc::Todos_Decididos(jogos)); }
// The closing false lets a game count as undecided even while a club is unknown; the cup and
// group-stage modes pass true.
int Campeonato_Completo::RodadaAtual() {
    return cc::Periodo_Atual(rodadas, &Rodada::rodada_id, jogos, &Jogo_Campeonato::rodada_id, false);
}
std::vector<Jogador_Ranking> Campeonato_Completo::Artilheiro() {
    return cc::Ranking(cobrancas, cc::Clubes_Por_Jogo(clubes, jogos), false);
}
std::vector<Jogador_Ranking> Campeonato_Completo::MelhorGoleiro() {
    return cc::Ranking(cobrancas, cc::Clubes_Por_Jogo(clubes, jogos), true);
}
void Campeonato_Completo::ClearAll() {
    // The header is replaced, not reset, so whoever still holds the old one keeps its values,
    // while views that point at this field see the new one.
    campeonato = std::make_shared<data::Campeonato>();
    rodadas.clear();
    jogos.clear();
    cobrancas.clear();
    clubes.clear();
}

// Cup mode.
int Copa_Completa::FaseAtual() { return cc::Periodo_Atual(fases, &Fase::fase_id, jogos, &Jogo_Copa::fase_id, true); }
std::vector<Jogador_Ranking> Copa_Completa::Artilheiro() {
    return cc::Ranking(cobrancas, cc::Clubes_Por_Jogo(clubes, jogos), false);
}
std::vector<Jogador_Ranking> Copa_Completa::MelhorGoleiro() {
    return cc::Ranking(cobrancas, cc::Clubes_Por_Jogo(clubes, jogos), true);
}
std::shared_ptr<Clube_Copa> Copa_Completa::Clube_Campeao() { return cc::Clube_Vencedor(clubes, cc::Final(jogos)); }
int Copa_Completa::Campeao_ID() { return cc::Vencedor_ID(cc::Final(jogos)); }
void Copa_Completa::ClearAll() {
    copa = std::make_shared<data::Copa>();
    fases.clear();
    jogos.clear();
    cobrancas.clear();
    clubes.clear();
}

// Group-stage mode.
int FaseGrupos_Completo::FaseAtual() {
    return cc::Periodo_Atual(fases, &Fase::fase_id, jogos, &Jogo_Copa::fase_id, true);
}
std::vector<Jogador_Ranking> FaseGrupos_Completo::Artilheiro() {
    return cc::Ranking(cobrancas, cc::Clubes_Por_Jogo(clubes, jogos), false);
}
std::vector<Jogador_Ranking> FaseGrupos_Completo::MelhorGoleiro() {
    return cc::Ranking(cobrancas, cc::Clubes_Por_Jogo(clubes, jogos), true);
}
void FaseGrupos_Completo::ClearAll() {
    faseGrupos = std::make_shared<data::FaseGrupo>();
    grupos.clear();
    fases.clear();
    jogos.clear();
    cobrancas.clear();
    clubes.clear();
}

}  // namespace data
