/*
 * Builds and checks the messages for club, line-up and kicking order, and moves through the club
 * browser. Each Ler_ function returns an empty string when the arguments are accepted and a reason
 * otherwise, and it writes its output parameter only on acceptance. The Mensagem_ functions fix
 * the argument layout that the matching Ler_ functions expect, so the two must change together.
 * The _Padrao functions supply the choice used when no valid one arrives.
 */
#include "online/comum/escolhas_online.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "preparation/escalacao_modelo.hpp"
#include "preparation/ordem_modelo.hpp"

namespace online {

using engine::net::Args;

namespace {

// Gives null both for a missing argument and for one of another type, so callers need a single
// test for either.
const int* inteiro(const Args& a, size_t i) { return i < a.size() ? std::get_if<int32_t>(&a[i]) : nullptr; }

int quantos(const data::Liga& liga) { return int(liga.clubes.size()); }

// Returns 0 for a place out of range or an empty entry; the callers below treat 0 as no club.
int id_em(const data::Liga& liga, int index) {
    return index >= 0 && index < quantos(liga) && liga.clubes[size_t(index)] ? liga.clubes[size_t(index)]->clube_ID : 0;
}

bool codigo_conhecido(char c) { return std::string_view("GZLVMA").find(c) != std::string_view::npos; }

}  // namespace

std::shared_ptr<data::Clube_Copa> Clube_No_Lugar(const data::Lista<data::Liga>& ligas, int indexLiga, int indexClube) {
    if (indexLiga < 0 || indexLiga >= int(ligas.size()) || !ligas[size_t(indexLiga)]) return nullptr;
    auto& clubes = ligas[size_t(indexLiga)]->clubes;
    if (indexClube < 0 || indexClube >= int(clubes.size())) return nullptr;
    return clubes[size_t(indexClube)];
}

int Passo_Clube(const data::Liga& liga, int index, int direcao, int clube_outro) {
    int n = quantos(liga);
    if (n <= 0) return 0;
    // The remainder can be negative in C++, so n is added before the second one: with 4 clubs,
    // from 0 by -1, it goes -1, then 3, then 3.
    auto passo = [&](int i) { return ((i + direcao) % n + n) % n; };
    int r = passo(index);
    // One extra step in the same direction passes the other side's club: from 0 by -1 with that
    // club at 3, the result is 2. In a league of one club the step comes back to the same place.
    if (clube_outro != 0 && id_em(liga, r) == clube_outro) r = passo(r);
    return r;
}

int Passo_Liga(int indexLiga, int quantas, int direcao) {
    if (quantas <= 0) return 0;
    return ((indexLiga + direcao) % quantas + quantas) % quantas;
}

// Starts at place 1 when the first club is the other side's and the league has a second one to
// show.
int Inicio_Liga(const data::Liga& liga, int clube_outro) {
    return quantos(liga) > 1 && clube_outro != 0 && id_em(liga, 0) == clube_outro ? 1 : 0;
}

// The first match in list order wins. An id of 0 matches nothing and gives the default places,
// league 0 and club 0.
Lugar_Clube Lugar_Do_Favorito(const data::Lista<data::Liga>& ligas, int clube_id) {
    for (size_t l = 0; l < ligas.size(); ++l) {
        if (!ligas[l]) continue;
        auto& clubes = ligas[l]->clubes;
        for (size_t c = 0; c < clubes.size(); ++c)
            if (clubes[c] && clube_id != 0 && clubes[c]->clube_ID == clube_id) return {int(l), int(c)};
    }
    return {};
}

std::string Ler_Lugares(const Args& args, const data::Lista<data::Liga>& ligas) {
    // The club place travels before the league place, the reverse of the parameter order of
    // Clube_No_Lugar.
    const int* clube = inteiro(args, 0);
    const int* liga = inteiro(args, 1);
    if (!clube || !liga) return "two places expected";
    if (!Clube_No_Lugar(ligas, *liga, *clube))
        return "no club at league " + std::to_string(*liga) + ", place " + std::to_string(*clube);
    return "";
}

std::string Ler_Confirmacao(const Args& args, const data::Lista<data::Liga>& ligas,
                            std::shared_ptr<data::Clube_Copa>& clube) {
    if (auto why = Ler_Lugares(args, ligas); !why.empty()) return why;
    const int* id = inteiro(args, 2);
    if (!id) return "no club id";
    // Ler_Lugares has already found a club at these places, so neither the arguments nor c can be
    // null here.
    auto c = Clube_No_Lugar(ligas, *inteiro(args, 1), *inteiro(args, 0));
    if (c->clube_ID != *id)
        return "club " + std::to_string(*id) + " is not the one at that place (" + std::to_string(c->clube_ID) + ")";
    clube = std::move(c);
    return "";
}

// Layout is one string of eleven codes followed by eleven player ids. A missing code becomes a
// space and a missing player 0, which keeps the length fixed; Ler_Escalacao refuses the space as
// an unknown code.
Args Mensagem_Escalacao(const Escalacao_Online& e) {
    std::string codigos;
    for (int i = 0; i < vagas; ++i) {
        const std::string* c = i < int(e.codigos.size()) ? &e.codigos[size_t(i)] : nullptr;
        codigos += c && !c->empty() ? (*c)[0] : ' ';
    }
    Args a;
    a.reserve(size_t(vagas) + 1);
    a.emplace_back(std::in_place_type<std::string>, std::move(codigos));
    for (int i = 0; i < vagas; ++i)
        a.emplace_back(std::in_place_type<int32_t>,
                       i < int(e.jogadores.size()) && e.jogadores[size_t(i)] ? e.jogadores[size_t(i)]->jogador_id : 0);
    return a;
}

std::string Ler_Escalacao(const Args& args, const data::Clube_Copa& clube, Escalacao_Online& saida) {
    if (args.size() != size_t(vagas) + 1) return "a line-up is eleven players";
    const auto* codigos = std::get_if<std::string>(&args[0]);
    // The exact length makes indexing the codes by slot valid in the loop below.
    if (!codigos || codigos->size() != size_t(vagas)) return "a line-up needs eleven position codes";
    for (char c : *codigos)
        if (!codigo_conhecido(c)) return "unknown position code '" + std::string(1, c) + "'";
    // The first slot is the one the match puts in goal: one keeper, there.
    if ((*codigos)[0] != 'G' || std::count(codigos->begin(), codigos->end(), 'G') != 1)
        return "a line-up has one keeper, in its first slot";
    // Filled apart from saida, so a refusal halfway through leaves the caller's line-up untouched.
    Escalacao_Online e;
    std::set<int> vistos;
    for (int i = 0; i < vagas; ++i) {
        // Argument 0 is the code string, so slot i has its player id at i + 1: the keeper's is
        // argument 1 and the last slot's is argument 11.
        const int* id = inteiro(args, size_t(i) + 1);
        if (!id) return "player " + std::to_string(i + 1) + " is not an id";
        if (!vistos.insert(*id).second) return "player " + std::to_string(*id) + " is named twice";
        auto it = std::find_if(clube.elenco.begin(), clube.elenco.end(),
                               [&](const auto& j) { return j && j->jogador_id == *id; });
        if (it == clube.elenco.end())
            return "player " + std::to_string(*id) + " is not in " + clube.nome_abrev + "'s squad";
        e.jogadores.push_back(*it);
        e.codigos.emplace_back(1, (*codigos)[size_t(i)]);
    }
    saida = std::move(e);
    return "";
}

Escalacao_Online Escalacao_Padrao(const std::shared_ptr<data::Clube_Copa>& clube,
                                  const data::Lista<data::Formacao>& formacoes) {
    Escalacao_Online e;
    if (clube) preparation::Escalacao_Guardada(clube, formacoes, e.jogadores, e.codigos);
    return e;
}

Args Mensagem_Ordem(const std::vector<int>& camisas) {
    Args a;
    a.reserve(size_t(vagas));
    for (int i = 0; i < vagas; ++i)
        a.emplace_back(std::in_place_type<int32_t>, i < int(camisas.size()) ? camisas[size_t(i)] : 0);
    return a;
}

std::string Ler_Ordem(const Args& args, const data::Lista<data::Jogador>& titulares, std::vector<int>& saida) {
    if (args.size() != size_t(vagas)) return "an order is eleven shirts";
    // Holds the shirts not yet named. A multiset keeps equal numbers apart: if two starters wear
    // 10, the order must name 10 twice.
    std::multiset<int> faltam;
    for (auto& j : titulares)
        if (j) faltam.insert(j->num_camisa);
    if (faltam.size() != size_t(vagas)) return "the side has no eleven starters to order";
    std::vector<int> o;
    for (int i = 0; i < vagas; ++i) {
        const int* n = inteiro(args, size_t(i));
        if (!n) return "kicker " + std::to_string(i + 1) + " is not a shirt number";
        auto it = faltam.find(*n);
        if (it == faltam.end()) return "shirt " + std::to_string(*n) + " is no starter's, or is named twice";
        // Erasing by iterator removes a single entry, so one named shirt uses up one starter. With
        // eleven starters and eleven finds, none is left out.
        faltam.erase(it);
        o.push_back(*n);
    }
    saida = std::move(o);
    return "";
}

std::vector<int> Ordem_Padrao(const data::Lista<data::Jogador>& titulares, const data::Clube_Copa* clube) {
    return preparation::Ordem_Computador(titulares, clube ? clube->tec_estilo : 0);
}

// Accepts 0 of 90 and 90 of 90; refuses 91 of 90, a negative rest and a total of 0, by which the
// bar would divide.
std::string Ler_Relogio(const Args& args) {
    const int* resta = inteiro(args, 0);
    const int* total = inteiro(args, 1);
    if (!resta || !total) return "two counts expected";
    if (*total <= 0 || *resta < 0 || *resta > *total)
        return "a clock of " + std::to_string(*resta) + " of " + std::to_string(*total) + " seconds";
    return "";
}

}  // namespace online
