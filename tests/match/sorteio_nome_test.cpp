// The coin toss names the clubs by the short name the scoreboard and the intro show, for
// the user's win and loss alike, at home and away.
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "tests/match/partida_fixture.hpp"

namespace penalti::testing {
namespace {

TEST(SorteioNome, TheTossLinesNameTheClubsByTheirShortName) {
    int ganhou = 0, perdeu = 0;
    for (int casa_fora : {1, 2})
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(::testing::Message() << "casaFora " << casa_fora << ", seed " << seed);
            amistoso_teste(casa_fora);
            Driver d(opcoes_partida(seed));
            d.engine().scenes().load_now("Amistoso_Gameplay");
            Partida p(d);
            ASSERT_TRUE(d.run_until([&] { return d.press(p.canvas() + "/Intro/Btn_Skip"); }, 10));
            const std::string menu = p.canvas() + "/Menu_Moeda/";
            auto visivel = [&](const char* painel) {
                auto* o = d.find(menu + painel);
                return o && o->active_in_hierarchy();
            };
            // Every caption the toss shows, as it shows.
            std::map<std::string, std::string> visto;
            ASSERT_TRUE(d.run_until(
                [&] {
                    for (const char* painel : {"Escolha_CPU", "Escolha_Batida", "Perdeu_Escolha"})
                        if (visivel(painel)) visto[painel] = d.text(menu + painel + "/Texto");
                    if (visivel("Escolha_Cor")) d.press(menu + "Escolha_Cor/Btn_Azul");
                    return visto.count("Escolha_Batida") || visto.count("Perdeu_Escolha");
                },
                30));
            // The computer picks the colour when the user plays away; the home side is club 1.
            if (casa_fora == 2) {
                EXPECT_EQ(visto["Escolha_CPU"].rfind("C1 ", 0), 0u) << visto["Escolha_CPU"];
            }
            const bool usuario = visto.count("Escolha_Batida") > 0;
            (usuario ? ganhou : perdeu)++;
            const std::string& texto = visto[usuario ? "Escolha_Batida" : "Perdeu_Escolha"];
            const std::string quem = (usuario == (casa_fora == 1)) ? "C1 " : "C2 ";
            EXPECT_EQ(texto.rfind(quem, 0), 0u) << texto;
        }
    EXPECT_GT(ganhou, 0);
    EXPECT_GT(perdeu, 0);
}

}  // namespace
}  // namespace penalti::testing
