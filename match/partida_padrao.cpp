/*
 * Fills Dados_Jogo for a friendly. Garantir_Partida leaves a record with both clubs alone;
 * otherwise it gets the database loaded, picks the first two clubs with a full eleven and passes
 * them to Preencher_Amistoso.
 */
#include "match/partida_padrao.hpp"

#include "data/dados_jogo.hpp"
#include "data/db_load.hpp"
#include "data/modo_jogo.hpp"
#include "data/tabelas_json.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "match/regras/ordem_cobranca.hpp"

namespace match {

using data::Dados_Jogo;

// The outer loop runs over the line-up, which gives its order, and the break takes one squad
// member per id. Ids that are 0 or not in the squad leave no gap: {7, 0, 4} yields at most two
// players.
data::Lista<data::Jogador> Titulares_Do_Clube(const data::Clube_Copa& clube) {
    data::Lista<data::Jogador> out;
    if (!clube.escalacao) return out;
    for (int id : clube.escalacao->titulares)
        for (auto& j : clube.elenco)
            if (j && id != 0 && j->jogador_id == id) {
                out.push_back(j);
                break;
            }
    return out;
}

void Preencher_Amistoso(const std::shared_ptr<data::Clube_Copa>& mandante,
                        const std::shared_ptr<data::Clube_Copa>& visitante, int casa_fora) {
    // Clearing comes first, since it would wipe the fields set below. Both clubs are dereferenced,
    // so neither may be null.
    Dados_Jogo::ClearAll();
    Dados_Jogo::tipo = data::Tipo_Jogo::amistoso;
    Dados_Jogo::casaFora = casa_fora;
    Dados_Jogo::mandante = mandante;
    Dados_Jogo::visitante = visitante;
    Dados_Jogo::escalaMdt = Titulares_Do_Clube(*mandante);
    Dados_Jogo::escalaVis = Titulares_Do_Clube(*visitante);
    Dados_Jogo::escalacaoMdt = mandante->escalacao;
    Dados_Jogo::escalacaoVis = visitante->escalacao;
    if (mandante->escalacao) Dados_Jogo::formacaoMdt = mandante->escalacao->posicao;
    if (visitante->escalacao) Dados_Jogo::formacaoVis = visitante->escalacao->posicao;
    // The kicking order is worked out from escalaMdt, so the starters must already be stored.
    Dados_Jogo::ordemMdt = Camisas(Ordem_Por_Estilo(Dados_Jogo::escalaMdt, mandante->tec_estilo));
    Dados_Jogo::ordemVis = Camisas(Ordem_Por_Estilo(Dados_Jogo::escalaVis, visitante->tec_estilo));
    Dados_Jogo::kitCasa = "Casa";
    Dados_Jogo::kitFora = "Fora";
    Dados_Jogo::estadio = mandante->estadio_ID;
}

bool Garantir_Partida() {
    if (Dados_Jogo::mandante && Dados_Jogo::visitante) return true;
    auto* db = data::DB_Load::instance();
    if (!db) {
        auto& o = engine::app().create("Database");
        o.set_tag(data::DB_Load::tag);
        db = &o.add<data::DB_Load>();
        db->db_SO = data::carregar_tabelas_base();
    }
    // Covers a database just created above as well as an existing one not yet read.
    if (!db->loaded) db->LoadData();
    std::vector<std::shared_ptr<data::Clube_Copa>> com_escalacao;
    // Eleven starters must actually be found in the squad; a line-up with one unknown id gives ten
    // and the club is passed over.
    for (auto& c : db->clubes)
        if (c && Titulares_Do_Clube(*c).size() == 11) com_escalacao.push_back(c);
    if (com_escalacao.size() < 2) {
        engine::log::warning("Amistoso_Gameplay: no match was handed over and the database has no two clubs to play");
        return false;
    }
    engine::log::line("Amistoso_Gameplay: no match was handed over; playing a friendly of the first two clubs");
    Preencher_Amistoso(com_escalacao[0], com_escalacao[1], 1);
    return true;
}

}  // namespace match
