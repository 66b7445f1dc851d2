#include "preparation/cenas/cenas_preparacao.hpp"

#include "preparation/cenas/gm_escalacao.hpp"
#include "preparation/politica_escalacao.hpp"

namespace preparation {

// One line-up screen, configured per mode.
void build_amistoso_escalacao(engine::Scene& cena) { cena_escalacao(Politica_Amistoso())(cena); }
void build_campeonato_formacao_menu(engine::Scene& cena) { cena_escalacao(Politica_Campeonato())(cena); }
void build_copa_formacao_menu(engine::Scene& cena) { cena_escalacao(Politica_Copa())(cena); }
void build_fg_formacao_menu(engine::Scene& cena) { cena_escalacao(Politica_FG())(cena); }
void build_temporada_formacao_menu(engine::Scene& cena) { cena_escalacao(Politica_Temporada())(cena); }

}  // namespace preparation
