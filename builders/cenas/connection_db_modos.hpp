#pragma once
// The builders of the league, cup and group-stage loading scenes.
#include <memory>
#include <vector>

#include "builders/cenas/connection_db_carrega.hpp"
#include "data/competicao/registros.hpp"

namespace builders {

class ConnectionDB_CarregaCampeonato : public ConnectionDB_Carrega {
public:
    std::shared_ptr<data::Campeonato> campeonato = std::make_shared<data::Campeonato>();

    int Id_Salvo() const override { return campeonato->campeonato_id; }
    bool Criar(int, int clube) override { return NovoCampeonato(clube); }
    void Restaurar() override { Select_CampeonatoCompleto(); }

    // The league of the club's membership row, for that club, into Campeonato_Completo.
    bool NovoCampeonato(int clube);
    void Select_CampeonatoCompleto();

protected:
    void Ler_Salvo() override;
};

class ConnectionDB_CarregaCopa : public ConnectionDB_Carrega {
public:
    std::shared_ptr<data::Copa> copa = std::make_shared<data::Copa>();

    int Id_Salvo() const override { return copa->copa_id; }
    bool Oferece(const data::Liga& liga) const override;
    bool Criar(int liga, int clube) override { return NovaCopa(liga, clube); }
    void Restaurar() override { Select_CopaCompleta(); }

    // The cup of the league, for the club, into an emptied Copa_Completa.
    bool NovaCopa(int liga, int clube);
    void Select_CopaCompleta();

protected:
    void Ler_Salvo() override;
};

class ConnectionDB_CarregaFaseGrupos : public ConnectionDB_Carrega {
public:
    std::shared_ptr<data::FaseGrupo> faseGrupo = std::make_shared<data::FaseGrupo>();
    std::vector<int> list_clubes;  // the 32 clubs of the tournament, in table order

    int Id_Salvo() const override { return faseGrupo->faseGrupos_id; }
    bool Criar(int, int clube) override { return NovaFaseGrupos(clube); }
    void Restaurar() override { Select_FG_Full(); }

    // The tournament for the club (one of the 32), into FaseGrupos_Completo.
    bool NovaFaseGrupos(int clube);
    void Select_FG_Full();

protected:
    // Leagues 2 and 3 hold none of the 32.
    std::function<bool(int)> Ligas_Listadas() const override {
        return [](int liga) { return liga != 2 && liga != 3; };
    }
    void Filtrar() override;
    void Ler_Salvo() override;
};

}  // namespace builders
