/*
 * Turns one round of a group into rows of text and colour, and steps between the group's rounds.
 * Rodada_Do_Grupo works from the group alone: clubs are looked up in its own list, and the marked
 * club's colour is worked out once through Cor_Do_Marcado and reused for every row.
 */
#include "hubs/hub/rodada_grupo.hpp"

#include "engine/localization.hpp"
#include "hubs/hub/placar.hpp"
#include "shell/aparencia/tabelas_aparencia.hpp"
#include "shell/localization_manager.hpp"
#include "shell/tela/contraste.hpp"
#include "shell/tela/formato.hpp"
#include "shell/tela/paleta.hpp"

namespace hubs {

namespace paleta = shell::paleta;

namespace {
std::shared_ptr<data::Clube_Copa> clube(const data::Grupo_Completo& g, int id) {
    for (const auto& c : g.clubes)
        if (c && c->clube_ID == id) return c;
    return nullptr;
}
std::string nome(const data::Grupo_Completo& g, int id) {
    auto c = clube(g, id);
    return c ? c->nome_abrev + "-" + c->pais : "---";
}
// Relies on the rounds being stored in order, since it reads the last entry. Without one it
// answers 1, so stepping stays on round 1.
int ultima_rodada(const data::Grupo_Completo& g) {
    return !g.rodadas.empty() && g.rodadas.back() ? g.rodadas.back()->rodada_id : 1;
}
}  // namespace

engine::Color Cor_Do_Marcado(const data::Grupo_Completo& g) {
    // A null club here covers both a group without data and a mark that is not among its clubs;
    // both end in grey.
    auto c = g.grupo ? clube(g, g.grupo->clube_id) : nullptr;
    // Lifted where the club's own colour would be dim on the dark list.
    return c && c->cor1 >= 1 && c->cor1 <= 12 ? shell::legivel(shell::Tabela_Cores(c->cor1), paleta::fundo_lista)
                                              : paleta::linha_comum;
}

Rodada_Grupo Rodada_Do_Grupo(const data::Grupo_Completo& g, int rodada_id) {
    Rodada_Grupo r;
    if (g.grupo) r.grupo = shell::LocalizationManager::LocalizeGrupo(g.grupo->grupo_id);
    r.rodada = engine::tr("Modo.Rodada") + " " + std::to_string(rodada_id);
    // 0 stands for no mark. The tests on marcado below keep a game whose club id is 0 from being
    // coloured as the marked club's.
    const int marcado = g.grupo ? g.grupo->clube_id : 0;
    const auto u = Cor_Do_Marcado(g);
    for (const auto& j : g.jogos) {
        if (!j || j->rodada_id != rodada_id) continue;
        Linha_Rodada l;
        const auto pl = Placar_Mostrado(j->vencedor, j->placar_mandt, j->placar_visit);
        l.textos = {nome(g, j->mandt_id), pl[0], "X", pl[1], nome(g, j->vist_id)};
        const auto cinza = paleta::linha_comum;
        // Without a winner both flags are false and both scores stay grey.
        const bool casa = j->vencedor == data::Vencedor_Jogo::mandante,
                   fora = j->vencedor == data::Vencedor_Jogo::visitante;
        l.cores = {marcado && j->mandt_id == marcado ? u : cinza,
                   casa       ? paleta::linha_classificado
                       : fora ? paleta::linha_rebaixado
                              : cinza,
                   cinza,
                   fora       ? paleta::linha_classificado
                       : casa ? paleta::linha_rebaixado
                              : cinza,
                   marcado && j->vist_id == marcado ? u : cinza};
        r.linhas.push_back(std::move(l));
    }
    return r;
}

// With six rounds, going back from 1 gives 6 and going on from 6 gives 1.
int Rodada_Anterior(const data::Grupo_Completo& g, int rodada_id) {
    return rodada_id < 2 ? ultima_rodada(g) : rodada_id - 1;
}
int Rodada_Seguinte(const data::Grupo_Completo& g, int rodada_id) {
    return rodada_id < ultima_rodada(g) ? rodada_id + 1 : 1;
}

}  // namespace hubs
