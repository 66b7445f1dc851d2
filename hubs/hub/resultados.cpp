/*
 * Fills the results ticker with the games a hub should show. Resultados_Do_Hub sends a season hub
 * to da_temporada, which looks at yesterday's competition, and every other mode to do_modo, which
 * looks at today's. Both open a view of the competition, choose games by round or phase, and turn
 * each one into a row through resultado. The two share rodada_de_grupos for a group round. The
 * empty-list text is set before the first early return, so a panel without games still has
 * something to say.
 */
#include "hubs/hub/resultados.hpp"

#include "data/competicao/competicoes_da_data.hpp"
#include "data/competicao/temporada.hpp"
#include "data/competicao/vista_competicao.hpp"
#include "data/competicao/vista_modo.hpp"
#include "engine/localization.hpp"
#include "shell/localization_manager.hpp"

namespace hubs {

using data::Competicao;
using data::Jogo_Competicao;
using L = shell::LocalizationManager;

namespace {

bool decidido(const Jogo_Competicao& j) { return j.vencedor != data::Vencedor_Jogo::nao_decidido; }

// The first club with that id wins. An id that is not in the list, such as a place still undrawn,
// gives "---", so the row is kept.
std::string abrev(const data::Lista<data::Clube_Copa>& clubes, int id) {
    for (const auto& c : clubes)
        if (c && c->clube_ID == id) return c->nome_abrev;
    return "---";
}

// The decided flag travels with the row because the score alone cannot tell an unplayed game from
// a 0-0.
Resultado_Hub resultado(const Jogo_Competicao& j, const data::Lista<data::Clube_Copa>& clubes, std::string rotulo) {
    return {std::move(rotulo),
            abrev(clubes, j.mandt_id),
            abrev(clubes, j.vist_id),
            j.placar_mandt,
            j.placar_visit,
            j.jogo_id,
            decidido(j)};
}

std::string rotulo_grupo(int grupo_id) { return "(" + L::LocalizeGrupo(grupo_id) + ")"; }

// A group stage's group round shown: the round of the last decided game of the reference
// group, from every group in group order. 0 (nothing) before the reference group has played.
std::vector<Jogo_Competicao> rodada_de_grupos(const data::Vista_Competicao& v, const data::Grupo_Completo* referencia) {
    std::vector<Jogo_Competicao> out;
    if (!referencia || !v.Grupos()) return out;
    // The last decided game in list order sets the round, not the highest number, so this relies
    // on the group's games being listed by round. Decided games in rounds 1, 1 and 2 give 2.
    int rodada = 0;
    for (const auto& j : referencia->jogos)
        if (j && j->vencedor != data::Vencedor_Jogo::nao_decidido) rodada = j->rodada_id;
    if (rodada == 0) return out;
    const auto jogos = v.Jogos();
    // Walking the groups outside and the games inside puts the rows in group order, whatever order
    // the competition lists its games in.
    for (const auto& g : *v.Grupos()) {
        if (!g || !g->grupo) continue;
        // Another group may not have finished this round yet; only its decided games are taken.
        for (const auto& j : jogos)
            if (j.grupo_id == g->grupo->grupo_id && j.rodada_id == rodada && decidido(j)) out.push_back(j);
    }
    return out;
}

void rotular_torneio(Resultados_Painel& p, const data::Vista_Competicao& v, const std::vector<Jogo_Competicao>& jogos) {
    // A non-zero grupo_id marks a group game and gets the group's name; a zero means a knockout
    // game, labelled by its phase.
    for (const auto& j : jogos)
        p.jogos.push_back(resultado(
            j, v.Clubes(), j.grupo_id ? rotulo_grupo(j.grupo_id) : L::LocalizeFase(v.Nome_Periodo(j.fase_id))));
}

// The group stage: during the groups their last round played; during the knockouts the
// decided games of the current phase, else of the phase before; before the first knockout
// game is played, its phase's pairings (the groups are over: no group label any more); once
// the final is played, the final.
std::vector<Jogo_Competicao> jogos_torneio(const data::Vista_Competicao& v, const data::Grupo_Completo* referencia) {
    const auto jogos = v.Jogos();
    // One pass finds what is still open. Any undecided group game sets grupos_abertos, while fase
    // keeps the phase of the first undecided knockout game in list order, phase 2 being the lowest
    // that counts.
    bool grupos_abertos = false, mata_aberto = false;
    int fase = 0;
    for (const auto& j : jogos) {
        if (decidido(j)) continue;
        if (j.grupo_id != 0) grupos_abertos = true;
        else if (j.fase_id >= 2 && !mata_aberto) mata_aberto = true, fase = j.fase_id;
    }
    // Tested first because knockout games can be undecided while the groups are still running.
    if (grupos_abertos) return rodada_de_grupos(v, referencia);
    auto decididos_da_fase = [&](int f) {
        std::vector<Jogo_Competicao> out;
        for (const auto& j : jogos)
            if (j.grupo_id == 0 && j.fase_id == f && decidido(j)) out.push_back(j);
        return out;
    };
    // Nothing is open here, neither group nor knockout, so only the deciding game is left to show,
    // provided it exists and has been played.
    if (!mata_aberto) {
        auto f = v.Jogo_Decisivo();
        if (f && decidido(*f)) return {*f};
        return {};
    }
    // Steps back from the open phase to the nearest one with a decided game. With phase 4 open and
    // nothing decided in it, phase 3 is shown; below 2 there is no knockout phase to try.
    for (int f = fase; f >= 2; --f) {
        auto d = decididos_da_fase(f);
        if (!d.empty()) return d;
    }
    std::vector<Jogo_Competicao> pares;
    // A pairing needs both clubs, so games with a club id of 0 are left out.
    for (const auto& j : jogos)
        if (j.grupo_id == 0 && j.fase_id == fase && j.mandt_id && j.vist_id) pares.push_back(j);
    return pares;
}

Resultados_Painel do_modo(const data::Modo_Jogo& modo) {
    Resultados_Painel p;
    p.vazio = engine::tr("Modo.AguardandoPartidas");
    auto v = data::Competicao_De_Hoje(modo);
    if (!v) return p;
    const auto jogos = v->Jogos();
    if (data::E_Liga(v->Tipo())) {
        // The round before the current one; once every game is decided, the last round.
        bool todos = !jogos.empty();
        // Starting from a non-empty list keeps a league without games from counting as finished.
        for (const auto& j : jogos) todos = todos && decidido(j);
        // With the current period at 8 and games still open, round 7 is shown; when every game is
        // decided, the current period itself is.
        const int r = v->Periodo_Atual() - (todos ? 0 : 1);
        for (const auto& j : jogos)
            if (j.rodada_id == r && decidido(j)) p.jogos.push_back(resultado(j, v->Clubes(), ""));
    } else if (data::Tem_Grupos(v->Tipo())) {
        p.saida = 0.5;
        auto g = v->Grupo_Usuario();
        rotular_torneio(p, *v, jogos_torneio(*v, g.get()));
    } else {
        // The phase before the current one: the first open game's phase, or the final's next.
        int f = 0;
        // The rows below come from phase f - 1. An open game in phase 3 gives f = 3 and shows
        // phase 2; a decided last game in phase 5 gives f = 6 and shows phase 5.
        for (const auto& j : jogos) {
            if (j.Aberto()) f = j.fase_id;
            else if (decidido(j) && j.jogo_id == jogos.back().jogo_id) f = j.fase_id + 1;
            if (f) break;
        }
        for (const auto& j : jogos)
            if (decidido(j) && j.fase_id == f - 1) p.jogos.push_back(resultado(j, v->Clubes(), ""));
    }
    return p;
}

Resultados_Painel da_temporada() {
    using data::Temporada_Completa;
    Resultados_Painel p;
    p.vazio = engine::tr("Modo.NenhumResultado");
    p.saida = 0.5;
    if (!data::Temporada_Montada()) return p;
    // Yesterday's competition of the user's, when it played.
    const auto ontem = data::Propria(data::Competicoes_Da_Data(data::Data_De_Hoje() - 1));
    // No competition of the user's yesterday leaves the list empty, and the panel falls back on
    // its text.
    if (!ontem) return p;
    auto v = ontem->Abrir();
    if (!v) return p;
    const auto& clubes = Temporada_Completa::clubes;
    if (ontem->tipo == Competicao::Temp_Campeonato) {
        auto liga = Temporada_Completa::Campeonato(v->Id());
        std::string rotulo = liga && liga->campeonato ? liga->campeonato->pais_nome : std::string();
        // The label is the country's name with the league's level straight after it, so level 2
        // adds a "2".
        for (const auto& l : Temporada_Completa::ligas)
            if (l && l->liga == v->Id()) rotulo += std::to_string(l->nivel);
        // Rows are chosen by yesterday's round alone; a game left undecided would appear as a
        // pairing without a score.
        for (const auto& j : v->Jogos())
            if (j.rodada_id == ontem->passo.rodada) p.jogos.push_back(resultado(j, clubes, rotulo));
    } else if (ontem->tipo == Competicao::Temp_Copa) {
        for (const auto& j : v->Jogos())
            if (j.fase_id == ontem->passo.rodada) p.jogos.push_back(resultado(j, clubes, engine::tr("Modo.Copa")));
    } else if (ontem->tipo == Competicao::Temp_FaseGrupos) {
        const auto jogos = v->Jogos();
        bool mata = false;
        // A single decided knockout game is enough to leave the group view.
        for (const auto& j : jogos) mata = mata || (j.grupo_id == 0 && j.fase_id >= 2 && decidido(j));
        if (mata) {
            // Once there is a champion the current period is the phase to show; until then it is
            // the one before, so period 4 shows phase 3.
            const int f = v->Campeao_ID() != 0 ? v->Periodo_Atual() : v->Periodo_Atual() - 1;
            for (const auto& j : jogos)
                if (j.grupo_id == 0 && j.fase_id == f)
                    p.jogos.push_back(resultado(j, v->Clubes(), L::LocalizeFase(v->Nome_Periodo(f))));
        } else if (v->Grupos()) {
            // The reference group: the one marked like the competition (the first when unmarked).
            const data::Grupo_Completo* ref = nullptr;
            // If no group carries the mark, ref stays null and rodada_de_grupos returns no rows.
            for (const auto& g : *v->Grupos())
                if (g && g->grupo && g->grupo->clube_id == v->Marca()) {
                    ref = g.get();
                    break;
                }
            for (const auto& j : rodada_de_grupos(*v, ref))
                p.jogos.push_back(resultado(j, v->Clubes(), rotulo_grupo(j.grupo_id)));
        }
    } else {
        const bool recopa = ontem->tipo == Competicao::Temp_Recopa;
        // These competitions are listed whole, with no filter by round or phase.
        for (const auto& j : v->Jogos())
            p.jogos.push_back(resultado(j, clubes, engine::tr(recopa ? "Modo.Recopa" : "Modo.Supercopa")));
    }
    return p;
}

}  // namespace

Resultados_Painel Resultados_Do_Hub(const data::Modo_Jogo& modo) {
    return modo.hub.temporada ? da_temporada() : do_modo(modo);
}

std::string Texto_Resultado(const Resultado_Hub& r) {
    std::string s = r.rotulo.empty() ? "" : r.rotulo + "\n";
    // Returns before the scores are written, so the zeros of an unplayed game never reach the
    // text.
    if (!r.decidido) return s + r.mandante + " X " + r.visitante;
    return s + r.mandante + " " + std::to_string(r.placar_mandt) + " X " + std::to_string(r.placar_visit) + " " +
        r.visitante;
}

}  // namespace hubs
