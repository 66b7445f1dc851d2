/*
 * Copies a match's set-up out of the source its kind names, and picks the net material from that
 * copy.
 */
#include "match/registro_partida.hpp"

#include "data/dados_jogo.hpp"

namespace match {

namespace {
// Dados_Jogo and Dados_Jogo_Multiplayer name their set-up fields alike.
template <class Dados>
void copiar(Registro_Partida& r) {
    r.mandante = Dados::mandante;
    r.visitante = Dados::visitante;
    r.estadio = Dados::estadio;
    r.kitCasa = Dados::kitCasa;
    r.kitFora = Dados::kitFora;
    r.horario = Dados::horario;
    r.clima = Dados::clima;
}
}  // namespace

Registro_Partida Ler_Registro(Fonte_Registro fonte) {
    Registro_Partida r;
    r.fonte = fonte;
    switch (fonte) {
        case Fonte_Registro::Amistoso: copiar<data::Dados_Jogo>(r); break;
        case Fonte_Registro::Online: copiar<data::Dados_Jogo_Multiplayer>(r); break;
        // Clubs, time and weather keep the struct's defaults here: null clubs, day, dry.
        case Fonte_Registro::Treino:
        case Fonte_Registro::Tutorial:
            r.estadio = estadio_treino;
            r.veste_redes = false;
            break;
    }
    // The copy may have replaced the default kit words with empty ones.
    if (r.kitCasa.empty()) r.kitCasa = "Casa";
    if (r.kitFora.empty()) r.kitFora = "Fora";
    return r;
}

// At stadium 12, a home club with estadio_ID 12 and clube_ID 40 gives 40; at any other stadium, 0.
int Material_Rede(const Registro_Partida& r) {
    if (!r.veste_redes || !r.mandante) return 0;
    return r.estadio == r.mandante->estadio_ID ? r.mandante->clube_ID : 0;
}

}  // namespace match
