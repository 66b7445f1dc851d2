#pragma once
// The kick rules' constants of each kind of match. The rules are the same functions for
// every kind (zona_gol.hpp, escolhas_cpu.hpp, forca_chute.hpp); a kind differs only in
// the values it passes them:
//
//   const auto& r = Regras_Treino();
//   maxPower = r.Forca_Maxima(jogC ? jogC->forca_c : 0);          // 24 in training
//   alvo = Dispersar_Chute(alvo, r.Dispersao(jogC ? jogC->precisao_c : 0), velocity, maxPower, efeito);
//   auto ef = Efeito_E_Forca_CPU(maxPower, rng, r.teto_efeito3_cpu);
//   alvo = Ponto_Na_Zona(8, rng, r.caixas);                       // the tutorial's zone-8 box
//   cantoGK = Palpite_Goleiro(Goleiro_Treino(), Batedor_Treino(), cantoBatedor, 0);
#include "data/modelos.hpp"
#include "match/regras/escolhas_cpu.hpp"
#include "match/regras/forca_chute.hpp"
#include "match/regras/zona_gol.hpp"

namespace match {

struct Regras_Chute {
    // The power ceiling: fixed, or 0 for the kicker's own (Forca_Maxima by forca_c).
    int forca_fixa = 0;
    // The scatter's base spread: fixed, or below 0 for the kicker's own (by precisao_c).
    float dispersao_fixa = -1;
    // The computer's power with spin 3 is drawn below this.
    int teto_efeito3_cpu = teto_efeito3_amistoso;
    // The computer's target boxes per zone.
    Caixas_Zona caixas = Caixas_Zona::Partida;
    // Taps on the goal aim at any control type, beside the joystick.
    bool toque_sempre = false;
    // The joystick's type and speed come from the settings (else type 0, speed 20).
    bool controles_guardados = true;

    int Forca_Maxima(int forca_c) const { return forca_fixa > 0 ? forca_fixa : match::Forca_Maxima(forca_c); }
    match::Base_Dispersao Dispersao(int precisao_c) const {
        return {dispersao_fixa >= 0 ? dispersao_fixa : Dispersao_Chute(precisao_c)};
    }
};

const Regras_Chute& Regras_Amistoso();  // the friendly and the competition modes
const Regras_Chute& Regras_Treino();
const Regras_Chute& Regras_Tutorial();

// The computer's keeper of training: no abilities of a player, he reads the aimed zone in
// 81 of 101 draws (0..80) and otherwise picks any zone; as Palpite_Goleiro's keeper by feeling.
const data::Jogador& Goleiro_Treino();
// The computer's kicker of training: aims anywhere in the goal mouth (y 0..5, z -7.3..7.3).
const data::Jogador& Batedor_Treino();

}  // namespace match
