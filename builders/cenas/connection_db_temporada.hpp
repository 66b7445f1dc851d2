#pragma once
// The builder of the season's loading scene: the leagues and clubs a career can start
// with, the saved season's header, a new first season for the picked club
// (builders/nova_temporada.hpp) and the restore of the saved one.
#include <memory>

#include "builders/cenas/connection_db_carrega.hpp"
#include "data/competicao/registros_temporada.hpp"

namespace builders {

class ConnectionDB_CarregaTemporada : public ConnectionDB_Carrega {
public:
    // The saved season's header, or a fresh one (id 0) when the save holds none; after a
    // new season, the new header.
    std::shared_ptr<data::Temporada> temporada = std::make_shared<data::Temporada>();

    int Id_Salvo() const override { return temporada->temporada_id; }
    bool Criar(int, int clube) override { return NovaTemporada(clube); }
    void Restaurar() override { Select_TemporadaCompleta(); }

    // The whole first season for the club into Temporada_Completa.
    bool NovaTemporada(int clube);
    // Temporada_Completa emptied, then the saved season read back from the save file.
    void Select_TemporadaCompleta();

protected:
    void Ler_Salvo() override;
};

}  // namespace builders
