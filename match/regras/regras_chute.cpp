#include "match/regras/regras_chute.hpp"

namespace match {

const Regras_Chute& Regras_Amistoso() {
    static const Regras_Chute r;
    return r;
}

const Regras_Chute& Regras_Treino() {
    static const Regras_Chute r{.forca_fixa = 24, .dispersao_fixa = 0.4f, .teto_efeito3_cpu = 14};
    return r;
}

const Regras_Chute& Regras_Tutorial() {
    static const Regras_Chute r{.forca_fixa = 26,
                                .dispersao_fixa = 0.4f,
                                .teto_efeito3_cpu = 14,
                                .caixas = Caixas_Zona::Tutorial,
                                .toque_sempre = true,
                                .controles_guardados = false};
    return r;
}

const data::Jogador& Goleiro_Treino() {
    static const data::Jogador g = [] {
        data::Jogador j;
        // Feeling over scout (confianca above olheiro), feeling over sight: the guess
        // takes the aimed zone when a draw over 0..100 is at most 10 x 8.
        j.confianca_g = 1;
        j.olheiro_g = 0;
        j.feeling_g = 8;
        j.visao_g = 0;
        return j;
    }();
    return g;
}

const data::Jogador& Batedor_Treino() {
    static const data::Jogador b = [] {
        data::Jogador j;
        j.confianca_c = 10;  // never its preferred zone: always anywhere in the mouth
        j.precisao_c = 8;    // the fixed spread of 0.4
        return j;
    }();
    return b;
}

}  // namespace match
