/*
 * Builds the whole world in one pass over the club ids and returns it as a JSON object of row
 * arrays. For each club gera_clube settles level, town, names, colours, staff and ground, then has
 * the squad and finally the line-up made from it, and appends the rows to the builder's member
 * tables. constroi adds the tables that come from fixed lists and copies everything into the fixed
 * key order. Draws are taken in sequence and many depend on earlier results, so adding, removing
 * or moving one changes what later clubs get. Sets of names and codes already used keep the
 * generated ones apart.
 */
#include "tools/content/mundo.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "builders/tabelas_fixas.hpp"
#include "tools/content/estrutura_fixa.hpp"
#include "tools/content/nomes.hpp"
#include "tools/content/sorteio.hpp"

namespace content {
namespace {

using Json = nlohmann::ordered_json;

// Position ids of the position table.
enum Pos { kNenhuma = 0, kG = 1, kZ = 2, kL = 3, kV = 4, kM = 5, kA = 6 };

// One tactical shape: pos[k] is the position id wanted in slot k + 1, the slot written as pos1 to
// pos11 in the formation table and as jog1 to jog11 in a line-up.
struct Formacao {
    int id;
    const char* nome;
    std::array<int, 11> pos;
};

// Each row has eleven entries with exactly one kG, in the first slot. gera_clube draws a row by
// index but passes on its id, and gera_escalacao finds the row again by that id, so ids must stay
// unique.
const std::vector<Formacao>& formacoes() {
    static const std::vector<Formacao> v{
        {1, "4-4-2", {kG, kZ, kZ, kL, kL, kV, kV, kM, kM, kA, kA}},
        {2, "4-3-3", {kG, kZ, kZ, kL, kL, kV, kM, kM, kA, kA, kA}},
        {3, "3-5-2", {kG, kZ, kZ, kZ, kL, kL, kV, kM, kM, kA, kA}},
        {4, "4-5-1", {kG, kZ, kZ, kL, kL, kV, kM, kM, kM, kM, kA}},
        {5, "5-3-2", {kG, kZ, kZ, kZ, kL, kL, kV, kV, kM, kA, kA}},
        {6, "3-4-3", {kG, kZ, kZ, kZ, kL, kL, kV, kM, kA, kA, kA}},
        {7, "4-1-3-2", {kG, kZ, kZ, kL, kL, kV, kM, kM, kM, kA, kA}},
        {8, "4-2-3-1", {kG, kZ, kZ, kL, kL, kV, kV, kM, kM, kM, kA}},
    };
    return v;
}

struct Pais {
    int id;
    const char* nome;
    const char* abrev;
};

// These ids are shared with pais_do_clube here and sabor_do_pais in the name generator; a
// renumbered country has to change in all three places.
const std::vector<Pais>& paises() {
    static const std::vector<Pais> v{
        {8, "Argentina", "ARG"}, {25, "Bolívia", "BOL"},  {27, "Brasil", "BRA"},          {38, "Chile", "CHI"},
        {44, "Colômbia", "COL"}, {56, "Equador", "ECU"},  {60, "Espanha", "ESP"},         {149, "Paraguai", "PAR"},
        {150, "Peru", "PER"},    {200, "Uruguai", "URU"}, {201, "Estados Unidos", "USA"}, {204, "Venezuela", "VEN"},
    };
    return v;
}

// An id missing from the list gives an empty text rather than an error, so it would show up only
// as a blank pais_nome in the league table.
const char* abrev_do_pais(int id) {
    for (const auto& p : paises())
        if (p.id == id) return p.abrev;
    return "";
}

// Stored league names start with the two-digit id so that every text order
// lists the leagues by id; the shown names come from the localization table.
struct LigaNome {
    int id;
    const char* nome;
};
// Ids 1 to 12 are looked up one by one, but the entry with id 0 must stay last, because constroi
// takes the name for the clubs outside the leagues with back().
const std::vector<LigaNome>& nomes_de_liga() {
    static const std::vector<LigaNome> v{
        {1, "01 Brasileiro Série A"}, {2, "02 Brasileiro Série B"}, {3, "03 Brasileiro Série C"},
        {4, "04 Liga Argentina"},     {5, "05 Liga Boliviana"},     {6, "06 Liga Chilena"},
        {7, "07 Liga Colombiana"},    {8, "08 Liga Equatoriana"},   {9, "09 Liga Paraguaia"},
        {10, "10 Liga Peruana"},      {11, "11 Liga Uruguaia"},     {12, "12 Liga Venezuelana"},
        {0, "99 Outros Clubes"},
    };
    return v;
}

// Club ids of each league (the country's division) and of the clubs outside them.
std::map<int, std::vector<int>> membros_das_ligas() {
    std::map<int, std::vector<int>> m;
    // Both ends are included and the ids in `fora` are left out: faixa(113, 124, {117, 123})
    // covers twelve ids and returns ten.
    auto faixa = [](int a, int b, std::initializer_list<int> fora = {}) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i)
            if (std::find(fora.begin(), fora.end(), i) == fora.end()) v.push_back(i);
        return v;
    };
    m[1] = {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18, 20, 21, 23, 24, 28};
    m[2] = {6, 9, 15, 19, 22, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 43, 45, 49, 51};
    m[3] = {40, 41, 42, 44, 46, 47, 48, 50};
    m[4] = faixa(53, 72);
    m[5] = faixa(73, 82);
    m[6] = faixa(83, 92);
    m[7] = faixa(93, 102);
    m[8] = faixa(103, 112);
    m[9] = faixa(113, 124, {117, 123});
    m[10] = faixa(125, 135, {133});
    m[11] = faixa(136, 147, {139, 142});
    m[12] = faixa(148, 161, {153, 156, 157, 160});
    // Every id left out of a range above appears here, so those clubs still get a row in the
    // league-to-club table. Ids 25, 26, 27 and 52 are in no list at all, and constroi passes -1 as
    // their league.
    m[kLigaAvulsa] = {117, 123, 133, 139, 142, 153, 156, 157, 160};
    return m;
}

// The bounds rise, and each test relies on the ones before it having failed: 117 fails the tests
// up to 112, passes the one for 124 and gives 149. Club 133 has to be caught in the first line,
// for by its number it would otherwise come out as 150.
int pais_do_clube(int id) {
    if (id <= 52 || id == 133) return 27;
    if (id <= 72) return 8;
    if (id <= 82) return 25;
    if (id <= 92) return 38;
    if (id <= 102) return 44;
    if (id <= 112) return 56;
    if (id <= 124) return 149;
    if (id <= 135) return 150;
    if (id <= 147) return 200;
    return 204;
}

int clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

// Gives a day/month/year text with both years included. Year and month are drawn before the day
// because they set its upper limit, so the day always exists in that month.
std::string data(Sorteio& r, int ano_min, int ano_max) {
    const int ano = r.entre(ano_min, ano_max);
    const int mes = r.entre(1, 12);
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The full Gregorian rule: 2000 divides by 400 and is a leap year, 1900 does not and is not.
    // February 2000 therefore draws from 1 to 29.
    const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    const int dia = r.entre(1, dias[mes - 1] + (mes == 2 && bissexto ? 1 : 0));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", dia, mes, ano);
    return buf;
}

// Club strength: the continental ranking orders the clubs that have one; a
// lower division caps it.
int nivel_do_clube(int id, int liga, Sorteio& r) {
    const auto& rk = builders::Ranking_Continental();
    auto it = std::find(rk.begin(), rk.end(), id);
    int n;
    // Every twenty places in the ranking cost one level: index 0 to 19 gives 10, index 45 gives 10
    // - 2 = 8. A second division club at index 10 also starts at 10, but its band below brings it
    // down to 7. The fallback draws only for an unranked club outside leagues 1 to 3, so a change
    // to the ranking can also shift the later draws.
    if (it != rk.end()) n = 10 - int(it - rk.begin()) / 20;
    else n = liga == 1 ? 6 : liga == 2 ? 5 : liga == 3 ? 4 : 3 + r.entre(0, 1);
    // Each division keeps to its band.
    if (liga == 1 || liga == 4) n = std::max(n, 6);
    else if (liga == 2) n = clamp(n, 5, 7);
    else if (liga == 3) n = clamp(n, 4, 5);
    else if (liga >= 5) n = std::max(n, 4);
    // League -1 matches none of the bands, so this is the only limit for such a club; from ranking
    // index 200 on, the division above would give it 0 or less.
    return clamp(n, 1, 10);
}

// Boots: the four plain pairs half the time, any other model otherwise.
int chuteira(Sorteio& r) {
    static const std::vector<int> comuns{0, 2, 19, 24};
    if (r.entre(0, 99) < 50) return r.um_de(comuns);
    // Holds every id from kBoot.min to kBoot.max except the four plain ones, so the second half of
    // the draws cannot fall back on a plain pair.
    std::vector<int> outras;
    for (int i = kBoot.min; i <= kBoot.max; ++i)
        if (std::find(comuns.begin(), comuns.end(), i) == comuns.end()) outras.push_back(i);
    return r.um_de(outras);
}

int cabelo(Sorteio& r) {
    if (r.chance(6)) return 0;
    // The list gives the first hair id of each shape. The shape is drawn first and then an id from
    // its start up to just before the next start, or up to kHair.max for the last shape. With
    // starts 1, 8 and 15, index 1 would draw from 8 to 14. The starts must be in rising order, or
    // a range would end before it begins.
    const auto& formas = formas_cabelo();
    const std::size_t f = r.indice(formas.size());
    const int fim = f + 1 < formas.size() ? formas[f + 1] - 1 : kHair.max;
    return r.entre(formas[f], fim);
}

int barba(Sorteio& r) {
    // Zero means no beard. Other values run from 1 to 35, five groups of seven: group 2 with a
    // second draw of 3 gives 1 + 14 + 3 = 18.
    if (r.chance(55)) return 0;
    const int semana = r.entre(0, 4);  // drawn in order: the operands of + have none
    return 1 + 7 * semana + r.entre(0, 6);
}

// Colour code of the shirt numbers on a kit of colour `kit`, given the club's other colour.
int cor_do_numero(int kit, int outra) {
    // The numbers take the club's other colour only when one of the two is light and the other
    // dark; otherwise they fall back to black (1) on a light kit and white (2) on a dark one. Kit
    // 3 with other colour 2 gives 2, kit 3 with 4 also gives 2 because both are dark, and kit 6
    // with 2 gives 1 because both are light. The ids in `clara` follow the order of the colour
    // table in constroi.
    auto clara = [](int c) { return c == 2 || c == 6 || c == 7 || c == 9 || c == 10; };
    if (clara(kit)) return (!clara(outra) && outra != kit) ? outra : 1;
    return (clara(outra) && outra != kit) ? outra : 2;
}

// A town with what is needed to place further clubs in it. Only id, nome and pais reach the town
// table.
struct Cidade {
    int id;
    std::string nome;
    int pais;
    // Raised by gera_clube once a club is settled; cidade_para_clube stops offering the town at
    // three.
    int clubes = 0;
    // Pattern indexes already taken by clubs of this town, so that neighbours do not get the same
    // form of name.
    std::vector<int> padroes_usados;
};

// The part of a player row that gera_escalacao needs: the id, the positions and two totals to rank
// by.
struct Jogador {
    int id;
    int pos1, pos2, pos3;
    // Sum of precision, coolness, confidence and vision; forca_AT is not counted.
    int soma_chute;
    int soma_defesa;
};

// Holds the random source, the sets of names in use and the half-filled tables for one world. The
// gera_ methods append to this state and nothing resets it, so an object is good for one call of
// constroi.
class Construtor {
public:
    explicit Construtor(uint64_t semente) : r_(semente), nomes_(r_) {}

    Json constroi();

private:
    int nova_cidade(int pais);
    int cidade_para_clube(int pais);
    std::string abreviacao(const std::string& palavra, const std::string& nome);
    int nacionalidade(int pais_do_clube);
    void gera_clube(int id, int liga);
    void gera_elenco(int clube, int pais, int nivel);
    void gera_escalacao(int clube, int formacao);

    // Must stay declared before nomes_: members are initialized in declaration order, and nomes_
    // is constructed from r_.
    Sorteio r_;
    GeradorNomes nomes_;
    // Grows as clubs are placed. A town's id is its index plus one, and entries are never removed
    // or reordered, so the id leads straight back to the entry.
    std::vector<Cidade> cidades_;
    std::set<std::string> nomes_cidade_, nomes_clube_, abrevs_, nomes_estadio_;
    // Squads by club id, written by gera_elenco and read by gera_escalacao.
    std::map<int, std::vector<Jogador>> elencos_;
    // Runs on from club to club, which makes player ids unique in the whole world. It starts at 1,
    // leaving 0 free to mean no player in a line-up.
    int proximo_jogador_ = 1;
    Json t_cidade_ = Json::array(), t_estadio_ = Json::array(), t_clube_ = Json::array(), t_jogador_ = Json::array(),
         t_escalacao_ = Json::array(), t_olheiro_ = Json::array(), t_treinador_ = Json::array();
};

// A name counts as taken whatever country it was used in, since all towns share one set.
int Construtor::nova_cidade(int pais) {
    std::string nome;
    for (int tentativa = 0;; ++tentativa) {
        nome = nomes_.cidade(sabor_do_pais(pais));
        if (!nomes_cidade_.count(nome)) break;
        if (tentativa > 50) nome += " " + std::to_string(cidades_.size() + 1);
    }
    nomes_cidade_.insert(nome);
    // Size plus one is read before the push, so the first town gets id 1 and sits at index 0.
    Cidade c{int(cidades_.size()) + 1, nome, pais, 0, {}};
    cidades_.push_back(c);
    return c.id;
}

int Construtor::cidade_para_clube(int pais) {
    std::vector<int> do_pais;
    for (const auto& c : cidades_)
        if (c.pais == pais && c.clubes < 3) do_pais.push_back(c.id);
    // The chance is drawn only when a town of the country still has room; with no candidate the
    // call goes straight to a new town and uses no draw for the choice.
    if (!do_pais.empty() && r_.chance(30)) return r_.um_de(do_pais);
    return nova_cidade(pais);
}

std::string Construtor::abreviacao(const std::string& palavra, const std::string& nome) {
    // The last word of the city is the distinctive one ("São Itamalândia" -> ITA).
    std::string ultima = palavra.substr(palavra.rfind(' ') == std::string::npos ? 0 : palavra.rfind(' ') + 1);
    // Both texts are reduced to plain capitals A to Z, so from here on one byte is one letter and
    // cutting by index cannot split an accented character.
    const std::string l = letras_ascii_maiusculas(ultima);
    const std::string n = letras_ascii_maiusculas(nome);
    // Candidates go from most to least readable, and the first free one wins. For the town
    // "Macarópolis" and the club "EC Macarópolis" they are MAC, then EMA, then MA with each later
    // letter (MAA, MAR, MAO), then M with two later letters in order.
    std::vector<std::string> candidatos;
    if (l.size() >= 3) candidatos.push_back(l.substr(0, 3));
    // A second club of the city takes the initial of its own name first.
    if (!n.empty() && l.size() >= 2 && n[0] != l[0]) candidatos.push_back(std::string{n[0], l[0], l[1]});
    if (l.size() >= 3) {
        for (std::size_t k = 3; k < l.size(); ++k) candidatos.push_back(l.substr(0, 2) + l[k]);
        for (std::size_t j = 2; j < l.size(); ++j)
            for (std::size_t k = j + 1; k < l.size(); ++k) candidatos.push_back(std::string{l[0], l[j], l[k]});
    }
    // This adds something new only when club and town begin with the same letter; in the other
    // case the same code is already in the list.
    if (!n.empty() && l.size() >= 2) candidatos.push_back(std::string{n[0], l[0], l[1]});
    for (const auto& c : candidatos)
        if (!abrevs_.count(c)) return abrevs_.insert(c), c;
    // Last resort when every candidate is taken or the town gave too few letters: the first
    // letter, or X without one, and two random letters, repeated until the code is free. The
    // braces fix the order of the two draws. As above, the code is entered in abrevs_ before it is
    // returned.
    for (;;) {
        std::string c{l.empty() ? 'X' : l[0], char('A' + r_.entre(0, 25)), char('A' + r_.entre(0, 25))};
        if (!abrevs_.count(c)) return abrevs_.insert(c), c;
    }
}

// One chance decides for the home country; otherwise the country comes from the list of those with
// a league, and nothing here keeps that draw from giving the home country again.
int Construtor::nacionalidade(int pais) {
    if (r_.chance(90)) return pais;
    return r_.um_de(paises_com_liga());
}

// The club id doubles as the id of its coach, scout, ground and line-up, which is why those
// references in the club row need no lookup. The level is settled first, because staff quality,
// ground size and squad all build on it.
void Construtor::gera_clube(int id, int liga) {
    const int pais = pais_do_clube(id);
    const Sabor sabor = sabor_do_pais(pais);
    const int nivel = nivel_do_clube(id, liga, r_);
    const int cidade_id = cidade_para_clube(pais);
    // This reference is taken after cidade_para_clube, which may grow the vector and move its
    // entries. It stays valid below only because nothing later in this method adds a town.
    Cidade& cidade = cidades_[std::size_t(cidade_id - 1)];

    NomeClube nc;
    for (int tentativa = 0;; ++tentativa) {
        // For the first forty attempts a pattern already used in this town is passed over. A town
        // takes at most three clubs and both pattern lists have ten entries, so there is always an
        // unused one to find.
        int variante = r_.entre(0, padroes_de_clube(sabor) - 1);
        if (std::find(cidade.padroes_usados.begin(), cidade.padroes_usados.end(), variante) !=
                cidade.padroes_usados.end() &&
            tentativa < 40)
            continue;
        nc = nomes_.clube(sabor, cidade.nome, variante);
        if (!nomes_clube_.count(nc.nome)) {
            cidade.padroes_usados.push_back(variante);
            break;
        }
    }
    nomes_clube_.insert(nc.nome);
    ++cidade.clubes;
    const std::string abrev = abreviacao(nc.palavra, nc.nome);

    // Colours: the first is the home kit, the second the away kit.
    static const std::vector<int> principais{2, 3, 4, 5, 1, 6, 3, 4, 2, 8, 11, 9, 7, 12, 10};
    // Colours 2, 3 and 4 stand twice in the list of fifteen and so have double weight; the other
    // nine stand once.
    const int cor1 = r_.um_de(principais);
    int cor2;
    // The first branch gives white, or black when the home colour is white, and so always differs
    // from cor1. Only the free draw from 1 to 12 can hit the same colour and repeat.
    do cor2 = r_.chance(45) ? (cor1 == 2 ? 1 : 2) : r_.entre(1, 12);
    while (cor2 == cor1);
    // Zero stands for no third colour. When there is one, it is drawn until it differs from both
    // others.
    int cor3 = 0;
    if (r_.chance(35)) do
            cor3 = r_.entre(1, 12);
        while (cor3 == cor1 || cor3 == cor2);

    // Coach and scout: the club's own, with the club's id.
    const int pais_tecnico = nacionalidade(pais);
    const NomePessoa tecnico = nomes_.pessoa(sabor_do_pais(pais_tecnico));
    const int formacao = formacoes()[r_.indice(formacoes().size())].id;
    // Values inside braces are evaluated from left to right, so the draws in this row happen in
    // field order. Moving a field moves its draw as well.
    t_treinador_.push_back(Json{{"treinador_id", id},
                                {"nome", tecnico.prenome + " " + tecnico.sobrenome},
                                {"nome_real", tecnico.completo},
                                {"data_nasc", data(r_, 1950, 1986)},
                                {"pais_id", pais_tecnico},
                                {"qualidade", clamp(nivel + r_.entre(-1, 1), 1, 10)},
                                {"formacao_id", formacao},
                                {"estilo_id", r_.entre(1, 4)}});
    const NomePessoa olheiro = nomes_.pessoa(sabor);
    // Scouts lean below the club's level: level 5 gives 3 to 6, while level 10 gives 8 to 10
    // because the top is cut.
    t_olheiro_.push_back(Json{{"olheiro_id", id},
                              {"nome", olheiro.prenome + " " + olheiro.sobrenome},
                              {"data_nasc", data(r_, 1945, 1990)},
                              {"pais_id", pais},
                              {"qualidade", clamp(nivel + r_.entre(-2, 1), 1, 10)}});

    // The home ground, with the club's id.
    NomeEstadio ne;
    // Each attempt brings a new person to name the ground after. If the names still clash after
    // the limit, the club's code is added; no two clubs share a code, so the search can stop
    // there.
    for (int tentativa = 0;; ++tentativa) {
        ne = nomes_.estadio(sabor, cidade.nome, nomes_.pessoa(sabor));
        if (!nomes_estadio_.count(ne.nome)) break;
        if (tentativa > 40) {
            ne.nome += " " + abrev;
            break;
        }
    }
    nomes_estadio_.insert(ne.nome);
    // Level 1 gives 11,000 to 19,000 places and level 10 gives 65,000 to 73,000, in steps of 100.
    const int capacidade = (5000 + nivel * 6000 + r_.entre(0, 80) * 100);
    t_estadio_.push_back(Json{{"estadio_id", id},
                              {"nome", ne.nome},
                              {"nome_real", ne.nome_real},
                              {"apelido", ne.apelido},
                              {"data_inauguracao", data(r_, 1920, 2014)},
                              {"cidade_id", cidade_id},
                              {"capacidade", capacidade}});

    t_clube_.push_back(Json{{"clube_id", id},
                            {"nome", nc.nome},
                            {"nome_real", nc.nome_real},
                            {"nome_abrev", abrev},
                            {"apelido", nc.apelido},
                            {"data_fundacao", data(r_, 1885, 1985)},
                            {"cidade_id", cidade_id},
                            {"cor1", cor1},
                            {"cor2", cor2},
                            {"cor3", cor3},
                            {"uniforme1", cor1},
                            {"uniforme2", cor2},
                            {"uniformeNum1", cor_do_numero(cor1, cor2)},
                            {"uniformeNum2", cor_do_numero(cor2, cor1)},
                            {"estadio_id", id},
                            {"treinador_id", id},
                            {"escalacao_id", id},
                            {"olheiro_id", id},
                            {"nivel", nivel}});

    // The squad has to exist before the line-up is picked from it. The formation goes along so
    // that the line-up matches the one stored for the coach.
    gera_elenco(id, pais, nivel);
    gera_escalacao(id, formacao);
}

void Construtor::gera_elenco(int clube, int pais, int nivel) {
    // Squad shape: position and whether the player is a first choice.
    struct Vaga {
        int pos;
        bool titular;
    };
    // The keepers must stay at the front, as the numbering below hands out 1 and 12 by index. With
    // the blocks that follow, a squad has 25 players, plus up to three extras.
    std::vector<Vaga> vagas{{kG, true}, {kG, false}, {kG, false}};
    // The first `titulares` of the `total` places are first choices and the rest reserves.
    auto junta = [&](int pos, int titulares, int total) {
        for (int i = 0; i < total; ++i) vagas.push_back({pos, i < titulares});
    };
    // These totals cover every formation by first position alone. The most any of them asks for is
    // three kZ, two kL, two kV, four kM and three kA, against 5, 4, 3, 5 and 5 here.
    junta(kZ, 3, 5);
    junta(kL, 2, 4);
    junta(kV, 2, 3);
    junta(kM, 3, 5);
    junta(kA, 2, 5);
    static const std::vector<int> extras{kZ, kL, kV, kM, kA};
    for (int i = r_.entre(0, 3); i > 0; --i) vagas.push_back({r_.um_de(extras), false});

    // Shirt numbers: 1 and 12 for the first two keepers, the rest drawn.
    std::vector<int> numeros;
    // Leaves 33 numbers. A squad of at most 28 needs no more than 26 of them after the first two
    // keepers, so the index into the list cannot run past its end.
    for (int n = 2; n <= 35; ++n)
        if (n != 12) numeros.push_back(n);
    r_.embaralha(numeros);
    std::set<int> usados;
    std::size_t proximo_numero = 0;
    auto numero = [&](std::size_t vaga) {
        int n;
        if (vaga == 0) n = 1;
        else if (vaga == 1) n = 12;
        else if (r_.chance(8)) {
            // A few players get a high number instead. These lie above the shuffled range, so they
            // can clash only with each other.
            do n = r_.entre(36, kCamisa.max);
            while (usados.count(n));
        } else {
            do n = numeros[proximo_numero++];
            while (usados.count(n));
        }
        usados.insert(n);
        return n;
    };

    std::set<std::string> nomes_no_elenco;
    auto& elenco = elencos_[clube];
    for (std::size_t i = 0; i < vagas.size(); ++i) {
        const Vaga v = vagas[i];
        const int nac = nacionalidade(pais);
        NomePessoa p;
        // After eight tries a repeated short name is accepted, so this loop always ends. Names are
        // compared within the squad only; two clubs may have players called the same.
        for (int tentativa = 0; tentativa < 8; ++tentativa) {
            p = nomes_.pessoa(sabor_do_pais(nac));
            if (!nomes_no_elenco.count(p.curto)) break;
        }
        nomes_no_elenco.insert(p.curto);

        // Shooting level by role. In a level 8 club a first-choice attacker starts from 8, a
        // midfielder from 7 and the others from 6; reserves start one lower.
        int base;
        switch (v.pos) {
            case kG: base = 2; break;
            case kA: base = v.titular ? nivel : nivel - 1; break;
            case kM: base = v.titular ? nivel - 1 : nivel - 2; break;
            default: base = v.titular ? nivel - 2 : nivel - 3; break;
        }
        // Outfield players kick well enough for a shoot-out to be one.
        base = std::max(base, v.pos == kG ? 2 : 3);
        // Reserves may lose one more point, drawn once and applied to all four attributes. A
        // reserve defender at level 8 has base 5, so with the point lost each attribute falls
        // between 3 and 5.
        const int reserva = v.titular ? 0 : r_.entre(0, 1);
        int chute[4];
        for (int& a : chute) a = clamp(base - reserva + r_.entre(-1, 1), 1, 10);
        // Shot power ignores the position: 5 to 9 in general, 6 to 10 from level 8 up and 4 to 8
        // up to level 3.
        const int forca = clamp(r_.entre(5, 9) + (nivel >= 8 ? 1 : 0) - (nivel <= 3 ? 1 : 0), 3, 10);
        int defesa[5];
        // Matters for keepers only: the club level, two less for a reserve, but at least 2.
        // Outfield players get 1 or 2 in each of the five keeping attributes.
        const int k = std::max(nivel - (v.titular ? 0 : 2), 2);
        for (int& a : defesa) a = v.pos == kG ? clamp(k + r_.entre(-1, 1), 1, 10) : r_.entre(1, 2);

        int pos2 = kNenhuma, pos3 = kNenhuma;
        switch (v.pos) {
            case kZ: pos2 = kL; break;
            case kL:
                pos2 = kZ;
                pos3 = kM;
                break;
            case kV: pos2 = kM; break;
            case kM:
                pos2 = kV;
                pos3 = kA;
                break;
            case kA: pos2 = kM; break;
            default: break;
        }
        // The third position goes first and the second only together with it, so a player with
        // pos3 always has pos2. Keepers have neither, yet both chances are drawn for them too.
        if (r_.chance(30)) pos3 = kNenhuma;
        if (r_.chance(20)) pos2 = pos3 = kNenhuma;

        // From here each trait is drawn into its own variable, so the statements fix the draw
        // order and the fields of the row below can be rearranged freely.
        const int id = proximo_jogador_++;
        const int camisa = numero(i);
        const std::string nasc = data(r_, 1988, 2007);
        const std::string perna = r_.chance(78) ? "D" : "E";
        const int canto = r_.entre(0, 8);
        const int body = r_.entre(kBody.min, kBody.max);
        const int eyebrown = r_.entre(kEyebrown.min, kEyebrown.max);
        const int beard = barba(r_);
        const int hair = cabelo(r_);
        const int boot = chuteira(r_);
        const int accessory = r_.chance(80) ? 0 : r_.entre(1, kAccessory.max);
        // Outfield players get 0 and use no draw.
        const int gloves = v.pos == kG ? r_.entre(1, kGloves.max) : 0;

        t_jogador_.push_back(Json{{"jogador_id", id},
                                  {"nome", p.curto},
                                  {"nome_Real", p.completo},
                                  {"data_nasc", nasc},
                                  {"pais_id", nac},
                                  {"clube_id", clube},
                                  {"numero_camisa", camisa},
                                  {"pos1", v.pos},
                                  {"pos2", pos2},
                                  {"pos3", pos3},
                                  {"perna_dominante", perna},
                                  {"precisao_AT", chute[0]},
                                  {"frieza_AT", chute[1]},
                                  {"confianca_AT", chute[2]},
                                  {"visao_AT", chute[3]},
                                  {"forca_AT", forca},
                                  {"feeling_GK", defesa[0]},
                                  {"frieza_GK", defesa[1]},
                                  {"confianca_GK", defesa[2]},
                                  {"visao_GK", defesa[3]},
                                  {"olheiro_GK", defesa[4]},
                                  {"canto_preferido", canto},
                                  {"body", body},
                                  {"eyebrown", eyebrown},
                                  {"beard", beard},
                                  {"hair", hair},
                                  {"boot", boot},
                                  {"accessory", accessory},
                                  {"gloves", gloves}});
        elenco.push_back(Jogador{id, v.pos, pos2, pos3, chute[0] + chute[1] + chute[2] + chute[3],
                                 defesa[0] + defesa[1] + defesa[2] + defesa[3] + defesa[4]});
    }
}

void Construtor::gera_escalacao(int clube, int formacao_id) {
    // Stays null for an unknown id and is used below without a test, so formacao_id must be one
    // from formacoes().
    const Formacao* f = nullptr;
    for (const auto& x : formacoes())
        if (x.id == formacao_id) f = &x;
    // Works on a copy: players are taken out of it as slots are filled, which keeps anyone from
    // being picked twice, while the stored squad stays whole.
    std::vector<Jogador> livres = elencos_[clube];
    // Best first; ties keep squad order.
    std::stable_sort(livres.begin(), livres.end(), [](const Jogador& a, const Jogador& b) {
        // Keepers are ranked by their keeping total and everyone else by shooting. The two totals
        // meet in one list, but a slot picks by position, so a keeper never competes with an
        // outfield player.
        return (a.pos1 == kG ? a.soma_defesa : a.soma_chute) > (b.pos1 == kG ? b.soma_defesa : b.soma_chute);
    });
    Json linha = Json{{"escalacao_id", clube}};
    // Takes out the first match, which is the best one left, and returns its id, or 0 if nobody
    // fits. The id is read before erase makes the iterator invalid.
    auto toma = [&](auto pred) -> int {
        for (auto it = livres.begin(); it != livres.end(); ++it)
            if (pred(*it)) {
                int id = it->id;
                livres.erase(it);
                return id;
            }
        return 0;
    };
    // Each slot looks for the first position, then for a second or third one, then for any
    // outfield player. The keeper's slot skips both fallbacks, so an outfield player is never put
    // in goal.
    for (int k = 0; k < 11; ++k) {
        const int pos = f->pos[std::size_t(k)];
        int id = toma([&](const Jogador& j) { return j.pos1 == pos; });
        if (!id && pos != kG) id = toma([&](const Jogador& j) { return j.pos2 == pos || j.pos3 == pos; });
        if (!id && pos != kG) id = toma([&](const Jogador& j) { return j.pos1 != kG; });
        linha["jog" + std::to_string(k + 1)] = id;
    }
    // Added last because ordered_json keeps insertion order: id, jog1 to jog11, then the
    // formation.
    linha["formacao_id"] = formacao_id;
    t_escalacao_.push_back(linha);
}

Json Construtor::constroi() {
    const auto membros = membros_das_ligas();
    // The member lists turned round, from club to league. A club entered in two lists would keep
    // the league with the higher id.
    std::map<int, int> liga_do_clube;
    for (const auto& [liga, clubes] : membros)
        for (int c : clubes) liga_do_clube[c] = liga;

    // Clubs are made in rising id order, which fixes the order of all draws.
    for (int id = 1; id <= kUltimoClube; ++id) {
        auto it = liga_do_clube.find(id);
        gera_clube(id, it == liga_do_clube.end() ? -1 : it->second);
    }

    Json out;
    Json t_pais = Json::array();
    for (const auto& p : paises()) t_pais.push_back(Json{{"pais_id", p.id}, {"nome", p.nome}, {"nome_abrev", p.abrev}});
    out["Pais_SO"] = t_pais;

    // Written only now, since towns come into being while the clubs are generated.
    for (const auto& c : cidades_)
        t_cidade_.push_back(Json{{"cidade_id", c.id}, {"nome", c.nome}, {"pais_id", c.pais}});
    out["Cidade_SO"] = t_cidade_;

    Json t_liga = Json::array();
    for (const auto& l : ligas_fixas()) {
        std::string nome;
        for (const auto& n : nomes_de_liga())
            if (n.id == l.liga_id) nome = n.nome;
        t_liga.push_back(Json{{"liga_id", l.liga_id},
                              {"nome", nome},
                              {"pais_nome", abrev_do_pais(l.pais_id)},
                              {"nivel", l.nivel},
                              {"pais_id", l.pais_id},
                              {"order_id", l.liga_id}});
    }
    // The clubs outside the twelve leagues, listed by the friendly pickers. It
    // names the home country only so that the authoring tools can resolve it.
    t_liga.push_back(Json{{"liga_id", kLigaAvulsa},
                          {"nome", nomes_de_liga().back().nome},
                          {"pais_nome", abrev_do_pais(27)},
                          {"nivel", 0},
                          {"pais_id", 27},
                          {"order_id", 13}});
    out["Liga_SO"] = t_liga;

    Json t_liga_clube = Json::array();
    // at() throws if a league has no member list, so a new league without one stops the build
    // instead of shipping empty.
    for (const auto& l : ligas_fixas())
        for (int c : membros.at(l.liga_id)) t_liga_clube.push_back(Json{{"liga_id", l.liga_id}, {"clube_id", c}});
    for (int c : membros.at(kLigaAvulsa)) t_liga_clube.push_back(Json{{"liga_id", kLigaAvulsa}, {"clube_id", c}});
    out["Liga_Clube_SO"] = t_liga_clube;

    out["Estadios_SO"] = t_estadio_;
    out["Clube_SO"] = t_clube_;
    out["Jogador_SO"] = t_jogador_;
    out["Escalacao_SO"] = t_escalacao_;

    Json t_formacao = Json::array();
    for (const auto& f : formacoes()) {
        Json row{{"formacao_id", f.id}, {"nome", f.nome}};
        for (int k = 0; k < 11; ++k) row["pos" + std::to_string(k + 1)] = f.pos[std::size_t(k)];
        t_formacao.push_back(row);
    }
    out["Formacao_SO"] = t_formacao;

    Json t_posicao = Json::array();
    // Indexed by the Pos values, so the order must match that enum.
    static const char* const codigos[] = {" ", "G", "Z", "L", "V", "M", "A"};
    for (int i = 0; i <= 6; ++i) t_posicao.push_back(Json{{"posicao_id", i}, {"descricao", codigos[i]}});
    out["Posicao_SO"] = t_posicao;

    out["Olheiro_SO"] = t_olheiro_;
    out["Treinador_SO"] = t_treinador_;

    // Coach styles: the attribute the computer orders its kickers by.
    Json t_estilo = Json::array();
    // Ids are index plus one, and gera_clube draws estilo_id from 1 to 4; another style needs both
    // changed.
    static const char* const estilos[] = {"Precisão", "Frieza", "Confiança", "Visão"};
    for (int i = 1; i <= 4; ++i) t_estilo.push_back(Json{{"estilo_id", i}, {"descricao", estilos[i - 1]}});
    out["Estilo_SO"] = t_estilo;

    Json t_cor = Json::array();
    // The id is the index plus one. cor_do_numero and the colour draws in gera_clube use these ids
    // as plain numbers, so reordering the names would change their meaning there.
    static const char* const cores[] = {"Preto", "Branco", "Vermelho", "Azul",    "Verde", "Amarelo",
                                        "Cinza", "Grená",  "Laranja",  "Magenta", "Roxo",  "Marrom"};
    for (int i = 1; i <= 12; ++i) t_cor.push_back(Json{{"cor_id", i}, {"nome", cores[i - 1]}});
    out["Cores_SO"] = t_cor;

    // Fixed key order, whatever order the tables were filled in.
    Json ordenado;
    // A name in the list that was never filled would come out as null, because operator[] creates
    // the missing key, and a filled table not in the list is dropped.
    for (const auto& nome : nomes_das_tabelas()) ordenado[nome] = out[nome];
    return ordenado;
}

}  // namespace

// Each name must match, letter for letter, a key that constroi fills.
const std::vector<std::string>& nomes_das_tabelas() {
    static const std::vector<std::string> v{
        "Pais_SO",      "Cidade_SO",   "Liga_SO",    "Liga_Clube_SO", "Estadios_SO",  "Clube_SO",  "Jogador_SO",
        "Escalacao_SO", "Formacao_SO", "Posicao_SO", "Olheiro_SO",    "Treinador_SO", "Estilo_SO", "Cores_SO"};
    return v;
}

// Every call has a fresh builder, so no names, ids or rows carry over from an earlier world.
Json gera_mundo(uint64_t semente) { return Construtor(semente).constroi(); }

}  // namespace content
