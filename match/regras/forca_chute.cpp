/*
 * Turns kicker strength into a power ceiling; strength 7 gives 20.
 */
#include "match/regras/forca_chute.hpp"

#include <algorithm>

namespace match {

int Forca_Maxima(int forca_c) { return 12 + 2 * (std::clamp(forca_c, 3, 10) - 3); }

}  // namespace match
