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
        const auto& modo = data::Modo_Temporada();
        c.autosave = std::string(modo.autosave);
        c.salvar = [&modo] {
            auto* card = data::MemoryCard_Load::instance();
            return card ? modo.Salvar(*card) : data::Salvamento::pronto(false);
        };
        c.espera_salvo = true;
        c.fim_da_visita = Avancar_Data;
        // After the last date the end-of-season scene (two places on), else the hub (one back).
        c.voltar = [&modo] { engine::scenes().load(Temporada_Encerrada() ? modo.fim : modo.menu); };
        return c;
    })(cena);
}

}  // namespace season
