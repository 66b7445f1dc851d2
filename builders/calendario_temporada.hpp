#pragma once
// The dates and calendar rows of a new season. Both are made once, for the first season
// of a career, and serve every later season unchanged (only the header's current date
// moves through them).
#include "data/competicao/registros_temporada.hpp"

namespace builders {

// 64 dates, data_id 1 to 64 ascending, each with `ano`.
data::Lista<data::Datas_Temporada> GetDatas(int ano);

// For each date of the list, in list order, the grid's rows of that date (a data_id
// outside 1-64 adds none), each with `ano`.
data::Lista<data::Calendario_Temporada> GetCalendario(const data::Lista<data::Datas_Temporada>& datas, int ano);

}  // namespace builders
