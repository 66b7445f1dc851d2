/*
 * Plays one date of the season without the user. Today's competitions become a list of Partida,
 * pairs of closures that first play one open game and then word its result. Visita_Temporada hands
 * that list to the simulation scene to run step by step, while Simular_Data runs it in one call;
 * both finish with the same seeding and draws. The games belong to the shared Temporada_Completa,
 * so what is played here changes the season itself. Simular_Data moves the date on, but a visit
 * leaves that to its caller.
 */
#include "season/simulacao/dia_temporada.hpp"

#include <algorithm>
#include <functional>
#include <memory>

#include "data/competicao/competicoes_da_data.hpp"
#include "data/competicao/consultas_competicao.hpp"
#include "data/competicao/temporada.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "hubs/simulacao/jogos_simulados.hpp"
#include "hubs/simulacao/listas_simulacao.hpp"
#include "hubs/simulacao/visitas_modos.hpp"
#include "match/regras/supercopa_temporada.hpp"
#include "season/simulacao/sorteios_temporada.hpp"
#include "shell/localization_manager.hpp"

namespace season {

using namespace data;
using shell::LocalizationManager;
using T = Temporada_Completa;

namespace {

template <class Jogo>
std::string linha(const std::string& nome, const Lista<Clube_Copa>& clubes, const Jogo& j) {
    return hubs::Linha_Resultado(nome, clubes, j.mandt_id, j.vist_id, j.placar_mandt, j.placar_visit);
}

// A competition the calendar names but the season lacks is logged and adds no games; the rest of
// the date is still built.
void falta(const char* o_que, int id) {
    engine::log::warning(std::string("Season: today's calendar names ") + o_que + " " + std::to_string(id) +
                         ", which the season does not hold; skipped");
}

// One of today's games: playing it (false when it could not be played) and, apart, its
// status line, which a whole date played at once needs only for the last game.
struct Partida {
    // Has to run before linha, which reads the score out of the same game.
    std::function<bool()> jogar;
    std::function<std::string()> linha;
};

struct Montagem {
    std::vector<Partida> partidas;
    // The closures bind to the generator this refers to, not to the Montagem, so they stay valid
    // once the Montagem is gone. The generator itself must live until the last of them has run.
    engine::Random& rng;
    std::vector<int> paises_com_liga;  // countries whose first division played today

    template <class J, class L>
    void jogo(J&& jogar, L&& linha) {
        partidas.push_back({std::forward<J>(jogar), std::forward<L>(linha)});
    }

    // Whether a game is open is tested while the list is built, not again when its closure runs,
    // so a list should be played before another is built for the same date.
    void liga(int id, int rodada) {
        auto camp = T::Campeonato(id);
        if (!camp) return falta("league", id);
        for (const auto& j : camp->jogos)
            if (j && j->rodada_id == rodada && hubs::Jogo_Aberto(*j))
                jogo([camp, j, &rng = rng] { return hubs::Simular_Jogo(camp, *j, rng).has_value(); },
                     [j] { return linha(LocalizationManager::LocalizeNomeCamp(j->campeonato_id), T::clubes, *j); });
        // Noted even when the round had no open game left, so the seeding after play is still
        // tried for that country.
        if (camp->campeonato && match::Primeira_Divisao(id)) paises_com_liga.push_back(camp->campeonato->pais_ID);
    }

    // The calendar gives cups their phase in the same rodada field that leagues use for the round;
    // here it is matched against fase_id.
    void copa(int id, int fase) {
        auto cup = T::Copa(id);
        if (!cup) return falta("cup", id);
        for (const auto& j : cup->jogos)
            if (j && j->fase_id == fase && hubs::Jogo_Aberto(*j))
                jogo([cup, j, &rng = rng] { return hubs::Simular_Jogo(cup, *j, rng).has_value(); },
                     [cup, j] {
                         return linha(LocalizationManager::LocalizeNomeCopa(cup->copa ? cup->copa->pais_ID : 0),
                                      T::clubes, *j);
                     });
    }

    void continental(int id, const Passo_Calendario& p) {
        auto fg = T::FaseGrupo(id);
        if (!fg) return falta("continental competition", id);
        const hubs::Torneio t{fg->grupos, fg->jogos};
        // Works by id because the continental Simular_Jogo takes one. The line looks the game up
        // again after play; an id that fg->jogos lacks gives an empty line, which Simular_Data
        // passes over.
        auto um = [this, fg](int jogo_id) {
            jogo([fg, jogo_id, &rng = rng] { return hubs::Simular_Jogo(fg, jogo_id, rng).has_value(); },
                 [fg, jogo_id] {
                     for (const auto& j : fg->jogos)
                         if (j && j->jogo_id == jogo_id)
                             return linha(LocalizationManager::LocalizeNomeFG(
                                              fg->faseGrupos ? fg->faseGrupos->faseGrupos_id : 0),
                                          fg->clubes, *j);
                     return std::string();
                 });
        };
        // A positive rodada_grupo means a group date: with 3, the undecided games of round 3 in
        // the groups are taken. With 0, rodada is read as the knockout phase instead.
        if (p.rodada_grupo > 0) {
            for (const auto& g : fg->grupos)
                if (g)
                    for (const auto& j : g->jogos)
                        if (j && j->rodada_id == p.rodada_grupo && j->vencedor == 0) um(j->jogo_id);
        } else {
            for (const auto& j : hubs::Jogos_Abertos_Fase(t, p.rodada)) um(j->jogo_id);
        }
    }

    void unico(const std::shared_ptr<Supercopa_Completa_Temporada>& sc, bool recopa, int id) {
        if (!sc || !sc->jogo) return falta(recopa ? "recopa" : "supercup", id);
        // Already decided: nothing is added, and unlike a missing game this is no cause for a
        // warning.
        if (sc->jogo->vencedor != 0) return;
        jogo([sc, recopa, &rng = rng] { return hubs::Simular_Jogo(sc, recopa, rng).has_value(); },
             [sc, recopa] {
                 // The recopa is titled by its own id and a supercup by its country; without a
                 // header record the title is asked for with 0.
                 const int cab = sc->supercopa ? (recopa ? sc->supercopa->supercopa_id : sc->supercopa->pais_ID) : 0;
                 return linha(
                     recopa ? LocalizationManager::LocalizeNomeRecopa(cab) : LocalizationManager::LocalizeNomeSup(cab),
                     sc->clubes, *sc->jogo);
             });
    }
};

// Today's games and what follows them.
Montagem Montar_Data(engine::Random& rng) {
    Montagem m{{}, rng, {}};
    for (const auto& c : Competicoes_Da_Data(Data_De_Hoje())) {
        switch (c.tipo) {
            case Competicao::Temp_Campeonato: m.liga(c.id, c.passo.rodada); break;
            case Competicao::Temp_Copa: m.copa(c.id, c.passo.rodada); break;
            case Competicao::Temp_FaseGrupos: m.continental(c.id, c.passo); break;
            case Competicao::Temp_Supercopa: m.unico(Supercopa_Por_Id(c.id), false, c.id); break;
            // Any kind not listed above is played as the recopa.
            default: m.unico(T::recopa, true, c.id); break;
        }
    }
    return m;
}

// After the games: seeds and draws; a draw's title, or "".
std::string Depois_Da_Data(const std::vector<int>& paises_com_liga, engine::Random& rng) {
    // Seeding has to wait until the games are over, since it depends on how the first division
    // ended.
    for (int pais : paises_com_liga) match::Semear_Supercopa(pais);
    std::string titulo;
    if (auto fg = T::FaseGrupo(2); fg && SorteioMataMataSuda(*fg, rng)) titulo = engine::tr("Modo.SorteioConfrontos");
    // Both draws can fall on one date; the title of competition 1 then replaces that of
    // competition 2.
    if (auto fg = T::FaseGrupo(1); fg && SorteioMataMataLiberta(*fg, rng)) titulo = engine::tr("Modo.SorteioOitavas");
    return titulo;
}

}  // namespace

// The list of games is fixed when the visit is made. A game that could not be played gives an
// empty line, and `depois` keeps a reference to rng, so the generator must outlive the visit.
hubs::Visita_Simulacao Visita_Temporada(engine::Random& rng) {
    Montagem m = Montar_Data(rng);
    hubs::Visita_Simulacao v;
    for (auto& p : m.partidas) v.jogos.push_back([p = std::move(p)] { return p.jogar() ? p.linha() : std::string(); });
    v.depois = [paises = std::move(m.paises_com_liga), &rng] { return Depois_Da_Data(paises, rng); };
    return v;
}

void Avancar_Data() {
    // Past the last date the date is the season's end mark: it never moves on from there.
    if (T::temporada && !Data_Encerrada(T::temporada->data_atual)) ++T::temporada->data_atual;
}

// Missing competitions count as 0, so this can be called with a partly filled season.
size_t Total_Cobrancas() {
    size_t n = T::recopa ? T::recopa->cobrancas.size() : 0;
    for (const auto& c : T::campeonatos) n += c ? c->cobrancas.size() : 0;
    for (const auto& c : T::copas) n += c ? c->cobrancas.size() : 0;
    for (const auto& c : T::faseGrupos) n += c ? c->cobrancas.size() : 0;
    for (const auto& c : T::supercopas) n += c ? c->cobrancas.size() : 0;
    return n;
}

Resumo_Data Simular_Data(engine::Random& rng) {
    Resumo_Data r;
    // Date and kind are read first because Avancar_Data changes today's date at the end.
    r.data_id = Data_De_Hoje();
    const auto dia = Competicoes_Da_Data(r.data_id);
    r.tipo = dia.empty() ? nullptr : dia.front().campo;
    Montagem m = Montar_Data(rng);
    r.status = engine::tr("Modo.Simulando");
    // Only the last line a game gives is kept, so the lines are made from the last game back.
    std::vector<const Partida*> jogadas;
    for (const auto& p : m.partidas) {
        // Points into m.partidas, so that vector must not grow or shrink until the lines are made.
        if (p.jogar()) jogadas.push_back(&p);
        ++r.jogos;
    }
    // With three games of which the third fails, jogadas holds the first two and the second gives
    // the status; had its line been empty, the first would. With no line at all the "simulating"
    // text stays.
    for (auto it = jogadas.rbegin(); it != jogadas.rend(); ++it)
        if (auto s = (*it)->linha(); !s.empty()) {
            r.status = s;
            break;
        }
    // A draw's title outranks the last result.
    if (auto s = Depois_Da_Data(m.paises_com_liga, rng); !s.empty()) r.status = s;
    Avancar_Data();
    return r;
}

}  // namespace season
