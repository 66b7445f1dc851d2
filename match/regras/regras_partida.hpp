#pragma once
// Everything the match scene asks of the match rules, in one include. No widgets, no
// physics: plain functions over the data model, Dados_Jogo and the competition
// containers, with one random source passed in (engine::random() by default).
//
// A match, in the order the scene meets it:
//   scene start   cp = Determinar_Competicao()            competicao_partida.hpp
//                 Estilo_Bola(cp), Peso_Jogo(cp), cp.trofeu_id()
//   IniciaJogo    Validar_Ordens_Dados_Jogo()              ordem_cobranca.hpp
//                 Placar_Disputa placar{}                  regras_disputa.hpp
//   NextTurn      jogC = Batedor_Da_Vez(...); place = Proximo_Lugar_Ordem(place)
//                 maxPower = Forca_Maxima(jogC->forca_c); Forca_Inicial(maxPower)   forca_chute.hpp
//                 Olheiro_Disponivel(olheiro); Iniciar_Chute(placar, casaBatendo)
//   SetPrepare    user kicks:   cantoGK = Palpite_Goleiro(...); Espera_Mergulho(true)  escolhas_cpu.hpp
//                 CPU kicks:    alvo = Alvo_CPU(*jogC)
//   SetKick       CPU: Efeito_E_Forca_CPU(maxPower); every kick: Dispersar_Chute(...);
//                 CPU: Realinhar_Alvo_CPU(...)
//   EndTurn       Conferir_Resultado(cp, placar, chute)    conferencia_chute.hpp
//   fimJogo       Finalizar_Disputa(cp, placar, Dados_Jogo::casaFora)
//   replay        Limpar_Cobrancas_Rematch(cp), then reload the scene   cobrancas_partida.hpp
//   leaving       Fechar_Partida(cp, placarCasa, placarFora, fimJogo)   devolucao_resultado.hpp
// Achievements come back as Conquistas (conquistas_partida.hpp) for the games service.
// Zones and coordinates: zona_gol.hpp. Knockout brackets: avanco_mata_mata.hpp.
#include "match/regras/avanco_mata_mata.hpp"
#include "match/regras/cobrancas_partida.hpp"
#include "match/regras/competicao_partida.hpp"
#include "match/regras/conferencia_chute.hpp"
#include "match/regras/conquistas_partida.hpp"
#include "match/regras/devolucao_resultado.hpp"
#include "match/regras/escolhas_cpu.hpp"
#include "match/regras/forca_chute.hpp"
#include "match/regras/ordem_cobranca.hpp"
#include "match/regras/regras_disputa.hpp"
#include "match/regras/zona_gol.hpp"
