/*
 * Makes the salt and the hash that bind a kicker to a kick, and checks the form of hex text. The
 * hash covers a fixed label, the kick's five numbers in a set order, then the salt, so a change to
 * any of these changes the input.
 */
#include "online/partida/compromisso_chute.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

#include "online/protocolo/sha256.hpp"

namespace online {

namespace {
void por(std::string& out, uint32_t v) {
    // Lowest byte first on any processor: 0x01020304 goes out as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(char(uint8_t(v >> (8 * i))));
}
void por(std::string& out, float f) {
    uint32_t v;
    // Copies the exact bits, so 0.0 and -0.0 hash differently though they compare equal.
    std::memcpy(&v, &f, sizeof v);
    por(out, v);
}
}  // namespace

std::string Novo_Sal() {
    std::random_device fonte;
    std::string sal;
    // Eight digits and the closing zero.
    char hex[9];
    for (size_t i = 0; i < digitos_sal / 8; ++i) {
        std::snprintf(hex, sizeof hex, "%08x", uint32_t(fonte()));
        sal += hex;
    }
    return sal;
}

std::string Compromisso_Chute(const Chute_Online& c, const std::string& sal) {
    // The float bits as the wire carries them, so both phones hash the same bytes.
    std::string b = "penalti-chute";
    // Pushed separately, because a zero inside the literal would end the string there.
    b.push_back('\0');
    por(b, c.forca);
    por(b, c.alvo.x);
    por(b, c.alvo.y);
    por(b, c.alvo.z);
    por(b, uint32_t(c.efeito));
    b += sal;
    return Sha256_Hex(b);
}

bool Hex_Valido(const std::string& t, size_t digitos) {
    if (t.size() != digitos) return false;
    for (char ch : t)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
    return true;
}

}  // namespace online
