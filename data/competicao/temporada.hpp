#pragma once
// The running season of the season mode: one process-wide set of fields for the whole
// run (no instances). Its saved twin Temporada_Full has the same fields as a record.
#include <memory>

#include "data/competicao/containers.hpp"
#include "data/competicao/registros_temporada.hpp"

namespace data {

struct Temporada_Completa {
    static inline std::shared_ptr<Temporada> temporada;  // none until the first ClearAll, build or restore
    static inline Lista<Liga> ligas;
    static inline Lista<LigaClube> ligaClubes;
    static inline Lista<Clube_Copa> clubes;
    static inline Lista<Jogador> jogadores;
    static inline Lista<Escalacao> escalacoes;
    static inline Lista<Campeonato_Completo_Temporada> campeonatos;
    static inline Lista<Copa_Completa_Temporada> copas;
    static inline Lista<FaseGrupos_Completo_Temporada> faseGrupos;
    static inline Lista<Supercopa_Completa_Temporada> supercopas;
    static inline std::shared_ptr<Supercopa_Completa_Temporada> recopa;  // not in supercopas
    static inline Lista<Datas_Temporada> datas;
    static inline Lista<Calendario_Temporada> calendario;
    static inline std::shared_ptr<TrophyRoom> trophyRoom;

    // Finders: the first element that matches, or none. They never reach the recopa.
    static std::shared_ptr<Campeonato_Completo_Temporada> Campeonato();  // the user's league
    static std::shared_ptr<Campeonato_Completo_Temporada> Campeonato(int camp);
    static std::shared_ptr<Copa_Completa_Temporada> Copa();  // the cup of the user's club's country
    static std::shared_ptr<Copa_Completa_Temporada> Copa(int copa_id);
    // The id-2 competition when it carries the user's mark, else the id-1 one when it
    // does, else the first of the list.
    static std::shared_ptr<FaseGrupos_Completo_Temporada> FaseGrupo();
    static std::shared_ptr<FaseGrupos_Completo_Temporada> FaseGrupo(int faseGrupoID);
    static std::shared_ptr<Supercopa_Completa_Temporada> Supercopa();             // of the user's club's country
    static std::shared_ptr<Supercopa_Completa_Temporada> Supercopa(int pais_id);  // by country id

    // A header of zeros, every list emptied in place, a new empty recopa and trophy room.
    static void ClearAll();

    Temporada_Completa() = delete;
};

struct Temporada_Full {
    std::shared_ptr<Temporada> temporada;
    Lista<Liga> ligas;
    Lista<LigaClube> ligaClubes;
    Lista<Clube_Copa> clubes;
    Lista<Jogador> jogadores;
    Lista<Escalacao> escalacoes;
    Lista<Campeonato_Completo_Temporada> campeonatos;
    Lista<Copa_Completa_Temporada> copas;
    Lista<FaseGrupos_Completo_Temporada> faseGrupos;
    Lista<Supercopa_Completa_Temporada> supercopas;
    std::shared_ptr<Supercopa_Completa_Temporada> recopa;
    Lista<Datas_Temporada> datas;
    Lista<Calendario_Temporada> calendario;
    std::shared_ptr<TrophyRoom> trophyRoom;
};

}  // namespace data
