#pragma once
// SHA-256 (FIPS 180-4) of a byte string, as 64 lowercase hex digits: what a kicking
// phone commits to before the other phone's choice is fixed.
#include <string>
#include <string_view>

namespace online {

std::string Sha256_Hex(std::string_view bytes);

}  // namespace online
