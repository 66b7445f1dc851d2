/*
 * Builds the game's model lists (players, line-ups, formations, clubs, leagues, stadiums,
 * countries) from the raw rows of the database's t_ tables. Rows are indexed by id once, at
 * construction, and GetLists then runs the builders, the later ones linking to objects the earlier
 * ones made. A reference that leads nowhere does not stop the conversion: the field keeps an
 * empty, zero or substitute value and the problem is logged once. The indexes hold bare pointers
 * into the tables, so the rows must stay in place while the converter is in use.
 */
#include "data/conversao_tabelas.hpp"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "data/ordem_cultural.hpp"
#include "engine/log.hpp"

namespace data {
namespace {

// The id column is passed as a pointer to member, so one function serves every table. Null rows
// are left out, which is why a found pointer is never null.
template <class Row, class Id>
std::unordered_map<int, const Row*> indexar(const Lista<Row>& tabela, Id Row::*id) {
    std::unordered_map<int, const Row*> indice;
    indice.reserve(tabela.size());
    for (const auto& linha : tabela)
        if (linha) indice.emplace((*linha).*id, linha.get());  // emplace keeps the first row of an id
    return indice;
}

// Gives null for an id without a row; callers turn that into a warning and a fallback value.
template <class Row>
const Row* achar(const std::unordered_map<int, const Row*>& indice, int id) {
    auto it = indice.find(id);
    return it == indice.end() ? nullptr : it->second;
}

std::string num(int n) { return std::to_string(n); }

}  // namespace

Conversao_Tabelas::Conversao_Tabelas(Database& db)
    : db_(db),
      paises_(indexar(db.t_pais, &Pais_SO::pais_id)),
      cidades_(indexar(db.t_cidade, &Cidade_SO::cidade_id)),
      estadios_(indexar(db.t_estadio, &Estadios_SO::estadio_id)),
      jogadores_(indexar(db.t_jogador, &Jogador_SO::jogador_id)),
      escalacoes_(indexar(db.t_escalacao, &Escalacao_SO::escalacao_id)),
      formacoes_(indexar(db.t_formacao, &Formacao_SO::formacao_id)),
      posicoes_(indexar(db.t_posicao, &Posicao_SO::posicao_id)),
      olheiros_(indexar(db.t_olheiro, &Olheiro_SO::olheiro_id)),
      treinadores_(indexar(db.t_treinador, &Treinador_SO::treinador_id)) {}

// The key, not the text, decides whether a warning is new: insert reports true only for its first
// use. A club without a line-up row is looked up ten times by GetClubes, yet logs one line.
void Conversao_Tabelas::avisar(const std::string& chave, const std::string& texto) {
    if (avisados_.insert(chave).second) engine::log::warning("Football tables: " + texto);
}

// The order matters: GetEscalacoes draws squads from the players, GetClubes attaches those squads
// and line-ups, and GetLigas picks from the finished clubs. The remaining builders read only raw
// tables.
void Conversao_Tabelas::GetLists() {
    limpar_modelos(db_);
    GetJogadores();
    GetEscalacoes();
    GetFormacoes();
    GetClubes();
    GetLigas();
    GetLigaClube();
    GetEstadios();
    GetPaises();
}

// The table is asked first, so the blank for an optional 0 applies only when no row has id 0. That
// blank is one space, which keeps "no further position" apart from the empty string of an unknown
// id. The warning key holds the id alone, so only the first player or formation naming a bad id is
// reported.
std::string Conversao_Tabelas::codigo_posicao(int id, bool opcional, const std::string& quem) {
    if (const Posicao_SO* p = achar(posicoes_, id)) return p->descricao;
    if (opcional && id == 0) return " ";
    avisar("posicao:" + num(id),
           "no position row of id " + num(id) + " (first named by " + quem + "); its position code is left empty");
    return "";
}

void Conversao_Tabelas::GetJogadores() {
    auto& lista = db_.jogadores;
    lista.clear();
    lista.reserve(db_.t_jogador.size());
    for (const auto& linha : db_.t_jogador) {
        if (!linha) continue;
        const Jogador_SO& r = *linha;
        auto j = std::make_shared<Jogador>();
        const std::string quem = "player " + num(r.jogador_id);
        j->jogador_id = r.jogador_id;
        j->nome = r.nome;
        j->nome_Real = r.nome_Real;
        j->canto_preferido = r.canto_preferido;
        j->clube_id = r.clube_id;
        j->num_camisa = r.numero_camisa;
        // Only the main position is required; a 0 in the second or third is normal and brings no
        // warning.
        j->p1 = codigo_posicao(r.pos1, false, quem);
        j->p2 = codigo_posicao(r.pos2, true, quem);
        j->p3 = codigo_posicao(r.pos3, true, quem);
        j->perna_dominante = r.perna_dominante;
        j->precisao_c = r.precisao_AT;
        j->frieza_c = r.frieza_AT;
        j->confianca_c = r.confianca_AT;
        j->visao_c = r.visao_AT;
        j->forca_c = r.forca_AT;
        j->feeling_g = r.feeling_GK;
        j->frieza_g = r.frieza_GK;
        j->confianca_g = r.confianca_GK;
        j->visao_g = r.visao_GK;
        j->olheiro_g = r.olheiro_GK;
        j->body = r.body;
        j->eyebrown = r.eyebrown;
        j->beard = r.beard;
        j->hair = r.hair;
        j->boot = r.boot;
        j->accessory = r.accessory;
        j->gloves = r.gloves;
        j->data_nasc = r.data_nasc;
        j->pais_id = r.pais_id;
        lista.push_back(std::move(j));
    }
    // The squads still hold the players of the previous list. Emptying them makes the next
    // elenco_de group the new ones.
    elencos_.clear();
}

// Players keep their list order within a squad, and the squads share the player objects with
// db_.jogadores.
void Conversao_Tabelas::indexar_elencos() {
    elencos_.clear();
    for (const auto& j : db_.jogadores) elencos_[j->clube_id].push_back(j);
}

// Groups the players on first need, so it also works before GetEscalacoes has run. A club without
// players gets the static empty list, which keeps the returned reference valid, and find is used
// so that asking does not add an entry for it.
const Lista<Jogador>& Conversao_Tabelas::elenco_de(int clube_id) {
    static const Lista<Jogador> vazio;
    if (elencos_.empty() && !db_.jogadores.empty()) indexar_elencos();
    auto it = elencos_.find(clube_id);
    return it == elencos_.end() ? vazio : it->second;
}

void Conversao_Tabelas::GetEscalacoes() {
    auto& lista = db_.escalacoes;
    lista.clear();
    indexar_elencos();
    for (const auto& linha : db_.t_escalacao) {
        if (!linha) continue;
        const Escalacao_SO& r = *linha;
        if (std::find(std::begin(escalacoes_ignoradas), std::end(escalacoes_ignoradas), r.escalacao_id) !=
            std::end(escalacoes_ignoradas))
            continue;
        const std::string quem = "line-up " + num(r.escalacao_id);
        auto e = std::make_shared<Escalacao>();
        // A line-up row's id is also its club's id; the squad lookup below and linha_escalacao
        // rely on the same rule.
        e->clube_id = r.escalacao_id;

        // Without a formation row the eleven codes stay empty but the line-up is still built, so
        // an open slot then has no position to match and normally takes the first reserve.
        e->posicao.assign(11, "");
        if (const Formacao_SO* f = achar(formacoes_, r.formacao_id)) {
            for (int k = 0; k < 11; ++k)
                e->posicao[k] = codigo_posicao(posicao(*f, k), false, "formation " + num(f->formacao_id));
        } else {
            avisar("escalacao-formacao:" + num(r.escalacao_id),
                   quem + " names no formation row " + num(r.formacao_id) + "; its positions are left empty");
        }

        const Lista<Jogador>& elenco = elenco_de(r.escalacao_id);
        // A short squad is only reported; slots that cannot be filled stay 0.
        if (elenco.size() < 11)
            avisar("elenco-curto:" + num(r.escalacao_id),
                   "club " + num(r.escalacao_id) + " has only " + num(static_cast<int>(elenco.size())) +
                       " players for its line-up");
        std::unordered_set<int> do_elenco;
        for (const auto& j : elenco) do_elenco.insert(j->jogador_id);

        // Starters must be squad members, each once; an unresolved slot is filled below.
        e->titulares.assign(11, 0);
        std::unordered_set<int> escalados;
        std::vector<int> vagas;
        for (int k = 0; k < 11; ++k) {
            int id = titular(r, k);
            // Membership is tested before the insert, so a stranger's id never enters escalados.
            // If slots 3 and 7 both name player 20 of the club, slot 3 keeps him and slot 7
            // becomes vacant.
            if (do_elenco.count(id) && escalados.insert(id).second) e->titulares[k] = id;
            else vagas.push_back(k);
        }

        Lista<Jogador> reservas;
        // Counts the squad players not starting, then takes off those the position ordering
        // returned; what remains are the players it left out. With 25 players and 10 valid
        // starters, 15 are counted, and if the ordering returns 14 of them the result is 1. This
        // has to come before the vacancies are filled, since each filled slot shrinks reservas and
        // would be mistaken for a player without a position.
        int sem_posicao = 0;
        for (const auto& j : elenco)
            if (!escalados.count(j->jogador_id)) ++sem_posicao;
        for (const auto& j : GetOrdemJogador::OrdenaPosicao(elenco))
            if (!escalados.count(j->jogador_id)) reservas.push_back(j);
        sem_posicao -= static_cast<int>(reservas.size());

        // The slot of an unresolved starter takes the first reserve of the slot's position,
        // else the first reserve in position order.
        for (int k : vagas) {
            // Vacancies are served in rising slot order, so the lower slot chooses first.
            int id = titular(r, k);
            std::string falha = quem + ": starter " + num(id) + " of slot " + num(k) +
                (do_elenco.count(id) ? " is named twice" : " is not a player of the club");
            if (!reservas.empty()) {
                auto escolhido = std::find_if(reservas.begin(), reservas.end(),
                                              [&](const auto& j) { return j->p1 == e->posicao[k]; });
                if (escolhido == reservas.end()) escolhido = reservas.begin();
                e->titulares[k] = (*escolhido)->jogador_id;
                // Removing the chosen player keeps him from filling a second slot or being listed
                // as a reserve too. His id is copied before this because erase invalidates the
                // iterator.
                reservas.erase(escolhido);
                falha += "; the slot takes player " + num(e->titulares[k]);
            } else {
                falha += "; the slot is left empty";
            }
            avisar("titular:" + num(r.escalacao_id) + ":" + num(k), falha);
        }
        e->reservas.clear();
        // Continuing the count of 25 players with 10 valid starters: one of the 14 ordered
        // reserves took the open slot, so 13 ids are written here and one 0 follows, 14 entries in
        // all.
        for (const auto& j : reservas) e->reservas.push_back(j->jogador_id);
        // Squad players without a position code keep one trailing empty slot each.
        e->reservas.insert(e->reservas.end(), static_cast<std::size_t>(sem_posicao), 0);

        e->escalacao_id = r.escalacao_id;
        e->formacao_id = r.formacao_id;
        lista.push_back(std::move(e));
    }
}

void Conversao_Tabelas::GetFormacoes() {
    auto& lista = db_.formacoes;
    lista.clear();
    for (const auto& linha : db_.t_formacao) {
        if (!linha) continue;
        auto f = std::make_shared<Formacao>();
        f->nome = linha->nome;
        // The lookup cannot fail as long as the table is unchanged since construction, because
        // this very row was indexed then. When two rows share an id, both formations get the first
        // row's positions, matching what GetEscalacoes uses, while each keeps its own name.
        const Formacao_SO* primeira = achar(formacoes_, linha->formacao_id);  // the first row of this id
        for (int k = 0; k < 11; ++k)
            f->posicao[k] = codigo_posicao(posicao(*primeira, k), false, "formation " + num(linha->formacao_id));
        f->formacao_id = linha->formacao_id;
        lista.push_back(std::move(f));
    }
}

// Reads the raw row, not the finished line-up, so clubs skipped through escalacoes_ignoradas still
// get team values, and substitutes put in by GetEscalacoes do not alter them.
const Escalacao_SO* Conversao_Tabelas::linha_escalacao(int clube_id) {
    const Escalacao_SO* r = achar(escalacoes_, clube_id);
    if (!r)
        avisar("escalacao:" + num(clube_id), "club " + num(clube_id) + " has no line-up row; its team values are 0");
    return r;
}

// Averages one attribute over the row's starters, looked up among all players without checking
// their club. A missing starter is left out of both sum and count, so he does not pull the mean
// down: ten found with a sum of 745 give 74, the fraction being dropped by the integer division
// before the cast.
float Conversao_Tabelas::valor_chute(int clube_id, int Jogador_SO::*campo) {
    const Escalacao_SO* r = linha_escalacao(clube_id);
    if (!r) return 0.0f;
    int soma = 0;
    int achados = 0;
    for (int k = 0; k < 11; ++k) {
        int id = titular(*r, k);
        if (const Jogador_SO* j = achar(jogadores_, id)) {
            soma += j->*campo;
            ++achados;
        } else {
            avisar("jogador:" + num(id),
                   "no player row " + num(id) + " (starter of line-up " + num(clube_id) +
                       "); the team values leave it out");
        }
    }
    // Avoids a division by zero when none of the starters has a player row.
    if (achados == 0) return 0.0f;
    return static_cast<float>(soma / achados);  // whole-number mean over the starters found (11 normally)
}

// The keeping values come from one player, the starter in jog1, so there is no mean and a missing
// row gives 0.
float Conversao_Tabelas::valor_goleiro(int clube_id, int Jogador_SO::*campo) {
    const Escalacao_SO* r = linha_escalacao(clube_id);
    if (!r) return 0.0f;
    const Jogador_SO* g = achar(jogadores_, r->jog1);
    if (!g) {
        avisar("jogador:" + num(r->jog1),
               "no player row " + num(r->jog1) + " (goalkeeper of line-up " + num(clube_id) +
                   "); the keeping values are 0");
        return 0.0f;
    }
    return static_cast<float>(g->*campo);
}

// Each getter only picks the attribute: the AT ones average the line-up, the GK ones read its
// goalkeeper.
float Conversao_Tabelas::GetPrecisaoAT(int c) { return valor_chute(c, &Jogador_SO::precisao_AT); }
float Conversao_Tabelas::GetFriezaAT(int c) { return valor_chute(c, &Jogador_SO::frieza_AT); }
float Conversao_Tabelas::GetConfiancaAT(int c) { return valor_chute(c, &Jogador_SO::confianca_AT); }
float Conversao_Tabelas::GetVisaoAT(int c) { return valor_chute(c, &Jogador_SO::visao_AT); }
float Conversao_Tabelas::GetForcaAT(int c) { return valor_chute(c, &Jogador_SO::forca_AT); }
float Conversao_Tabelas::GetFeelingGK(int c) { return valor_goleiro(c, &Jogador_SO::feeling_GK); }
float Conversao_Tabelas::GetFriezaGK(int c) { return valor_goleiro(c, &Jogador_SO::frieza_GK); }
float Conversao_Tabelas::GetConfiancaGK(int c) { return valor_goleiro(c, &Jogador_SO::confianca_GK); }
float Conversao_Tabelas::GetVisaoGK(int c) { return valor_goleiro(c, &Jogador_SO::visao_GK); }
float Conversao_Tabelas::GetOlheiroGK(int c) { return valor_goleiro(c, &Jogador_SO::olheiro_GK); }

void Conversao_Tabelas::GetClubes() {
    auto& lista = db_.clubes;
    lista.clear();
    // Needs db_.escalacoes already filled. Should a club have two line-ups, emplace keeps the
    // first, as the row indexes do.
    std::unordered_map<int, std::shared_ptr<Escalacao>> escalacao_do_clube;
    for (const auto& e : db_.escalacoes) escalacao_do_clube.emplace(e->clube_id, e);
    for (const auto& linha : db_.t_clube) {
        if (!linha) continue;
        const Clube_SO& r = *linha;
        const std::string quem = "club " + num(r.clube_id);
        auto c = std::make_shared<Clube_Copa>();
        c->clube_ID = r.clube_id;
        c->nome = r.nome;
        c->nome_abrev = r.nome_abrev;
        if (const Estadios_SO* s = achar(estadios_, r.estadio_id)) c->estadio = s->nome;
        else avisar("clube-estadio:" + num(r.clube_id), quem + " names no stadium row " + num(r.estadio_id));
        // City and country resolve in a chain: without the city row the country is not looked up
        // either. A known city with an unknown country still sets pais_id and leaves only the
        // country's name unset.
        if (const Cidade_SO* cid = achar(cidades_, r.cidade_id)) {
            c->cidade = cid->nome;
            c->pais_id = cid->pais_id;
            if (const Pais_SO* p = achar(paises_, cid->pais_id)) c->pais = p->nome_abrev;
            else
                avisar("cidade-pais:" + num(cid->cidade_id),
                       "city " + num(cid->cidade_id) + " names no country row " + num(cid->pais_id));
        } else {
            avisar("clube-cidade:" + num(r.clube_id), quem + " names no city row " + num(r.cidade_id));
        }
        c->precisao_c = GetPrecisaoAT(r.clube_id);
        c->frieza_c = GetFriezaAT(r.clube_id);
        c->confianca_c = GetConfiancaAT(r.clube_id);
        c->visao_c = GetVisaoAT(r.clube_id);
        c->forca_c = GetForcaAT(r.clube_id);
        c->feeling_g = GetFeelingGK(r.clube_id);
        c->frieza_g = GetFriezaGK(r.clube_id);
        c->confianca_g = GetConfiancaGK(r.clube_id);
        c->visao_g = GetVisaoGK(r.clube_id);
        c->olheiro_g = GetOlheiroGK(r.clube_id);
        c->tec_id = r.treinador_id;
        if (const Treinador_SO* t = achar(treinadores_, r.treinador_id)) {
            c->tecnico = t->nome;
            c->tec_estilo = t->estilo_id;
        } else {
            avisar("clube-treinador:" + num(r.clube_id), quem + " names no coach row " + num(r.treinador_id));
        }
        // Stored even when the stadium lookup above failed, so the club keeps the id its row
        // names.
        c->estadio_ID = r.estadio_id;
        if (const Olheiro_SO* o = achar(olheiros_, r.olheiro_id)) c->olheiro = o->qualidade;
        else avisar("clube-olheiro:" + num(r.clube_id), quem + " names no scout row " + num(r.olheiro_id));
        c->unif_1 = r.uniforme1;
        c->unif_2 = r.uniforme2;
        c->unif_num1 = r.uniformeNum1;
        c->unif_num2 = r.uniformeNum2;
        c->dtFundacao = r.data_fundacao;
        c->cor1 = r.cor1;
        c->cor2 = r.cor2;
        c->cor3 = r.cor3;
        c->elenco = elenco_de(r.clube_id);  // a new list holding the same player objects
        // The club shares the line-up object with db_.escalacoes, so a change through one is seen
        // through the other. A club without a line-up keeps the field's initial value.
        if (auto it = escalacao_do_clube.find(r.clube_id); it != escalacao_do_clube.end()) c->escalacao = it->second;
        c->nivel = r.nivel;
        lista.push_back(std::move(c));
    }
}

void Conversao_Tabelas::GetLigas() {
    auto& lista = db_.ligas;
    lista.clear();
    // Each membership is packed into one number, the league in the upper 32 bits and the club in
    // the lower: league 2 with club 5 gives 2 * 4294967296 + 5 = 8589934597. Going through uint32
    // first stops a negative club id from spreading its sign into the league half. Being a set, it
    // also makes a repeated membership row harmless.
    std::unordered_set<std::uint64_t> membros;
    for (const auto& m : db_.t_ligaClube)
        if (m) membros.insert((std::uint64_t(std::uint32_t(m->liga_id)) << 32) | std::uint32_t(m->clube_id));

    // Sort keys once per club: the same club may stand in several leagues.
    std::unordered_map<const Clube_Copa*, std::string> chaves;
    for (const auto& linha : db_.t_liga) {
        if (!linha) continue;
        auto l = std::make_shared<Liga>();
        l->liga = linha->liga_id;
        l->nome = linha->nome;
        l->pais_nome = linha->pais_nome;
        l->nivel = linha->nivel;
        l->pais_id = linha->pais_id;
        const std::uint64_t alto = std::uint64_t(std::uint32_t(linha->liga_id)) << 32;
        // Walking the clubs rather than the memberships adds them in club-list order, and a
        // membership naming an unknown club has no effect.
        for (const auto& c : db_.clubes)
            if (membros.count(alto | std::uint32_t(c->clube_ID))) l->clubes.push_back(c);
        // Every key is in place before the sort, so the comparator's chaves[...] only finds
        // entries and never inserts one.
        for (const auto& c : l->clubes)
            if (!chaves.count(c.get())) chaves.emplace(c.get(), chave_ordenacao(c->nome_abrev));
        // Stable, so clubs with equal keys keep their club-list order.
        std::stable_sort(l->clubes.begin(), l->clubes.end(),
                         [&](const auto& a, const auto& b) { return chaves[a.get()] < chaves[b.get()]; });
        lista.push_back(std::move(l));
    }
}

// Copies the memberships row by row, so repeated pairs and ids without a league or club remain
// here, unlike in the club lists of GetLigas.
void Conversao_Tabelas::GetLigaClube() {
    auto& lista = db_.ligaClube;
    lista.clear();
    lista.reserve(db_.t_ligaClube.size());
    for (const auto& linha : db_.t_ligaClube) {
        if (!linha) continue;
        auto m = std::make_shared<LigaClube>();
        m->liga = linha->liga_id;
        m->clube = linha->clube_id;
        lista.push_back(std::move(m));
    }
}

void Conversao_Tabelas::GetEstadios() {
    auto& lista = db_.estadios;
    lista.clear();
    lista.reserve(db_.t_estadio.size());
    for (const auto& linha : db_.t_estadio) {
        if (!linha) continue;
        auto s = std::make_shared<Estadios>();
        s->estadio_id = linha->estadio_id;
        s->nome = linha->nome;
        if (const Cidade_SO* cid = achar(cidades_, linha->cidade_id)) {
            s->cidade = cid->nome;
            if (const Pais_SO* p = achar(paises_, cid->pais_id)) s->pais = p->nome_abrev;
            else
                avisar("cidade-pais:" + num(cid->cidade_id),
                       "city " + num(cid->cidade_id) + " names no country row " + num(cid->pais_id));
        } else {
            avisar("estadio-cidade:" + num(linha->estadio_id),
                   "stadium " + num(linha->estadio_id) + " names no city row " + num(linha->cidade_id));
        }
        lista.push_back(std::move(s));
    }
}

void Conversao_Tabelas::GetPaises() {
    auto& lista = db_.paises;
    lista.clear();
    lista.reserve(db_.t_pais.size());
    for (const auto& linha : db_.t_pais) {
        if (!linha) continue;
        auto p = std::make_shared<Paises>();
        p->pais_id = linha->pais_id;
        p->nome_abrev = linha->nome_abrev;
        lista.push_back(std::move(p));
    }
}

}  // namespace data
