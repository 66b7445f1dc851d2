/*
 * Turns seconds into clock text, rounding up: 89.2 gives 1:30, while negative or non-finite input
 * gives 0:00.
 */
#include "online/comum/relogio_online.hpp"

#include <cmath>
#include <cstdio>

namespace online {

std::string Texto_Relogio(double segundos) {
    int s = std::isfinite(segundos) && segundos > 0 ? int(std::ceil(segundos)) : 0;
    char t[16];
    std::snprintf(t, sizeof t, "%d:%02d", s / 60, s % 60);
    return t;
}

}  // namespace online
