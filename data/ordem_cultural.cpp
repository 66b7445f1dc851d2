/*
 * Turns a text into a collation key, so callers can sort names with plain string comparison and
 * compute each key once. A single collator, made on first use, serves every call.
 */
#include "data/ordem_cultural.hpp"

#include <memory>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/log.hpp"

namespace data {
namespace {

const icu::Collator* collator() {
    // A function-local static is initialised once even with several threads, and a failed creation
    // is remembered too, so the warning appears once.
    static const std::unique_ptr<icu::Collator> instancia = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("pt", "BR"), status));
        if (U_FAILURE(status)) {
            engine::log::warning(std::string("Text order: no collator for pt-BR (") + u_errorName(status) +
                                 "); names are ordered byte by byte");
            c.reset();
        }
        return c;
    }();
    return instancia.get();
}

}  // namespace

std::string chave_ordenacao(std::string_view texto) {
    const icu::Collator* c = collator();
    if (!c) return std::string(texto);
    icu::UnicodeString u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(texto.data(), static_cast<int32_t>(texto.size())));
    std::string chave(64, '\0');
    int32_t n = c->getSortKey(u, reinterpret_cast<uint8_t*>(chave.data()), static_cast<int32_t>(chave.size()));
    // getSortKey returns the full length needed even when the buffer is too small: a result of 100
    // grows the 64 bytes and asks again.
    if (n > static_cast<int32_t>(chave.size())) {
        chave.resize(n);
        n = c->getSortKey(u, reinterpret_cast<uint8_t*>(chave.data()), n);
    }
    chave.resize(n > 0 ? n - 1 : 0);  // drop the terminating zero
    return chave;
}

}  // namespace data
