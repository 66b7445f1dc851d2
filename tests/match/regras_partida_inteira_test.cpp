// Whole matches through the rules, kick by kick, as the scene drives them: the written
// game always agrees with its kick records, finished or left early.
#include <gtest/gtest.h>
#include <set>

#include "match/regras/regras_partida.hpp"
#include "support/competicoes_mundo.hpp"

using namespace match;
using namespace competicoes_teste;

namespace {

using C = Calendario_Temporada;

// The scores start at -1, which no count of goals can equal, so a game that was never written
// fails the comparison instead of looking like 0-0.
struct Lido {
    int placar_mandt = -1, placar_visit = -1, vencedor = -1;
    int gols_mandante = 0, gols_visitante = 0, registros = 0;
    std::set<int> ids;
    bool ids_unicos = true;
};

// A template because each competition has its own game and kick types, which share these field
// names.
template <class Jogo, class Cob>
Lido ler(const Jogo& jogo, const Lista<Cob>& cobrancas, int jogo_id) {
    Lido l;
    l.placar_mandt = jogo->placar_mandt, l.placar_visit = jogo->placar_visit, l.vencedor = jogo->vencedor;
    for (const auto& k : cobrancas) {
        // Ids are checked before the filter on the game, so they must be unique over the whole
        // competition, the other game's kick included. The insert stands first in the condition so
        // that it still runs after a duplicate has been found.
        l.ids_unicos = l.ids.insert(k->cobranca_id).second && l.ids_unicos;
        if (k->jogo_id != jogo_id) continue;
        ++l.registros;
        // The scoring side is read from the kicker's id: 100 to 199, such as 101, counts for the
        // home club and any other id for the visitors.
        if (k->resultado == 1) ++(k->atacante_id / 100 == 1 ? l.gols_mandante : l.gols_visitante);
    }
    return l;
}

}  // namespace

TEST(PartidaInteira, TheWrittenGameAgreesWithItsKickRecords) {
    using namespace partidas;
    const Partida_Teste casos[] = {copa,      campeonato,      jogo_de_grupo,    mata_mata_grupos,
                                   temp_copa, temp_campeonato, temp_continental, temp_supercopa};
    for (const auto& c : casos)
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            engine::Random rng(seed);
            Competicoes mundo;
            // 1 puts the user at home and 2 away.
            const int casaFora = 1 + rng.range(0, 2);
            c.preparar(mundo, casaFora);
            // The line-ups come from the kicking-order screen; the computer side by style.
            Dados_Jogo::ordemVis = Camisas(Ordem_Por_Estilo(Dados_Jogo::escalaVis, int(seed % 6)));
            // Taken once before the first kick and reused to the end, because closing the match
            // resets Dados_Jogo::tipo.
            const auto cp = Determinar_Competicao();
            ASSERT_TRUE(Validar_Ordens_Dados_Jogo());
            // Earlier kicks of another game (a replay of this game left them alone).
            auto outro = cp;
            // The id must differ from the game under test: 2 when that is game 1, otherwise 98.
            outro.jogo_id = c.jogo == 1 ? 2 : 98;
            // Kicker 301 belongs to neither side, so if this kick leaked into the game its records
            // would no longer add up. The supercup holds a single game, so it has no other to
            // record.
            if (cp.competicao != Competicao::Temp_Supercopa) Registrar_Cobranca(outro, 301, 401, 1);

            const bool sai_antes = seed % 4 == 0;
            // From 0 to 9, where 0 means leaving before any kick. It is drawn even for seeds that
            // play to the end.
            const int sair_em = rng.range(0, 10);
            Placar_Disputa placar;
            bool casa = rng.range(0, 2) == 1;
            // Each side keeps its own place in its order, indexed by the bool casa: 0 for the
            // visitors, 1 for the home side.
            int lugar[2] = {0, 0}, chutes = 0;
            while (!placar.fimJogo && !(sai_antes && chutes == sair_em)) {
                const auto& titulares = casa ? Dados_Jogo::escalaMdt : Dados_Jogo::escalaVis;
                const auto& ordem = casa ? Dados_Jogo::ordemMdt : Dados_Jogo::ordemVis;
                auto batedor = Batedor_Da_Vez(titulares, ordem, lugar[casa]);
                ASSERT_TRUE(batedor);
                lugar[casa] = Proximo_Lugar_Ordem(lugar[casa]);
                // The keeper is the first starter of the side that is not kicking.
                const auto& goleiro = (casa ? Dados_Jogo::escalaVis : Dados_Jogo::escalaMdt).front();
                Iniciar_Chute(placar, casa);
                // Three kicks in four are goals; the rest spread over the results 2, 3 and 4, so
                // each kind of miss reaches the records.
                const int resultado = rng.range(0, 4) < 3 ? 1 : 2 + rng.range(0, 3);
                // True when the kicking side is the user's: the home side if casaFora is 1, the
                // visitors if it is 2.
                const bool usuario = (casaFora == 1) == casa;
                Conferir_Resultado(cp, placar, {casa, usuario, 0, batedor->jogador_id, goleiro->jogador_id, resultado});
                casa = !casa;
                ++chutes;
                // A knockout has no fixed length, so this stops the loop if the rule never ends
                // it.
                ASSERT_LT(chutes, 200);
            }
            // Taken from the score and not from sai_antes: a match due to be left at kick 9 may
            // already have been decided at kick 6, and then it counts as finished.
            const bool terminou = placar.fimJogo;
            if (terminou && cp.mata_mata()) {
                EXPECT_NE(placar.placarCasa, placar.placarFora);
            }
            const auto f = Fechar_Partida(cp, placar.placarCasa, placar.placarFora, terminou);
            EXPECT_TRUE(f.devolucao.escrito) << c.nome;

            Lido l;
            // Reads the game back from the store its competition writes to, not from the values
            // passed in, so the checks below see what was really saved.
            switch (cp.competicao) {
                case Competicao::Copa: l = ler(Copa_Completa::jogos[0], Copa_Completa::cobrancas, c.jogo); break;
                case Competicao::Campeonato:
                    l = ler(Campeonato_Completo::jogos[0], Campeonato_Completo::cobrancas, c.jogo);
                    break;
                case Competicao::FaseGrupos:
                    l = ler(Competicoes::jogos_por_id(FaseGrupos_Completo::jogos, c.jogo),
                            FaseGrupos_Completo::cobrancas, c.jogo);
                    break;
                case Competicao::Temp_Copa:
                    l = ler(mundo.temp_copa->jogos[0], mundo.temp_copa->cobrancas, c.jogo);
                    break;
                case Competicao::Temp_Campeonato:
                    l = ler(mundo.temp_camp->jogos[0], mundo.temp_camp->cobrancas, c.jogo);
                    break;
                case Competicao::Temp_FaseGrupos:
                    l = ler(mundo.liberta->jogos[0], mundo.liberta->cobrancas, c.jogo);
                    break;
                case Competicao::Temp_Supercopa:
                    l = ler(mundo.supercopa->jogo, mundo.supercopa->cobrancas, c.jogo);
                    break;
                default: FAIL() << c.nome;
            }
            const std::string onde = std::string(c.nome) + " seed " + std::to_string(seed);
            EXPECT_EQ(l.placar_mandt, l.gols_mandante) << onde;
            EXPECT_EQ(l.placar_visit, l.gols_visitante) << onde;
            EXPECT_TRUE(l.ids_unicos) << onde;
            EXPECT_NE(l.vencedor, 0) << onde;
            if (terminou) {
                // A finished match leaves exactly one record per kick, so none is lost or written
                // twice.
                EXPECT_EQ(l.registros, chutes) << onde;
                EXPECT_EQ(l.placar_mandt, placar.placarCasa) << onde;
                EXPECT_EQ(l.placar_visit, placar.placarFora) << onde;
            } else {
                // Leaving early gives the opponent a 3-0 win, however many kicks were played.
                // Three records in all, together with the three goals matched to them above, mean
                // the kicks already taken no longer count.
                EXPECT_EQ(l.registros, 3) << onde;
                EXPECT_EQ(casaFora == 1 ? l.placar_visit : l.placar_mandt, 3) << onde;
            }
            EXPECT_EQ(Dados_Jogo::tipo, 0) << onde;
        }
}
