#include "season/cenas/cena_simula_temporada.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "data/modo_jogo.hpp"
#include "hubs/cenas/cenas_simulacao.hpp"
#include "season/simulacao/dia_temporada.hpp"

namespace season {

void build_simula_partidas_temporada(engine::Scene& cena) {
    hubs::cena_simulacao([] {
        hubs::Config_Simulacao c;
        c.visita = [] { return Visita_Temporada(); };
        c.ritmo = false;  // the whole date before the first frame
        const data::Modo_Jogo& m = data::Modo_Temporada();
        c.autosave = std::string(m.autosave);
        c.salvar = [&m] {
            auto* card = data::MemoryCard_Load::instance();
            return card && m.Salvar(*card);
        };
        c.espera_salvo = true;
        c.fim_da_visita = Avancar_Data;
        // After the last date the end of the season, else the hub.
        c.voltar = [&m] { engine::scenes().load(Temporada_Encerrada() ? m.fim : m.menu); };
        return c;
    })(cena);
}

}  // namespace season
