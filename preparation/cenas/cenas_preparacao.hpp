#pragma once
// The scene builders of match preparation, for the scene order.
#include "engine/scenes.hpp"

namespace preparation {

void build_amistoso_selecao(engine::Scene& cena);
void build_amistoso_escalacao(engine::Scene& cena);
void build_amistoso_ordem(engine::Scene& cena);
void build_campeonato_formacao_menu(engine::Scene& cena);
void build_copa_formacao_menu(engine::Scene& cena);
void build_fg_formacao_menu(engine::Scene& cena);
void build_temporada_formacao_menu(engine::Scene& cena);

// The friendly line-up scene's name in the scene order (it is reached only by place).
inline constexpr const char* cena_escalacao_amistoso = "Amistoso_Escalacao";

}  // namespace preparation
