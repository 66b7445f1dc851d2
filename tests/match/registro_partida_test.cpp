// Each kind of match reads its set-up from its own record, and the nets' material follows it.
#include "match/registro_partida.hpp"

#include <gtest/gtest.h>

#include "data/dados_jogo.hpp"

using namespace match;

namespace {
std::shared_ptr<data::Clube_Copa> clube(int id, int estadio) {
    auto c = std::make_shared<data::Clube_Copa>();
    c->clube_ID = id;
    c->estadio_ID = estadio;
    return c;
}
}  // namespace

TEST(RegistroPartida, EveryKindReadsOnlyItsOwnRecord) {
    data::Dados_Jogo::ClearAll();
    data::Dados_Jogo_Multiplayer::ClearAll();
    data::Dados_Jogo::mandante = clube(11, 21);
    data::Dados_Jogo::estadio = 21;
    data::Dados_Jogo::horario = 1;
    data::Dados_Jogo::kitCasa = "Fora";
    data::Dados_Jogo_Multiplayer::mandante = clube(12, 22);
    data::Dados_Jogo_Multiplayer::estadio = 23;
    data::Dados_Jogo_Multiplayer::clima = 1;

    struct Caso {
        Fonte_Registro fonte;
        int clube, estadio, horario, clima, rede;
        const char* kit_casa;
    } casos[] = {
        {Fonte_Registro::Amistoso, 11, 21, 1, 0, 11, "Fora"},  // at the home club's stadium: its net
        {Fonte_Registro::Online, 12, 23, 0, 1, 0, "Casa"},     // elsewhere: the generic net
        {Fonte_Registro::Treino, 0, estadio_treino, 0, 0, 0, "Casa"},
        {Fonte_Registro::Tutorial, 0, estadio_treino, 0, 0, 0, "Casa"},
    };
    for (const auto& c : casos) {
        const auto r = Ler_Registro(c.fonte);
        SCOPED_TRACE(int(c.fonte));
        EXPECT_EQ(r.mandante ? r.mandante->clube_ID : 0, c.clube);
        EXPECT_EQ(r.estadio, c.estadio);
        EXPECT_EQ(r.horario, c.horario);
        EXPECT_EQ(r.clima, c.clima);
        EXPECT_EQ(r.kitCasa, c.kit_casa);
        EXPECT_EQ(Material_Rede(r), c.rede);
    }
    // The practice ground never dresses its nets, even with a club at its own stadium.
    auto treino = Ler_Registro(Fonte_Registro::Treino);
    treino.mandante = clube(5, estadio_treino);
    EXPECT_EQ(Material_Rede(treino), 0);
    data::Dados_Jogo::ClearAll();
    data::Dados_Jogo_Multiplayer::ClearAll();
}
