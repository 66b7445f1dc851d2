/*
 * Gives the match rules one way to write to whatever competition a match belongs to. Abrir_Lugar
 * picks the container from the match's competition kind and wraps it in one of two views: one for
 * a single game with a single kick list, one for group stages, which hands its writes to
 * Jogos_Grupo. A view copies neither the kick list nor the club list but refers to the container's
 * own, so writes land there directly. A season container can be dropped while a view is open, so
 * the view shares its ownership; the mode containers are static and need no owner.
 */
#include "match/regras/lugar_competicao.hpp"

#include "data/competicao/cobrancas.hpp"
#include "data/competicao/jogos_grupo.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "data/dados_jogo.hpp"

namespace match::detalhe {

namespace {

using namespace data;

// The competition-id field of each record type (a mode's plain Cobranca has none).
void marcar(Cobranca&, int) {}
// Overload resolution on the kick type picks the id field at compile time, so Lugar_Simples fills
// every kind of record with the same code. A kick type new to Lugar_Simples needs a suitable
// overload here.
void marcar(Cobranca_Copa& k, int id) { k.copa_id = id; }
void marcar(Cobranca_Camp& k, int id) { k.campeonato_id = id; }
void marcar(Cobranca_Supercopa& k, int id) { k.supercopa_id = id; }

// One game (found in a list, or a one-game cup's own) and one kick list.
template <class Jogo, class Cob>
class Lugar_Simples final : public Lugar_Competicao {
public:
    // The two lists are kept by reference and must outlive the view: pass their container as
    // `dono`, or null when they are static.
    Lugar_Simples(std::shared_ptr<void> dono, std::shared_ptr<Jogo> jogo, Lista<Cob>& cobrancas,
                  const Lista<Clube_Copa>& clubes, int competicao_id, int jogo_id)
        : dono_(std::move(dono)), jogo_(std::move(jogo)), cobrancas_(cobrancas), clubes_(clubes),
          competicao_id_(competicao_id), jogo_id_(jogo_id) {}

    void Escrever_Resultado(int pm, int pv, int venc) override {
        // The game is null when its id was not in the list. The result is then dropped, while
        // kicks can still be added and removed, since they need only the id.
        if (!jogo_) return;
        jogo_->placar_mandt = pm;
        jogo_->placar_visit = pv;
        jogo_->vencedor = venc;
    }
    void Adicionar_Cobranca(int atacante_id, int goleiro_id, int resultado) override {
        Cob k;
        marcar(k, competicao_id_);
        k.jogo_id = jogo_id_;
        k.atacante_id = atacante_id;
        k.goleiro_id = goleiro_id;
        k.resultado = resultado;
        // The data:: prefix is required: inside the class the plain name finds this method, which
        // hides the namespace function. The record's own id is not set here but left to that
        // function.
        data::Adicionar_Cobranca(cobrancas_, std::move(k));
    }
    void Remover_Cobrancas() override { Remover_Cobrancas_Jogo(cobrancas_, jogo_id_); }
    const Lista<Clube_Copa>& Clubes() const override { return clubes_; }

private:
    std::shared_ptr<void> dono_;  // keeps a season container alive while the view lives
    std::shared_ptr<Jogo> jogo_;
    Lista<Cob>& cobrancas_;
    const Lista<Clube_Copa>& clubes_;
    int competicao_id_;
    int jogo_id_;
};

// A group-stage tournament: group games are written in both copies and their kicks in
// both lists.
class Lugar_FaseGrupos final : public Lugar_Competicao {
public:
    Lugar_FaseGrupos(std::shared_ptr<void> dono, Jogos_Grupo jogos, const Lista<Clube_Copa>& clubes, int jogo_id)
        : dono_(std::move(dono)), jogos_(jogos), clubes_(clubes), jogo_id_(jogo_id) {}

    void Escrever_Resultado(int pm, int pv, int venc) override { jogos_.Escrever_Resultado(jogo_id_, pm, pv, venc); }
    void Adicionar_Cobranca(int atacante_id, int goleiro_id, int resultado) override {
        jogos_.Adicionar_Cobranca(jogo_id_, atacante_id, goleiro_id, resultado);
    }
    void Remover_Cobrancas() override { jogos_.Remover_Cobrancas(jogo_id_); }
    const Lista<Clube_Copa>& Clubes() const override { return clubes_; }

private:
    // Held for its lifetime alone: clubes_ refers to a list inside this container in a season, and
    // would dangle without it. Null for the mode's static container.
    std::shared_ptr<void> dono_;
    Jogos_Grupo jogos_;
    const Lista<Clube_Copa>& clubes_;
    int jogo_id_;
};

// Lets the compiler deduce the game and kick types from the arguments, so the cases of Abrir_Lugar
// need not spell them out.
template <class Jogo, class Cob>
std::unique_ptr<Lugar_Competicao> simples(std::shared_ptr<void> dono, std::shared_ptr<Jogo> jogo, Lista<Cob>& cobrancas,
                                          const Lista<Clube_Copa>& clubes, int competicao_id, int jogo_id) {
    return std::make_unique<Lugar_Simples<Jogo, Cob>>(std::move(dono), std::move(jogo), cobrancas, clubes,
                                                      competicao_id, jogo_id);
}

}  // namespace

// Walks the list past empty entries and returns the first match. The caller shares ownership, so
// the supercup stays alive even if the season drops it meanwhile.
std::shared_ptr<data::Supercopa_Completa_Temporada> Supercopa_Por_Id(int supercopa_id) {
    for (const auto& s : Temporada_Completa::supercopas)
        if (s && s->supercopa && s->supercopa->supercopa_id == supercopa_id) return s;
    return nullptr;
}

// A missing container gives null, but a missing game does not: the view still opens, so callers
// cannot take a non-null view as proof that the game exists.
std::unique_ptr<Lugar_Competicao> Abrir_Lugar(const Competicao_Partida& cp) {
    const int id = cp.jogo_id;
    switch (cp.competicao) {
        case Competicao::Nenhuma:
            return nullptr;
        case Competicao::Copa:
            // The competition id is 0 because a mode has one static container and its plain kick
            // records have no field for it.
            return simples(nullptr, Jogo_Por_Id(Copa_Completa::jogos, id), Copa_Completa::cobrancas,
                           Copa_Completa::clubes, 0, id);
        case Competicao::Campeonato:
            return simples(nullptr, Jogo_Por_Id(Campeonato_Completo::jogos, id), Campeonato_Completo::cobrancas,
                           Campeonato_Completo::clubes, 0, id);
        case Competicao::FaseGrupos:
            return std::make_unique<Lugar_FaseGrupos>(nullptr, Jogos_Grupo::Modo(), FaseGrupos_Completo::clubes, id);
        case Competicao::Temp_Copa: {
            auto c = Temporada_Completa::Copa(cp.competicao_id);
            if (!c) return nullptr;
            // `c` is copied, not moved: the order in which arguments are evaluated is not fixed,
            // so a move could empty it before c->jogos is read.
            return simples(c, Jogo_Por_Id(c->jogos, id), c->cobrancas, c->clubes, cp.competicao_id, id);
        }
        case Competicao::Temp_Campeonato: {
            auto c = Temporada_Completa::Campeonato(cp.competicao_id);
            if (!c) return nullptr;
            return simples(c, Jogo_Por_Id(c->jogos, id), c->cobrancas, c->clubes, cp.competicao_id, id);
        }
        case Competicao::Temp_FaseGrupos: {
            auto fg = Temporada_Completa::FaseGrupo(cp.competicao_id);
            if (!fg) return nullptr;
            return std::make_unique<Lugar_FaseGrupos>(fg, Jogos_Grupo(*fg), fg->clubes, id);
        }
        case Competicao::Temp_Supercopa: {
            auto s = Supercopa_Por_Id(cp.competicao_id);
            if (!s) return nullptr;
            // A supercup holds a single game, so there is no lookup by id; the id still tags the
            // kick records.
            return simples(s, s->jogo, s->cobrancas, s->clubes, cp.competicao_id, id);
        }
        case Competicao::Temp_Recopa: {
            // The season has one such container, so cp.competicao_id is not compared with anything
            // to find it.
            auto r = Temporada_Completa::recopa;
            if (!r) return nullptr;
            return simples(r, r->jogo, r->cobrancas, r->clubes, cp.competicao_id, id);
        }
    }
    // Reached only by a value that matches none of the cases above.
    return nullptr;
}

}  // namespace match::detalhe
