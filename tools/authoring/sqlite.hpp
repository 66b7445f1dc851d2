#pragma once
// A thin RAII layer over SQLite for the authoring tools: a connection, prepared statements with
// bound values, and a transaction that rolls back unless committed. Every failure throws
// `Erro_Sqlite` with SQLite's own message, so a tool can report it and stop.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace authoring {

struct Erro_Sqlite : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Conexao {
public:
    enum class Modo { Leitura, Escrita };
    // Opens the file at `caminho`; `Escrita` creates it when missing.
    Conexao(const std::filesystem::path& caminho, Modo modo);
    ~Conexao();
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;

    // Runs statements that return no rows (several may be separated by ';').
    void executar(std::string_view sql);
    sqlite3* bruto() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// The kind of value a column holds in one row.
enum class Tipo_Valor { Inteiro, Real, Texto, Blob, Nulo };

class Comando {
public:
    Comando(Conexao& conexao, std::string_view sql);
    ~Comando();
    Comando(const Comando&) = delete;
    Comando& operator=(const Comando&) = delete;

    // Binds by the parameter's name, "@Nome" included.
    void ligar(std::string_view parametro, std::int64_t valor);
    void ligar(std::string_view parametro, std::string_view texto);
    void ligar_nulo(std::string_view parametro);

    // Runs one step: true while a row is ready.
    bool passo();
    // Back to the start for a new row, bindings kept.
    void reiniciar();

    int colunas() const;
    std::string nome_coluna(int i) const;
    Tipo_Valor tipo(int i) const;
    std::int64_t inteiro(int i) const;
    // The column's bytes as text (a number converted as SQLite does; not checked as UTF-8).
    std::string texto(int i) const;

private:
    int indice(std::string_view parametro) const;
    Conexao& conexao_;
    sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN on construction, ROLLBACK on destruction unless `confirmar` ran.
class Transacao {
public:
    explicit Transacao(Conexao& conexao);
    ~Transacao();
    void confirmar();

private:
    Conexao& conexao_;
    bool aberta_ = true;
};

}  // namespace authoring
