/*
 * Turns JSON text into the tables of a Database_SO through the library's streaming callbacks,
 * building no document tree. One row reader is made per table; each callback then moves the
 * nesting level, selects a table or field by its key, or hands a scalar to the field last
 * selected. A row joins its list only when its object closes with all its fields seen and no error
 * noted. Warnings gather during the parse and are logged once it has succeeded, while invalid JSON
 * or a root that is not an object gives a fresh, empty database.
 */
#include "data/tabelas_json.hpp"

#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "data/campos.hpp"
#include "engine/log.hpp"
#include "engine/paths.hpp"

namespace data {
namespace {

using json = nlohmann::json;

// One scalar of the file, as the streaming reader hands it over.
struct Valor {
    // Tells which of the members below holds the value. The parser reports non-negative whole
    // numbers as Natural and negative ones as Inteiro, so an int field has to accept both. Outro
    // covers booleans, floats, binary and containers, which no field takes.
    enum class Tipo { Nulo, Inteiro, Natural, Outro, Texto } tipo = Tipo::Outro;
    std::int64_t inteiro = 0;
    std::uint64_t natural = 0;
    // Borrowed from the parser for the length of one callback; ler_campo copies the text out.
    const std::string* texto = nullptr;
};

// Fills one field; returns an empty text on success, else what is wrong with the value.
template <class M>
std::string ler_campo(const Valor& v, M& destino) {
    if constexpr (std::is_same_v<M, int>) {
        if (v.tipo == Valor::Tipo::Natural) {
            // The comparison is made in 64 bits before narrowing: 3000000000 is above 2147483647,
            // so it is refused instead of turning into some other int.
            if (v.natural > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return "is out of range";
            destino = static_cast<int>(v.natural);
            return {};
        }
        if (v.tipo == Valor::Tipo::Inteiro) {
            if (v.inteiro < std::numeric_limits<int>::min() || v.inteiro > std::numeric_limits<int>::max())
                return "is out of range";
            destino = static_cast<int>(v.inteiro);
            return {};
        }
        return "is not an integer";
    } else {
        // A row member of a third type stops the build here until it gets a branch of its own.
        static_assert(std::is_same_v<M, std::string>);
        // Null is accepted for texts alone; an int field given null fails with "is not an
        // integer".
        if (v.tipo == Valor::Tipo::Nulo) {
            destino.clear();  // an absent text reads as empty
            return {};
        }
        if (v.tipo != Valor::Tipo::Texto) return "is not a text";
        destino = *v.texto;
        return {};
    }
}

// Reads the rows of one table into its list, one row object at a time.
class Leitor_Tabela {
public:
    // The readers are owned and destroyed through pointers to this base.
    virtual ~Leitor_Tabela() = default;
    virtual const char* nome() const = 0;
    virtual void comecar() = 0;  // the table is present: start from an empty list
    virtual void nova_linha() = 0;
    // The field of that key, or -1 when the row type has none (the key is ignored).
    virtual int campo(const std::string& chave) = 0;
    virtual const char* nome_campo(int i) const = 0;
    virtual std::string atribuir(int i, const Valor& v) = 0;
    virtual int campos() const = 0;
    virtual void guardar_linha() = 0;
};

// Hides the row type behind field indexes, so that readers of different tables fit in one vector.
// Index i means the same field in nomes_ and atribuidores_, which the constructor fills side by
// side.
template <class Row>
class Leitor : public Leitor_Tabela {
public:
    explicit Leitor(Lista<Row>& tabela) : tabela_(tabela) {
        para_cada_campo<Row>([&](const auto& c) {
            nomes_.push_back(c.nome);
            // The member pointer is copied into the closure because c is gone once the visit ends.
            // Its type picks the ler_campo branch at compile time, and std::function then gives
            // all fields one signature.
            atribuidores_.push_back([m = c.membro](Row& r, const Valor& v) { return ler_campo(v, r.*m); });
        });
    }
    const char* nome() const override { return Descricao<Row>::nome; }
    void comecar() override { tabela_.clear(); }
    void nova_linha() override {
        // Each row object starts from a new Row, so values left by a skipped row cannot leak into
        // the next one.
        linha_ = std::make_shared<Row>();
        proximo_ = 0;
    }
    int campo(const std::string& chave) override {
        // Rows are usually written in field order: try the next field first.
        const int n = campos();
        for (int k = 0; k < n; ++k) {
            // With 3 fields and proximo_ at 1 the order tried is 1, 2, 0. After a match on the
            // last field proximo_ equals n, and the remainder brings the search back to 0.
            int i = (proximo_ + k) % n;
            if (chave == nomes_[i]) {
                proximo_ = i + 1;
                return i;
            }
        }
        return -1;
    }
    const char* nome_campo(int i) const override { return nomes_[i]; }
    std::string atribuir(int i, const Valor& v) override { return atribuidores_[i](*linha_, v); }
    int campos() const override { return static_cast<int>(nomes_.size()); }
    // The move leaves linha_ null, so nova_linha has to run before the next atribuir.
    void guardar_linha() override { tabela_.push_back(std::move(linha_)); }

private:
    // Refers to a list inside the database being filled, which therefore has to outlive the
    // reader.
    Lista<Row>& tabela_;
    std::vector<const char*> nomes_;
    std::vector<std::function<std::string(Row&, const Valor&)>> atribuidores_;
    std::shared_ptr<Row> linha_;
    int proximo_ = 0;
};

// A streaming reader: the file goes straight into rows, with no document tree between.
// Levels: 1 the object of tables, 2 a table's array, 3 a row object.
class Leitor_Tabelas : public json::json_sax_t {
public:
    Leitor_Tabelas(Database_SO& db, std::string_view origem) : origem_(origem) {
        // The visit yields pointers to members of Database_SO. Its order fixes the index shared by
        // leitores_ and vistas_, which atual_ later holds.
        para_cada_tabela([&](auto tabela) { adicionar(db.*tabela); });
    }

    bool raiz_invalida() const { return raiz_invalida_; }
    // Warnings are held until the whole file has parsed: a file that is not valid JSON
    // gives one error and no table at all.
    const std::vector<std::string>& avisos() const { return avisos_; }
    // Call it after the parse, when vistas_ is final. A table present with the wrong type is
    // already marked there, so it is not reported as missing too.
    void avisar_tabelas_ausentes() {
        for (std::size_t i = 0; i < leitores_.size(); ++i)
            if (!vistas_[i]) aviso(std::string("table \"") + leitores_[i]->nome() + "\" is missing; it reads as empty");
    }

    bool null() override { return escalar({Valor::Tipo::Nulo}); }
    bool boolean(bool) override { return escalar({Valor::Tipo::Outro}); }
    bool number_integer(number_integer_t v) override {
        Valor x{Valor::Tipo::Inteiro};
        x.inteiro = v;
        return escalar(x);
    }
    bool number_unsigned(number_unsigned_t v) override {
        Valor x{Valor::Tipo::Natural};
        x.natural = v;
        return escalar(x);
    }
    bool number_float(number_float_t, const string_t&) override { return escalar({Valor::Tipo::Outro}); }
    bool string(string_t& s) override {
        Valor x{Valor::Tipo::Texto};
        // The address stays good because escalar uses the text before this callback returns.
        x.texto = &s;
        return escalar(x);
    }
    bool binary(binary_t&) override { return escalar({Valor::Tipo::Outro}); }

    bool start_object(std::size_t) override { return abrir(true); }
    bool start_array(std::size_t) override { return abrir(false); }
    bool end_object() override { return fechar(); }
    bool end_array() override { return fechar(); }

    bool key(string_t& k) override {
        // Keys inside a skipped value must not change atual_ or campo_, which still describe the
        // enclosing table and row.
        if (pular_ > 0) return true;
        if (nivel_ == 1) {
            // An unknown key leaves -1, and its value is then ignored whatever its type.
            atual_ = -1;
            for (std::size_t i = 0; i < leitores_.size(); ++i)
                if (k == leitores_[i]->nome()) atual_ = static_cast<int>(i);
        } else if (nivel_ == 3) {
            campo_ = leitores_[atual_]->campo(k);
        }
        return true;
    }

    // Returning false ends the parse and makes sax_parse return false, which the caller reports.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    template <class Row>
    void adicionar(Lista<Row>& tabela) {
        leitores_.push_back(std::make_unique<Leitor<Row>>(tabela));
        vistas_.push_back(false);
    }

    void aviso(std::string texto) { avisos_.push_back(std::string(origem_) + ": " + texto); }

    // The row number counts from 0 and includes skipped rows, so it is the position in the file's
    // array.
    std::string onde() const { return std::string(leitores_[atual_]->nome()) + " row " + std::to_string(indice_); }

    // A value at the level where it stands; nested values that mean nothing are skipped.
    bool escalar(const Valor& v) {
        if (pular_ > 0) return true;
        switch (nivel_) {
            // A file holding just 5 is valid JSON; going on lets the caller report the wrong root
            // instead of a syntax error.
            case 0: raiz_invalida_ = true; return true;
            case 1:  // a table that is a single value
                if (atual_ >= 0) tabela_nao_lista();
                return true;
            case 2:  // a row that is a single value
                if (atual_ >= 0) {
                    aviso(onde() + " is not an object; row skipped");
                    ++indice_;
                }
                return true;
            case 3:
                if (atual_ >= 0 && campo_ >= 0) atribuir(v);
                return true;
        }
        return true;
    }

    void atribuir(const Valor& v) {
        auto& leitor = *leitores_[atual_];
        std::string erro = leitor.atribuir(campo_, v);
        // The first failure of a row is the one kept, so a row with several bad fields still gives
        // a single warning.
        if (!erro.empty() && falha_.empty())
            falha_ = std::string("field \"") + leitor.nome_campo(campo_) + "\" " + erro;
        if (erro.empty()) vistos_[campo_] = true;
    }

    void tabela_nao_lista() {
        vistas_[atual_] = true;
        aviso(std::string("table \"") + leitores_[atual_]->nome() + "\" is not an array; it reads as empty");
    }

    bool abrir(bool objeto) {
        if (pular_ > 0) {
            // Counts the open containers within a skipped value. For a field holding [[1],[2]] the
            // count goes 1, 2, 1, 2, 1, 0, and normal reading resumes at 0.
            ++pular_;
            return true;
        }
        switch (nivel_) {
            case 0:
                if (!objeto) {
                    raiz_invalida_ = true;
                    // One stands for the container just opened; its own closing brings the count
                    // back to 0.
                    pular_ = 1;
                    return true;
                }
                break;
            case 1:
                if (atual_ < 0) {  // a key that is no table: ignored
                    pular_ = 1;
                    return true;
                }
                if (objeto) {
                    tabela_nao_lista();
                    pular_ = 1;
                    return true;
                }
                vistas_[atual_] = true;
                // Clearing here means that a table key repeated with a second array keeps the rows
                // of the later one.
                leitores_[atual_]->comecar();
                indice_ = 0;
                break;
            case 2:
                if (!objeto) {
                    aviso(onde() + " is not an object; row skipped");
                    ++indice_;
                    pular_ = 1;
                    return true;
                }
                leitores_[atual_]->nova_linha();
                // Field tracking is reset for each row; campo_ goes back to -1 so that no key of
                // the previous row stays selected.
                vistos_.assign(leitores_[atual_]->campos(), false);
                falha_.clear();
                campo_ = -1;
                break;
            case 3:  // a field holding an object or array
                // Passing Outro records the type error for a known field before the contents are
                // skipped. The row stays open and its other fields are still read.
                if (campo_ >= 0) atribuir({Valor::Tipo::Outro});
                pular_ = 1;
                return true;
        }
        ++nivel_;
        return true;
    }

    bool fechar() {
        // A skipped container did not raise nivel_ when it opened, so its closing must not lower
        // it.
        if (pular_ > 0) {
            --pular_;
            return true;
        }
        if (nivel_ == 3) {
            auto& leitor = *leitores_[atual_];
            // A field with a bad value is also unmarked in vistos_; checking for missing fields
            // only when nothing failed keeps the more exact message.
            if (falha_.empty())
                for (int i = 0; i < leitor.campos(); ++i)
                    if (!vistos_[i]) {
                        falha_ = std::string("has no field \"") + leitor.nome_campo(i) + "\"";
                        break;
                    }
            if (falha_.empty()) leitor.guardar_linha();
            else aviso(onde() + " " + falha_ + "; row skipped");
            // Advances for kept and skipped rows alike, to match the file's numbering.
            ++indice_;
        }
        --nivel_;
        return true;
    }

    std::string_view origem_;
    std::vector<std::unique_ptr<Leitor_Tabela>> leitores_;
    std::vector<bool> vistas_;
    std::vector<std::string> avisos_;
    bool raiz_invalida_ = false;
    int nivel_ = 0;
    int pular_ = 0;  // depth of a value being skipped
    int atual_ = -1;
    int campo_ = -1;
    std::size_t indice_ = 0;
    std::vector<bool> vistos_;
    std::string falha_;
};

}  // namespace

const std::shared_ptr<const Database_SO>& Tabelas_No_Worker::obter() {
    // A failed load still returns an empty database, not null, so it is not tried again on later
    // calls.
    if (!tabelas_) tabelas_ = carregar_tabelas_base();
    return tabelas_;
}

std::filesystem::path caminho_tabelas_base() { return engine::paths::assets() / "data" / "tabelas_base.json"; }

std::shared_ptr<Database_SO> ler_tabelas_base(std::string_view texto, std::string_view origem) {
    auto db = std::make_shared<Database_SO>();
    Leitor_Tabelas leitor(*db, origem);
    if (!json::sax_parse(texto, &leitor)) {
        engine::log::error(std::string(origem) + " is not valid JSON; the football tables are empty");
        // Rows read before the error are already in db, so a new database is returned in its
        // place.
        return std::make_shared<Database_SO>();
    }
    if (leitor.raiz_invalida()) {
        engine::log::error(std::string(origem) + " does not hold an object of tables; the football tables are empty");
        return std::make_shared<Database_SO>();
    }
    leitor.avisar_tabelas_ausentes();
    for (const auto& a : leitor.avisos()) engine::log::warning(a);
    return db;
}

std::shared_ptr<Database_SO> carregar_tabelas_base(const std::filesystem::path& arquivo) {
    std::string texto;
    if (!engine::paths::read_file(arquivo, texto)) {
        engine::log::error("Cannot read the football tables " + arquivo.string() + "; the football tables are empty");
        return std::make_shared<Database_SO>();
    }
    auto db = ler_tabelas_base(texto, arquivo.string());
    // Also logged when the text was refused, then with zero clubs and players.
    engine::log::line("Football tables read from " + arquivo.string() + ": " + std::to_string(db->t_clube.size()) +
                      " clubs, " + std::to_string(db->t_jogador.size()) + " players");
    return db;
}

}  // namespace data
