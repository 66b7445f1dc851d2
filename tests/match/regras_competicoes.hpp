/*
 * Constructing a Competicoes fills the static competition state with a small fixed world, and
 * destroying it calls limpar_tudo again. The constructor makes four clubs first, and the four
 * setup methods then hand that club list to the competitions they build. The modes live in static
 * members, while the season's competitions are objects held both by Temporada_Completa and by the
 * pointers kept here. Because the state is static, a test needs the object alive for as long as it
 * reads that state, and two objects at once would overwrite each other.
 */
#pragma once
// One of every competition, built small, for the match hand-back tests: a cup, a league
// and a group stage of the modes, and a season holding a cup, a league, both
// continental competitions, a supercup and the recopa. The user's club is 1 (country 5);
// its opponent in every game is club 2.
#include "regras_fixtures.hpp"

namespace regras_teste {

struct Competicoes {
    Lista<Clube_Copa> clubes;

    // The setup methods append to static lists and write through static header pointers without
    // creating them, so limpar_tudo has to leave those lists empty and those pointers valid before
    // they run.
    Competicoes() {
        limpar_tudo();
        for (int id = 1; id <= 4; ++id) clubes.push_back(clube(id));
        modo_copa();
        modo_campeonato();
        modo_fase_grupos();
        temporada();
    }
    ~Competicoes() { limpar_tudo(); }

    // Cup mode: an 8-club cup of country 5, games 1-4 phase 1, 5-6 phase 2, final 7.
    void modo_copa() {
        Copa_Completa::copa->copa_id = 1;
        Copa_Completa::copa->pais_ID = 5;
        Copa_Completa::copa->clube_id = 1;
        // Game n sits at index n - 1, so jogos[0] is game 1 and jogos[6] is the final. Both get
        // clubs 1 and 2, which lets a test play either one without playing the rounds between.
        Copa_Completa::jogos = jogos_copa(7, {1, 1, 1, 1, 2, 2, 3});
        Copa_Completa::jogos[0]->mandt_id = 1, Copa_Completa::jogos[0]->vist_id = 2;
        Copa_Completa::jogos[6]->mandt_id = 1, Copa_Completa::jogos[6]->vist_id = 2;
        Copa_Completa::clubes = clubes;
    }

    // League mode 4: game 1 is 1 v 2, game 2 is 3 v 4, both of round 1.
    void modo_campeonato() {
        Campeonato_Completo::campeonato->campeonato_id = 4;
        Campeonato_Completo::campeonato->clube_id = 1;
        for (int r = 1; r <= 2; ++r) {
            auto rod = std::make_shared<Rodada>();
            rod->rodada_id = r;
            Campeonato_Completo::rodadas.push_back(rod);
        }
        // The arguments are game id, round, home club, away club and competition id. The last one
        // matches the campeonato_id set above.
        Campeonato_Completo::jogos = {jogo_campeonato(1, 1, 1, 2, 4), jogo_campeonato(2, 1, 3, 4, 4)};
        Campeonato_Completo::clubes = clubes;
    }

    // A tournament of one group (id 1) with games 1 (1 v 2, round 1), 2 (3 v 4, round 1),
    // 3 (1 v 3, round 2), then knockout games 97-111 (97-104 phase 2 ... 111 phase 5).
    static void montar_torneio(std::shared_ptr<FaseGrupo>& cabecalho, Lista<Grupo_Completo>& grupos,
                               Lista<Jogo_Copa>& jogos, Lista<Cobranca_FaseGrupo>& cobrancas,
                               Lista<Clube_Copa>& lista_clubes, const Lista<Clube_Copa>& clubes, int id,
                               int ultimo) {
        // The header is written through, not created, so the caller must pass a pointer that
        // already holds an object. Taking everything by reference lets the same code fill the
        // static mode and a season object.
        cabecalho->faseGrupos_id = id;
        cabecalho->clube_id = 1;
        grupos.push_back(grupo(1, clubes));
        lista_clubes = clubes;
        // The group must already be in the list here, because the games made through jg belong to
        // group 1. Tests read such a game both from the tournament's list and from the group's
        // own.
        Jogos_Grupo jg(cabecalho, grupos, jogos, cobrancas);
        jg.Criar(*jogo_campeonato(1, 1, 1, 2, 1));
        jg.Criar(*jogo_campeonato(2, 1, 3, 4, 1));
        jg.Criar(*jogo_campeonato(3, 2, 1, 3, 1));
        // Phases follow from the id: 97-104 give 2, 105-108 give 3, 109-110 give 4 and the rest 5.
        // With ultimo 119, games 111 to 119 therefore all carry phase 5.
        for (int j = 97; j <= ultimo; ++j) jogos.push_back(jogo_copa(j, j < 105 ? 2 : j < 109 ? 3 : j < 111 ? 4 : 5));
        // The first knockout game and the last one get clubs 1 and 2; those between stay without
        // clubs, so a test can see whether somebody was moved into them. ultimo must be at least
        // 97, or the lookup returns null and is dereferenced.
        jogos_por_id(jogos, 97)->mandt_id = 1, jogos_por_id(jogos, 97)->vist_id = 2;
        jogos_por_id(jogos, ultimo)->mandt_id = 1, jogos_por_id(jogos, ultimo)->vist_id = 2;
    }

    // Searches by id because position does not give it: three group games come first, so game 97
    // sits at index 3. An id that is not there gives null, which the callers here do not check.
    static std::shared_ptr<Jogo_Copa> jogos_por_id(const Lista<Jogo_Copa>& jogos, int id) {
        for (const auto& j : jogos)
            if (j->jogo_id == id) return j;
        return nullptr;
    }

    void modo_fase_grupos() {
        montar_torneio(FaseGrupos_Completo::faseGrupos, FaseGrupos_Completo::grupos, FaseGrupos_Completo::jogos,
                       FaseGrupos_Completo::cobrancas, FaseGrupos_Completo::clubes, clubes, 1, 111);
    }

    // These point to the same objects that Temporada_Completa lists, so a change made through them
    // before a match is seen by the rules, and a result can be read back through them.
    std::shared_ptr<Copa_Completa_Temporada> temp_copa;
    std::shared_ptr<Campeonato_Completo_Temporada> temp_camp;
    std::shared_ptr<FaseGrupos_Completo_Temporada> liberta, sula;
    std::shared_ptr<Supercopa_Completa_Temporada> supercopa, outra_supercopa;

    void temporada() {
        Temporada_Completa::temporada->temporada_id = 1;
        Temporada_Completa::temporada->clube_id = 1;
        // Date 10 is the date hoje gives to its current row.
        Temporada_Completa::temporada->data_atual = 10;
        Temporada_Completa::clubes = clubes;

        temp_copa = std::make_shared<Copa_Completa_Temporada>();
        temp_copa->copa = std::make_shared<Copa>();
        temp_copa->copa->copa_id = 3;
        temp_copa->copa->pais_ID = 5;
        temp_copa->copa->clube_id = 1;
        temp_copa->jogos = jogos_copa(7, {1, 1, 1, 1, 2, 2, 3});
        temp_copa->jogos[0]->mandt_id = 1, temp_copa->jogos[0]->vist_id = 2;
        temp_copa->jogos[6]->mandt_id = 1, temp_copa->jogos[6]->vist_id = 2;
        temp_copa->clubes = clubes;
        // The foreign cup stands first in the list, so a lookup that takes the first entry instead
        // of matching the id would land on the wrong cup.
        auto copa_estrangeira = std::make_shared<Copa_Completa_Temporada>();
        copa_estrangeira->copa = std::make_shared<Copa>();
        copa_estrangeira->copa->copa_id = 9;
        copa_estrangeira->copa->pais_ID = 6;
        copa_estrangeira->jogos = jogos_copa(7);
        Temporada_Completa::copas = {copa_estrangeira, temp_copa};

        temp_camp = std::make_shared<Campeonato_Completo_Temporada>();
        temp_camp->campeonato = std::make_shared<Campeonato>();
        temp_camp->campeonato->campeonato_id = 2;
        temp_camp->campeonato->clube_id = 1;
        auto rod = std::make_shared<Rodada>();
        rod->rodada_id = 1;
        temp_camp->rodadas.push_back(rod);
        temp_camp->jogos = {jogo_campeonato(1, 1, 1, 2, 2), jogo_campeonato(2, 1, 3, 4, 2)};
        temp_camp->clubes = clubes;
        Temporada_Completa::campeonatos = {temp_camp};

        liberta = std::make_shared<FaseGrupos_Completo_Temporada>();
        liberta->faseGrupos = std::make_shared<FaseGrupo>();
        montar_torneio(liberta->faseGrupos, liberta->grupos, liberta->jogos, liberta->cobrancas, liberta->clubes,
                       clubes, 1, 111);
        sula = std::make_shared<FaseGrupos_Completo_Temporada>();
        sula->faseGrupos = std::make_shared<FaseGrupo>();
        montar_torneio(sula->faseGrupos, sula->grupos, sula->jogos, sula->cobrancas, sula->clubes, clubes, 2, 119);
        // montar_torneio sets clube_id to 1, so this reset has to come after it.
        sula->faseGrupos->clube_id = 0;  // the user plays the Libertadores
        Temporada_Completa::faseGrupos = {liberta, sula};

        // As with the cups, the other country's supercup is listed first. Its game has no clubs,
        // so a winner sent to it by mistake would show.
        outra_supercopa = std::make_shared<Supercopa_Completa_Temporada>();
        outra_supercopa->supercopa = std::make_shared<Supercopa>();
        outra_supercopa->supercopa->supercopa_id = 7;
        outra_supercopa->supercopa->pais_ID = 6;
        outra_supercopa->jogo = jogo_copa(1, 1);
        supercopa = std::make_shared<Supercopa_Completa_Temporada>();
        supercopa->supercopa = std::make_shared<Supercopa>();
        supercopa->supercopa->supercopa_id = 4;
        supercopa->supercopa->pais_ID = 5;
        supercopa->jogo = jogo_copa(1, 1, 1, 2);
        supercopa->clubes = {clubes[0], clubes[1]};
        Temporada_Completa::supercopas = {outra_supercopa, supercopa};

        auto& recopa = Temporada_Completa::recopa;
        recopa->supercopa = std::make_shared<Supercopa>();
        recopa->supercopa->supercopa_id = 1;
        recopa->jogo = jogo_copa(1, 1, 1, 2);
        recopa->clubes = {clubes[0], clubes[1]};
    }

    // Today's calendar: one row of the given kind (and a league row of another date).
    static void hoje(int Calendario_Temporada::*campo, int id) {
        Temporada_Completa::calendario.clear();
        // This row names league 2, the season's own league, but on date 9. A lookup that ignores
        // the date would find it.
        auto ontem = std::make_shared<Calendario_Temporada>();
        ontem->data_id = 9;
        ontem->campeonato_id = 2;
        Temporada_Completa::calendario.push_back(ontem);
        // A null campo leaves no row for date 10, which is a season day without a competition.
        if (!campo) return;
        auto c = std::make_shared<Calendario_Temporada>();
        c->data_id = 10;
        (*c).*campo = id;
        Temporada_Completa::calendario.push_back(c);
    }
};

}  // namespace regras_teste
