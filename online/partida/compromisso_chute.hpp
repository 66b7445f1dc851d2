#pragma once
// The kick's commitment: the kicking phone fixes its kick (power, aim, spin) at the
// press and sends only a SHA-256 of it with a random salt; the numbers and the salt go
// out at the strike, once the keeper's choice is fixed too, and the other phones check
// them against the commitment. So neither side learns the other's choice early.
#include <string>

#include "online/partida/arbitro_online.hpp"

namespace online {

// 32 hex digits from the system's random source: the salt of one kick.
std::string Novo_Sal();
// 64 hex digits: the commitment to this kick with this salt.
std::string Compromisso_Chute(const Chute_Online& chute, const std::string& sal);
// `texto` is exactly `digitos` lowercase hex digits.
bool Hex_Valido(const std::string& texto, size_t digitos);

inline constexpr size_t digitos_sal = 32, digitos_compromisso = 64;

}  // namespace online
