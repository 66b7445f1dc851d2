/*
 * Builds a whole season in the static lists of Temporada_Completa, drawing skills, kicks and
 * results from the caller's random generator. The order matters: leagues come first because they
 * create the clubs, and cups and groups then pick clubs out of TC::campeonatos by position,
 * sharing the same objects. The calendar and trophies come last, and the trophies read their ids
 * from the finished competitions. Every shoot-out of leagues and cups goes through
 * detalhe::disputa, while group games go through Jogos_Grupo. Running it again starts over, since
 * it clears the season first.
 */
#pragma once
// A full season late in the year, built straight into Temporada_Completa for save tests,
// the interop check and the save benchmark: twelve leagues of twenty clubs with squads
// and line-ups, ten national cups, two continental competitions with their groups, ten
// supercups, the recopa, the 64 dates, the calendar and a trophy room. Most games are
// decided and carry their kicks; clubs, players and line-ups are shared between the
// season's lists exactly as the builders share them.
#include <memory>
#include <string>
#include <utility>

#include "data/competicao/cobrancas.hpp"
#include "data/competicao/jogos_grupo.hpp"
#include "data/competicao/temporada.hpp"
#include "engine/random.hpp"

namespace save_exemplo {

using namespace data;

namespace detalhe {

// Makes one club with 25 players and a line-up. Player ids are club id * 100 + 1 to 25, so club 7
// has 701 to 725 and ids cannot collide between clubs. The goalkeeper is at index 0, which the
// shoot-outs rely on.
inline std::shared_ptr<Clube_Copa> novo_clube(int id, int pais, engine::Random& rnd) {
    auto c = std::make_shared<Clube_Copa>();
    c->clube_ID = id;
    c->estadio_ID = id;
    c->tec_estilo = rnd.range(1, 4);
    c->pais_id = pais;
    c->nome = "Clube " + std::to_string(id);
    c->nome_abrev = "C" + std::to_string(id);
    c->precisao_c = float(rnd.range(1, 11));
    c->feeling_g = rnd.range(1.f, 10.f);
    c->escalacao = std::make_shared<Escalacao>();
    c->escalacao->clube_id = c->escalacao->escalacao_id = id;
    for (int n = 0; n < 25; ++n) {
        auto j = std::make_shared<Jogador>();
        j->jogador_id = id * 100 + n + 1;
        j->clube_id = id;
        j->num_camisa = n + 1;
        j->nome = "Jogador " + std::to_string(j->jogador_id);
        j->p1 = n == 0 ? "G" : n < 8 ? "Z" : n < 16 ? "M" : "A";
        j->p2 = j->p3 = " ";
        j->perna_dominante = n % 3 ? "D" : "E";
        j->precisao_c = rnd.range(1, 11);
        j->feeling_g = rnd.range(1, 11);
        j->data_nasc = "01/01/2000";
        c->elenco.push_back(j);
        // The first eleven start: by the position rule above that is one G, seven Z and three M.
        // The line-up stores player ids, not pointers.
        if (n < 11) {
            c->escalacao->titulares[n] = j->jogador_id;
            c->escalacao->posicao[n] = j->p1;
        }
    }
    // The other 14 of the 25 players get no place on the bench: each reserve slot holds 0.
    c->escalacao->reservas.assign(14, 0);
    return c;
}

// One shoot-out's kicks into `lista`: five each side, then the result into the game.
template <class Cob, class Jogo, class Preenche>
void disputa(Lista<Cob>& lista, Jogo& jogo, const Clube_Copa& casa, const Clube_Copa& fora, engine::Random& rnd,
             bool empate_vale, Preenche&& preenche) {
    int gm = 0, gv = 0;
    // Kicks alternate, home on even n and away on odd n, so ten kicks give five to each side.
    for (int n = 0; n < 10; ++n) {
        const bool mandante = n % 2 == 0;
        const Clube_Copa& bate = mandante ? casa : fora;
        const Clube_Copa& defende = mandante ? fora : casa;
        Cob k;
        k.jogo_id = jogo.jogo_id;
        // Index 0 is the goalkeeper, so the offset of 1 leaves him out. With 25 players the
        // largest valid draw is 23, so this relies on an integer range that excludes its upper
        // end.
        k.atacante_id = bate.elenco[1 + rnd.range(0, 24)]->jogador_id;
        k.goleiro_id = defende.elenco[0]->jogador_id;
        k.resultado = rnd.range(0, 5);
        // The caller fills in the id of its own competition here, because league and cup kicks
        // name that field differently. It has to happen before the kick is copied into the list.
        preenche(k);
        if (k.resultado == Resultado_Cobranca::gol) ++(mandante ? gm : gv);
        k.cobranca_id = int(lista.size()) + 1;  // nothing was removed: the largest id + 1
        lista.push_back(std::make_shared<Cob>(k));
    }
    // A 3-3 becomes 4-3 for the home side. No kick is added for it, so the score can be one more
    // than the goals found in the list.
    if (gm == gv && !empate_vale) ++gm;  // a knockout's sudden death
    jogo.placar_mandt = gm;
    jogo.placar_visit = gv;
    // 1 is a home win, 2 an away win and 3 a draw. A draw can only come out when empate_vale is
    // true.
    jogo.vencedor = gm > gv ? 1 : gv > gm ? 2 : 3;
}

}  // namespace detalhe

// Fills Temporada_Completa (after ClearAll). `jogado` is the share of games decided.
inline void montar_temporada(engine::Random& rnd, float jogado = 0.9f) {
    using TC = Temporada_Completa;
    // Must come first: the lists below are only appended to. temporada, recopa and trophyRoom are
    // used without being created here, so they have to exist after this call.
    TC::ClearAll();
    TC::temporada->temporada_id = 1;
    TC::temporada->ano_inicio = TC::temporada->ano_atual = 2026;
    TC::temporada->data_atual = 60;
    const int paises[10] = {27, 8, 3, 4, 5, 6, 7, 9, 10, 11};
    // Runs on across the leagues, so league l holds clubs (l - 1) * 20 + 1 to l * 20, and league 2
    // has 21 to 40.
    int proximo_clube = 1;
    // Draws one number per league game. Cup and group games do not ask it; there the phase settles
    // which games are decided.
    auto decidido = [&] { return rnd.value() < jogado; };

    // Twelve leagues: the first division of each country, second divisions for two.
    for (int l = 1; l <= 12; ++l) {
        // Leagues 11 and 12 go back to the first two countries: l = 11 gives paises[0], which is
        // 27, and l = 12 gives paises[1], which is 8.
        const int pais = paises[l <= 10 ? l - 1 : l - 11];
        auto liga = std::make_shared<Liga>();
        liga->liga = l;
        liga->nome = "Liga " + std::to_string(l);
        liga->nivel = l <= 10 ? 1 : 2;
        liga->pais_id = pais;
        auto camp = std::make_shared<Campeonato_Completo_Temporada>();
        camp->campeonato = std::make_shared<Campeonato>();
        camp->campeonato->campeonato_id = l;
        camp->campeonato->nome = liga->nome;
        camp->campeonato->pais_ID = pais;
        for (int n = 0; n < 20; ++n) {
            auto c = detalhe::novo_clube(proximo_clube++, pais, rnd);
            // The same club object goes into three lists, and its players and line-up into the
            // season's lists too. Copying instead of sharing here would change the shape of the
            // graph that save tests compare.
            liga->clubes.push_back(c);
            camp->clubes.push_back(c);
            TC::clubes.push_back(c);
            TC::escalacoes.push_back(c->escalacao);
            for (auto& j : c->elenco) TC::jogadores.push_back(j);
            auto lc = std::make_shared<LigaClube>();
            lc->liga = l;
            lc->clube = c->clube_ID;
            TC::ligaClubes.push_back(lc);
        }
        if (l == 1) {
            // The user's club is the fourth of league 1, club 4. The continental groups below look
            // for this id.
            TC::temporada->clube_id = camp->clubes[3]->clube_ID;
            camp->campeonato->clube_id = TC::temporada->clube_id;
        }
        const int n = int(camp->clubes.size());
        // Twenty clubs give 38 rounds of ten games, 380 in all, with ids running from 1 through
        // the whole championship.
        for (int r = 1; r <= 2 * (n - 1); ++r) {
            auto rod = std::make_shared<Rodada>();
            rod->rodada_id = r;
            rod->campeonato_id = l;
            camp->rodadas.push_back(rod);
            for (int p = 0; p < n / 2; ++p) {
                auto g = std::make_shared<Jogo_Campeonato>();
                g->jogo_id = int(camp->jogos.size()) + 1;
                g->rodada_id = r;
                g->campeonato_id = l;
                // The circle method: club n-1 stays, the others turn; the second half
                // of the season swaps home and away.
                const int k = (r - 1) % (n - 1);
                // In round 1 k is 0, so the pairs are 19-0, 1-18, 2-17 and so on to 9-10. Round 2
                // gives 19-1, 2-0, 3-18. Round 20 has k = 0 again and is round 1 with the sides
                // swapped.
                int a = p == 0 ? n - 1 : (k + p) % (n - 1), b = p == 0 ? k : (k + n - 1 - p) % (n - 1);
                if (r > n - 1) std::swap(a, b);
                const auto& casa = camp->clubes[a];
                const auto& fora = camp->clubes[b];
                g->mandt_id = casa->clube_ID;
                g->vist_id = fora->clube_ID;
                g->horario = rnd.range(0, 2);
                camp->jogos.push_back(g);
                // A game that is not decided keeps its default score and has no kicks in the list.
                if (decidido())
                    detalhe::disputa(camp->cobrancas, *g, *casa, *fora, rnd, true,
                                     [&](Cobranca_Camp& k) { k.campeonato_id = l; });
            }
        }
        TC::ligas.push_back(liga);
        TC::campeonatos.push_back(camp);
    }

    // Ten national cups of sixteen first-division clubs (48 for country 27, from two
    // divisions), knockout brackets with the final last.
    for (int c = 1; c <= 10; ++c) {
        auto copa = std::make_shared<Copa_Completa_Temporada>();
        copa->copa = std::make_shared<Copa>();
        copa->copa->copa_id = c;
        copa->copa->pais_ID = paises[c - 1];
        copa->copa->nome = "Copa " + std::to_string(c);
        // Position c - 1 is the first division of paises[c - 1], and its first 16 clubs enter the
        // cup.
        for (auto& cl : TC::campeonatos[c - 1]->clubes)
            if (copa->clubes.size() < 16) copa->clubes.push_back(cl);
        // Position 10 is league 11, the second division of country 27. All its twenty clubs join,
        // so this cup starts with 16 + 20 = 36.
        if (c == 1)
            for (auto& cl : TC::campeonatos[10]->clubes) copa->clubes.push_back(cl);
        // A copy, because the bracket shrinks it while copa->clubes has to keep every entrant.
        Lista<Clube_Copa> vivos = copa->clubes;
        int fase = 0;
        // Sixteen clubs give phases of 8, 4, 2 and 1 games. Thirty-six go 36, 18, 9, 5, 3, 2,
        // which is six phases.
        while (vivos.size() > 1) {
            auto f = std::make_shared<Fase>();
            f->fase_id = ++fase;
            f->nome = vivos.size() == 2 ? "Final" : "Fase " + std::to_string(fase);
            f->copa_id = c;
            copa->fases.push_back(f);
            Lista<Clube_Copa> seguem;
            for (std::size_t i = 0; i + 1 < vivos.size(); i += 2) {
                auto g = std::make_shared<Jogo_Copa>();
                g->jogo_id = int(copa->jogos.size()) + 1;
                g->fase_id = fase;
                g->copa_id = c;
                g->mandt_id = vivos[i]->clube_ID;
                g->vist_id = vivos[i + 1]->clube_ID;
                copa->jogos.push_back(g);
                // Phases 1 and 2 are played, phase 3 has its clubs but no result, and later ones
                // have neither.
                if (fase < 3) {
                    detalhe::disputa(copa->cobrancas, *g, *vivos[i], *vivos[i + 1], rnd, false,
                                     [&](Cobranca_Copa& k) { k.copa_id = c; });
                    seguem.push_back(g->vencedor == 1 ? vivos[i] : vivos[i + 1]);
                } else {
                    // Nobody has won yet; the first club of the pair moves on only so that the
                    // bracket keeps shrinking to its final.
                    seguem.push_back(vivos[i]);
                    if (fase > 3) g->mandt_id = g->vist_id = 0;  // waits for its clubs
                }
            }
            // With an odd number the last club goes through without a game: 9 clubs play 4 games
            // and 5 go on.
            if (vivos.size() % 2) seguem.push_back(vivos.back());
            vivos = seguem;
        }
        TC::copas.push_back(copa);
    }

    // Two continental competitions: eight groups of four, group games decided, the
    // knockouts still waiting for the draw.
    for (int id = 1; id <= 2; ++id) {
        auto fg = std::make_shared<FaseGrupos_Completo_Temporada>();
        fg->faseGrupos = std::make_shared<FaseGrupo>();
        fg->faseGrupos->faseGrupos_id = id;
        fg->faseGrupos->nome = id == 1 ? "Libertadores" : "Sudamericana";
        if (id == 1) fg->faseGrupos->clube_id = TC::temporada->clube_id;
        const char* nomes[5] = {"Fase de grupos", "Oitavas de final", "Quartas de final", "Semifinal", "Final"};
        for (int f = 1; f <= 5; ++f) {
            auto fase = std::make_shared<Fase>();
            fase->fase_id = f;
            fase->nome = nomes[f - 1];
            fase->copa_id = id;
            fg->fases.push_back(fase);
        }
        // Created while the competition has no groups or games yet; the loop below adds the groups
        // to fg and the games through this helper.
        Jogos_Grupo jogos(*fg);
        for (int g = 1; g <= 8; ++g) {
            auto grupo = std::make_shared<Grupo_Completo>();
            grupo->grupo = std::make_shared<Grupo>();
            grupo->grupo->grupo_id = g;
            grupo->grupo->nome = std::string("Grupo ") + char('A' + g - 1);
            grupo->grupo->fasegrupo_id = id;
            for (int n = 0; n < 4; ++n) {
                // Group clubs come from leagues 1, 4, 7 and 10. Competition 1 takes positions 0 to
                // 7 and competition 2 takes 8 to 15, so no club plays in both. Group 4 of the
                // first one gets position 3 of league 1, the user's club.
                auto& cl = TC::campeonatos[n * 3]->clubes[(id - 1) * 8 + g - 1];
                grupo->clubes.push_back(cl);
                fg->clubes.push_back(cl);
                if (cl->clube_ID == TC::temporada->clube_id) grupo->grupo->clube_id = cl->clube_ID;
            }
            for (int r = 1; r <= 6; ++r) {
                auto rod = std::make_shared<RodadaGrupo>();
                rod->rodada_id = r;
                rod->grupo_id = g;
                rod->faseGrupo_id = id;
                grupo->rodadas.push_back(rod);
            }
            fg->grupos.push_back(grupo);
            // Rounds 4 to 6 repeat the pairs of rounds 1 to 3 with home and away swapped, so each
            // pair meets twice.
            const int pares[6][2][2] = {{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}, {{0, 3}, {1, 2}},
                                        {{1, 0}, {3, 2}}, {{2, 0}, {3, 1}}, {{3, 0}, {2, 1}}};
            for (int r = 0; r < 6; ++r)
                for (auto& p : pares[r]) {
                    Jogo_Campeonato jogo;
                    // This counts on Criar adding each game to fg->jogos. Twelve games in each of
                    // eight groups then use ids 1 to 96.
                    jogo.jogo_id = int(fg->jogos.size()) + 1;
                    jogo.rodada_id = r + 1;
                    // For a group game this field carries the group number, not the competition's.
                    jogo.campeonato_id = g;
                    jogo.mandt_id = grupo->clubes[p[0]]->clube_ID;
                    jogo.vist_id = grupo->clubes[p[1]]->clube_ID;
                    jogos.Criar(jogo);
                    // Play it kick by kick through the helper, as the match does.
                    const auto& casa = *grupo->clubes[p[0]];
                    const auto& fora = *grupo->clubes[p[1]];
                    int gm = 0, gv = 0;
                    for (int n = 0; n < 10; ++n) {
                        const bool m = n % 2 == 0;
                        const int r2 = rnd.range(0, 5);
                        if (r2 == Resultado_Cobranca::gol) ++(m ? gm : gv);
                        jogos.Adicionar_Cobranca(jogo.jogo_id,
                                                 (m ? casa : fora).elenco[1 + rnd.range(0, 24)]->jogador_id,
                                                 (m ? fora : casa).elenco[0]->jogador_id, r2);
                    }
                    // The goals are counted in this loop and handed over at the end. A draw is
                    // allowed, as 3.
                    jogos.Escrever_Resultado(jogo.jogo_id, gm, gv, gm > gv ? 1 : gv > gm ? 2 : 3);
                }
        }
        // Ids continue after the 96 group games: 97 to 104 are phase 2, 105 to 108 phase 3, 109
        // and 110 phase 4, and 111 the final. No club ids are set.
        for (int j = 97; j <= 111; ++j) {
            auto g = std::make_shared<Jogo_Copa>();
            g->jogo_id = j;
            g->fase_id = j <= 104 ? 2 : j <= 108 ? 3 : j <= 110 ? 4 : 5;
            g->copa_id = id;
            fg->jogos.push_back(g);
        }
        TC::faseGrupos.push_back(fg);
    }

    // Supercups and the recopa: champions and cup winners still to come.
    for (int s = 1; s <= 10; ++s) {
        auto sc = std::make_shared<Supercopa_Completa_Temporada>();
        sc->supercopa = std::make_shared<Supercopa>();
        sc->supercopa->supercopa_id = s;
        sc->supercopa->pais_ID = paises[s - 1];
        sc->supercopa->nome = "Supercopa-" + std::to_string(s);
        sc->jogo = std::make_shared<Jogo_Copa>();
        sc->jogo->jogo_id = 1;
        sc->jogo->copa_id = s;
        TC::supercopas.push_back(sc);
    }
    TC::recopa->supercopa = std::make_shared<Supercopa>();
    TC::recopa->supercopa->supercopa_id = 1;
    TC::recopa->supercopa->nome = "Recopa";
    TC::recopa->jogo = std::make_shared<Jogo_Copa>();
    TC::recopa->jogo->jogo_id = 1;
    TC::recopa->jogo->copa_id = 1;
    TC::recopa->jogo->horario = 1;

    for (int d = 1; d <= 64; ++d) {
        auto data = std::make_shared<Datas_Temporada>();
        data->data_id = d;
        data->ano = 2026;
        TC::datas.push_back(data);
        // The leagues take the first 38 dates, one for each of their rounds, which makes 38 * 12 =
        // 456 rows. Dates 39 to 64 get no league row.
        for (int l = 1; l <= 12 && d <= 38; ++l) {
            auto row = std::make_shared<Calendario_Temporada>();
            row->ano = 2026;
            row->data_id = d;
            row->campeonato_id = l;
            TC::calendario.push_back(row);
        }
    }
    for (auto& camp : TC::campeonatos) {
        auto t = std::make_shared<Championship>();
        t->ID = camp->campeonato->campeonato_id;
        t->Quantity = rnd.range(0, 3);
        TC::trophyRoom->championships.push_back(t);
    }
    for (auto& c : TC::copas) {
        auto t = std::make_shared<Cup>();
        // A cup trophy is keyed by country, not by copa_id: the first one has ID 27, not 1.
        t->ID = c->copa->pais_ID;
        TC::trophyRoom->cups.push_back(t);
    }
    auto rec = std::make_shared<Recup>();
    rec->ID = 1;
    TC::trophyRoom->recopas.push_back(rec);
}

}  // namespace save_exemplo
