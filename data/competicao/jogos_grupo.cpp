/*
 * Writes group-stage games, results and kicks into lists held by reference, so a change lands
 * directly in the running mode or the season. The result and kick writers first look the game up
 * by jogo_id in the tournament's list, where Criar puts group games, and change nothing when it is
 * absent. A game of fase_id 1 then leads on to its group, found by scanning the groups' own game
 * lists. Removing kicks needs no such lookup.
 */
#include "data/competicao/jogos_grupo.hpp"

#include "data/competicao/cobrancas.hpp"

namespace data {

Jogos_Grupo Jogos_Grupo::Modo() {
    return Jogos_Grupo(FaseGrupos_Completo::faseGrupos, FaseGrupos_Completo::grupos, FaseGrupos_Completo::jogos,
                       FaseGrupos_Completo::cobrancas);
}

std::shared_ptr<Jogo_Copa> Jogos_Grupo::jogo_torneio(int jogo_id) const {
    for (const auto& j : jogos_)
        if (j && j->jogo_id == jogo_id) return j;
    return nullptr;
}

std::shared_ptr<Grupo_Completo> Jogos_Grupo::Grupo_Do_Jogo(int jogo_id) const {
    for (const auto& g : grupos_) {
        if (!g) continue;
        for (const auto& j : g->jogos)
            if (j && j->jogo_id == jogo_id) return g;
    }
    return nullptr;
}

bool Jogos_Grupo::Criar(const Jogo_Campeonato& jogo) {
    std::shared_ptr<Grupo_Completo> grupo;
    for (const auto& g : grupos_)
        if (g && g->grupo && g->grupo->grupo_id == jogo.campeonato_id) {
            grupo = g;
            break;
        }
    // The group is settled before either list is touched, so a failed call leaves no half-created
    // game.
    if (!grupo) return false;
    grupo->jogos.push_back(std::make_shared<Jogo_Campeonato>(jogo));
    auto copia = std::make_shared<Jogo_Copa>();
    copia->jogo_id = jogo.jogo_id;
    // Phase 1 marks a group game: the result and kick writers look for a group only when they see
    // it. A game with campeonato_id 3 joins the group whose grupo_id is 3, and its tournament copy
    // gets fase_id 1.
    copia->fase_id = 1;
    // With no tournament header, the id comes from the group's header, or is 0.
    copia->copa_id = faseGrupos_ ? faseGrupos_->faseGrupos_id : (grupo->grupo ? grupo->grupo->fasegrupo_id : 0);
    copia->mandt_id = jogo.mandt_id;
    copia->vist_id = jogo.vist_id;
    copia->placar_mandt = jogo.placar_mandt;
    copia->placar_visit = jogo.placar_visit;
    copia->vencedor = jogo.vencedor;
    copia->horario = jogo.horario;
    copia->clima = jogo.clima;
    jogos_.push_back(std::move(copia));
    return true;
}

bool Jogos_Grupo::Escrever_Resultado(int jogo_id, int placar_mandt, int placar_visit, int vencedor) {
    auto jogo = jogo_torneio(jogo_id);
    if (!jogo) return false;
    jogo->placar_mandt = placar_mandt;
    jogo->placar_visit = placar_visit;
    jogo->vencedor = vencedor;
    // The two copies of a group game are separate objects, so the group's needs its own write;
    // other phases have only the tournament's entry.
    if (jogo->fase_id == 1)
        if (auto grupo = Grupo_Do_Jogo(jogo_id))
            for (const auto& j : grupo->jogos)
                if (j && j->jogo_id == jogo_id) {
                    j->placar_mandt = placar_mandt;
                    j->placar_visit = placar_visit;
                    j->vencedor = vencedor;
                    break;
                }
    return true;
}

std::shared_ptr<Cobranca_FaseGrupo> Jogos_Grupo::Adicionar_Cobranca(int jogo_id, int atacante_id, int goleiro_id,
                                                                    int resultado) {
    auto jogo = jogo_torneio(jogo_id);
    if (!jogo) return nullptr;
    auto grupo = jogo->fase_id == 1 ? Grupo_Do_Jogo(jogo_id) : nullptr;
    Cobranca_FaseGrupo k;
    k.faseGrupo_id = faseGrupos_ ? faseGrupos_->faseGrupos_id : jogo->copa_id;
    k.fase_id = jogo->fase_id;
    // Group and round stay 0 for a kick outside the group phase.
    k.grupo_id = grupo && grupo->grupo ? grupo->grupo->grupo_id : 0;
    k.rodada_id = grupo ? grupo->RodadaAtual() : 0;
    k.jogo_id = jogo_id;
    k.atacante_id = atacante_id;
    k.goleiro_id = goleiro_id;
    k.resultado = resultado;
    // The data:: prefix is needed, since the plain name would find this member instead of the free
    // function.
    auto registro = data::Adicionar_Cobranca(cobrancas_, std::move(k));
    if (grupo) grupo->cobrancas.push_back(registro);
    return registro;
}

bool Jogos_Grupo::Adicionar_Cobrancas(int jogo_id, const std::vector<Chute_Registrado>& chutes) {
    auto jogo = jogo_torneio(jogo_id);
    if (!jogo) return false;
    auto grupo = jogo->fase_id == 1 ? Grupo_Do_Jogo(jogo_id) : nullptr;
    Cobranca_FaseGrupo modelo;
    modelo.faseGrupo_id = faseGrupos_ ? faseGrupos_->faseGrupos_id : jogo->copa_id;
    modelo.fase_id = jogo->fase_id;
    modelo.jogo_id = jogo_id;
    if (grupo) {
        modelo.grupo_id = grupo->grupo ? grupo->grupo->grupo_id : 0;
        // Criar passes no round to the tournament's copy, so the round is read from the group's.
        for (const auto& j : grupo->jogos)
            if (j && j->jogo_id == jogo_id) {
                modelo.rodada_id = j->rodada_id;
                break;
            }
    }
    auto novas = data::Adicionar_Cobrancas(cobrancas_, modelo, chutes);
    if (grupo) grupo->cobrancas.insert(grupo->cobrancas.end(), novas.begin(), novas.end());
    return true;
}

void Jogos_Grupo::Remover_Cobrancas(int jogo_id) {
    Remover_Cobrancas_Jogo(cobrancas_, jogo_id);
    // Each list has its own pointer to a shared kick, so clearing the tournament's list alone
    // would leave the kick in its group.
    for (const auto& g : grupos_)
        if (g) Remover_Cobrancas_Jogo(g->cobrancas, jogo_id);
}

}  // namespace data
