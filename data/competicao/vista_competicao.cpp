/*
 * Puts one interface over the differently shaped competition containers. Abrir_Competicao or a
 * Vista overload picks the container, collects pointers to its fields in a Listas and wraps them
 * in Vista_Forma, a template that settles league, knockout or tournament behaviour at compile
 * time. Reads build fresh Jogo_Competicao rows on each call, while writes go through the pointers
 * into the container itself. The Vista_Competicao methods further down work only through the
 * virtual ones, so they serve every shape.
 */
#include "data/competicao/vista_competicao.hpp"

#include <type_traits>
#include <unordered_map>

#include "data/competicao/cobrancas.hpp"
#include "data/competicao/consultas_competicao.hpp"
#include "data/competicao/jogos_grupo.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"

namespace data {

namespace {

namespace cc = Consultas_Competicao;

// These overloads hide the differing field names of the headers, so the template can ask any of
// them for its id and country. A group-stage header has no country and answers 0.
int id_de(const Campeonato& c) { return c.campeonato_id; }
int id_de(const Copa& c) { return c.copa_id; }
int id_de(const FaseGrupo& c) { return c.faseGrupos_id; }
int id_de(const Supercopa& c) { return c.supercopa_id; }
int pais_de(const Campeonato& c) { return c.pais_ID; }
int pais_de(const Copa& c) { return c.pais_ID; }
int pais_de(const FaseGrupo&) { return 0; }
int pais_de(const Supercopa& c) { return c.pais_ID; }

// The competition-id field of each kick record (a mode's plain Cobranca has none).
void marcar(Cobranca&, int) {}
void marcar(Cobranca_Copa& k, int id) { k.copa_id = id; }
void marcar(Cobranca_Camp& k, int id) { k.campeonato_id = id; }
void marcar(Cobranca_Supercopa& k, int id) { k.supercopa_id = id; }

// The game must not be null; callers test it first. The values are copied, while the pointer that
// ler adds still leads to the stored record.
template <class J>
Jogo_Competicao comum(const std::shared_ptr<J>& g) {
    Jogo_Competicao j;
    j.jogo_id = g->jogo_id;
    j.mandt_id = g->mandt_id;
    j.vist_id = g->vist_id;
    j.placar_mandt = g->placar_mandt;
    j.placar_visit = g->placar_visit;
    j.vencedor = g->vencedor;
    j.horario = g->horario;
    j.clima = g->clima;
    return j;
}
Jogo_Competicao ler(const std::shared_ptr<Jogo_Campeonato>& g) {
    auto j = comum(g);
    j.rodada_id = g->rodada_id;
    j.jogo_campeonato = g;
    return j;
}
Jogo_Competicao ler(const std::shared_ptr<Jogo_Copa>& g) {
    auto j = comum(g);
    j.fase_id = g->fase_id;
    j.jogo_copa = g;
    return j;
}

// Where one container shape keeps its lists. A one-game cup has no periods and no game
// list, only its game.
template <class Cab, class Per, class Jg, class Cob>
struct Listas {
    // Points at the container's pointer, not at the header, so a view follows along when ClearAll
    // puts a new header in place.
    std::shared_ptr<Cab>* cabecalho = nullptr;
    // Periods and games are both null for a one-game cup, and only there is jogo_unico set; grupos
    // is set for tournaments only. The header, kicks and clubs are set for every shape. The lists
    // are filled by position, so the order of these fields matters.
    Lista<Per>* periodos = nullptr;
    Lista<Jg>* jogos = nullptr;
    std::shared_ptr<Jogo_Copa>* jogo_unico = nullptr;
    Lista<Cob>* cobrancas = nullptr;
    Lista<Clube_Copa>* clubes = nullptr;
    Lista<Grupo_Completo>* grupos = nullptr;
};

// One implementation for the mode and season containers. The game type tells a league from the
// rest. A tournament shares its phase and game types with a cup, so it is told apart by its kick
// type.
template <class Cab, class Per, class Jg, class Cob>
class Vista_Forma final : public Vista_Competicao {
    static constexpr bool liga = std::is_same_v<Jg, Jogo_Campeonato>;
    static constexpr bool torneio = std::is_same_v<Cob, Cobranca_FaseGrupo>;

public:
    using L = Listas<Cab, Per, Jg, Cob>;
    // `rodada_exige_clubes`: the league's current round counts only games whose two clubs
    // are known (the season's rule; the league mode counts every undecided game).
    Vista_Forma(Competicao tipo, std::shared_ptr<void> dono, L l, bool rodada_exige_clubes = true)
        : tipo_(tipo), dono_(std::move(dono)), l_(l), rodada_exige_clubes_(rodada_exige_clubes) {}

    Competicao Tipo() const override { return tipo_; }
    // A header pointer that is empty gives zeros and an empty name here and in the methods below,
    // so these can be called without a check.
    int Id() const override { return cab() ? id_de(*cab()) : 0; }
    std::string Nome() const override { return cab() ? cab()->nome : std::string(); }
    int Pais_ID() const override { return cab() ? pais_de(*cab()) : 0; }
    int Marca() const override { return cab() ? cab()->clube_id : 0; }
    const Lista<Clube_Copa>& Clubes() const override { return *l_.clubes; }

    // Rows come in stored order, with empty entries left out. They are snapshots: a result written
    // later shows only in a new call.
    std::vector<Jogo_Competicao> Jogos() const override {
        std::vector<Jogo_Competicao> v;
        const auto jogos = lista_jogos();
        v.reserve(jogos.size());
        // A tournament's group games carry their group copy and group round.
        std::unordered_map<int, std::pair<int, std::shared_ptr<Jogo_Campeonato>>> copia_grupo;
        // Indexes the group copies by game id once, so the loop below needs no search per game. If
        // an id repeats, the first copy found stays. A group without a header is entered with
        // group id 0.
        if (l_.grupos)
            for (const auto& g : *l_.grupos) {
                if (!g) continue;
                for (const auto& j : g->jogos)
                    if (j) copia_grupo.try_emplace(j->jogo_id, g->grupo ? g->grupo->grupo_id : 0, j);
            }
        for (const auto& g : jogos) {
            if (!g) continue;
            auto j = ler(g);
            // A one-game cup has no phases, so whatever phase its record holds is hidden. Its row
            // then belongs to period 0, the one Periodo_Atual reports for it.
            if (l_.jogo_unico) j.fase_id = 0;
            // Only phase 1 holds group games, so a knockout is never tied to a group by its id.
            // For game 7 of group 3, round 2, the row gets grupo_id 3, rodada_id 2 and the group's
            // record, while score and winner stay those of the tournament copy. A plain cup has an
            // empty index, and its first phase passes unchanged.
            if constexpr (!liga)
                if (j.fase_id == 1)
                    if (auto it = copia_grupo.find(j.jogo_id); it != copia_grupo.end()) {
                        j.grupo_id = it->second.first;
                        j.jogo_campeonato = it->second.second;
                        j.rodada_id = j.jogo_campeonato->rodada_id;
                    }
            v.push_back(std::move(j));
        }
        return v;
    }

    int Periodo_Atual() const override {
        // A one-game cup has no periods and answers 0. Cups and tournaments pass true, so a game
        // still waiting for a club does not set the current phase.
        if (!l_.periodos || !l_.jogos) return 0;
        if constexpr (liga)
            return cc::Periodo_Atual(*l_.periodos, &Rodada::rodada_id, *l_.jogos, &Jogo_Campeonato::rodada_id,
                                     rodada_exige_clubes_);
        else return cc::Periodo_Atual(*l_.periodos, &Fase::fase_id, *l_.jogos, &Jogo_Copa::fase_id, true);
    }

    std::string Nome_Periodo(int periodo) const override {
        // League rounds carry no name, so a league gives an empty text, as does a phase that is
        // not in the list.
        if constexpr (!liga)
            if (l_.periodos)
                for (const auto& f : *l_.periodos)
                    if (f && f->fase_id == periodo) return f->nome;
        return {};
    }

    bool Decidida() const override {
        // A league is judged on its standings, its number of rounds and whether all games are
        // decided. The other shapes look at the final alone, so an open game elsewhere does not
        // hold them back.
        if constexpr (liga) {
            return cc::Campeao(Tabela(), int(l_.periodos->size()), cc::Todos_Decididos(*l_.jogos));
        } else {
            auto f = final_();
            return f && f->vencedor != Vencedor_Jogo::nao_decidido;
        }
    }
    std::optional<Jogo_Competicao> Jogo_Decisivo() const override {
        if constexpr (liga) {
            return std::nullopt;
        } else {
            auto f = final_();
            if (!f) return std::nullopt;
            // The phase is cleared as in Jogos, so a one-game cup's row is the same by either
            // route.
            auto j = ler(f);
            if (l_.jogo_unico) j.fase_id = 0;
            return j;
        }
    }
    int Campeao_ID() const override {
        if constexpr (liga) {
            // The table can have a first row long before the league ends, so that row counts as
            // champion only once the league is decided.
            if (!Decidida()) return 0;
            const auto t = Tabela();
            return t.empty() ? 0 : t.front().clube_id;
        } else {
            return cc::Vencedor_ID(final_().get());
        }
    }

    std::vector<Tabela_Campeonato> Tabela() const override {
        if constexpr (liga) return cc::Tabela(*l_.clubes, *l_.jogos, *l_.cobrancas);
        else return {};
    }
    std::vector<Jogador_Ranking> Artilheiro() const override { return ranking(false); }
    std::vector<Jogador_Ranking> MelhorGoleiro() const override { return ranking(true); }
    const Lista<Grupo_Completo>* Grupos() const override { return l_.grupos; }

    bool Escrever_Resultado(int jogo_id, int pm, int pv, int venc) override {
        // A group game is stored both in the tournament's list and in its group, so tournament
        // writes go through Jogos_Grupo, which is given both.
        if constexpr (torneio) {
            return grupos().Escrever_Resultado(jogo_id, pm, pv, venc);
        } else {
            auto g = jogo(jogo_id);
            if (!g) return false;
            // The winner is stored as given and not worked out from the score, so the caller must
            // keep them in step: 2 to 1 goes with venc 1. Passing 0 makes the game count as not
            // played, whatever the score. Only memory changes; saving is a separate request.
            g->placar_mandt = pm;
            g->placar_visit = pv;
            g->vencedor = venc;
            return true;
        }
    }
    bool Adicionar_Cobranca(int jogo_id, int atacante_id, int goleiro_id, int resultado) override {
        if constexpr (torneio) {
            return grupos().Adicionar_Cobranca(jogo_id, atacante_id, goleiro_id, resultado) != nullptr;
        } else {
            // Refusing an unknown game keeps kicks without a game out of the list.
            if (!jogo(jogo_id)) return false;
            Cob k;
            marcar(k, Id());
            // The id is stored as passed, even for a one-game cup, where any id is accepted.
            // Reading or removing those kicks later therefore needs the same id.
            k.jogo_id = jogo_id;
            k.atacante_id = atacante_id;
            k.goleiro_id = goleiro_id;
            k.resultado = resultado;
            // The data:: prefix is needed: inside the class the plain name would find this member
            // and not the free function.
            data::Adicionar_Cobranca(*l_.cobrancas, std::move(k));
            return true;
        }
    }
    bool Adicionar_Cobrancas(int jogo_id, const std::vector<Chute_Registrado>& chutes) override {
        if constexpr (torneio) {
            return grupos().Adicionar_Cobrancas(jogo_id, chutes);
        } else {
            if (!jogo(jogo_id)) return false;
            // One model kick carries the competition and game ids for the whole batch, so the game
            // is looked up once and not per kick.
            Cob modelo;
            marcar(modelo, Id());
            modelo.jogo_id = jogo_id;
            data::Adicionar_Cobrancas(*l_.cobrancas, modelo, chutes);
            return true;
        }
    }
    void Remover_Cobrancas(int jogo_id) override {
        if constexpr (torneio) grupos().Remover_Cobrancas(jogo_id);
        else Remover_Cobrancas_Jogo(*l_.cobrancas, jogo_id);
    }
    // Each kind of kick is reduced to the plain record, so callers need not know the container.
    // The competition, phase, group and round ids are dropped on the way.
    std::vector<Cobranca> Cobrancas(int jogo_id) const override {
        std::vector<Cobranca> v;
        for (const auto& k : *l_.cobrancas)
            if (k && k->jogo_id == jogo_id)
                v.push_back({k->cobranca_id, k->jogo_id, k->atacante_id, k->goleiro_id, k->resultado});
        return v;
    }

private:
    const std::shared_ptr<Cab>& cab() const { return *l_.cabecalho; }

    // Returns a new list of the same pointers, so the games themselves are shared and not copied.
    // A one-game cup becomes a list of one, or an empty list while it has no game.
    Lista<Jg> lista_jogos() const {
        if (l_.jogos) return *l_.jogos;
        Lista<Jg> v;
        if constexpr (!liga)
            if (l_.jogo_unico && *l_.jogo_unico) v.push_back(*l_.jogo_unico);
        return v;
    }
    // The game a write goes to: the first with that id; a one-game cup's game whatever
    // the id (its kicks are put to it the same way).
    std::shared_ptr<Jg> jogo(int jogo_id) const {
        // The compile-time test is needed because a league's game type differs from that of
        // jogo_unico, and this return would not compile there.
        if constexpr (!liga)
            if (l_.jogo_unico) return *l_.jogo_unico;
        for (const auto& g : *l_.jogos)
            if (g && g->jogo_id == jogo_id) return g;
        return nullptr;
    }
    // The final is known only by its place at the end of the list. Adding a game after it would
    // change who is reported as champion.
    std::shared_ptr<Jg> final_() const {
        if constexpr (!liga)
            if (l_.jogo_unico) return *l_.jogo_unico;
        return l_.jogos && !l_.jogos->empty() ? l_.jogos->back() : nullptr;
    }
    std::vector<Jogador_Ranking> ranking(bool goleiros) const {
        // A one-game cup has no game list to map games to clubs, so the clubs are taken from its
        // single game.
        if constexpr (!liga)
            if (l_.jogo_unico)
                return cc::Ranking(*l_.cobrancas, cc::Clubes_Do_Jogo_Unico(*l_.clubes, l_.jogo_unico->get()), goleiros);
        return cc::Ranking(*l_.cobrancas, cc::Clubes_Por_Jogo(*l_.clubes, *l_.jogos), goleiros);
    }
    // Built anew for each write over the container's own header and lists. It exists only for
    // tournaments, since the other shapes have no groups to point at.
    Jogos_Grupo grupos() const requires torneio {
        return Jogos_Grupo(*l_.cabecalho, *l_.grupos, *l_.jogos, *l_.cobrancas);
    }

    Competicao tipo_;
    std::shared_ptr<void> dono_;  // a season container stays alive while its view lives
    L l_;
    bool rodada_exige_clubes_;
};

using Vista_Liga_Modo = Vista_Forma<Campeonato, Rodada, Jogo_Campeonato, Cobranca>;
using Vista_Copa_Modo = Vista_Forma<Copa, Fase, Jogo_Copa, Cobranca>;
using Vista_Torneio = Vista_Forma<FaseGrupo, Fase, Jogo_Copa, Cobranca_FaseGrupo>;
using Vista_Liga_Temporada = Vista_Forma<Campeonato, Rodada, Jogo_Campeonato, Cobranca_Camp>;
using Vista_Copa_Temporada = Vista_Forma<Copa, Fase, Jogo_Copa, Cobranca_Copa>;
using Vista_Jogo_Unico = Vista_Forma<Supercopa, Fase, Jogo_Copa, Cobranca_Supercopa>;

}  // namespace

// A draw and an undecided game both give 0. With clubs 5 and 9, vencedor 2 gives 9.
int Jogo_Competicao::Vencedor_ID() const {
    if (vencedor == Vencedor_Jogo::mandante) return mandt_id;
    if (vencedor == Vencedor_Jogo::visitante) return vist_id;
    return 0;
}

std::shared_ptr<Clube_Copa> Vista_Competicao::Clube(int clube_id) const {
    return clube_id == 0 ? nullptr : cc::Clube(Clubes(), clube_id);
}

// The mark in the header comes first. Without one, a supercup or the recopa falls back on the
// season's club if it takes part: for club 14, the clubs 14 and 20 give 14, while 8 and 20 give 0.
// Other kinds get no fallback, since there an absent mark means the competition is not the user's.
int Vista_Competicao::Usuario_ID() const {
    if (const int m = Marca()) return m;
    if (Jogo_Unico(Tipo()) && Temporada_Completa::temporada) {
        const int u = Temporada_Completa::temporada->clube_id;
        if (u != 0 && Clube(u)) return u;
    }
    return 0;
}

std::optional<Jogo_Competicao> Vista_Competicao::Jogo(int jogo_id) const {
    // The id is ignored for a one-game cup, just as it is when a result is written.
    if (Jogo_Unico(Tipo())) return Jogo_Decisivo();
    for (auto& j : Jogos())
        if (j.jogo_id == jogo_id) return j;
    return std::nullopt;
}

std::vector<Jogo_Competicao> Vista_Competicao::Jogos_Do_Periodo(int periodo) const {
    std::vector<Jogo_Competicao> v;
    // Tournament group games carry a round as well, yet they are picked by phase; only a league
    // goes by round.
    const bool liga = E_Liga(Tipo());
    // The rows belong to a temporary list that lives as long as the loop, so they can be moved
    // out.
    for (auto& j : Jogos())
        if ((liga ? j.rodada_id : j.fase_id) == periodo) v.push_back(std::move(j));
    return v;
}

std::vector<Jogo_Competicao> Vista_Competicao::Jogos_Atuais() const {
    if (Jogo_Unico(Tipo())) return Jogos();
    auto v = Jogos_Do_Periodo(Periodo_Atual());
    // Groups may be at different rounds. With group 1 in round 3 and group 2 in round 2, the games
    // of round 3 stay for the first and those of round 2 for the second. Knockout rows have group
    // id 0 and stay untouched.
    if (const auto* grupos = Grupos()) {
        // Group games: only those of their group's current round.
        std::unordered_map<int, int> rodada;
        // Each group's current round is worked out once here and not again for every game.
        for (const auto& g : *grupos)
            if (g && g->grupo) rodada.try_emplace(g->grupo->grupo_id, g->RodadaAtual());
        std::erase_if(v, [&](const Jogo_Competicao& j) {
            if (j.grupo_id == 0) return false;
            auto it = rodada.find(j.grupo_id);
            return it == rodada.end() || it->second != j.rodada_id;
        });
    }
    return v;
}

// The next game is the first open one in stored order; its horario plays no part. Club 0 is turned
// away because knockout places still waiting for a club hold 0 and would match.
std::optional<Jogo_Competicao> Vista_Competicao::Proximo_Jogo(int clube_id) const {
    if (clube_id == 0) return std::nullopt;
    for (auto& j : Jogos())
        if (j.Aberto() && j.Joga(clube_id)) return j;
    return std::nullopt;
}

// Goes by the group's list of clubs, so it works for any club, while Grupo_Usuario goes by the
// mark in the group's header.
std::shared_ptr<Grupo_Completo> Vista_Competicao::Grupo_Do_Clube(int clube_id) const {
    const auto* grupos = Grupos();
    if (!grupos || clube_id == 0) return nullptr;
    for (const auto& g : *grupos)
        if (g && cc::Clube(g->clubes, clube_id)) return g;
    return nullptr;
}

std::shared_ptr<Grupo_Completo> Vista_Competicao::Grupo_Usuario() const {
    const auto* grupos = Grupos();
    const int u = Usuario_ID();
    // Without this test for 0, a group that carries no mark would pass as the user's.
    if (!grupos || u == 0) return nullptr;
    for (const auto& g : *grupos)
        if (g && g->grupo && g->grupo->clube_id == u) return g;
    return nullptr;
}

// Searches by competition id, whereas Temporada_Completa::Supercopa with a number takes a country
// id; the two must not be swapped. The recopa is not in this list.
std::shared_ptr<Supercopa_Completa_Temporada> Supercopa_Por_Id(int supercopa_id) {
    for (const auto& s : Temporada_Completa::supercopas)
        if (s && s->supercopa && s->supercopa->supercopa_id == supercopa_id) return s;
    return nullptr;
}

// The general version adds kicks one by one and stops at the first refusal, leaving the earlier
// ones in place. Vista_Forma replaces it with a version that handles the batch as a whole.
bool Vista_Competicao::Adicionar_Cobrancas(int jogo_id, const std::vector<Chute_Registrado>& chutes) {
    for (const auto& c : chutes)
        if (!Adicionar_Cobranca(jogo_id, c.atacante_id, c.goleiro_id, c.resultado)) return false;
    return true;
}

// Each Vista overload gives null when the container or its header is missing, so callers must test
// the result.
std::unique_ptr<Vista_Competicao> Vista(std::shared_ptr<Campeonato_Completo_Temporada> c) {
    if (!c || !c->campeonato) return nullptr;
    // Taken before c is moved into the view, because the order in which arguments are evaluated is
    // not fixed and c could already be empty. The field pointers stay valid because the view
    // shares ownership of the container.
    auto* p = c.get();
    return std::make_unique<Vista_Liga_Temporada>(
        Competicao::Temp_Campeonato, std::move(c),
        Vista_Liga_Temporada::L{&p->campeonato, &p->rodadas, &p->jogos, nullptr, &p->cobrancas, &p->clubes, nullptr});
}

std::unique_ptr<Vista_Competicao> Vista(std::shared_ptr<Copa_Completa_Temporada> c) {
    if (!c || !c->copa) return nullptr;
    auto* p = c.get();
    return std::make_unique<Vista_Copa_Temporada>(
        Competicao::Temp_Copa, std::move(c),
        Vista_Copa_Temporada::L{&p->copa, &p->fases, &p->jogos, nullptr, &p->cobrancas, &p->clubes, nullptr});
}

std::unique_ptr<Vista_Competicao> Vista(std::shared_ptr<FaseGrupos_Completo_Temporada> c) {
    if (!c || !c->faseGrupos) return nullptr;
    auto* p = c.get();
    return std::make_unique<Vista_Torneio>(
        Competicao::Temp_FaseGrupos, std::move(c),
        Vista_Torneio::L{&p->faseGrupos, &p->fases, &p->jogos, nullptr, &p->cobrancas, &p->clubes, &p->grupos});
}

// Leaving periods and games null and setting jogo_unico is what selects the one-game behaviour.
// The recopa flag changes only the kind the view reports.
std::unique_ptr<Vista_Competicao> Vista(std::shared_ptr<Supercopa_Completa_Temporada> c, bool recopa) {
    if (!c || !c->supercopa) return nullptr;
    auto* p = c.get();
    return std::make_unique<Vista_Jogo_Unico>(
        recopa ? Competicao::Temp_Recopa : Competicao::Temp_Supercopa, std::move(c),
        Vista_Jogo_Unico::L{&p->supercopa, nullptr, nullptr, &p->jogo, &p->cobrancas, &p->clubes, nullptr});
}

// For the season kinds other than the recopa, id 0 asks for the user's own competition: Temp_Copa
// with 7 opens cup 7, with 0 the cup of the user's country. The modes and the recopa have one
// container each and ignore the id. A search without a match ends as a null view.
std::unique_ptr<Vista_Competicao> Abrir_Competicao(Competicao tipo, int id) {
    using T = Temporada_Completa;
    switch (tipo) {
        case Competicao::Nenhuma: return nullptr;
        case Competicao::Copa: {
            using C = Copa_Completa;
            // The mode containers are class-wide fields that last the whole run, so their views
            // need no owner. Such a view shows whatever the mode holds at the time of each call.
            if (!C::copa) return nullptr;
            return std::make_unique<Vista_Copa_Modo>(
                tipo, nullptr, Vista_Copa_Modo::L{&C::copa, &C::fases, &C::jogos, nullptr, &C::cobrancas, &C::clubes});
        }
        case Competicao::Campeonato: {
            using C = Campeonato_Completo;
            if (!C::campeonato) return nullptr;
            // The closing false counts games with unknown clubs too, so the current round agrees
            // with Campeonato_Completo::RodadaAtual.
            return std::make_unique<Vista_Liga_Modo>(
                tipo, nullptr,
                Vista_Liga_Modo::L{&C::campeonato, &C::rodadas, &C::jogos, nullptr, &C::cobrancas, &C::clubes}, false);
        }
        case Competicao::FaseGrupos: {
            using C = FaseGrupos_Completo;
            if (!C::faseGrupos) return nullptr;
            return std::make_unique<Vista_Torneio>(
                tipo, nullptr,
                Vista_Torneio::L{&C::faseGrupos, &C::fases, &C::jogos, nullptr, &C::cobrancas, &C::clubes, &C::grupos});
        }
        case Competicao::Temp_Copa: return Vista(id ? T::Copa(id) : T::Copa());
        case Competicao::Temp_Campeonato: return Vista(id ? T::Campeonato(id) : T::Campeonato());
        case Competicao::Temp_FaseGrupos: return Vista(id ? T::FaseGrupo(id) : T::FaseGrupo());
        case Competicao::Temp_Supercopa: return Vista(id ? Supercopa_Por_Id(id) : T::Supercopa());
        case Competicao::Temp_Recopa: return Vista(T::recopa, true);
    }
    return nullptr;
}

}  // namespace data
