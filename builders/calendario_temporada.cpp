/*
 * Makes the season's list of dates and then the calendar rows that hang on them, joined by
 * data_id, as newly allocated shared records.
 */
#include "builders/calendario_temporada.hpp"

#include <memory>

#include "data/competicao/calendario.hpp"

namespace builders {

data::Lista<data::Datas_Temporada> GetDatas(int ano) {
    data::Lista<data::Datas_Temporada> datas;
    datas.reserve(data::kDatasTemporada);
    for (int d = 1; d <= data::kDatasTemporada; ++d) {
        auto linha = std::make_shared<data::Datas_Temporada>();
        linha->data_id = d;
        linha->ano = ano;
        datas.push_back(std::move(linha));
    }
    return datas;
}

data::Lista<data::Calendario_Temporada> GetCalendario(const data::Lista<data::Datas_Temporada>& datas, int ano) {
    data::Lista<data::Calendario_Temporada> calendario;
    calendario.reserve(data::Grade_Calendario().size());
    for (const auto& d : datas) {
        // A null entry contributes no rows and does not stop the rest.
        if (!d) continue;
        // Each row is taken by value, so stamping the year changes this copy and not the grid.
        for (auto linha : data::Grade_Da_Data(d->data_id)) {
            linha.ano = ano;
            calendario.push_back(std::make_shared<data::Calendario_Temporada>(linha));
        }
    }
    return calendario;
}

}  // namespace builders
