// A whole first season played date by date: through the season's simulation scene, and
// at once through the date simulation (same seed, same season; a save and restore in
// the middle changes nothing).
#include "season/simulacao/dia_temporada.hpp"

#include <gtest/gtest.h>
#include <map>
#include <set>

#include "data/competicao/calendario.hpp"
#include "data/competicao/instantaneo_save.hpp"
#include "data/competicao/memorycard_load.hpp"
#include "engine/clock.hpp"
#include "engine/localization.hpp"
#include "engine/settings.hpp"
#include "support/driver.hpp"
#include "temporada_simulada.hpp"

using namespace temporada_teste;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {

using Chave = std::pair<std::string, int>;  // where, game id

// Today's open games, read from the calendar on its own terms: every row of the date's
// kind names a competition and, by its count of rows so far, the round or phase.
std::set<Chave> abertos_hoje() {
    // The set makes repeats harmless: a competition that two calendar rows name on one date yields
    // the same keys twice, and each is kept once.
    std::set<Chave> v;
    const int hoje = T::temporada->data_atual;
    const auto tipo = Tipo_Da_Data(T::calendario, hoje);
    if (!tipo) return v;
    for (int id : Ids_Na_Data(T::calendario, hoje, tipo)) {
        const auto p = Rodada_Por_Data(T::calendario, tipo, id, hoje);
        // A game is open when both places hold a club and no winner is set. One still waiting for
        // a club is left out, so the date is not required to decide it.
        auto aberto = [](auto& j) { return j->mandt_id && j->vist_id && !j->vencedor; };
        if (tipo == &Calendario_Temporada::campeonato_id) {
            for (const auto& j : T::Campeonato(id)->jogos)
                if (j->rodada_id == p.rodada && aberto(j)) v.insert({"L" + std::to_string(id), j->jogo_id});
        } else if (tipo == &Calendario_Temporada::copa_id) {
            for (const auto& j : T::Copa(id)->jogos)
                if (j->fase_id == p.rodada && aberto(j)) v.insert({"C" + std::to_string(id), j->jogo_id});
        } else if (tipo == &Calendario_Temporada::fg_id) {
            const auto fg = T::FaseGrupo(id);
            const std::string n = "F" + std::to_string(id);
            // A group round above 0 means the date belongs to the group stage, and the games come
            // from the groups. Otherwise the competition's own game list is searched by phase.
            if (p.rodada_grupo > 0) {
                for (const auto& g : fg->grupos)
                    for (const auto& j : g->jogos)
                        if (j->rodada_id == p.rodada_grupo && aberto(j)) {
                            // One group game goes in under two names: for group 3 of competition
                            // 1, "F1" and "F1G3". conferir_data looks games up by name and id, so
                            // either name marks the game as today's.
                            v.insert({n, j->jogo_id});
                            v.insert({n + "G" + std::to_string(g->grupo->grupo_id), j->jogo_id});
                        }
            } else {
                for (const auto& j : fg->jogos)
                    if (j->fase_id == p.rodada && aberto(j)) v.insert({n, j->jogo_id});
            }
        } else if (tipo == &Calendario_Temporada::supercopa_id) {
            // A supercup has a single game, so its key always carries the number 1, and the
            // competition is told apart by the id in the name.
            for (const auto& s : T::supercopas)
                if (s->supercopa->supercopa_id == id && aberto(s->jogo)) v.insert({"S" + std::to_string(id), 1});
        } else if (aberto(T::recopa->jogo)) {
            v.insert({"R", T::recopa->jogo->jogo_id});
        }
    }
    return v;
}

// The club at one place of each group's table, in group order. The place counts from 0, so 0 is
// the winner and 2 the third; the index is unchecked, so each table must be longer than that.
std::vector<int> colocados(const FaseGrupos_Completo_Temporada& fg, int posicao) {
    std::vector<int> v;
    for (const auto& g : fg.grupos) v.push_back(g->Tabela()[size_t(posicao)].clube_id);
    return v;
}

// Searches only the competition's own games, not those inside its groups. An unknown id gives
// nullptr, which the callers below dereference at once, so they must ask for games that exist.
std::shared_ptr<Jogo_Copa> jogo(const FaseGrupos_Completo_Temporada& fg, int id) {
    for (const auto& j : fg.jogos)
        if (j->jogo_id == id) return j;
    return nullptr;
}

// What a date may change beyond today's games: empty places filled (advance, draws);
// a supercup's away place (its one seeding rule).
void conferir_data(const std::vector<Jogo_Visto>& antes, const std::vector<Jogo_Visto>& depois,
                   const std::set<Chave>& hoje, int data) {
    // The two snapshots are compared position by position, so both must list the same games in the
    // same order.
    ASSERT_EQ(antes.size(), depois.size());
    for (size_t i = 0; i < antes.size(); ++i) {
        const auto& a = antes[i];
        const auto& d = depois[i];
        const bool de_hoje = hoje.count({a.onde, a.jogo_id}) > 0;
        if (de_hoje) {
            EXPECT_NE(d.vencedor, 0) << "date " << data << ": " << a.onde << " game " << a.jogo_id << " left open";
            continue;
        }
        EXPECT_EQ(std::tie(a.pm, a.pv, a.vencedor), std::tie(d.pm, d.pv, d.vencedor))
            << "date " << data << ": " << a.onde << " game " << a.jogo_id << " changed but was not today's";
        // The skip comes after the score check: a supercup's places are free to change, but its
        // result must still stay as it was.
        if (a.onde[0] == 'S') continue;
        // 0 is an empty place. Going from 0 to club 12 passes, while going from 12 to 15 fails,
        // because a club once placed must stay.
        if (a.mandt != 0) {
            EXPECT_EQ(a.mandt, d.mandt) << "date " << data << ": " << a.onde << " game " << a.jogo_id;
        }
        if (a.vist != 0) {
            EXPECT_EQ(a.vist, d.vist) << "date " << data << ": " << a.onde << " game " << a.jogo_id;
        }
    }
}

// Holds the clock at one fixed date for the length of a test. The destructor puts it back even
// when a failed ASSERT leaves the test early.
struct Relogio_Fixo {
    Relogio_Fixo() { engine::clock::set_date(2031, 3, 4); }
    ~Relogio_Fixo() { engine::clock::reset(); }
};

}  // namespace

TEST(Dia_Temporada, Temporada_Inteira_Pela_Cena) {
    Relogio_Fixo relogio;
    DriverOptions o;
    o.scene = "Temporada_Menu";
    o.frame_time = 0.05f;
    o.setup = [](engine::Engine&) { ASSERT_TRUE(nova_temporada(7)); };
    Driver d(o);
    ASSERT_EQ(T::temporada->data_atual, 1);
    const auto liberta = T::FaseGrupo(1), sula = T::FaseGrupo(2);
    bool sorteio_visto = false;
    for (int data = 1; data <= 64; ++data) {
        // Both are taken before the scene loads, since playing the date decides its games and
        // moves data_atual on, after which abertos_hoje would read the next date.
        const auto antes = jogos();
        const auto hoje = abertos_hoje();
        const bool sem_sorteio = jogo(*liberta, 97)->mandt_id == 0;
        const bool salvar = data == 10;  // one date with autosave on: "Modo.Salvando", then the season in the file
        // Written on every date, so autosave is off again from date 11.
        d.engine().settings().set_int("AutoSaveTemporada", salvar ? 1 : 0);
        d.engine().scenes().load("SimulaPartidasTemporada");
        ASSERT_TRUE(d.run_until_scene("SimulaPartidasTemporada", 2));
        if (salvar) {
            ASSERT_TRUE(d.run_until([&] { return d.text("Canvas_P/Card/desc_P") == engine::tr("Modo.Salvando"); }, 2));
        }
        const char* proxima = data == 64 ? "Temporada_Fim" : "Temporada_Menu";
        ASSERT_TRUE(d.run_until_scene(proxima, 10)) << "date " << data;
        ASSERT_EQ(T::temporada->data_atual, data + 1);
        if (salvar) {
            const auto& salvo = data::MemoryCard_Load::instance()->memoryCard->temporada;
            ASSERT_TRUE(salvo && salvo->temporada);
            EXPECT_EQ(salvo->temporada->data_atual, data + 1) << "saved with the date moved on";
        }
        conferir_data(antes, jogos(), hoje, data);
        // A failed ASSERT inside conferir_data leaves only that function. Stopping here keeps one
        // bad date from being reported again on all the later ones.
        if (HasFatalFailure() || HasFailure()) return;

        // Game 97 going from no home club to one shows that the draw was made on this date, so the
        // test need not know which date that is.
        if (sem_sorteio && jogo(*liberta, 97)->mandt_id != 0) {
            sorteio_visto = true;
            // Multisets leave the drawn pairings free but still keep repeats, so a club drawn
            // twice in place of another shows up.
            std::multiset<int> casa, fora, terceiros;
            for (int k = 97; k <= 104; ++k) {
                casa.insert(jogo(*liberta, k)->mandt_id);
                fora.insert(jogo(*liberta, k)->vist_id);
                terceiros.insert(jogo(*sula, k)->vist_id);
            }
            const auto v = colocados(*liberta, 0), s = colocados(*liberta, 1), t = colocados(*liberta, 2);
            EXPECT_EQ(casa, std::multiset<int>(v.begin(), v.end())) << "group winners at home";
            EXPECT_EQ(fora, std::multiset<int>(s.begin(), s.end())) << "runners-up away";
            // Here the order is fixed: game 97 takes the third of the first group, and game 104
            // that of the eighth.
            for (int k = 97; k <= 104; ++k)
                EXPECT_EQ(jogo(*sula, k)->vist_id, t[size_t(k - 97)]) << "the thirds in group order";
        }
        if (data == 62) {
            for (const auto& sc : T::supercopas) {
                EXPECT_NE(sc->jogo->mandt_id, 0) << sc->supercopa->nome;
                EXPECT_NE(sc->jogo->vist_id, 0) << sc->supercopa->nome;
                EXPECT_NE(sc->jogo->mandt_id, sc->jogo->vist_id) << sc->supercopa->nome;
                std::set<int> ids;
                for (const auto& c : sc->clubes) EXPECT_TRUE(ids.insert(c->clube_ID).second) << "listed once";
                EXPECT_EQ(ids, (std::set<int>{sc->jogo->mandt_id, sc->jogo->vist_id}));
            }
        }
        if (data == 63) {
            EXPECT_EQ(T::recopa->jogo->mandt_id, liberta->Campeao_ID());
            EXPECT_EQ(T::recopa->jogo->vist_id, sula->Campeao_ID());
            // Without this, a missing champion would pass the checks above as 0 equal to 0.
            EXPECT_NE(T::recopa->jogo->mandt_id, 0);
        }
    }
    // The draw checks sit behind a condition, and this fails if they were never reached.
    EXPECT_TRUE(sorteio_visto);
    EXPECT_NE(T::recopa->jogo->vencedor, 0);
    for (const auto& j : jogos()) EXPECT_NE(j.vencedor, 0) << j.onde << " game " << j.jogo_id << " never played";
}

TEST(Dia_Temporada, Mesma_Semente_Mesma_Temporada_Com_Ou_Sem_Salvar) {
    Relogio_Fixo relogio;
    auto jogar = [](bool salvar_no_meio) {
        // EXPECT rather than ASSERT, because the lambda returns a value and a fatal ASSERT needs a
        // void function.
        EXPECT_TRUE(nova_temporada(11));
        engine::Random rng(5);
        for (int data = 1; data <= 64; ++data) {
            // The season is emptied between snapshot and restore, so whatever the snapshot fails
            // to carry is lost and can show up as a difference in the results. The generator is
            // left alone and carries on from where date 32 left it.
            if (salvar_no_meio && data == 33) {
                auto foto = Instantaneo_Save::Tirar<Temporada_Full>();
                T::ClearAll();
                Instantaneo_Save::Restaurar(foto);
            }
            const auto r = season::Simular_Data(rng);
            EXPECT_EQ(r.data_id, data);
        }
        EXPECT_TRUE(season::Temporada_Encerrada());
        return std::pair(jogos(), season::Total_Cobrancas());
    };
    // Runs a and c are identical, which shows that the seeds alone fix the season; b differs from
    // them only by the save and restore.
    const auto a = jogar(false), b = jogar(true), c = jogar(false);
    EXPECT_EQ(a.first, c.first);
    EXPECT_EQ(a.second, c.second);
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
    // A floor on the kicks, so that the equal totals above cannot be two empty seasons.
    EXPECT_GT(a.second, 20000u);
    T::ClearAll();
}

// A league named twice on one date plays one round, each game once.
TEST(Dia_Temporada, Liga_Repetida_Na_Data_Joga_Uma_Rodada) {
    Relogio_Fixo relogio;
    ASSERT_TRUE(nova_temporada(13));
    const auto tipo = Tipo_Da_Data(T::calendario, 1);
    ASSERT_EQ(tipo, &Calendario_Temporada::campeonato_id);
    const int liga = Ids_Na_Data(T::calendario, 1, tipo).front();
    auto linha = std::make_shared<Calendario_Temporada>();
    linha->data_id = 1;
    linha->campeonato_id = liga;
    // Date 1 now has two rows for the same league, the case under test: taken as two fixtures,
    // they would play a second round or the same games again.
    T::calendario.insert(T::calendario.begin(), linha);
    engine::Random rng(2);
    season::Simular_Data(rng);
    const auto camp = T::Campeonato(liga);
    std::map<int, int> por_rodada;
    // Adds 1 for a decided game and 0 for an open one, so a round nobody played stays at 0 and is
    // not counted below.
    for (const auto& j : camp->jogos) por_rodada[j->rodada_id] += j->vencedor != 0;
    int rodadas_jogadas = 0;
    for (auto [r, n] : por_rodada) rodadas_jogadas += n > 0;
    EXPECT_EQ(rodadas_jogadas, 1);
    std::map<int, int> chutes_por_jogo;
    // Kicks are grouped by game id, so a game played twice would pile both sets onto one count and
    // could pass the limit of 10.
    for (const auto& k : camp->cobrancas) ++chutes_por_jogo[k->jogo_id];
    for (auto [jogo, n] : chutes_por_jogo) EXPECT_LE(n, 10) << "game " << jogo << " played once";
    // The season lives in static state shared between tests, so it is emptied before the next one.
    T::ClearAll();
}
