#pragma once
// The set-up a match scene's scenery and figures read: the home and away clubs, the
// stadium, the kits, the time of day and the weather. Each kind of match has its own
// source, named by its scene when the scene is built, so no scene reads another's
// record (training never picks up the stadium of the last online match).
//
//   gm.registro = Ler_Registro(Fonte_Registro::Treino);
//   Material_Rede(gm.registro)   // the nets' material id
#include <memory>
#include <string>

#include "data/modelos.hpp"

namespace match {

enum class Fonte_Registro {
    Amistoso,  // Dados_Jogo: the friendly and the four competition modes
    Online,    // Dados_Jogo_Multiplayer
    Treino,    // no record: a practice ground without clubs
    Tutorial,  // the same practice ground
};

struct Registro_Partida {
    Fonte_Registro fonte = Fonte_Registro::Amistoso;
    std::shared_ptr<data::Clube_Copa> mandante, visitante;  // null when the kind has no clubs
    int estadio = 0;
    std::string kitCasa = "Casa", kitFora = "Fora";
    int horario = 0;          // 0 day, 1 night
    int clima = 0;            // 0 dry, 1 rain
    bool veste_redes = true;  // the nets may wear a club's material (not on the practice ground)
};

// The stadium of the practice ground (training and tutorial).
inline constexpr int estadio_treino = 1;

// A copy of the source's values as they stand now (read once, at the scene's start).
Registro_Partida Ler_Registro(Fonte_Registro fonte);

// The nets' material: the home club's at its own stadium, else 0 (the generic net);
// always 0 where the record does not dress the nets.
int Material_Rede(const Registro_Partida& r);

}  // namespace match
