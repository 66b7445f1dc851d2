/*
 * Orders and re-cases UTF-8 text through ICU. The current-culture calls take their locale from
 * g_current, while the fixed ones ask for the root collation and ignore it. Both kinds of ordering
 * share one collator cache and one comparison routine, which falls back to plain string order when
 * ICU can't help.
 */
#include "engine/culture.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/log.hpp"

namespace engine::culture {
namespace {
std::string g_current;  // "" the system's locale

icu::Locale locale_of(const std::string& name) {
    if (name.empty()) return icu::Locale::getDefault();
    std::string id = name;
    // ICU separates the parts of a locale name with underscores: "pt-BR" becomes "pt_BR".
    std::replace(id.begin(), id.end(), '-', '_');
    return icu::Locale(id.c_str());
}

// Returns a pointer owned by the cache, or null when ICU has no collator for the name.
icu::Collator* collator(const std::string& name) {
    static std::map<std::string, std::unique_ptr<icu::Collator>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(name == "root" ? icu::Collator::createInstance(icu::Locale::getRoot(), status)
                                                    : icu::Collator::createInstance(locale_of(name), status));
    if (U_FAILURE(status)) {
        log::warning("no collation for culture '" + name + "'; texts are ordered by code point");
        c.reset();
    }
    // A failure is cached as null too, so its warning is logged once per name rather than at every
    // comparison.
    return (cache[name] = std::move(c)).get();
}

int compare_with(icu::Collator* c, std::string_view a, std::string_view b) {
    // Bytewise order of UTF-8 strings is also their code point order.
    if (!c) return a < b ? -1 : (b < a ? 1 : 0);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = c->compareUTF8(icu::StringPiece(a.data(), int32_t(a.size())),
                                        icu::StringPiece(b.data(), int32_t(b.size())), status);
    if (U_FAILURE(status)) return a < b ? -1 : (b < a ? 1 : 0);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}
}  // namespace

void set_current(std::string_view locale) { g_current = std::string(locale); }

std::string current() { return g_current.empty() ? std::string(icu::Locale::getDefault().getName()) : g_current; }

int compare(std::string_view a, std::string_view b) { return compare_with(collator(g_current), a, b); }

void sort(std::vector<std::string>& items) {
    icu::Collator* c = collator(g_current);
    // Stable, so texts the collator calls equal keep their incoming order.
    std::stable_sort(items.begin(), items.end(),
                     [&](const std::string& a, const std::string& b) { return compare_with(c, a, b) < 0; });
}

std::string to_upper(std::string_view text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    u.toUpper(locale_of(g_current));
    std::string out;
    return u.toUTF8String(out);
}

std::string to_lower(std::string_view text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    u.toLower(locale_of(g_current));
    std::string out;
    return u.toUTF8String(out);
}

int compare_fixed(std::string_view a, std::string_view b) { return compare_with(collator("root"), a, b); }

void sort_fixed(std::vector<std::string>& items) {
    // Fetched once before sorting, which spares a map lookup per comparison.
    icu::Collator* c = collator("root");
    std::stable_sort(items.begin(), items.end(),
                     [&](const std::string& a, const std::string& b) { return compare_with(c, a, b) < 0; });
}

}  // namespace engine::culture
