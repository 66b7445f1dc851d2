#pragma once
// Goal-mouth zones (`Zona_Gol`) and the match-scene coordinates they live in.
//
// The goal line is the plane x = 50, the kicker stands at smaller x, y is height above
// the pitch and z runs across the goal with 0 at its centre. Zones: 0 the centre band
// -1.2 < z < 1.2 at any height; high (y > 2.5) 1 z > 4, 2 1.2..4, 3 -4..-1.2, 4 z < -4;
// low (y <= 2.5) 5..8 in the same order. The same numbers index the keeper's dives, the
// nine zone markers and a player's preferred corner (`canto_preferido`).
//
//   int z = match::Zona_Gol(p.y, p.z);            // zone of a point
//   Vec3 alvo = match::Ponto_Na_Zona(6, rng);     // a random point of zone 6 on x = 50
#include "engine/math.hpp"
#include "engine/random.hpp"

namespace match {

inline constexpr float linha_gol_x = 50.0f;         // the goal line
inline constexpr float plano_marcadores_x = 49.9f;  // target and glove markers
inline constexpr float alem_do_gol_x = 52.0f;       // a ball beyond this is past the goal
// Where both markers start every turn.
inline constexpr engine::Vec3 base_alvo{plano_marcadores_x, 2.41f, 0.0f};

inline constexpr int zonas_gol = 9;

// Zone 0..8 of the point (height y, across z).
int Zona_Gol(float y, float z);
inline int Zona_Gol(engine::Vec3 p) { return Zona_Gol(p.y, p.z); }

// The target rectangles of the zones: the match's, or the tutorial's, whose far-left low
// box (zone 8) stops at z -7 instead of -7.3.
enum class Caixas_Zona { Partida, Tutorial };

// A random point (x = 50) inside the target rectangle of `zona`: height drawn first,
// then the position across, both bounds included. A zone outside 1..8 aims at the
// centre band, full height.
engine::Vec3 Ponto_Na_Zona(int zona, engine::Random& rng = engine::random(), Caixas_Zona caixas = Caixas_Zona::Partida);

// How far the markers can be pushed on the goal plane: the target y 0..6, z -8..8; the
// glove y 0.2..5.5, z -7.5..7.5 (x is left as it is).
engine::Vec3 Limitar_Alvo(engine::Vec3 p);
engine::Vec3 Limitar_Luva(engine::Vec3 p);

}  // namespace match
