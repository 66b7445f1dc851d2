/*
 * Builds one set of callbacks per game mode, so the line-up screen can find the user's club, look
 * up an opponent and store a confirmed line-up without knowing the mode. The callbacks read the
 * running containers when they are called, not when the policy is built, so one static policy
 * serves successive competitions. Storing replaces the line-up pointer in the lists that hold the
 * club, which then share one new record. Preencher_Escalacoes is separate: it writes both sides'
 * line-ups into Dados_Jogo for the match.
 */
#include "preparation/politica_escalacao.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "data/competicao/temporada.hpp"
#include "data/competicao/vista_competicao.hpp"
#include "data/dados_jogo.hpp"
#include "data/modo_jogo.hpp"
#include "engine/log.hpp"
#include "preparation/escalacao_modelo.hpp"

namespace preparation {

using data::Clube_Copa;
using data::Escalacao;

std::shared_ptr<Clube_Copa> Clube_Por_Id(const data::Lista<Clube_Copa>& lista, int clube_id) {
    for (auto& c : lista)
        if (c && c->clube_ID == clube_id) return c;
    return nullptr;
}

namespace {

// Puts the new line-up on the user's record of a club list, when the list holds it.
void guardar_em(const data::Lista<Clube_Copa>& lista, int clube_id, const std::shared_ptr<Escalacao>& nova) {
    // Only the pointer is replaced: lists given the same nova share one record, and whoever still
    // holds the old line-up keeps it unchanged.
    if (auto c = Clube_Por_Id(lista, clube_id)) c->escalacao = nova;
}

// A missing club is logged and returned as null, so callers must check the result before using it.
std::shared_ptr<Clube_Copa> clube_do_usuario(const data::Lista<Clube_Copa>& lista, int clube_id, const char* modo) {
    auto c = Clube_Por_Id(lista, clube_id);
    if (!c)
        engine::log::warning(std::string("Escalacao: the running ") + modo + " holds no club " +
                             std::to_string(clube_id));
    return c;
}

template <class T>
int id_usuario(const std::shared_ptr<T>& cabecalho) {
    // Without a loaded header the id is 0, which lets the caller go on to an ordinary failed
    // lookup instead of dereferencing null.
    return cabecalho ? cabecalho->clube_id : 0;
}

// What every mode takes from its record.
Politica_Escalacao do_modo(const data::Modo_Jogo& m) {
    Politica_Escalacao p;
    p.modo = &m;
    p.cena = std::string(m.escalacao);
    p.tipo = m.tipo;
    p.autosave = std::string(m.autosave);
    // The mode's record is captured by reference and its address kept in modo, so it must outlive
    // the policy, which itself lives until the program ends.
    p.salvar = [&m](data::MemoryCard_Load& card) { return m.Salvar(card); };
    return p;
}

Politica_Escalacao amistoso() {
    Politica_Escalacao p = do_modo(data::Modo_Amistoso());
    p.amistoso = true;
    p.clube_usuario = [] {
        // Read on each call, so a change of side or clubs in Dados_Jogo is followed without
        // rebuilding the policy.
        return data::Dados_Jogo::casaFora == 2 ? data::Dados_Jogo::visitante : data::Dados_Jogo::mandante;
    };
    p.clube_competicao = [](int id) {
        for (auto& c : {data::Dados_Jogo::mandante, data::Dados_Jogo::visitante})
            if (c && c->clube_ID == id) return c;
        // The null is spelled as a shared_ptr because both returns of the lambda must deduce the
        // same type; a plain nullptr would not compile.
        return std::shared_ptr<Clube_Copa>();
    };
    // An empty body rather than an unset function: calling an unset std::function throws, so the
    // screen can call guardar in this mode too.
    p.guardar = [](const std::shared_ptr<Clube_Copa>&, const Escalacao&) {};
    return p;
}

// The league, cup and group-stage modes: their running container, read through its view.
Politica_Escalacao competicao(const data::Modo_Jogo& m) {
    Politica_Escalacao p = do_modo(m);
    const data::Competicao tipo = m.competicao;
    // A raw pointer kept inside the callback, so the name's characters must live as long as the
    // policy.
    const char* nome = m.nome.data();
    p.clube_usuario = [tipo, nome]() -> std::shared_ptr<Clube_Copa> {
        auto v = data::Abrir_Competicao(tipo);
        // With no running competition the id is 0 and the list empty, so the lookup logs its
        // warning and yields null.
        const int id = v ? v->Usuario_ID() : 0;
        return clube_do_usuario(v ? v->Clubes() : data::Lista<Clube_Copa>{}, id, nome);
    };
    p.clube_competicao = [tipo](int id) {
        auto v = data::Abrir_Competicao(tipo);
        return v ? v->Clube(id) : nullptr;
    };
    p.guardar = [tipo](const std::shared_ptr<Clube_Copa>& clube, const Escalacao& e) {
        auto v = data::Abrir_Competicao(tipo);
        // With nothing running there is nowhere to store, and the line-up is dropped silently.
        if (!v) return;
        // One new record in every list holding the club (a group stage also keeps the
        // club's own group's list), whether they hold one club record or two.
        auto nova = std::make_shared<Escalacao>(e);
        guardar_em(v->Clubes(), clube->clube_ID, nova);
        if (const auto* grupos = v->Grupos())
            for (const auto& g : *grupos)
                if (g && g->grupo && g->grupo->clube_id == clube->clube_ID) {
                    // The group is found by its header's club id, then the club is searched again
                    // inside that group's own list. The first matching group ends the loop.
                    guardar_em(g->clubes, clube->clube_ID, nova);
                    break;
                }
    };
    return p;
}

Politica_Escalacao temporada() {
    using T = data::Temporada_Completa;
    Politica_Escalacao p = do_modo(data::Modo_Temporada());
    p.clube_usuario = [] { return clube_do_usuario(T::clubes, id_usuario(T::temporada), "season"); };
    p.clube_competicao = [](int id) { return Clube_Por_Id(T::clubes, id); };
    p.guardar = [](const std::shared_ptr<Clube_Copa>& clube, const Escalacao& e) {
        const int id = clube->clube_ID;
        // The two ids have different jobs: id finds the record to change in a list, while usuario
        // decides below whether the later cups belong to the user at all.
        const int usuario = id_usuario(T::temporada);
        auto nova = std::make_shared<Escalacao>(e);
        // The record handed in is updated directly, then the lists are searched by id, so separate
        // records of the same club get the same line-up.
        clube->escalacao = nova;
        // The season's own line-up record stays the same object, with its ids.
        for (auto& r : T::escalacoes)
            if (r && r->clube_id == id) {
                r->reservas = e.reservas;
                r->formacao_id = e.formacao_id;
                r->posicao = e.posicao;
                r->titulares = e.titulares;
                break;
            }
        guardar_em(T::clubes, id, nova);
        // The championship's club is also held by the general list of its league, matched by
        // championship id. Both must change or the two would show different line-ups.
        if (auto camp = T::Campeonato()) {
            if (camp->campeonato)
                for (auto& l : T::ligas)
                    if (l && l->liga == camp->campeonato->campeonato_id) {
                        guardar_em(l->clubes, id, nova);
                        break;
                    }
            guardar_em(camp->clubes, id, nova);
        }
        if (auto copa = T::Copa()) guardar_em(copa->clubes, id, nova);
        // From here on a container is touched only when its header names the user's club; the
        // league and cup above are updated without that test.
        if (auto fg = T::FaseGrupo(); fg && fg->faseGrupos && fg->faseGrupos->clube_id == usuario)
            guardar_em(fg->clubes, id, nova);
        if (auto sc = T::Supercopa(); sc && sc->supercopa && sc->supercopa->clube_id == usuario)
            guardar_em(sc->clubes, id, nova);
        if (auto& rc = T::recopa; rc && rc->supercopa && rc->supercopa->clube_id == usuario)
            guardar_em(rc->clubes, id, nova);
    };
    return p;
}

}  // namespace

// The static is built on the first call and then shared, so the returned reference and its address
// stay valid for callers to keep.
const Politica_Escalacao& Politica_Amistoso() {
    static const Politica_Escalacao p = amistoso();
    return p;
}
const Politica_Escalacao& Politica_Campeonato() {
    static const Politica_Escalacao p = competicao(data::Modo_Campeonato());
    return p;
}
const Politica_Escalacao& Politica_Copa() {
    static const Politica_Escalacao p = competicao(data::Modo_Copa());
    return p;
}
const Politica_Escalacao& Politica_FG() {
    static const Politica_Escalacao p = competicao(data::Modo_FaseGrupos());
    return p;
}
const Politica_Escalacao& Politica_Temporada() {
    static const Politica_Escalacao p = temporada();
    return p;
}

// Modes are compared by address, so the argument must be the very record a policy was built from;
// an equal copy would fall through to the friendly's policy.
const Politica_Escalacao& Politica_De(const data::Modo_Jogo& modo) {
    for (auto* p : {&Politica_Copa(), &Politica_Campeonato(), &Politica_FG(), &Politica_Temporada()})
        if (p->modo == &modo) return *p;
    return Politica_Amistoso();
}

void Preencher_Escalacoes(bool usuario_em_casa, const data::Lista<data::Jogador>& titulares_usuario,
                          const std::vector<std::string>& codigos_usuario,
                          const std::shared_ptr<Clube_Copa>& adversario, const data::Lista<data::Formacao>& formacoes) {
    // These stay empty when there is no opponent, and are still written below, so the other side
    // does not keep the line-up of an earlier match.
    data::Lista<data::Jogador> advJog;
    std::vector<std::string> advCod;
    if (adversario) Escalacao_Guardada(adversario, formacoes, advJog, advCod);
    else engine::log::warning("Escalacao: the opponent of the prepared match is not in the competition");
    using data::Dados_Jogo;
    Dados_Jogo::escalaMdt = usuario_em_casa ? titulares_usuario : advJog;
    Dados_Jogo::formacaoMdt = usuario_em_casa ? codigos_usuario : advCod;
    Dados_Jogo::escalaVis = usuario_em_casa ? advJog : titulares_usuario;
    Dados_Jogo::formacaoVis = usuario_em_casa ? advCod : codigos_usuario;
}

}  // namespace preparation
