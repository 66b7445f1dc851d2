/*
 * Checks the generated asset against a fixed schema and the rules that tie its tables together,
 * and returns one text per problem found. A first pass sorts out the malformed rows and indexes
 * the others by id; the later passes read just those, so their typed reads find each field present
 * and of the right type. The league pass also records which league a club plays in, which the
 * passes for the built-in tables and the clubs then look up. A problem does not stop the run, so
 * one bad row can bring reports from several passes.
 */
#include "tools/content/validate_content.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "builders/tabelas_fixas.hpp"
#include "data/ordem_cultural.hpp"
#include "tools/content/estrutura_fixa.hpp"

namespace content {
namespace {

using Json = nlohmann::json;

enum class Tipo { Int, Texto };
struct Campo {
    const char* nome;
    Tipo tipo;
};
// Describes one table: its key in the asset and the fields a row must have. Extra fields in a row
// are not reported.
struct Esquema {
    const char* tabela;
    const char* id;  // id field, or nullptr for the membership table
    std::vector<Campo> campos;
};

std::vector<Campo> inteiros(std::initializer_list<const char*> nomes) {
    std::vector<Campo> v;
    for (auto n : nomes) v.push_back({n, Tipo::Int});
    return v;
}

// Built on the first call and then kept. le_tabelas makes a tab_ entry for each table named here,
// so a table name used with existe or linha must be in this list or at() throws.
const std::vector<Esquema>& esquemas() {
    static const std::vector<Esquema> v = [] {
        const Tipo I = Tipo::Int, T = Tipo::Texto;
        std::vector<Esquema> e;
        e.push_back({"Pais_SO", "pais_id", {{"pais_id", I}, {"nome", T}, {"nome_abrev", T}}});
        e.push_back({"Cidade_SO", "cidade_id", {{"cidade_id", I}, {"nome", T}, {"pais_id", I}}});
        e.push_back({"Liga_SO",
                     "liga_id",
                     {{"liga_id", I}, {"nome", T}, {"pais_nome", T}, {"nivel", I}, {"pais_id", I}, {"order_id", I}}});
        // No id of its own: the pair of league and club identifies a row, so por_id stays empty
        // for it.
        e.push_back({"Liga_Clube_SO", nullptr, {{"liga_id", I}, {"clube_id", I}}});
        e.push_back({"Estadios_SO",
                     "estadio_id",
                     {{"estadio_id", I},
                      {"nome", T},
                      {"nome_real", T},
                      {"apelido", T},
                      {"data_inauguracao", T},
                      {"cidade_id", I},
                      {"capacidade", I}}});
        std::vector<Campo> clube{{"clube_id", I},   {"nome", T},    {"nome_real", T},
                                 {"nome_abrev", T}, {"apelido", T}, {"data_fundacao", T}};
        for (auto c : inteiros({"cidade_id", "cor1", "cor2", "cor3", "uniforme1", "uniforme2", "uniformeNum1",
                                "uniformeNum2", "estadio_id", "treinador_id", "escalacao_id", "olheiro_id", "nivel"}))
            clube.push_back(c);
        e.push_back({"Clube_SO", "clube_id", clube});
        std::vector<Campo> jog{{"jogador_id", I}, {"nome", T}, {"nome_Real", T}, {"data_nasc", T}};
        for (auto c : inteiros({"pais_id", "clube_id", "numero_camisa", "pos1", "pos2", "pos3"})) jog.push_back(c);
        jog.push_back({"perna_dominante", T});
        for (auto c : inteiros({"precisao_AT", "frieza_AT", "confianca_AT", "visao_AT", "forca_AT", "feeling_GK",
                                "frieza_GK", "confianca_GK", "visao_GK", "olheiro_GK", "canto_preferido", "body",
                                "eyebrown", "beard", "hair", "boot", "accessory", "gloves"}))
            jog.push_back(c);
        e.push_back({"Jogador_SO", "jogador_id", jog});
        e.push_back({"Escalacao_SO", "escalacao_id",
                     inteiros({"escalacao_id", "jog1", "jog2", "jog3", "jog4", "jog5", "jog6", "jog7", "jog8", "jog9",
                               "jog10", "jog11", "formacao_id"})});
        std::vector<Campo> form{{"formacao_id", I}, {"nome", T}};
        for (auto c :
             inteiros({"pos1", "pos2", "pos3", "pos4", "pos5", "pos6", "pos7", "pos8", "pos9", "pos10", "pos11"}))
            form.push_back(c);
        e.push_back({"Formacao_SO", "formacao_id", form});
        e.push_back({"Posicao_SO", "posicao_id", {{"posicao_id", I}, {"descricao", T}}});
        e.push_back({"Olheiro_SO",
                     "olheiro_id",
                     {{"olheiro_id", I}, {"nome", T}, {"data_nasc", T}, {"pais_id", I}, {"qualidade", I}}});
        e.push_back({"Treinador_SO",
                     "treinador_id",
                     {{"treinador_id", I},
                      {"nome", T},
                      {"nome_real", T},
                      {"data_nasc", T},
                      {"pais_id", I},
                      {"qualidade", I},
                      {"formacao_id", I},
                      {"estilo_id", I}}});
        e.push_back({"Estilo_SO", "estilo_id", {{"estilo_id", I}, {"descricao", T}}});
        e.push_back({"Cores_SO", "cor_id", {{"cor_id", I}, {"nome", T}}});
        return e;
    }();
    return v;
}

// One table's well-formed rows, in file order, and lookups by id (first row wins).
struct Tabela {
    // Duplicates of an id stay in this list, so the later passes check them too. The pointers lead
    // into the caller's JSON, which must outlive the validator unchanged.
    std::vector<const Json*> linhas;
    std::map<int, const Json*> por_id;
};

// Serves for one run: executa adds to out_ and liga_do_clube_ and clears neither.
class Validador {
public:
    explicit Validador(const Json& t) : t_(t) {}
    std::vector<std::string> executa();

private:
    void problema(std::string s) { out_.push_back(std::move(s)); }
    // Label for messages about a row, such as "Clube_SO clube_id 7". The row must have passed
    // le_tabelas, since at() and get throw otherwise.
    static std::string nome(const char* tabela, const Json& l, const char* id) {
        return std::string(tabela) + " " + id + " " + std::to_string(l.at(id).get<int>());
    }
    static int i(const Json& l, const char* campo) { return l.at(campo).get<int>(); }
    static std::string s(const Json& l, const char* campo) { return l.at(campo).get<std::string>(); }
    bool existe(const char* tabela, int id) const { return tab_.at(tabela).por_id.count(id) > 0; }
    // Gives the first row with this id, or nullptr; the callers test it before reading.
    const Json* linha(const char* tabela, int id) const {
        auto it = tab_.at(tabela).por_id.find(id);
        return it == tab_.at(tabela).por_id.end() ? nullptr : it->second;
    }
    void faixa(const std::string& quem, const Json& l, const char* campo, int min, int max) {
        const int v = i(l, campo);
        if (v < min || v > max)
            problema(quem + ": " + campo + " " + std::to_string(v) + " outside " + std::to_string(min) + ".." +
                     std::to_string(max));
    }
    // Tests the id found in the field against the other table's index, so a reference to a row
    // dropped as malformed is reported as well.
    void refere(const std::string& quem, const Json& l, const char* campo, const char* tabela) {
        if (!existe(tabela, i(l, campo)))
            problema(quem + ": " + campo + " " + std::to_string(i(l, campo)) + " names no " + tabela + " row");
    }
    void data(const std::string& quem, const Json& l, const char* campo, int ano_min = 1800, int ano_max = 2100);
    void texto(const std::string& quem, const Json& l, const char* campo) {
        if (s(l, campo).empty()) problema(quem + ": " + campo + " is empty");
    }

    void le_tabelas();
    void paises_e_cidades();
    void codigos();
    void ligas();
    void tabelas_fixas();
    void clubes();
    void pessoas();
    void jogadores();
    void escalacoes();

    const Json& t_;
    std::vector<std::string> out_;
    std::map<std::string, Tabela> tab_;
    std::map<int, int> liga_do_clube_;  // club -> league, from the membership rows
};

// Checks the shape, then the calendar, then the year, and reports just the first that fails.
// "29/02/2023" is no calendar date, while "29/02/2000" passes.
void Validador::data(const std::string& quem, const Json& l, const char* campo, int ano_min, int ano_max) {
    const std::string v = s(l, campo);
    auto digitos = [&](std::size_t a, std::size_t n) {
        for (std::size_t k = a; k < a + n; ++k)
            if (k >= v.size() || v[k] < '0' || v[k] > '9') return false;
        return true;
    };
    // The length is tested first so that v[2] and v[5] exist, and the digit tests make the stoi
    // calls below unable to throw.
    if (v.size() != 10 || v[2] != '/' || v[5] != '/' || !digitos(0, 2) || !digitos(3, 2) || !digitos(6, 4)) {
        problema(quem + ": " + campo + " \"" + v + "\" is not dd/mm/yyyy");
        return;
    }
    const int dia = std::stoi(v.substr(0, 2)), mes = std::stoi(v.substr(3, 2)), ano = std::stoi(v.substr(6, 4));
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Years divisible by 100 are leap only when divisible by 400: 1900 has no 29 February, 2000
    // has one.
    const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    // The month is tested before it indexes dias; February gets its 29th day here, as the table
    // holds 28.
    if (mes < 1 || mes > 12 || dia < 1 || dia > dias[mes - 1] + (mes == 2 && bissexto ? 1 : 0))
        problema(quem + ": " + campo + " \"" + v + "\" is no calendar date");
    else if (ano < ano_min || ano > ano_max)
        problema(quem + ": " + campo + " \"" + v + "\" has a year outside " + std::to_string(ano_min) + ".." +
                 std::to_string(ano_max));
}

// Fills tab_ for the other passes. Each table of the schema gets an entry even when the asset
// lacks it, because existe and linha use at().
void Validador::le_tabelas() {
    if (!t_.is_object()) {
        problema("the asset is not a JSON object of tables");
        // The empty entries let the remaining passes run; they then report the rows they require
        // as missing.
        for (const auto& e : esquemas()) tab_[e.tabela];
        return;
    }
    for (const auto& e : esquemas()) {
        Tabela& tab = tab_[e.tabela];
        auto it = t_.find(e.tabela);
        if (it == t_.end() || !it->is_array()) {
            problema(std::string(e.tabela) + ": table missing or not an array");
            continue;
        }
        std::map<int, std::size_t> primeira;
        std::set<std::pair<int, int>> pares;
        for (std::size_t k = 0; k < it->size(); ++k) {
            const Json& l = (*it)[k];
            const std::string quem = std::string(e.tabela) + " row " + std::to_string(k);
            if (!l.is_object()) {
                problema(quem + ": not an object");
                continue;
            }
            bool ok = true;
            // Goes through all the fields before giving up on the row, so one run names each bad
            // field.
            for (const auto& c : e.campos) {
                auto f = l.find(c.nome);
                // is_number_integer refuses 3.0 and "3": a whole number must be stored as a JSON
                // integer.
                const bool tipo_ok = f != l.end() && (c.tipo == Tipo::Int ? f->is_number_integer() : f->is_string());
                if (!tipo_ok) {
                    problema(quem + ": field " + c.nome + (f == l.end() ? " missing" : " has the wrong type"));
                    ok = false;
                }
            }
            // Leaves the row out of both lists. Rows that refer to it are then reported too, so
            // this message is the one to look at first.
            if (!ok) continue;
            tab.linhas.push_back(&l);
            if (e.id) {
                const int id = l.at(e.id).get<int>();
                // emplace leaves an existing entry alone, so with id 5 in rows 2 and 9, p->second
                // is 2, the message names both rows and por_id keeps row 2.
                auto [p, novo] = primeira.emplace(id, k);
                if (novo) tab.por_id[id] = &l;
                else
                    problema(nome(e.tabela, l, e.id) + ": duplicate id (rows " + std::to_string(p->second) + " and " +
                             std::to_string(k) + ")");
            } else {
                // The repeated row still stays in linhas, so ligas counts it and the league's size
                // comes out one higher.
                const std::pair<int, int> par{i(l, "liga_id"), i(l, "clube_id")};
                if (!pares.insert(par).second)
                    problema("Liga_Clube_SO liga_id " + std::to_string(par.first) + " clube_id " +
                             std::to_string(par.second) + ": duplicate membership row");
            }
        }
    }
}

// Checks the small code tables: positions, colours, coach styles and formations. The position rows
// must carry exactly these codes. Id 0 is the blank one, which jogadores accepts as a second or
// third position but not as the first.
void Validador::codigos() {
    static const char* const codigos[] = {" ", "G", "Z", "L", "V", "M", "A"};
    for (int id = 0; id <= 6; ++id) {
        const Json* l = linha("Posicao_SO", id);
        if (!l) problema("Posicao_SO posicao_id " + std::to_string(id) + ": missing (code \"" + codigos[id] + "\")");
        else if (s(*l, "descricao") != codigos[id])
            problema("Posicao_SO posicao_id " + std::to_string(id) + ": code \"" + s(*l, "descricao") +
                     "\", expected \"" + codigos[id] + "\"");
    }
    for (const Json* l : tab_["Posicao_SO"].linhas)
        if (i(*l, "posicao_id") < 0 || i(*l, "posicao_id") > 6)
            problema(nome("Posicao_SO", *l, "posicao_id") + ": unknown position");

    // Demands that the table holds exactly the ids de..ate: the first loop finds gaps, the second
    // finds rows outside. With 1..12 asked for, a table of 1..11 and 13 gives two problems.
    auto ids_exatos = [&](const char* tabela, const char* campo, int de, int ate, const char* o_que) {
        for (int id = de; id <= ate; ++id)
            if (!existe(tabela, id))
                problema(std::string(tabela) + " " + campo + " " + std::to_string(id) + ": missing " + o_que);
        for (const Json* l : tab_[tabela].linhas)
            if (i(*l, campo) < de || i(*l, campo) > ate)
                problema(nome(tabela, *l, campo) + ": outside " + std::to_string(de) + ".." + std::to_string(ate));
    };
    ids_exatos("Cores_SO", "cor_id", 1, 12, "colour");
    ids_exatos("Estilo_SO", "estilo_id", 1, 4, "coach style");
    for (const Json* l : tab_["Cores_SO"].linhas) texto(nome("Cores_SO", *l, "cor_id"), *l, "nome");
    for (const Json* l : tab_["Estilo_SO"].linhas) texto(nome("Estilo_SO", *l, "estilo_id"), *l, "descricao");

    std::set<std::string> nomes;
    for (const Json* l : tab_["Formacao_SO"].linhas) {
        const std::string quem = nome("Formacao_SO", *l, "formacao_id");
        if (!nomes.insert(s(*l, "nome")).second) problema(quem + ": name \"" + s(*l, "nome") + "\" used twice");
        texto(quem, *l, "nome");
        if (i(*l, "pos1") != 1) problema(quem + ": slot 1 is not the goalkeeper");
        // With slot 1 fixed to position 1 and the others limited to 2..6, a formation has exactly
        // one goalkeeper. escalacoes counts on this when it treats slot 1 apart.
        for (int k = 2; k <= 11; ++k) {
            const std::string campo = "pos" + std::to_string(k);
            const int p = i(*l, campo.c_str());
            if (p < 2 || p > 6) problema(quem + ": " + campo + " " + std::to_string(p) + " is no outfield position");
        }
    }
}

void Validador::paises_e_cidades() {
    std::vector<int> exigidos = paises_com_liga();
    for (int p : paises_de_idioma()) exigidos.push_back(p);
    for (int p : exigidos)
        if (!existe("Pais_SO", p)) problema("Pais_SO pais_id " + std::to_string(p) + ": missing country");
    for (const Json* l : tab_["Pais_SO"].linhas) {
        const std::string quem = nome("Pais_SO", *l, "pais_id");
        texto(quem, *l, "nome");
        const std::string a = s(*l, "nome_abrev");
        // Compares bytes, so an accented capital fails: it lies outside A..Z and takes two bytes
        // in UTF-8, which also upsets the length.
        if (a.size() != 3 || !std::all_of(a.begin(), a.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            problema(quem + ": nome_abrev \"" + a + "\" is not three upper-case letters");
    }
    for (const Json* l : tab_["Cidade_SO"].linhas) {
        const std::string quem = nome("Cidade_SO", *l, "cidade_id");
        texto(quem, *l, "nome");
        refere(quem, *l, "pais_id", "Pais_SO");
    }
}

// Checks the league rows by themselves, then against the fixed list, and last the membership rows,
// from which it fills liga_do_clube_.
void Validador::ligas() {
    for (const Json* l : tab_["Liga_SO"].linhas) {
        const std::string quem = nome("Liga_SO", *l, "liga_id");
        const int id = i(*l, "liga_id");
        if (id < 0 || id > 12) problema(quem + ": league ids run 1 to 12 (0 for clubs outside them)");
        texto(quem, *l, "nome");
        // Looked up directly instead of through refere, because pais_nome must equal the
        // nome_abrev of that same row.
        const Json* p = linha("Pais_SO", i(*l, "pais_id"));
        if (!p) problema(quem + ": pais_id " + std::to_string(i(*l, "pais_id")) + " names no Pais_SO row");
        else if (s(*l, "pais_nome") != s(*p, "nome_abrev"))
            problema(quem + ": pais_nome \"" + s(*l, "pais_nome") + "\" is not its country's short name");
    }
    // Name of the last league found. A missing league leaves it as it was, so the next one is
    // compared across the gap.
    std::string anterior;
    for (const auto& f : ligas_fixas()) {
        const Json* l = linha("Liga_SO", f.liga_id);
        const std::string quem = "Liga_SO liga_id " + std::to_string(f.liga_id);
        if (!l) {
            problema(quem + ": missing league");
            continue;
        }
        if (i(*l, "pais_id") != f.pais_id)
            problema(quem + ": pais_id " + std::to_string(i(*l, "pais_id")) + ", expected " +
                     std::to_string(f.pais_id));
        if (i(*l, "nivel") != f.nivel)
            problema(quem + ": nivel " + std::to_string(i(*l, "nivel")) + ", expected " + std::to_string(f.nivel));
        // Builders list leagues by name and number supercups by that order, in
        // plain text order or the culture's: both must put the leagues in id order.
        const std::string atual = s(*l, "nome");
        // Strict in both orders, so two equal names fail. Byte order puts "É" after "Z", where a
        // cultural order may not, so neither test stands for the other.
        if (!anterior.empty() && !(anterior < atual && data::chave_ordenacao(anterior) < data::chave_ordenacao(atual)))
            problema(quem + ": name \"" + atual + "\" does not sort after league " + std::to_string(f.liga_id - 1));
        anterior = atual;
    }

    std::map<int, int> tamanho;
    for (const Json* l : tab_["Liga_Clube_SO"].linhas) {
        const int liga = i(*l, "liga_id"), clube = i(*l, "clube_id");
        const std::string quem = "Liga_Clube_SO liga_id " + std::to_string(liga) + " clube_id " + std::to_string(clube);
        if (!existe("Liga_SO", liga)) problema(quem + ": names no Liga_SO row");
        if (!existe("Clube_SO", clube)) problema(quem + ": names no Clube_SO row");
        ++tamanho[liga];
        // The first row decides the club's league. A second row for the same league is left to the
        // duplicate check in le_tabelas, and a different league is reported here.
        auto [it, novo] = liga_do_clube_.emplace(clube, liga);
        if (!novo && it->second != liga)
            problema(quem + ": club already plays in league " + std::to_string(it->second));
    }
    // Indexing tamanho yields 0 for a league with no rows, so an empty league is reported like a
    // short one.
    for (const auto& f : ligas_fixas())
        if (tamanho[f.liga_id] != f.clubes)
            problema("Liga_SO liga_id " + std::to_string(f.liga_id) + ": " + std::to_string(tamanho[f.liga_id]) +
                     " clubs, expected " + std::to_string(f.clubes));
}

// Compares the club ids built into the program's tables with the asset: a named club must exist
// and, where the table asks for it, play in a suitable league.
void Validador::tabelas_fixas() {
    // nullopt means no membership row, which is a valid state: the check of clubes_sem_liga
    // demands it.
    auto liga = [&](int clube) -> std::optional<int> {
        auto it = liga_do_clube_.find(clube);
        if (it == liga_do_clube_.end()) return std::nullopt;
        return it->second;
    };
    auto onde = [&](int clube) {
        auto l = liga(clube);
        return l ? "league " + std::to_string(*l) : std::string("no league");
    };
    // A missing club gets one message and no league test. The test `aceita` receives the optional
    // league, so each caller decides whether having none is acceptable.
    auto exige = [&](const std::string& tabela, int clube, auto aceita, const char* onde_deve) {
        const std::string quem = "Clube_SO clube_id " + std::to_string(clube);
        if (!existe("Clube_SO", clube)) {
            problema(quem + ": missing, named by " + tabela);
            return;
        }
        if (!aceita(liga(clube))) problema(quem + ": in " + onde(clube) + ", " + tabela + " needs it " + onde_deve);
    };
    // The returned test outlives this call, so it captures the bounds by value. A club without a
    // league fails it.
    auto entre = [](int a, int b) { return [a, b](std::optional<int> l) { return l && *l >= a && *l <= b; }; };

    for (int c : builders::Sementes_Copa_27()) exige("the country-27 cup seeds", c, entre(1, 3), "in leagues 1 to 3");
    // Clubs of the first group table, kept so the second loop can spot a club in both.
    std::set<int> liberta;
    for (const auto& g : builders::Grupos_Iniciais_Libertadores())
        for (int c : g) {
            liberta.insert(c);
            exige(
                "the first continental group table", c,
                [](std::optional<int> l) { return l && (*l == 1 || (*l >= 4 && *l <= 12)); }, "in league 1 or 4 to 12");
        }
    for (const auto& g : builders::Grupos_Iniciais_Sudamericana())
        for (int c : g) {
            exige("the second continental group table", c, entre(1, 12), "in leagues 1 to 12");
            if (liberta.count(c))
                problema("Clube_SO clube_id " + std::to_string(c) + ": in both continental group tables");
        }
    for (int c : clubes_harness()) exige("the fixture test harness", c, entre(1, 1), "in league 1");
    for (int c : clubes_sem_liga())
        exige(
            "the clubs without a league", c, [](std::optional<int> l) { return !l.has_value(); }, "in no league");
    // Accepts whatever league, so just the club's existence is checked and the empty last argument
    // is not shown.
    exige(
        "the menu chants", kClubeMenu, [](std::optional<int>) { return true; }, "");
    exige(
        "the editor's free transfers", kClubeTransferencias, [](std::optional<int>) { return true; }, "");

    // The continental ranking and the ids it leaves out cover every club once.
    std::map<int, int> vistos;
    // Both lists add to one count, so 0 means a club left out and 2 a club listed twice or in both
    // lists.
    for (int c : builders::Ranking_Continental()) ++vistos[c];
    for (int c : builders::Clubes_Fora_Do_Ranking()) ++vistos[c];
    for (int id = 1; id <= kUltimoClube; ++id)
        if (vistos[id] != 1)
            problema("Clube_SO clube_id " + std::to_string(id) + ": counted " + std::to_string(vistos[id]) +
                     " times by the continental ranking");
    for (int c : builders::Ranking_Continental())
        if (!existe("Clube_SO", c))
            problema("Clube_SO clube_id " + std::to_string(c) + ": missing, named by the continental ranking");

    // Starting titles: national titles for every club of a league, the lower
    // divisions of country 27 for its clubs.
    const auto nacionais = clubes_titulos_nacionais();
    // The two facts must agree in both directions: a listed club without a league is a problem,
    // and so is a club in a league that is not listed.
    for (int id = 1; id <= kUltimoClube; ++id) {
        const bool listado = std::find(nacionais.begin(), nacionais.end(), id) != nacionais.end();
        if (listado != liga(id).has_value())
            problema("Clube_SO clube_id " + std::to_string(id) + ": in " + onde(id) +
                     (listado ? ", but has" : ", but has no") + " national titles");
    }
    const auto divisoes = clubes_titulos_divisoes_27();
    for (const auto& f : ligas_fixas()) {
        if (f.pais_id != 27) continue;
        for (const auto& [clube, l] : liga_do_clube_)
            if (l == f.liga_id && std::find(divisoes.begin(), divisoes.end(), clube) == divisoes.end())
                problema("Clube_SO clube_id " + std::to_string(clube) + ": in league " + std::to_string(l) +
                         " but has no division titles of country 27");
    }
    // The reverse check goes by the country of the club's city, not by its league, so a listed
    // club of country 27 may have no league. A missing club or city gives no message here.
    for (int c : divisoes) {
        const Json* cl = linha("Clube_SO", c);
        const Json* cidade = cl ? linha("Cidade_SO", i(*cl, "cidade_id")) : nullptr;
        if (cidade && i(*cidade, "pais_id") != 27)
            problema("Clube_SO clube_id " + std::to_string(c) +
                     ": has division titles of country 27 but plays in country " +
                     std::to_string(i(*cidade, "pais_id")));
    }
}

void Validador::clubes() {
    for (int id = 1; id <= kUltimoClube; ++id)
        if (!existe("Clube_SO", id)) problema("Clube_SO clube_id " + std::to_string(id) + ": missing club");
    std::map<int, std::map<std::string, int>> abrevs;  // league -> short name -> club
    for (const Json* l : tab_["Clube_SO"].linhas) {
        const int id = i(*l, "clube_id");
        const std::string quem = nome("Clube_SO", *l, "clube_id");
        if (id < 1 || id > kUltimoClube) problema(quem + ": club ids run 1 to " + std::to_string(kUltimoClube));
        // A club shares its id with its stadium, coach, line-up and scout; escalacoes relies on
        // this when it reads a line-up's id as the club's.
        for (const char* campo : {"estadio_id", "treinador_id", "escalacao_id", "olheiro_id"})
            if (i(*l, campo) != id)
                problema(quem + ": " + campo + " " + std::to_string(i(*l, campo)) + " differs from the club id");
        refere(quem, *l, "cidade_id", "Cidade_SO");
        refere(quem, *l, "estadio_id", "Estadios_SO");
        refere(quem, *l, "treinador_id", "Treinador_SO");
        refere(quem, *l, "olheiro_id", "Olheiro_SO");
        // Looked up by the club id, not by escalacao_id, so a wrong escalacao_id cannot hide a
        // missing line-up.
        if (!existe("Escalacao_SO", id)) problema(quem + ": has no Escalacao_SO row");
        for (const char* campo : {"cor1", "cor2", "uniforme1", "uniforme2", "uniformeNum1", "uniformeNum2"})
            faixa(quem, *l, campo, 1, 12);
        // Of the colour fields, cor3 alone may be 0, an id that codigos does not allow in
        // Cores_SO, so code that looks this colour up must expect no row.
        faixa(quem, *l, "cor3", 0, 12);
        faixa(quem, *l, "nivel", 1, 10);
        if (i(*l, "uniforme1") == i(*l, "uniforme2")) problema(quem + ": both kits have the same colour");
        texto(quem, *l, "nome");
        texto(quem, *l, "nome_abrev");
        data(quem, *l, "data_fundacao");
        // Short names must differ within a league; the same one in two leagues passes, and a club
        // without a league is not compared.
        auto it = liga_do_clube_.find(id);
        if (it != liga_do_clube_.end()) {
            auto [p, novo] = abrevs[it->second].emplace(s(*l, "nome_abrev"), id);
            if (!novo)
                problema(quem + ": short name \"" + s(*l, "nome_abrev") + "\" also used by club " +
                         std::to_string(p->second) + " of its league");
        }
    }
    for (const Json* l : tab_["Estadios_SO"].linhas) {
        const std::string quem = nome("Estadios_SO", *l, "estadio_id");
        texto(quem, *l, "nome");
        refere(quem, *l, "cidade_id", "Cidade_SO");
        if (i(*l, "capacidade") <= 0) problema(quem + ": capacity " + std::to_string(i(*l, "capacidade")));
        data(quem, *l, "data_inauguracao");
    }
}

void Validador::pessoas() {
    for (const Json* l : tab_["Treinador_SO"].linhas) {
        const std::string quem = nome("Treinador_SO", *l, "treinador_id");
        texto(quem, *l, "nome");
        refere(quem, *l, "pais_id", "Pais_SO");
        refere(quem, *l, "formacao_id", "Formacao_SO");
        refere(quem, *l, "estilo_id", "Estilo_SO");
        // Bounds the id even when Estilo_SO holds a stray row outside 1..4, which would satisfy
        // the reference above.
        faixa(quem, *l, "estilo_id", 1, 4);
        faixa(quem, *l, "qualidade", 1, 10);
        data(quem, *l, "data_nasc");
    }
    for (const Json* l : tab_["Olheiro_SO"].linhas) {
        const std::string quem = nome("Olheiro_SO", *l, "olheiro_id");
        texto(quem, *l, "nome");
        refere(quem, *l, "pais_id", "Pais_SO");
        faixa(quem, *l, "qualidade", 1, 10);
        data(quem, *l, "data_nasc");
    }
}

// Checks the players one by one while gathering the squads, then judges the squads once the rows
// are all counted.
void Validador::jogadores() {
    struct Elenco {
        int total = 0, goleiros = 0;
        // Shirt number to the player who first had it in this club; two clubs may use the same
        // number.
        std::map<int, int> camisas;
    };
    std::map<int, Elenco> elencos;
    for (const Json* l : tab_["Jogador_SO"].linhas) {
        const std::string quem = nome("Jogador_SO", *l, "jogador_id");
        texto(quem, *l, "nome");
        refere(quem, *l, "pais_id", "Pais_SO");
        refere(quem, *l, "clube_id", "Clube_SO");
        // Positions run from 1, the goalkeeper, to 6; 0 in pos2 or pos3 means none. Thus 3, 5, 0
        // passes, 3, 0, 5 lacks a second position and 3, 5, 3 repeats one.
        const int p1 = i(*l, "pos1"), p2 = i(*l, "pos2"), p3 = i(*l, "pos3");
        if (p1 < 1 || p1 > 6) problema(quem + ": pos1 " + std::to_string(p1) + " is no position");
        for (int p : {p2, p3})
            if (p < 0 || p > 6)
                problema(quem + ": second or third position " + std::to_string(p) + " is no position row");
        // These rules can fail together: 1, 1, 0 breaks this one, the next and the repetition
        // test, giving three messages.
        if (p2 == 1 || p3 == 1) problema(quem + ": only the first position can be the goalkeeper's");
        if (p1 == 1 && (p2 != 0 || p3 != 0)) problema(quem + ": a goalkeeper has no second or third position");
        if (p3 != 0 && p2 == 0) problema(quem + ": a third position without a second");
        // Zeros are left out, so 4, 0, 0 is no repetition.
        if ((p2 != 0 && p2 == p1) || (p3 != 0 && (p3 == p1 || p3 == p2))) problema(quem + ": a position repeated");
        // Both groups are checked whatever the position, so a goalkeeper needs valid _AT values
        // and an outfield player valid _GK values.
        for (const char* campo : {"precisao_AT", "frieza_AT", "confianca_AT", "visao_AT", "feeling_GK", "frieza_GK",
                                  "confianca_GK", "visao_GK", "olheiro_GK"})
            faixa(quem, *l, campo, 1, 10);
        faixa(quem, *l, "forca_AT", 3, 10);
        faixa(quem, *l, "canto_preferido", 0, 8);
        if (s(*l, "perna_dominante") != "D" && s(*l, "perna_dominante") != "E")
            problema(quem + ": perna_dominante \"" + s(*l, "perna_dominante") + "\" is neither \"D\" nor \"E\"");
        faixa(quem, *l, "body", kBody.min, kBody.max);
        faixa(quem, *l, "eyebrown", kEyebrown.min, kEyebrown.max);
        faixa(quem, *l, "beard", kBeard.min, kBeard.max);
        faixa(quem, *l, "hair", kHair.min, kHair.max);
        faixa(quem, *l, "boot", kBoot.min, kBoot.max);
        faixa(quem, *l, "accessory", kAccessory.min, kAccessory.max);
        faixa(quem, *l, "gloves", kGloves.min, kGloves.max);
        faixa(quem, *l, "numero_camisa", kCamisa.min, kCamisa.max);
        data(quem, *l, "data_nasc", kAnoNascimentoJogador.min, kAnoNascimentoJogador.max);
        // Keyed by the id in the row, so players of an unknown club gather in an entry that the
        // club loop below does not read.
        Elenco& e = elencos[i(*l, "clube_id")];
        ++e.total;
        if (p1 == 1) ++e.goleiros;
        auto [it, novo] = e.camisas.emplace(i(*l, "numero_camisa"), i(*l, "jogador_id"));
        if (!novo)
            problema(quem + ": shirt number " + std::to_string(i(*l, "numero_camisa")) + " also worn by player " +
                     std::to_string(it->second));
    }
    for (const Json* l : tab_["Clube_SO"].linhas) {
        // Indexing gives a club without players an empty squad, which fails the three tests below.
        const Elenco& e = elencos[i(*l, "clube_id")];
        const std::string quem = nome("Clube_SO", *l, "clube_id");
        if (e.total < 24) problema(quem + ": squad of " + std::to_string(e.total) + ", at least 24 needed");
        if (e.goleiros < 3) problema(quem + ": " + std::to_string(e.goleiros) + " goalkeepers, at least 3 needed");
        // Not implied by the two tests above: 24 players with 4 goalkeepers pass both but leave 20
        // outfield players.
        if (e.total - e.goleiros < 21)
            problema(quem + ": " + std::to_string(e.total - e.goleiros) + " outfield players, at least 21 needed");
    }
}

void Validador::escalacoes() {
    for (const Json* l : tab_["Escalacao_SO"].linhas) {
        const std::string quem = nome("Escalacao_SO", *l, "escalacao_id");
        const int clube = i(*l, "escalacao_id");
        if (!existe("Clube_SO", clube)) problema(quem + ": line-up of no club");
        // Without a formation the slot positions cannot be compared, but the players are still
        // checked for existence, club and repetition.
        const Json* f = linha("Formacao_SO", i(*l, "formacao_id"));
        if (!f) problema(quem + ": formacao_id " + std::to_string(i(*l, "formacao_id")) + " names no Formacao_SO row");
        std::set<int> vistos;
        for (int k = 1; k <= 11; ++k) {
            const std::string campo = "jog" + std::to_string(k);
            const int jid = i(*l, campo.c_str());
            const Json* j = linha("Jogador_SO", jid);
            if (!j) {
                problema(quem + ": " + campo + " " + std::to_string(jid) + " names no Jogador_SO row");
                continue;
            }
            if (!vistos.insert(jid).second) problema(quem + ": " + campo + " " + std::to_string(jid) + " starts twice");
            if (i(*j, "clube_id") != clube)
                problema(quem + ": " + campo + " " + std::to_string(jid) + " plays for club " +
                         std::to_string(i(*j, "clube_id")));
            if (k == 1 && i(*j, "pos1") != 1) problema(quem + ": jog1 " + std::to_string(jid) + " is not a goalkeeper");
            if (f) {
                // For example, jog5 is held against pos5 of the formation. If that is 4, a player
                // with positions 2, 4, 0 fits and one with 2, 3, 0 does not.
                const int slot = i(*f, ("pos" + std::to_string(k)).c_str());
                // A goalkeeper in an outfield slot gets this message alone; the else keeps the
                // position message from following.
                if (k > 1 && i(*j, "pos1") == 1)
                    problema(quem + ": " + campo + " " + std::to_string(jid) + " is a goalkeeper in an outfield slot");
                else if (k > 1 && i(*j, "pos1") != slot && i(*j, "pos2") != slot && i(*j, "pos3") != slot)
                    problema(quem + ": " + campo + " " + std::to_string(jid) + " does not play the slot's position " +
                             std::to_string(slot));
            }
        }
    }
}

// le_tabelas must come first, as the others read tab_, and ligas must come before tabelas_fixas
// and clubes, because with liga_do_clube_ still empty the clubs would seem to have no league. The
// order of the calls is also the order of the messages.
std::vector<std::string> Validador::executa() {
    le_tabelas();
    codigos();
    paises_e_cidades();
    ligas();
    tabelas_fixas();
    clubes();
    pessoas();
    jogadores();
    escalacoes();
    return out_;
}

}  // namespace

// The temporary validator keeps just a reference to the asset, and the returned texts are strings
// of their own, so the result may outlive it.
std::vector<std::string> validate_content(const nlohmann::json& tabelas) { return Validador(tabelas).executa(); }

}  // namespace content
