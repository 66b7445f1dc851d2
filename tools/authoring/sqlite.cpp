/*
 * Wraps SQLite handles so that errors become Erro_Sqlite and cleanup follows scope. A connection
 * is opened first; statements and transactions keep a reference to it and must be destroyed before
 * it. A statement is bound by name, stepped until no row is left, then reset for the next use. A
 * transaction begins when constructed and needs an explicit commit to keep its changes.
 */
#include "tools/authoring/sqlite.hpp"

#include <sqlite3.h>

#include "engine/log.hpp"

namespace authoring {

namespace {
// The text comes from the connection's latest error, so this has to be called before another
// SQLite call replaces it.
[[noreturn]] void falhar(sqlite3* db, std::string_view onde) {
    throw Erro_Sqlite(std::string(onde) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}
}  // namespace

Conexao::Conexao(const std::filesystem::path& caminho, Modo modo) {
    int flags = modo == Modo::Escrita ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(caminho.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open can still hand back a handle. Its message is copied before the close frees
        // it, and the close is needed here because a constructor that throws gets no destructor
        // call.
        std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw Erro_Sqlite("cannot open " + caminho.string() + ": " + msg);
    }
    sqlite3_extended_result_codes(db_, 1);
}

Conexao::~Conexao() { sqlite3_close(db_); }

void Conexao::executar(std::string_view sql) {
    char* erro = nullptr;
    // sqlite3_exec needs a terminated string, which a string_view does not promise.
    std::string texto(sql);
    if (sqlite3_exec(db_, texto.c_str(), nullptr, nullptr, &erro) != SQLITE_OK) {
        std::string msg = erro ? erro : "unknown error";
        // SQLite allocated this message, so it is copied and then released with sqlite3_free.
        sqlite3_free(erro);
        throw Erro_Sqlite(msg);
    }
}

Comando::Comando(Conexao& conexao, std::string_view sql) : conexao_(conexao) {
    if (sqlite3_prepare_v2(conexao.bruto(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
        falhar(conexao.bruto(), "cannot prepare \"" + std::string(sql) + "\"");
}

Comando::~Comando() { sqlite3_finalize(stmt_); }

int Comando::indice(std::string_view parametro) const {
    int i = sqlite3_bind_parameter_index(stmt_, std::string(parametro).c_str());
    // SQLite numbers parameters from 1 and returns 0 for an unknown name, so a misspelt name fails
    // here.
    if (i == 0) throw Erro_Sqlite("no parameter " + std::string(parametro));
    return i;
}

void Comando::ligar(std::string_view parametro, std::int64_t valor) {
    if (sqlite3_bind_int64(stmt_, indice(parametro), valor) != SQLITE_OK) falhar(conexao_.bruto(), "bind");
}

void Comando::ligar(std::string_view parametro, std::string_view texto) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text may go away before the
    // step.
    if (sqlite3_bind_text(stmt_, indice(parametro), texto.data(), static_cast<int>(texto.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        falhar(conexao_.bruto(), "bind");
}

void Comando::ligar_nulo(std::string_view parametro) {
    if (sqlite3_bind_null(stmt_, indice(parametro)) != SQLITE_OK) falhar(conexao_.bruto(), "bind");
}

bool Comando::passo() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    falhar(conexao_.bruto(), "step");
}

void Comando::reiniciar() { sqlite3_reset(stmt_); }

int Comando::colunas() const { return sqlite3_column_count(stmt_); }

std::string Comando::nome_coluna(int i) const {
    const char* n = sqlite3_column_name(stmt_, i);
    return n ? n : "";
}

Tipo_Valor Comando::tipo(int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
        case SQLITE_INTEGER: return Tipo_Valor::Inteiro;
        case SQLITE_FLOAT: return Tipo_Valor::Real;
        case SQLITE_TEXT: return Tipo_Valor::Texto;
        case SQLITE_BLOB: return Tipo_Valor::Blob;
        default: return Tipo_Valor::Nulo;
    }
}

std::int64_t Comando::inteiro(int i) const { return sqlite3_column_int64(stmt_, i); }

std::string Comando::texto(int i) const {
    const unsigned char* t = sqlite3_column_text(stmt_, i);
    // Asked after sqlite3_column_text, which may convert the value; the length then matches the
    // converted text. Using it also keeps embedded zero bytes.
    int n = sqlite3_column_bytes(stmt_, i);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(n)) : std::string();
}

// IMMEDIATE claims the write lock at once, so a busy database fails here and not halfway through
// the writes.
Transacao::Transacao(Conexao& conexao) : conexao_(conexao) { conexao_.executar("BEGIN IMMEDIATE"); }

Transacao::~Transacao() {
    if (!aberta_) return;
    // An exception must not leave a destructor, so a failed rollback is only logged.
    try {
        conexao_.executar("ROLLBACK");
    } catch (const Erro_Sqlite& e) {
        engine::log::warning(std::string("rollback failed: ") + e.what());
    }
}

void Transacao::confirmar() {
    conexao_.executar("COMMIT");
    // Cleared only after COMMIT succeeds; if it throws, the destructor still rolls back.
    aberta_ = false;
}

}  // namespace authoring
