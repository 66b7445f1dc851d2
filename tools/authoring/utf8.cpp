/*
 * Checks UTF-8 and splits it into code points. Both public functions walk the text by the length
 * that one decoder returns, and differ on bad input: the validator stops with false, while the
 * splitter keeps the byte as a unit, so joining its pieces gives back the input.
 */
#include "tools/authoring/utf8.hpp"

namespace authoring {

namespace {
// Bytes of the sequence that starts at `i`, 0 when it is not a well-formed one.
std::size_t sequencia(std::string_view t, std::size_t i) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    unsigned char c = b(i);
    std::size_t n;
    unsigned cp;
    if (c < 0x80) return 1;
    // C0 and C1 are excluded because they could only start overlong forms.
    if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07;
    else return 0;
    if (i + n > t.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Refuses overlong forms, surrogates and values above 10FFFF: E0 80 80 decodes to 0, below
    // 0x800, and fails.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}
}  // namespace

bool utf8_valido(std::string_view t) {
    for (std::size_t i = 0; i < t.size();) {
        std::size_t n = sequencia(t, i);
        if (!n) return false;
        i += n;
    }
    return true;
}

std::vector<std::string> pontos_de_codigo(std::string_view t) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < t.size();) {
        std::size_t n = sequencia(t, i);
        if (!n) n = 1;  // a stray byte stays one unit
        out.emplace_back(t.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace authoring
