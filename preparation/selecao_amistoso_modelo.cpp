/*
 * Walks the user through a friendly's set-up: choose a side, pick the home club, pick the away
 * club, then adjust the match sheet. The stage in etapa gates each confirmation, while one pair of
 * indexes, indexLiga and indexClube, serves both pickers and is placed anew when a picker opens.
 * Confirming the home club must come first, because the away picker skips places by comparing with
 * it. Confirming the away club sets the stadium and kits, and only then can PreencherDadosJogo
 * copy the result into Dados_Jogo.
 */
#include "preparation/selecao_amistoso_modelo.hpp"

#include <algorithm>

#include "data/dados_jogo.hpp"
#include "data/modo_jogo.hpp"
#include "data/ordem_cultural.hpp"
#include "engine/log.hpp"

namespace preparation {

namespace {
// Adding n before the second remainder handles steps below zero, since C++ keeps the sign: with n
// = 20, -1 gives 19 and 20 gives 0. An empty list yields 0 and avoids a division by zero.
int wrap(int i, int n) { return n <= 0 ? 0 : ((i % n) + n) % n; }
}  // namespace

Listas_Amistoso Montar_Listas_Amistoso(const data::Lista<data::Liga>& ligas,
                                       const data::Lista<data::Estadios>& estadios) {
    Listas_Amistoso l;
    std::vector<std::pair<std::string, std::shared_ptr<data::Liga>>> chaves;
    for (auto& liga : ligas) {
        if (!liga) continue;
        if (liga->clubes.empty()) {
            engine::log::line("Amistoso: league " + std::to_string(liga->liga) +
                              " holds no club; left out of the picker");
            continue;
        }
        // The sort key is computed once per league here, not on every comparison.
        chaves.emplace_back(data::chave_ordenacao(liga->nome), liga);
    }
    // Stable, so leagues with equal keys keep the order they came in.
    std::stable_sort(chaves.begin(), chaves.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [k, liga] : chaves) l.listLigas.push_back(liga);
    // Stadiums keep their given order; dropping null entries here is what lets estadioDoMandante
    // read each one unchecked.
    for (auto& e : estadios)
        if (e) l.listEstadios.push_back(e);
    return l;
}

Modelo_Selecao_Amistoso::Modelo_Selecao_Amistoso(Listas_Amistoso listas, int clube_favorito)
    : listas_(std::move(listas)), favorito_(clube_favorito) {}

// An index outside the list counts as an empty league, so loops over its clubs do nothing and wrap
// answers 0.
int Modelo_Selecao_Amistoso::tamanhoLiga(int liga) const {
    if (liga < 0 || liga >= int(listas_.listLigas.size())) return 0;
    return int(listas_.listLigas[liga]->clubes.size());
}

int Modelo_Selecao_Amistoso::lugarNaLiga(int liga, int clube_id) const {
    if (liga < 0 || liga >= int(listas_.listLigas.size())) return -1;
    auto& cl = listas_.listLigas[liga]->clubes;
    for (int i = 0; i < int(cl.size()); ++i)
        if (cl[i] && cl[i]->clube_ID == clube_id) return i;
    return -1;
}

// Takes the first league in the sorted list that holds the favourite, should several hold it.
int Modelo_Selecao_Amistoso::ligaDoFavorito() const {
    for (int i = 0; i < int(listas_.listLigas.size()); ++i)
        if (lugarNaLiga(i, favorito_) >= 0) return i;
    return -1;
}

std::shared_ptr<data::Liga> Modelo_Selecao_Amistoso::LigaEmExibicao() const {
    if (indexLiga < 0 || indexLiga >= int(listas_.listLigas.size())) return nullptr;
    return listas_.listLigas[indexLiga];
}

std::shared_ptr<data::Clube_Copa> Modelo_Selecao_Amistoso::ClubeEmExibicao() const {
    auto liga = LigaEmExibicao();
    if (!liga || indexClube < 0 || indexClube >= int(liga->clubes.size())) return nullptr;
    return liga->clubes[indexClube];
}

std::shared_ptr<data::Estadios> Modelo_Selecao_Amistoso::Estadio() const {
    if (indexEstadio < 0 || indexEstadio >= int(listas_.listEstadios.size())) return nullptr;
    return listas_.listEstadios[indexEstadio];
}

// --- choice and home picker -------------------------------------------------

void Modelo_Selecao_Amistoso::inicioMandante() {
    int liga = ligaDoFavorito();
    if (liga < 0) {
        // No favourite, or one that plays in no league: start from the first league.
        if (favorito_ != 0)
            engine::log::line("Amistoso: favourite club " + std::to_string(favorito_) + " is in no league");
        indexLiga = 0;
        indexClube = 0;
        return;
    }
    indexLiga = liga;
    if (casaFora == 1) {
        indexClube = lugarNaLiga(liga, favorito_);
        return;
    }
    // Away the user picks the opponent: the league's first club, or its second when the
    // first is the user's own club.
    indexClube = 0;
    // In a league of one club the wrap comes back to 0, so the index stays valid and the own club
    // is shown.
    if (lugarNaLiga(liga, favorito_) == 0) indexClube = wrap(1, tamanhoLiga(liga));
}

void Modelo_Selecao_Amistoso::BtnCasa() {
    // The side must be set first, because inicioMandante reads it to decide between showing the
    // favourite and showing an opponent.
    casaFora = 1;
    inicioMandante();
    etapa = Etapa_Amistoso::Mandante;
}

void Modelo_Selecao_Amistoso::BtnFora() {
    casaFora = 2;
    inicioMandante();
    etapa = Etapa_Amistoso::Mandante;
}

void Modelo_Selecao_Amistoso::NextMdt() { indexClube = wrap(indexClube + 1, tamanhoLiga(indexLiga)); }
void Modelo_Selecao_Amistoso::BackMdt() { indexClube = wrap(indexClube - 1, tamanhoLiga(indexLiga)); }
void Modelo_Selecao_Amistoso::NextLigaMdt() {
    indexLiga = wrap(indexLiga + 1, int(listas_.listLigas.size()));
    // The old club index belonged to another league and could lie past the end of this one.
    indexClube = 0;
}
void Modelo_Selecao_Amistoso::BackLigaMdt() {
    indexLiga = wrap(indexLiga - 1, int(listas_.listLigas.size()));
    indexClube = 0;
}

bool Modelo_Selecao_Amistoso::SelectMandt() {
    auto c = ClubeEmExibicao();
    // The stage test makes a repeated press harmless once the away picker is open.
    if (!c || etapa != Etapa_Amistoso::Mandante) return false;
    // Set before inicioVisitante, whose skipping compares each club with mandante; with it still
    // empty, the home club could be offered as its own opponent.
    mandante = c;
    inicioVisitante();
    etapa = Etapa_Amistoso::Visitante;
    return true;
}

void Modelo_Selecao_Amistoso::ResetConfig() {
    indexClube = indexLiga = casaFora = 0;
    mandante.reset();
    visitante.reset();
    etapa = Etapa_Amistoso::Escolha;
}

// --- away picker --------------------------------------------------------------

bool Modelo_Selecao_Amistoso::ehMandante(int liga, int clube) const {
    // Compared by id rather than by pointer, so the home club is also recognised through a
    // separate record in another league.
    if (!mandante || liga < 0 || liga >= int(listas_.listLigas.size())) return false;
    auto& cl = listas_.listLigas[liga]->clubes;
    return clube >= 0 && clube < int(cl.size()) && cl[clube] && cl[clube]->clube_ID == mandante->clube_ID;
}

bool Modelo_Selecao_Amistoso::ligaTemAdversario(int liga) const {
    for (int i = 0; i < tamanhoLiga(liga); ++i)
        if (!ehMandante(liga, i)) return true;
    return false;
}

// Moves at least one place and at most once round the league. With the home club at 3, a step
// forward from 2 rejects 3 and stops at 4; a step back from 4 stops at 2.
void Modelo_Selecao_Amistoso::passoVisitante(int direcao) {
    int n = tamanhoLiga(indexLiga);
    // When no other club exists the index is left where it stands.
    if (!ligaTemAdversario(indexLiga)) return;
    // The home club may stand more than once in a league; step until a club that is not it.
    for (int i = 0; i < n; ++i) {
        indexClube = wrap(indexClube + direcao, n);
        if (!ehMandante(indexLiga, indexClube)) return;
    }
}

// If no league offers an opponent, the n steps end on the starting league and the home club may
// stay on show; SelectVisit then refuses it.
void Modelo_Selecao_Amistoso::ligaVisitante(int direcao) {
    int n = int(listas_.listLigas.size());
    // A league whose only club is the home club offers no opponent: pass over it.
    for (int i = 0; i < n; ++i) {
        indexLiga = wrap(indexLiga + direcao, n);
        if (ligaTemAdversario(indexLiga)) break;
    }
    indexClube = 0;
    // Only forward, whichever way the league was changed, so the list opens on its first eligible
    // club.
    if (ehMandante(indexLiga, indexClube)) passoVisitante(+1);
}

void Modelo_Selecao_Amistoso::inicioVisitante() {
    if (casaFora == 1) {
        // With the user at home the picker stays in the home club's league and opens on its first
        // club, or on the second when the first was just chosen.
        indexClube = indexClube == 0 ? 1 : 0;
        if (indexClube >= tamanhoLiga(indexLiga)) indexClube = 0;
    } else {
        // With the user away, the visitor is his own club, so the picker jumps to the favourite,
        // or to the first league when he has none there.
        int liga = ligaDoFavorito();
        indexLiga = liga < 0 ? 0 : liga;
        indexClube = liga < 0 ? 0 : lugarNaLiga(liga, favorito_);
    }
    // Corrects the starting place: a league without an opponent is left altogether, otherwise a
    // start on the home club moves one on, as happens when the user picked his favourite as the
    // home side.
    if (!ligaTemAdversario(indexLiga)) ligaVisitante(+1);
    else if (ehMandante(indexLiga, indexClube)) passoVisitante(+1);
}

void Modelo_Selecao_Amistoso::NextVisit() { passoVisitante(+1); }
void Modelo_Selecao_Amistoso::BackVisit() { passoVisitante(-1); }
void Modelo_Selecao_Amistoso::NextLigaVisit() { ligaVisitante(+1); }
void Modelo_Selecao_Amistoso::BackLigaVisit() { ligaVisitante(-1); }

bool Modelo_Selecao_Amistoso::SelectVisit() {
    auto c = ClubeEmExibicao();
    // The id is checked again here because the pickers can still rest on the home club when
    // nothing else is available.
    if (!c || etapa != Etapa_Amistoso::Visitante || !mandante || c->clube_ID == mandante->clube_ID) return false;
    visitante = c;
    // Both clubs must be set by now: the stadium search and the starting kits dereference them.
    estadioDoMandante();
    kits = Kits_Iniciais(*mandante, *visitante);
    etapa = Etapa_Amistoso::Confronto;
    return true;
}

void Modelo_Selecao_Amistoso::ResetMdt() {
    mandante.reset();
    visitante.reset();
    // casaFora is kept, so the home picker reopens at the same starting club as the first time.
    inicioMandante();
    etapa = Etapa_Amistoso::Mandante;
}

// --- match sheet ----------------------------------------------------------------

void Modelo_Selecao_Amistoso::estadioDoMandante() {
    auto& es = listas_.listEstadios;
    for (int i = 0; i < int(es.size()); ++i)
        if (es[i]->estadio_id == mandante->estadio_ID) {
            indexEstadio = i;
            return;
        }
    engine::log::line("Amistoso: stadium " + std::to_string(mandante->estadio_ID) + " of club " +
                      std::to_string(mandante->clube_ID) + " is not in the stadium list; showing the first");
    // Index 0 is set even for an empty list; Estadio() then answers null.
    indexEstadio = 0;
}

void Modelo_Selecao_Amistoso::TrocaKitCasa() {
    if (KitsEditaveis() && mandante && visitante) kits = Troca_Kit_Casa(*mandante, *visitante, kits);
}
void Modelo_Selecao_Amistoso::TrocaKitFora() {
    if (KitsEditaveis() && mandante && visitante) kits = Troca_Kit_Fora(*mandante, *visitante, kits);
}
void Modelo_Selecao_Amistoso::NextEstadio() { indexEstadio = wrap(indexEstadio + 1, int(listas_.listEstadios.size())); }
void Modelo_Selecao_Amistoso::BackEstadio() { indexEstadio = wrap(indexEstadio - 1, int(listas_.listEstadios.size())); }

// The kits and stadium index are left as they are, since the next successful SelectVisit sets both
// again. Night and rain carry over to the next match sheet.
void Modelo_Selecao_Amistoso::ResetClubes() {
    indexClube = indexLiga = casaFora = 0;
    mandante.reset();
    visitante.reset();
    etapa = Etapa_Amistoso::Escolha;
}

bool Modelo_Selecao_Amistoso::PreencherDadosJogo() const {
    // Refuses before the first write, so a false result leaves Dados_Jogo untouched.
    if (etapa != Etapa_Amistoso::Confronto || !mandante || !visitante) return false;
    using data::Dados_Jogo;
    Dados_Jogo::casaFora = casaFora;
    Dados_Jogo::mandante = mandante;
    Dados_Jogo::visitante = visitante;
    Dados_Jogo::kitCasa = kits.casaPrimeiro ? "Casa" : "Fora";
    Dados_Jogo::kitFora = kits.foraPrimeiro ? "Casa" : "Fora";
    Dados_Jogo::jogo_id = 0;
    auto e = Estadio();
    // Without a stadium to show, the home club's own stadium id is passed on, even though it was
    // not found in the list.
    Dados_Jogo::estadio = e ? e->estadio_id : mandante->estadio_ID;
    Dados_Jogo::tipo = data::Tipo_Jogo::amistoso;
    Dados_Jogo::horario = noite ? 1 : 0;
    Dados_Jogo::clima = chuva ? 1 : 0;
    return true;
}

}  // namespace preparation
