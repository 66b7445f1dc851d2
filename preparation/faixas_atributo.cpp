/*
 * Picks the colour band from the unrounded average and formats the same value separately, so 6.96
 * is Amarelo yet prints as 7.0.
 */
#include "preparation/faixas_atributo.hpp"

#include <cstdio>

namespace preparation {

Faixa_Atributo Faixas_Atributo(float valor) {
    if (valor == 0) return Faixa_Atributo::Azul;
    if (valor < 5) return Faixa_Atributo::Vermelho;
    if (valor < 7) return Faixa_Atributo::Amarelo;
    return Faixa_Atributo::Verde;
}

std::string Formata_Media(float valor) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", double(valor));
    return buf;
}

}  // namespace preparation
