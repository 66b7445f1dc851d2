/*
 * Copies the game's base tables between rows in memory and a SQLite file, driven by one
 * description of tables and columns. tabelas() holds that description; from it come the CREATE,
 * INSERT and SELECT texts, the schema check and the conversion of each value. escrever_tabelas
 * creates, checks, empties and fills the tables inside one transaction. ler_tabelas checks the
 * schema, builds a fresh set of rows and then fills in the leagues' country names. Faults in rows
 * are thrown as Erro_Autoria, and SQLite errors that reach those two functions are turned into the
 * same type.
 */
#include "tools/authoring/banco_autoria.hpp"

#include <functional>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "editor/regras_elenco.hpp"
#include "tools/authoring/datas.hpp"
#include "tools/authoring/sqlite.hpp"
#include "tools/authoring/utf8.hpp"

namespace authoring {
namespace {

using namespace data;

// How a column's value is stored and read back.
enum class Tipo { Inteiro, Texto, Valor, Data };

// Ties one database column to one field of Row. Either inteiro or texto is set, and tipo tells
// which: Inteiro goes through the member pointer, the other kinds through the function. Using the
// wrong one would dereference a null pointer or call an empty function, so build columns with the
// helpers below.
template <class Row>
struct Coluna {
    const char* nome;
    // Used both in the VALUES list of the INSERT and when binding, so the two cannot drift apart.
    const char* parametro;
    Tipo tipo;
    int Row::*inteiro = nullptr;
    std::function<std::string&(Row&)> texto;  // the text field (a function: rows without texts have none)
    bool obrigatoria = true;                  // a NULL is an error
    int padrao_inteiro = 0;                   // what a NULL reads as otherwise
    const char* padrao_texto = "";
};

// Required whole number: obrigatoria keeps its default of true, so a NULL stops the reading.
template <class Row>
Coluna<Row> I(const char* nome, const char* par, int Row::*f) {
    return {nome, par, Tipo::Inteiro, f, nullptr};
}
// Whole number that may be NULL, in which case `padrao` goes into the row: a player with no Pos2
// reads as 0.
template <class Row>
Coluna<Row> Io(const char* nome, const char* par, int Row::*f, int padrao) {
    return {nome, par, Tipo::Inteiro, f, nullptr, false, padrao};
}
// Wraps a text member pointer in the function Coluna expects. The reference it returns points into
// the row itself, so it serves for reading and assigning and lasts only as long as the row.
template <class Row>
std::function<std::string&(Row&)> ref(std::string Row::*f) {
    return [f](Row& r) -> std::string& { return r.*f; };
}
// Required text, and strictly so: a value stored as a number is refused as well as a NULL.
template <class Row>
Coluna<Row> T(const char* nome, const char* par, std::string Row::*f) {
    return {nome, par, Tipo::Texto, nullptr, ref(f)};
}
// As strict as T when a value is present, but a NULL reads as `padrao`.
template <class Row>
Coluna<Row> To(const char* nome, const char* par, std::string Row::*f, const char* padrao) {
    return {nome, par, Tipo::Texto, nullptr, ref(f), false, 0, padrao};
}
// Lenient text: a NULL reads as an empty string, and a value stored as the number 1860 is taken as
// the text "1860". A blob is still refused.
template <class Row>
Coluna<Row> V(const char* nome, const char* par, std::string Row::*f) {
    return {nome, par, Tipo::Valor, nullptr, ref(f), false};
}
// A date is text on both sides but in two forms, dd/mm/yyyy in the row and yyyy-mm-dd in the
// database. The default for NULL is assigned without conversion, so it is given in the row's form.
template <class Row>
Coluna<Row> D(const char* nome, const char* par, std::string Row::*f) {
    return {nome, par, Tipo::Data, nullptr, ref(f), false, 0, "01/01/1990"};
}

template <class Row>
struct Tabela {
    const char* nome;
    // Serves both directions: escrever_tabela reads the rows through it and ler_tabela fills the
    // new list through it.
    Lista<Row> Database::*lista;
    std::vector<Coluna<Row>> colunas;
    // While this is true the first column must be an Inteiro one, since ler_tabela fetches the id
    // through its member pointer.
    bool id_unico = true;  // the first column is the row's id
};

// The single description the rest is built from, made once on first use. Column order matters:
// conferir_tabela compares it with the file position by position, and ler_tabela uses a column's
// index as its index in the SELECT result. A row field with no column here is not stored in the
// database. Liga_Clube turns id_unico off because its first column is a league's id, which repeats
// for each club of that league.
const auto& tabelas() {
    static const auto t = std::make_tuple(
        Tabela<Pais_SO>{"Pais",
                        &Database::t_pais,
                        {I("pais_id", "@pais_id", &Pais_SO::pais_id), V("nome", "@nome", &Pais_SO::nome),
                         V("abreviacao", "@abreviacao", &Pais_SO::nome_abrev)}},
        Tabela<Cidade_SO>{"Cidade",
                          &Database::t_cidade,
                          {I("Cidade_ID", "@cidade_id", &Cidade_SO::cidade_id), V("Nome", "@nome", &Cidade_SO::nome),
                           I("Pais_ID", "@pais_id", &Cidade_SO::pais_id)}},
        Tabela<Liga_SO>{"Liga",
                        &Database::t_liga,
                        {I("Liga_ID", "@liga_id", &Liga_SO::liga_id), V("Nome", "@nome", &Liga_SO::nome),
                         I("Nivel", "@nivel", &Liga_SO::nivel), I("Pais_ID", "@pais_id", &Liga_SO::pais_id),
                         I("Order_ID", "@order_id", &Liga_SO::order_id)}},
        Tabela<Liga_Clube_SO>{
            "Liga_Clube",
            &Database::t_ligaClube,
            {I("Liga_ID", "@liga_id", &Liga_Clube_SO::liga_id), I("Clube_ID", "@clube_id", &Liga_Clube_SO::clube_id)},
            false},
        Tabela<Estadios_SO>{
            "Estadios",
            &Database::t_estadio,
            {I("Estadio_ID", "@Estadio_ID", &Estadios_SO::estadio_id), V("Nome", "@Nome", &Estadios_SO::nome),
             V("Nome_Real", "@Nome_Real", &Estadios_SO::nome_real), V("Apelido", "@Apelido", &Estadios_SO::apelido),
             D("Data_Inauguracao", "@Data_Inauguracao", &Estadios_SO::data_inauguracao),
             I("Cidade_ID", "@Cidade_ID", &Estadios_SO::cidade_id),
             I("Capacidade", "@Capacidade", &Estadios_SO::capacidade)}},
        Tabela<Clube_SO>{
            "Clube",
            &Database::t_clube,
            {I("Clube_ID", "@Clube_ID", &Clube_SO::clube_id), V("Nome", "@Nome", &Clube_SO::nome),
             V("Nome_Real", "@Nome_Real", &Clube_SO::nome_real), V("Nome_Abrev", "@Nome_Abrev", &Clube_SO::nome_abrev),
             D("Data_Fundacao", "@Data_Fundacao", &Clube_SO::data_fundacao),
             I("Cidade_ID", "@Cidade_ID", &Clube_SO::cidade_id), I("Cor_1", "@Cor_1", &Clube_SO::cor1),
             I("Cor_2", "@Cor_2", &Clube_SO::cor2), I("Cor_3", "@Cor_3", &Clube_SO::cor3),
             I("Uniforme_1", "@Uniforme_1", &Clube_SO::uniforme1), I("Uniforme_2", "@Uniforme_2", &Clube_SO::uniforme2),
             I("UniformeNum_1", "@UniformeNum_1", &Clube_SO::uniformeNum1),
             I("UniformeNum_2", "@UniformeNum_2", &Clube_SO::uniformeNum2),
             I("Estadio_ID", "@Estadio_ID", &Clube_SO::estadio_id),
             I("Treinador_ID", "@Treinador_ID", &Clube_SO::treinador_id),
             I("Escalacao_ID", "@Escalacao_ID", &Clube_SO::escalacao_id),
             I("Olheiro_ID", "@Olheiro_ID", &Clube_SO::olheiro_id), I("Nivel", "@Nivel", &Clube_SO::nivel),
             To("Apelido", "@Apelido", &Clube_SO::apelido, "")}},
        Tabela<Jogador_SO>{"Jogadores",
                           &Database::t_jogador,
                           {I("Jogadores_ID", "@Jogadores_ID", &Jogador_SO::jogador_id),
                            T("Nome", "@Nome", &Jogador_SO::nome),
                            To("Nome_Real", "@Nome_Real", &Jogador_SO::nome_Real, ""),
                            D("Data_Nasc", "@Data_Nasc", &Jogador_SO::data_nasc),
                            Io("Pais_ID", "@Pais_ID", &Jogador_SO::pais_id, 27),
                            I("Clube_ID", "@Clube_ID", &Jogador_SO::clube_id),
                            I("Numero_Camisa", "@Numero_Camisa", &Jogador_SO::numero_camisa),
                            I("Pos1", "@Pos1", &Jogador_SO::pos1),
                            Io("Pos2", "@Pos2", &Jogador_SO::pos2, 0),
                            Io("Pos3", "@Pos3", &Jogador_SO::pos3, 0),
                            V("Perna_Dominante", "@Perna_Dominante", &Jogador_SO::perna_dominante),
                            I("Precisao_AT", "@Precisao_AT", &Jogador_SO::precisao_AT),
                            I("Frieza_AT", "@Frieza_AT", &Jogador_SO::frieza_AT),
                            I("Confianca_AT", "@Confianca_AT", &Jogador_SO::confianca_AT),
                            I("Visao_AT", "@Visao_AT", &Jogador_SO::visao_AT),
                            I("Forca_AT", "@Forca_AT", &Jogador_SO::forca_AT),
                            Io("Feeling_GK", "@Feeling_GK", &Jogador_SO::feeling_GK, 0),
                            Io("Frieza_GK", "@Frieza_GK", &Jogador_SO::frieza_GK, 0),
                            Io("Confianca_GK", "@Confianca_GK", &Jogador_SO::confianca_GK, 0),
                            Io("Visao_GK", "@Visao_GK", &Jogador_SO::visao_GK, 0),
                            Io("Olheiro_GK", "@Olheiro_GK", &Jogador_SO::olheiro_GK, 0),
                            I("Canto_Preferido", "@Canto_Preferido", &Jogador_SO::canto_preferido),
                            Io("Body", "@Body", &Jogador_SO::body, 0),
                            Io("Eyebrown", "@Eyebrown", &Jogador_SO::eyebrown, 0),
                            Io("Beard", "@Beard", &Jogador_SO::beard, 0),
                            Io("Hair", "@Hair", &Jogador_SO::hair, 0),
                            Io("Boot", "@Boot", &Jogador_SO::boot, 0),
                            Io("Accessory", "@Accessory", &Jogador_SO::accessory, 0),
                            Io("Gloves", "@Gloves", &Jogador_SO::gloves, 0)}},
        Tabela<Escalacao_SO>{
            "Escalacao",
            &Database::t_escalacao,
            {I("Escalacao_ID", "@Escalacao_ID", &Escalacao_SO::escalacao_id), I("Jog1", "@Jog1", &Escalacao_SO::jog1),
             I("Jog2", "@Jog2", &Escalacao_SO::jog2), I("Jog3", "@Jog3", &Escalacao_SO::jog3),
             I("Jog4", "@Jog4", &Escalacao_SO::jog4), I("Jog5", "@Jog5", &Escalacao_SO::jog5),
             I("Jog6", "@Jog6", &Escalacao_SO::jog6), I("Jog7", "@Jog7", &Escalacao_SO::jog7),
             I("Jog8", "@Jog8", &Escalacao_SO::jog8), I("Jog9", "@Jog9", &Escalacao_SO::jog9),
             I("Jog10", "@Jog10", &Escalacao_SO::jog10), I("Jog11", "@Jog11", &Escalacao_SO::jog11),
             I("Formacao_ID", "@Formacao_ID", &Escalacao_SO::formacao_id)}},
        Tabela<Formacao_SO>{"Formacao",
                            &Database::t_formacao,
                            {I("Formacao_ID", "@Formacao_ID", &Formacao_SO::formacao_id),
                             T("Nome", "@Nome", &Formacao_SO::nome), I("Pos_1", "@Pos_1", &Formacao_SO::pos1),
                             I("Pos_2", "@Pos_2", &Formacao_SO::pos2), I("Pos_3", "@Pos_3", &Formacao_SO::pos3),
                             I("Pos_4", "@Pos_4", &Formacao_SO::pos4), I("Pos_5", "@Pos_5", &Formacao_SO::pos5),
                             I("Pos_6", "@Pos_6", &Formacao_SO::pos6), I("Pos_7", "@Pos_7", &Formacao_SO::pos7),
                             I("Pos_8", "@Pos_8", &Formacao_SO::pos8), I("Pos_9", "@Pos_9", &Formacao_SO::pos9),
                             I("Pos_10", "@Pos_10", &Formacao_SO::pos10), I("Pos_11", "@Pos_11", &Formacao_SO::pos11)}},
        Tabela<Posicao_SO>{"Posicao",
                           &Database::t_posicao,
                           {I("Posicao_ID", "@Posicao_ID", &Posicao_SO::posicao_id),
                            To("Descricao", "@Descricao", &Posicao_SO::descricao, " ")}},
        Tabela<Olheiro_SO>{
            "Olheiro",
            &Database::t_olheiro,
            {I("Olheiro_ID", "@Olheiro_ID", &Olheiro_SO::olheiro_id), T("Nome", "@Nome", &Olheiro_SO::nome),
             D("Data_Nasc", "@Data_Nasc", &Olheiro_SO::data_nasc), I("Pais_ID", "@Pais_ID", &Olheiro_SO::pais_id),
             I("Qualidade", "@Qualidade", &Olheiro_SO::qualidade)}},
        Tabela<Treinador_SO>{
            "Treinador",
            &Database::t_treinador,
            {I("Treinador_ID", "@Treinador_ID", &Treinador_SO::treinador_id), T("Nome", "@Nome", &Treinador_SO::nome),
             To("Nome_Real", "@Nome_Real", &Treinador_SO::nome_real, ""),
             D("Data_Nasc", "@Data_Nasc", &Treinador_SO::data_nasc), I("Pais_ID", "@Pais_ID", &Treinador_SO::pais_id),
             I("Qualidade", "@Qualidade", &Treinador_SO::qualidade),
             I("Formacao_ID", "@Formacao_ID", &Treinador_SO::formacao_id),
             I("Estilo_ID", "@Estilo_ID", &Treinador_SO::estilo_id)}},
        Tabela<Estilo_SO>{
            "Estilo",
            &Database::t_estilo,
            {I("Estilo_ID", "@Estilo_ID", &Estilo_SO::estilo_id), T("Descricao", "@Descricao", &Estilo_SO::descricao)}},
        Tabela<Cores_SO>{"Cores",
                         &Database::t_cor,
                         {I("Cor_ID", "@Cor_ID", &Cores_SO::cor_id), T("Nome", "@Nome", &Cores_SO::nome)}});
    return t;
}

// The longest text a column may hold, in code points: the editor's limits for the names it
// edits, and for every other text a bound well above any real name, so that nothing the game
// lays out arrives unbounded.
constexpr int kTextoMaximo = 64;
// Gives ler_tabela the limit for a text it has read. The match is case-sensitive and uses the
// spelling in tabelas(), so "nome" of Pais and "Nome_Real" of Clube fall through to 64, while
// "Nome" of Clube takes the editor's limit.
int maximo_texto(const char* tabela, const char* coluna) {
    const std::string t = tabela, c = coluna;
    if (t == "Jogadores" && c == "Nome") return editor::kNomeJogadorMaximo;
    if (t == "Clube" && c == "Nome_Abrev") return editor::kNomeAbrevMaximo;
    if ((t == "Clube" || t == "Treinador" || t == "Estadios") && c == "Nome") return editor::kNomeMaximo;
    return kTextoMaximo;
}

// Calls f for the tables from left to right in tuple order. Their Row types differ, so f must be a
// generic callable. An exception from f leaves the remaining tables unvisited.
template <class F>
void para_cada(F&& f) {
    std::apply([&](const auto&... t) { (f(t), ...); }, tabelas());
}

// Texto, Valor and Data all become TEXT; what sets them apart is checked by ler_tabela, not by the
// database.
const char* tipo_sql(Tipo t) { return t == Tipo::Inteiro ? "INTEGER" : "TEXT"; }

// For Estilo this gives CREATE TABLE IF NOT EXISTS "Estilo" ("Estilo_ID" INTEGER, "Descricao"
// TEXT); and a line end. No key and no NOT NULL are declared, so repeated ids and missing values
// are caught when the table is read.
template <class Row>
std::string criar_sql(const Tabela<Row>& t) {
    std::string s = std::string("CREATE TABLE IF NOT EXISTS \"") + t.nome + "\" (";
    for (std::size_t i = 0; i < t.colunas.size(); ++i) {
        if (i) s += ", ";
        s += std::string("\"") + t.colunas[i].nome + "\" " + tipo_sql(t.colunas[i].tipo);
    }
    return s + ");\n";
}

// Pairs the columns with named parameters, so values are bound by name and not by position. Estilo
// gives INSERT INTO Estilo (Estilo_ID, Descricao) VALUES (@Estilo_ID, @Descricao).
template <class Row>
std::string inserir_sql(const Tabela<Row>& t) {
    std::string cols, pars;
    for (std::size_t i = 0; i < t.colunas.size(); ++i) {
        cols += (i ? ", " : "") + std::string(t.colunas[i].nome);
        pars += (i ? ", " : "") + std::string(t.colunas[i].parametro);
    }
    return std::string("INSERT INTO ") + t.nome + " (" + cols + ") VALUES (" + pars + ")";
}

// Lists the columns in the order of t.colunas, which lets ler_tabela use one index for both. In a
// table made by criar_sql the id is an ordinary column and not the rowid, so rows inserted with
// ids 5, 2, 9 come back as 5, 2, 9 and are not sorted by id.
template <class Row>
std::string selecionar_sql(const Tabela<Row>& t) {
    std::string cols;
    for (std::size_t i = 0; i < t.colunas.size(); ++i)
        cols += (i ? ", " : "") + std::string("\"") + t.colunas[i].nome + "\"";
    return "SELECT " + cols + " FROM \"" + t.nome + "\" ORDER BY rowid";
}

// Ignores ASCII case, as SQLite does with column names, so "cidade_id" in a file matches
// "Cidade_ID".
bool mesmo_nome(const std::string& a, const char* b) {
    std::string bb(b);
    if (a.size() != bb.size()) return false;
    // The casts are needed because std::tolower is undefined for negative values, which a plain
    // char outside ASCII can have.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(bb[i])))
            return false;
    return true;
}

// Builds the place that opens an error message, such as "Clube, row 3, column Nivel". Callers
// count rows from 1.
std::string onde(const char* tabela, std::size_t linha, const char* coluna) {
    return std::string(tabela) + ", row " + std::to_string(linha) + ", column " + coluna;
}

// Inserts one table's rows in list order through a single prepared command. It neither empties the
// table nor opens a transaction; escrever_tabelas does both before calling it.
template <class Row>
void escrever_tabela(Conexao& banco, const Tabela<Row>& t, const Database& asset) {
    Comando cmd(banco, inserir_sql(t));
    std::size_t n = 0;
    for (const auto& linha : asset.*(t.lista)) {
        ++n;
        // The list holds pointers, so a null one has to be caught before the columns below
        // dereference it.
        if (!linha) throw Erro_Autoria(std::string(t.nome) + ", row " + std::to_string(n) + ": empty row");
        for (const auto& c : t.colunas) {
            if (c.tipo == Tipo::Inteiro) {
                cmd.ligar(c.parametro, static_cast<std::int64_t>((*linha).*(c.inteiro)));
                continue;
            }
            const std::string& texto = c.texto(*linha);
            if (!utf8_valido(texto)) throw Erro_Autoria(onde(t.nome, n, c.nome) + ": text is not valid UTF-8");
            if (c.tipo == Tipo::Data) {
                // Turns 25/12/1990 into 1990-12-25. A text that does not parse ends the whole
                // export, as there is no default on this side.
                auto d = ler_data_linha(texto);
                if (!d) throw Erro_Autoria(onde(t.nome, n, c.nome) + ": \"" + texto + "\" is not a dd/mm/yyyy date");
                cmd.ligar(c.parametro, data_iso(*d));
            } else {
                cmd.ligar(c.parametro, texto);
            }
        }
        // The error from SQLite knows nothing of the asset's rows, so the table and row number are
        // put in front of it here.
        try {
            cmd.passo();
        } catch (const Erro_Sqlite& e) {
            throw Erro_Autoria(std::string(t.nome) + ", row " + std::to_string(n) + ": " + e.what());
        }
        // The command must be reset before it can run again; the column loop then binds each
        // parameter anew for the next row.
        cmd.reiniciar();
    }
}

// Reads one table, checking each value by its stored type and then by its content. A row joins the
// list only after all its columns have passed. The first fault throws and may leave `destino`
// partly filled, which does no harm because ler_tabelas then returns nothing.
template <class Row>
void ler_tabela(Conexao& banco, const Tabela<Row>& t, Database& destino) {
    auto& lista = destino.*(t.lista);
    lista.clear();
    Comando cmd(banco, selecionar_sql(t));
    std::size_t n = 0;
    std::set<int> ids;
    while (cmd.passo()) {
        ++n;
        auto linha = std::make_shared<Row>();
        for (int i = 0; i < static_cast<int>(t.colunas.size()); ++i) {
            const auto& c = t.colunas[static_cast<std::size_t>(i)];
            // In an ordinary SQLite table the type belongs to the value, not to the column: an
            // INTEGER column can still hold the text "abc". The declared type is therefore not
            // enough.
            Tipo_Valor tv = cmd.tipo(i);
            if (tv == Tipo_Valor::Nulo) {
                if (c.obrigatoria) throw Erro_Autoria(onde(t.nome, n, c.nome) + ": NULL where a value is required");
                if (c.tipo == Tipo::Inteiro) (*linha).*(c.inteiro) = c.padrao_inteiro;
                else c.texto(*linha) = c.padrao_texto;
                // A default goes in as it stands, past the length limit and the date conversion
                // below.
                continue;
            }
            switch (c.tipo) {
                case Tipo::Inteiro: {
                    if (tv != Tipo_Valor::Inteiro)
                        throw Erro_Autoria(onde(t.nome, n, c.nome) + ": \"" + cmd.texto(i) + "\" is not an integer");
                    std::int64_t v = cmd.inteiro(i);
                    // SQLite integers have 64 bits and the row's fields are int, so 3000000000 is
                    // refused here instead of being altered by the cast.
                    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                        throw Erro_Autoria(onde(t.nome, n, c.nome) + ": " + std::to_string(v) +
                                           " does not fit 32 bits");
                    (*linha).*(c.inteiro) = static_cast<int>(v);
                    break;
                }
                case Tipo::Texto:
                    if (tv != Tipo_Valor::Texto) throw Erro_Autoria(onde(t.nome, n, c.nome) + ": not a text");
                    // A value known to be text now takes the same content checks as Valor.
                    [[fallthrough]];
                case Tipo::Valor: {
                    // NULL was dealt with above, and integers and reals are accepted as their
                    // text, so a blob is the one kind left to refuse.
                    if (tv == Tipo_Valor::Blob) throw Erro_Autoria(onde(t.nome, n, c.nome) + ": a blob, not a text");
                    std::string texto = cmd.texto(i);
                    if (!utf8_valido(texto)) throw Erro_Autoria(onde(t.nome, n, c.nome) + ": text is not valid UTF-8");
                    // A text exactly at the limit is accepted: with a limit of 64, it takes 65
                    // characters to fail.
                    if (int m = maximo_texto(t.nome, c.nome), len = editor::comprimento(texto); len > m)
                        throw Erro_Autoria(onde(t.nome, n, c.nome) + ": " + std::to_string(len) +
                                           " characters, at most " + std::to_string(m) + " allowed");
                    c.texto(*linha) = std::move(texto);
                    break;
                }
                case Tipo::Data: {
                    std::string texto = cmd.texto(i);
                    // Only a value stored as text is parsed, so a year kept as the number 1990
                    // fails too. The text is fetched beforehand because the error message quotes
                    // it.
                    auto d = tv == Tipo_Valor::Texto ? ler_data_iso(texto) : std::nullopt;
                    if (!d)
                        throw Erro_Autoria(onde(t.nome, n, c.nome) + ": \"" + texto + "\" is not a yyyy-mm-dd date");
                    c.texto(*linha) = data_linha(*d);
                    break;
                }
            }
        }
        // insert gives false in `second` for an id already seen, so of two rows with id 7 the
        // later one is named in the error.
        if (t.id_unico) {
            int id = (*linha).*(t.colunas[0].inteiro);
            if (!ids.insert(id).second)
                throw Erro_Autoria(onde(t.nome, n, t.colunas[0].nome) + ": id " + std::to_string(id) +
                                   " is used twice");
        }
        lista.push_back(std::move(linha));
    }
}

// Asks for the same columns in the same positions and for no others. Declared types are not
// compared, since ler_tabela looks at each value instead. Column numbers in these messages count
// from 0, while row numbers elsewhere count from 1.
template <class Row>
void conferir_tabela(Conexao& banco, const Tabela<Row>& t) {
    Comando cmd(banco, std::string("PRAGMA table_info(\"") + t.nome + "\")");
    std::vector<std::string> nomes;
    while (cmd.passo()) nomes.push_back(cmd.texto(1));
    if (nomes.empty()) throw Erro_Autoria(std::string(t.nome) + ": the table is missing");
    for (std::size_t i = 0; i < t.colunas.size(); ++i) {
        // The file has run out of columns: if Cidade has only its first two, i = 2 reports Pais_ID
        // as missing.
        if (i >= nomes.size())
            throw Erro_Autoria(std::string(t.nome) + ", column " + t.colunas[i].nome + ": missing (column " +
                               std::to_string(i) + ")");
        if (!mesmo_nome(nomes[i], t.colunas[i].nome))
            throw Erro_Autoria(std::string(t.nome) + ", column " + std::to_string(i) + ": \"" + nomes[i] +
                               "\" where \"" + t.colunas[i].nome + "\" belongs");
    }
    // The expected names have all matched by now, so the first one past them is the extra column.
    if (nomes.size() > t.colunas.size())
        throw Erro_Autoria(std::string(t.nome) + ", column " + nomes[t.colunas.size()] +
                           ": not a column of this table");
}

}  // namespace

// Joins the CREATE statements into one script. Each ends in a semicolon, which lets criar_esquema
// pass them to the database in a single call.
std::string esquema_sql() {
    std::string s;
    para_cada([&](const auto& t) { s += criar_sql(t); });
    return s;
}

// A table that already exists is left as it is, whatever its columns, so conferir_esquema has to
// follow before the layout can be relied on.
void criar_esquema(Conexao& banco) { banco.executar(esquema_sql()); }

// Goes in the order of tabelas() and stops at the first mismatch, so one call reports one fault.
void conferir_esquema(Conexao& banco) {
    para_cada([&](const auto& t) { conferir_tabela(banco, t); });
}

// The order of the steps matters. The transaction opens before the tables are created, so their
// creation belongs to it too. The check comes before the DELETE, so a table with other columns is
// refused while its rows are still there. Emptying comes before filling, so a second export
// replaces the rows instead of adding to them.
void escrever_tabelas(Conexao& banco, const Database& asset) {
    try {
        Transacao tx(banco);
        criar_esquema(banco);
        conferir_esquema(banco);
        para_cada([&](const auto& t) { banco.executar(std::string("DELETE FROM \"") + t.nome + "\""); });
        para_cada([&](const auto& t) { escrever_tabela(banco, t, asset); });
        // Reached only when every table has been written; an exception above leaves the block
        // without confirming.
        tx.confirmar();
    } catch (const Erro_Sqlite& e) {
        // Only SQLite errors are rewrapped. An Erro_Autoria from the steps above passes through
        // with its table and row intact.
        throw Erro_Autoria(e.what());
    }
}

// Unlike escrever_tabelas this creates nothing, so a missing table is an error. The country names
// are filled in last because they need both Pais and Liga loaded.
std::shared_ptr<Database_SO> ler_tabelas(Conexao& banco) {
    auto db = std::make_shared<Database_SO>();
    try {
        conferir_esquema(banco);
        para_cada([&](const auto& t) { ler_tabela(banco, t, *db); });
    } catch (const Erro_Sqlite& e) {
        throw Erro_Autoria(e.what());
    }
    // A league's country short name comes from its country row.
    std::map<int, std::string> abrev;
    // ler_tabela has already refused repeated ids, so emplace drops no country. A country whose
    // abbreviation was NULL is present with an empty name.
    for (const auto& p : db->t_pais) abrev.emplace(p->pais_id, p->nome_abrev);
    std::size_t n = 0;
    for (auto& l : db->t_liga) {
        ++n;
        auto it = abrev.find(l->pais_id);
        if (it == abrev.end())
            throw Erro_Autoria(onde("Liga", n, "Pais_ID") + ": no country with id " + std::to_string(l->pais_id));
        // This field has no column in tabelas(), so it is filled here and not by ler_tabela.
        l->pais_nome = it->second;
    }
    return db;
}

}  // namespace authoring
