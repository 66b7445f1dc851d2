// A new season's dates and calendar rows.
#include "builders/calendario_temporada.hpp"

#include <gtest/gtest.h>
#include <memory>

#include "data/competicao/calendario.hpp"

using namespace data;

namespace {

Lista<Datas_Temporada> datas(std::initializer_list<int> ids) {
    Lista<Datas_Temporada> l;
    for (int id : ids) {
        auto d = std::make_shared<Datas_Temporada>();
        d->data_id = id;
        l.push_back(d);
    }
    return l;
}

}  // namespace

TEST(CalendarioTemporada, SixtyFourDatesOfTheYear) {
    const auto d = builders::GetDatas(2031);
    ASSERT_EQ(d.size(), 64u);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(d[i]->data_id, i + 1);
        EXPECT_EQ(d[i]->ano, 2031);
    }
    // The last date is marked by both the row count and its id.
    EXPECT_EQ(int(d.size()), d.back()->data_id);
}

TEST(CalendarioTemporada, TheWholeGridWithTheYearGiven) {
    const auto cal = builders::GetCalendario(builders::GetDatas(2031), 2040);
    const auto& grade = Grade_Calendario();
    ASSERT_EQ(cal.size(), 338u);
    for (std::size_t i = 0; i < cal.size(); ++i) {
        const auto& c = *cal[i];
        EXPECT_EQ(c.ano, 2040);  // from the argument, not from the dates
        EXPECT_EQ(c.data_id, grade[i].data_id);
        for (Campo_Calendario campo : Campos_Calendario) EXPECT_EQ(c.*campo, grade[i].*campo) << "row " << i;
    }
    // Every row is a new record.
    EXPECT_NE(cal[0], cal[1]);
}

TEST(CalendarioTemporada, DatesAreWalkedInListOrderAndUnknownDatesAddNothing) {
    EXPECT_TRUE(builders::GetCalendario({}, 2030).empty());
    auto lista = datas({64, 0, 65, -3, 10});
    lista.push_back(nullptr);
    const auto cal = builders::GetCalendario(lista, 2030);
    ASSERT_EQ(cal.size(), 2u);
    EXPECT_EQ(cal[0]->data_id, 64);
    EXPECT_EQ(cal[0]->recopa_id, 1);
    EXPECT_EQ(cal[1]->data_id, 10);
    EXPECT_EQ(cal[1]->copa_id, 1);
}
