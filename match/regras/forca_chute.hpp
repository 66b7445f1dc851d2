#pragma once
// Power of a kick by the kicker's strength `forca_c`.
//
//   maxPower = Forca_Maxima(jogC->forca_c);        // 12, 14, ... 26
//   slider.max = maxPower - 1; slider.value = Forca_Inicial(maxPower);
namespace match {

// The power ceiling: 12 + 2 x (forca_c - 3), strength clamped into 3..10 first, so a
// damaged or edited ability never leaves the ceiling undefined or out of range.
int Forca_Maxima(int forca_c);

// Where the power slider starts: 15 for a ceiling of 16 or more, else 10.
inline int Forca_Inicial(int max_power) { return max_power >= 16 ? 15 : 10; }

}  // namespace match
