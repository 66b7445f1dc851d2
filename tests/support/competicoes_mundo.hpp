#pragma once
// One of every competition, built small, for the competition-view and match tests: a
// cup, a league and a group stage of the modes, and a season holding a cup, a league, both
// continental competitions, a supercup and the recopa. The user's club is 1 (country 5);
// its opponent in every game is club 2. `Partidas_Teste` is one match of every kind.
#include "data/competicao/tipo_competicao.hpp"
#include "support/competicoes_teste.hpp"

namespace competicoes_teste {

struct Competicoes {
    Lista<Clube_Copa> clubes;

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
        Copa_Completa::fases = fases(3, 1);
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
        Campeonato_Completo::jogos = {jogo_campeonato(1, 1, 1, 2, 4), jogo_campeonato(2, 1, 3, 4, 4)};
        Campeonato_Completo::clubes = clubes;
    }

    // A tournament of one group (id 1, the user's) with games 1 (1 v 2, round 1), 2 (3 v 4, round 1),
    // 3 (1 v 3, round 2), then knockout games 97-111 (97-104 phase 2 ... 111 phase 5).
    static void montar_torneio(std::shared_ptr<FaseGrupo>& cabecalho, Lista<Grupo_Completo>& grupos,
                               Lista<Jogo_Copa>& jogos, Lista<Cobranca_FaseGrupo>& cobrancas,
                               Lista<Clube_Copa>& lista_clubes, const Lista<Clube_Copa>& clubes, int id, int ultimo) {
        cabecalho->faseGrupos_id = id;
        cabecalho->clube_id = 1;
        grupos.push_back(grupo(1, clubes));
        grupos.back()->grupo->clube_id = 1;  // the user's group
        grupos.back()->grupo->fasegrupo_id = id;
        lista_clubes = clubes;
        Jogos_Grupo jg(cabecalho, grupos, jogos, cobrancas);
        jg.Criar(*jogo_campeonato(1, 1, 1, 2, 1));
        jg.Criar(*jogo_campeonato(2, 1, 3, 4, 1));
        jg.Criar(*jogo_campeonato(3, 2, 1, 3, 1));
        for (int j = 97; j <= ultimo; ++j) jogos.push_back(jogo_copa(j, j < 105 ? 2 : j < 109 ? 3 : j < 111 ? 4 : 5));
        jogos_por_id(jogos, 97)->mandt_id = 1, jogos_por_id(jogos, 97)->vist_id = 2;
        jogos_por_id(jogos, ultimo)->mandt_id = 1, jogos_por_id(jogos, ultimo)->vist_id = 2;
    }

    static std::shared_ptr<Jogo_Copa> jogos_por_id(const Lista<Jogo_Copa>& jogos, int id) {
        for (const auto& j : jogos)
            if (j->jogo_id == id) return j;
        return nullptr;
    }

    void modo_fase_grupos() {
        montar_torneio(FaseGrupos_Completo::faseGrupos, FaseGrupos_Completo::grupos, FaseGrupos_Completo::jogos,
                       FaseGrupos_Completo::cobrancas, FaseGrupos_Completo::clubes, clubes, 1, 111);
        FaseGrupos_Completo::fases = fases(5, 1);
    }

    std::shared_ptr<Copa_Completa_Temporada> temp_copa;
    std::shared_ptr<Campeonato_Completo_Temporada> temp_camp;
    std::shared_ptr<FaseGrupos_Completo_Temporada> liberta, sula;
    std::shared_ptr<Supercopa_Completa_Temporada> supercopa, outra_supercopa;

    void temporada() {
        Temporada_Completa::temporada->temporada_id = 1;
        Temporada_Completa::temporada->clube_id = 1;
        Temporada_Completa::temporada->data_atual = 10;
        Temporada_Completa::clubes = clubes;

        temp_copa = std::make_shared<Copa_Completa_Temporada>();
        temp_copa->copa = std::make_shared<Copa>();
        temp_copa->copa->copa_id = 3;
        temp_copa->copa->pais_ID = 5;
        temp_copa->copa->clube_id = 1;
        temp_copa->fases = fases(3, 3);
        temp_copa->jogos = jogos_copa(7, {1, 1, 1, 1, 2, 2, 3});
        temp_copa->jogos[0]->mandt_id = 1, temp_copa->jogos[0]->vist_id = 2;
        temp_copa->jogos[6]->mandt_id = 1, temp_copa->jogos[6]->vist_id = 2;
        temp_copa->clubes = clubes;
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
        liberta->fases = fases(5, 1);
        sula = std::make_shared<FaseGrupos_Completo_Temporada>();
        sula->faseGrupos = std::make_shared<FaseGrupo>();
        montar_torneio(sula->faseGrupos, sula->grupos, sula->jogos, sula->cobrancas, sula->clubes, clubes, 2, 119);
        sula->fases = fases(5, 2);
        sula->faseGrupos->clube_id = 0;  // the user plays the Libertadores
        Temporada_Completa::faseGrupos = {liberta, sula};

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
        auto ontem = std::make_shared<Calendario_Temporada>();
        ontem->data_id = 9;
        ontem->campeonato_id = 2;
        Temporada_Completa::calendario.push_back(ontem);
        if (!campo) return;
        auto c = std::make_shared<Calendario_Temporada>();
        c->data_id = 10;
        (*c).*campo = id;
        Temporada_Completa::calendario.push_back(c);
    }

    // The knockout list of a cup or tournament of kind `c`.
    Lista<Jogo_Copa>& jogos_mata_mata(Competicao c) const {
        switch (c) {
            case Competicao::Copa: return Copa_Completa::jogos;
            case Competicao::FaseGrupos: return FaseGrupos_Completo::jogos;
            case Competicao::Temp_Copa: return temp_copa->jogos;
            default: return liberta->jogos;
        }
    }

    // The game records of game `jogo_id` in the competition of kind `c`: both copies of a
    // group game (the tournament's first, then the group's), one otherwise.
    struct Copia {
        int placar_mandt, placar_visit, vencedor;
    };
    std::vector<Copia> copias(Competicao c, int jogo_id) const {
        auto ler = [](const auto& j) { return Copia{j->placar_mandt, j->placar_visit, j->vencedor}; };
        std::vector<Copia> v;
        auto torneio = [&](const Lista<Jogo_Copa>& jogos, const Lista<Grupo_Completo>& grupos) {
            if (auto j = jogos_por_id(jogos, jogo_id)) v.push_back(ler(j));
            for (const auto& g : grupos)
                for (const auto& j : g->jogos)
                    if (j->jogo_id == jogo_id) v.push_back(ler(j));
        };
        auto lista = [&](const auto& jogos) {
            for (const auto& j : jogos)
                if (j->jogo_id == jogo_id) return v.push_back(ler(j));
        };
        switch (c) {
            case Competicao::Copa: lista(Copa_Completa::jogos); break;
            case Competicao::Campeonato: lista(Campeonato_Completo::jogos); break;
            case Competicao::FaseGrupos: torneio(FaseGrupos_Completo::jogos, FaseGrupos_Completo::grupos); break;
            case Competicao::Temp_Copa: lista(temp_copa->jogos); break;
            case Competicao::Temp_Campeonato: lista(temp_camp->jogos); break;
            case Competicao::Temp_FaseGrupos: torneio(liberta->jogos, liberta->grupos); break;
            case Competicao::Temp_Supercopa: v.push_back(ler(supercopa->jogo)); break;
            case Competicao::Temp_Recopa: v.push_back(ler(Temporada_Completa::recopa->jogo)); break;
            case Competicao::Nenhuma: break;
        }
        return v;
    }

    // Every kick list of every competition, with the competition it belongs to (a group's
    // own list after its tournament's).
    struct Lista_Cobrancas {
        Competicao competicao;
        bool de_grupo;
        std::vector<int> jogos;  // jogo_id of each kick, in list order
    };
    std::vector<Lista_Cobrancas> listas_cobrancas() const {
        std::vector<Lista_Cobrancas> v;
        auto add = [&](Competicao c, bool g, const auto& l) { v.push_back({c, g, ids_jogo(l)}); };
        add(Competicao::Copa, false, Copa_Completa::cobrancas);
        add(Competicao::Campeonato, false, Campeonato_Completo::cobrancas);
        add(Competicao::FaseGrupos, false, FaseGrupos_Completo::cobrancas);
        for (const auto& g : FaseGrupos_Completo::grupos) add(Competicao::FaseGrupos, true, g->cobrancas);
        add(Competicao::Temp_Copa, false, temp_copa->cobrancas);
        add(Competicao::Temp_Campeonato, false, temp_camp->cobrancas);
        add(Competicao::Temp_FaseGrupos, false, liberta->cobrancas);
        for (const auto& g : liberta->grupos) add(Competicao::Temp_FaseGrupos, true, g->cobrancas);
        add(Competicao::Temp_FaseGrupos, false, sula->cobrancas);  // never the user's: stays empty
        add(Competicao::Temp_Supercopa, false, supercopa->cobrancas);
        add(Competicao::Temp_Recopa, false, Temporada_Completa::recopa->cobrancas);
        return v;
    }
};

// One match of a competition: its kind and game in Dados_Jogo, today's calendar row in a
// season, and the container it is played in.
struct Partida_Teste {
    const char* nome;
    int tipo, jogo;
    int Calendario_Temporada::*hoje;
    int hoje_id;
    Competicao competicao;

    // The same match, another game of its competition.
    Partida_Teste com_jogo(int outro, const char* outro_nome) const {
        Partida_Teste p = *this;
        p.jogo = outro;
        p.nome = outro_nome;
        return p;
    }
    // The same match on a date whose row names another competition of its kind.
    Partida_Teste com_hoje(int outro_id) const {
        Partida_Teste p = *this;
        p.hoje_id = outro_id;
        return p;
    }
    // Today's row set and the match of the user's club (1, at home when casaFora is 1)
    // against club 2 put into Dados_Jogo.
    void preparar(const Competicoes& mundo, int casaFora = 1) const {
        Competicoes::hoje(hoje, hoje_id);
        partida(tipo, jogo, casaFora, mundo.clubes[0], mundo.clubes[1]);
    }
};

namespace partidas {
using C = Calendario_Temporada;
inline const Partida_Teste amistoso{"friendly", 0, 0, nullptr, 0, Competicao::Nenhuma};
inline const Partida_Teste copa{"cup", 1, 1, nullptr, 0, Competicao::Copa};
inline const Partida_Teste campeonato{"league", 2, 1, nullptr, 0, Competicao::Campeonato};
inline const Partida_Teste jogo_de_grupo{"group game", 4, 1, nullptr, 0, Competicao::FaseGrupos};
inline const Partida_Teste mata_mata_grupos{"group-stage knockout", 4, 97, nullptr, 0, Competicao::FaseGrupos};
inline const Partida_Teste temp_copa{"season cup", 3, 1, &C::copa_id, 3, Competicao::Temp_Copa};
inline const Partida_Teste temp_campeonato{"season league", 3, 1, &C::campeonato_id, 2, Competicao::Temp_Campeonato};
inline const Partida_Teste temp_continental{"season continental", 3, 1, &C::fg_id, 1, Competicao::Temp_FaseGrupos};
inline const Partida_Teste temp_supercopa{"season supercup", 3, 1, &C::supercopa_id, 4, Competicao::Temp_Supercopa};
inline const Partida_Teste temp_recopa{"season recopa", 3, 1, &C::recopa_id, 1, Competicao::Temp_Recopa};
}  // namespace partidas

// A match of every kind of competition (the friendly has none).
inline const Partida_Teste Partidas_Teste[] = {
    partidas::copa,        partidas::campeonato,      partidas::jogo_de_grupo,    partidas::mata_mata_grupos,
    partidas::temp_copa,   partidas::temp_campeonato, partidas::temp_continental, partidas::temp_supercopa,
    partidas::temp_recopa,
};

}  // namespace competicoes_teste
