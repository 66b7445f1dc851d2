// The league, cup and group-stage simulation scenes played through the headless
// driver on hand-made competitions.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

#include "competicoes_simulacao.hpp"
#include "data/competicao/memorycard_load.hpp"
#include "engine/localization.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/settings.hpp"
#include "engine/ui/slider.hpp"
#include "hubs/simulacao/simula_jogos.hpp"
#include "support/driver.hpp"

using namespace simulacao_teste;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {

// Opens the scene on the competition `montar` makes; `autosave` names the key set to 1.
std::unique_ptr<Driver> abrir(const char* cena, std::function<void()> montar, const char* autosave = nullptr) {
    DriverOptions o;
    o.scene = cena;
    o.setup = [montar, autosave](engine::Engine& e) {
        montar();
        if (autosave) e.settings().set_int(autosave, 1);
    };
    return std::make_unique<Driver>(o);
}

float barra(Driver& d) {
    auto* o = d.find("Canvas_P/Card/sldSimula_P");
    return o ? o->get<engine::Slider>()->value() : -1;
}

int decididos(const Lista<Jogo_Campeonato>& jogos) {
    int n = 0;
    for (const auto& j : jogos) n += j->vencedor != 0;
    return n;
}

template <class Jogo>
std::shared_ptr<Jogo> jogo(const Lista<Jogo>& l, int id) {
    for (const auto& j : l)
        if (j->jogo_id == id) return j;
    return nullptr;
}

int vencedor(const Jogo_Copa& j) { return j.vencedor == 1 ? j.mandt_id : j.vencedor == 2 ? j.vist_id : 0; }

}  // namespace

// Round 1 after the user's walkover: his 0-3 stays, the three other games of the round
// are played one per 0.2 s, round 2 waits, and the league is saved.
TEST(Cena_Simulacao, Liga_Joga_A_Rodada_Sem_O_Jogo_Do_Usuario_E_Salva) {
    auto d = abrir(
        "SimulaPartidasCampeonato",
        [] {
            liga_modo(8, 7);
            auto& w = *Campeonato_Completo::jogos[0];
            decidir(w, 0, 3);
            for (int id = 1; id <= 3; ++id) {
                auto k = std::make_shared<Cobranca>();
                k->cobranca_id = id;
                k->jogo_id = 1;
                k->atacante_id = jogador_id(8, id + 1);
                k->goleiro_id = jogador_id(1, 1);
                k->resultado = 1;
                Campeonato_Completo::cobrancas.push_back(k);
            }
        },
        "AutoSaveCampeonato");
    auto& jogos = Campeonato_Completo::jogos;
    d->seconds(0.05);
    EXPECT_EQ(decididos(jogos), 1) << "nothing is played before the first wait";
    EXPECT_NEAR(barra(*d), 1.0f / 3, 1e-5) << "the bar shows game 1 of 3 during its wait";
    EXPECT_EQ(d->text("Canvas_P/Card/desc_P"), engine::tr("Modo.Simulando"));
    d->seconds(0.1);
    EXPECT_EQ(decididos(jogos), 2);
    d->seconds(0.2);
    EXPECT_EQ(decididos(jogos), 3);
    d->seconds(0.2);
    EXPECT_EQ(decididos(jogos), 4);
    EXPECT_EQ(d->text("Canvas_P/Card/desc_P"), engine::tr("Modo.Simulando")) << "the league keeps its line";
    d->seconds(0.1);
    EXPECT_EQ(d->text("Canvas_P/Card/desc_P"), engine::tr("Modo.Salvando"));
    EXPECT_FLOAT_EQ(barra(*d), 1);
    // The other orientation's copy says and shows the same.
    auto* sim = d->engine().find_object_of_type<hubs::SimulaJogos>();
    ASSERT_TRUE(sim && sim->desc_P.landscape && sim->sldSimula_P.landscape);
    EXPECT_EQ(sim->desc_P.landscape->text, engine::tr("Modo.Salvando"));
    EXPECT_FLOAT_EQ(sim->sldSimula_P.landscape->value(), 1);

    ASSERT_TRUE(d->run_until_scene("Campeonato_Menu", 5));
    const auto& w = *jogos[0];
    EXPECT_EQ(w.placar_mandt, 0);
    EXPECT_EQ(w.placar_visit, 3);
    int do_walkover = 0;
    for (const auto& k : Campeonato_Completo::cobrancas) do_walkover += k->jogo_id == 1;
    EXPECT_EQ(do_walkover, 3);
    for (size_t i = 4; i < jogos.size(); ++i) EXPECT_EQ(jogos[i]->vencedor, 0) << "round 2 waits";
    auto salvo = data::MemoryCard_Load::instance()->memoryCard->campeonato;
    ASSERT_TRUE(salvo);
    EXPECT_EQ(decididos(salvo->jogos), 4);
    EXPECT_EQ(salvo->cobrancas.size(), Campeonato_Completo::cobrancas.size());
}

// Every game decided: the list is empty, the bar full, one wait of 0.1 s, no save when
// the key is missing, then back to the hub.
TEST(Cena_Simulacao, Liga_Encerrada_Sai_Sem_Salvar) {
    auto d = abrir("SimulaPartidasCampeonato", [] {
        liga_modo(4, 3);
        for (auto& j : Campeonato_Completo::jogos) decidir(*j, 2, 1);
    });
    d->frames(2);
    EXPECT_FLOAT_EQ(barra(*d), 1);
    d->seconds(0.5);
    EXPECT_EQ(d->text("Canvas_P/Card/desc_P"), engine::tr("Modo.Simulando"));
    EXPECT_FALSE(d->log().contains("Simulation:"));
    ASSERT_TRUE(d->run_until_scene("Campeonato_Menu", 3));
    const auto& salvo = data::MemoryCard_Load::instance()->memoryCard->campeonato;
    EXPECT_TRUE(!salvo || salvo->jogos.empty()) << "nothing saved";
}

// A cup is played phase by phase, one visit each, every winner moved into its place.
TEST(Cena_Simulacao, Copa_Avanca_Os_Vencedores) {
    struct Caso {
        int pais;
        int visitas;
        struct Avanco {
            int de, para;
            bool casa;
        };
        std::vector<Avanco> avancos;
    } casos[] = {
        {27, 2, {{5, 21, false}, {18, 33, false}, {19, 34, true}}},
        {8, 3, {{13, 15, true}, {14, 15, false}}},
        {5, 2, {{1, 5, true}, {4, 6, false}}},
    };
    for (const Caso& c : casos) {
        auto d = abrir(
            "SimulaPartidas", [&] { copa_modo(c.pais); }, "AutoSaveCopa");
        for (int v = 0; v < c.visitas; ++v) {
            ASSERT_TRUE(d->run_until_scene("Copa_Menu", 20)) << c.pais;
            d->engine().scenes().load("SimulaPartidas");
            d->frames(1);
        }
        ASSERT_TRUE(d->run_until_scene("Copa_Menu", 20));
        for (const auto& a : c.avancos) {
            const auto& de = *jogo(Copa_Completa::jogos, a.de);
            const auto& para = *jogo(Copa_Completa::jogos, a.para);
            ASSERT_NE(de.vencedor, 0) << c.pais << " game " << a.de;
            EXPECT_EQ(a.casa ? para.mandt_id : para.vist_id, vencedor(de))
                << c.pais << ": " << a.de << " -> " << a.para;
        }
        if (c.pais == 8) {  // the final moves no one, and the cup is over
            const auto& final = *Copa_Completa::jogos.back();
            EXPECT_NE(final.vencedor, 0);
            EXPECT_EQ(Copa_Completa::Campeao_ID(), vencedor(final));
        }
        EXPECT_EQ(data::MemoryCard_Load::instance()->memoryCard->copa->jogos.size(), Copa_Completa::jogos.size());
    }
}

// Group stage: a round of all eight groups with each result on the status line; after
// round 6 the draw, once; then the round of 16.
TEST(Cena_Simulacao, Fase_De_Grupos_Rodada_Sorteio_E_Oitavas) {
    auto d = abrir("SimulaPartidasFG", [] {
        fase_grupos_modo();
        decidir_rodadas_grupos(2);
    });
    // Round 3: 16 games, group by group.
    std::vector<std::string> linhas;
    for (int i = 0; i < 16; ++i) {
        d->seconds(0.2);
        linhas.push_back(d->text("Canvas_P/Card/desc_P"));
    }
    auto ultimo_jogo = jogo(FaseGrupos_Completo::grupos[7]->jogos, 48);  // group 8's second game of round 3
    ASSERT_TRUE(ultimo_jogo);
    const auto& ultimo = *ultimo_jogo;
    EXPECT_EQ(linhas.back(),
              engine::tr("Grupos.Grupo8") + "\nC" + std::to_string(ultimo.mandt_id) + " " +
                  std::to_string(ultimo.placar_mandt) + " x " + std::to_string(ultimo.placar_visit) + " C" +
                  std::to_string(ultimo.vist_id));
    EXPECT_EQ(linhas[0].rfind(engine::tr("Grupos.Grupo1") + "\n", 0), 0u);
    ASSERT_TRUE(d->run_until_scene("FG_Menu", 5));
    for (const auto& g : FaseGrupos_Completo::grupos) EXPECT_EQ(decididos(g->jogos), 6);
    for (const auto& j : FaseGrupos_Completo::jogos)  // the mirrors agree
        if (j->fase_id == 1) {
            for (const auto& g : FaseGrupos_Completo::grupos)
                if (auto x = jogo(g->jogos, j->jogo_id)) {
                    EXPECT_EQ(x->vencedor, j->vencedor);
                }
        }

    // Rounds 4 and 5 by hand, round 6 in the scene: then the draw.
    decidir_rodadas_grupos(5);
    d->engine().scenes().load("SimulaPartidasFG");
    ASSERT_TRUE(d->run_until([&] { return d->text("Canvas_P/Card/desc_P") == engine::tr("Modo.SorteioOitavas"); }, 5));
    std::set<int> primeiros, segundos, casa, fora;
    for (const auto& g : FaseGrupos_Completo::grupos) {
        primeiros.insert(g->Tabela()[0].clube_id);
        segundos.insert(g->Tabela()[1].clube_id);
    }
    for (int k = 97; k <= 104; ++k) {
        casa.insert(jogo(FaseGrupos_Completo::jogos, k)->mandt_id);
        fora.insert(jogo(FaseGrupos_Completo::jogos, k)->vist_id);
    }
    EXPECT_EQ(casa, primeiros);
    EXPECT_EQ(fora, segundos);
    std::vector<std::pair<int, int>> sorteio;
    for (int k = 97; k <= 104; ++k)
        sorteio.push_back(
            {jogo(FaseGrupos_Completo::jogos, k)->mandt_id, jogo(FaseGrupos_Completo::jogos, k)->vist_id});
    ASSERT_TRUE(d->run_until_scene("FG_Menu", 5));

    // The round of 16: its eight games, no second draw, winners of 97 and 98 into 105.
    d->engine().scenes().load("SimulaPartidasFG");
    ASSERT_TRUE(d->run_until_scene("FG_Menu", 10));
    for (int k = 97; k <= 104; ++k) {
        const auto& j = *jogo(FaseGrupos_Completo::jogos, k);
        EXPECT_NE(j.vencedor, 0);
        EXPECT_EQ(std::pair(j.mandt_id, j.vist_id), sorteio[size_t(k - 97)]) << "drawn once";
        EXPECT_NE(j.placar_mandt, j.placar_visit);
    }
    EXPECT_EQ(jogo(FaseGrupos_Completo::jogos, 105)->mandt_id, vencedor(*jogo(FaseGrupos_Completo::jogos, 97)));
    EXPECT_EQ(jogo(FaseGrupos_Completo::jogos, 105)->vist_id, vencedor(*jogo(FaseGrupos_Completo::jogos, 98)));
    EXPECT_EQ(jogo(FaseGrupos_Completo::jogos, 109)->mandt_id, 0);
    for (const auto& k : FaseGrupos_Completo::cobrancas)
        if (k->jogo_id >= 97) {
            EXPECT_EQ(k->grupo_id, 0);
            EXPECT_EQ(k->rodada_id, 0);
        }
}

// The user's group game was the last open one: the visit finds nothing to play, draws
// and leaves at once.
TEST(Cena_Simulacao, Fase_De_Grupos_Sem_Jogo_Aberto_Sorteia_E_Sai_Ja) {
    auto d = abrir(
        "SimulaPartidasFG",
        [] {
            fase_grupos_modo();
            decidir_rodadas_grupos(6);
        },
        "AutoSaveFaseGrupo");
    d->frames(1);
    EXPECT_NE(jogo(FaseGrupos_Completo::jogos, 97)->mandt_id, 0);
    EXPECT_EQ(d->text("Canvas_P/Card/desc_P"), engine::tr("Modo.Salvando")) << "saving follows the draw at once";
    ASSERT_TRUE(d->run_until_scene("FG_Menu", 3));
    EXPECT_EQ(jogo(FaseGrupos_Completo::jogos, 97)->vencedor, 0);
    const auto& salvo = data::MemoryCard_Load::instance()->memoryCard->faseGrupo;
    ASSERT_TRUE(salvo);
    ASSERT_EQ(salvo->jogos.size(), FaseGrupos_Completo::jogos.size());
    EXPECT_EQ(salvo->jogos[96]->mandt_id, jogo(FaseGrupos_Completo::jogos, 97)->mandt_id) << "the draw is saved";
}

// A save that cannot be written: the notice shows, the scene still leaves, the played
// games stay in memory.
TEST(Cena_Simulacao, Falha_Ao_Salvar_Avisa_E_Segue) {
    DriverOptions o;
    o.scene = "SimulaPartidasCampeonato";
    o.setup = [](engine::Engine& e) {
        liga_modo(4, 3);
        e.settings().set_int("AutoSaveCampeonato", 1);
        // A file where the save folder should be: no save can be written.
        std::filesystem::create_directories(e.options().data_dir / "data");
        std::ofstream(e.options().data_dir / "data/MemoryCard") << "not a folder";
    };
    auto d = std::make_unique<Driver>(o);
    const bool aviso =
        d->run_until([&] { return d->text("Canvas_P/Card/desc_P") == engine::tr("Modo.SalvarFalhou"); }, 5);
    ASSERT_TRUE(aviso);
    ASSERT_TRUE(d->run_until_scene("Campeonato_Menu", 5));
    EXPECT_EQ(decididos(Campeonato_Completo::jogos), 2);
    EXPECT_TRUE(d->log().contains("play goes on from memory"));
}

// The group-stage scene in the middle of a round, in both orientations; written only
// when PENALTI_SCREENSHOTS names a folder.
TEST(Cena_Simulacao, Capturas) {
    const char* pasta = std::getenv("PENALTI_SCREENSHOTS");
    if (!pasta) GTEST_SKIP() << "set PENALTI_SCREENSHOTS to a folder to write the gallery";
    for (bool paisagem : {false, true}) {
        DriverOptions o;
        o.scene = "SimulaPartidasFG";
        o.setup = [](engine::Engine&) {
            fase_grupos_modo();
            decidir_rodadas_grupos(2);
        };
        if (paisagem) o.width = 1280, o.height = 720;
        else o.width = 720, o.height = 1280;
        Driver d(o);
        d.seconds(1.3);
        const std::string nome = std::string("simula_partidas_fg_") + (paisagem ? "landscape" : "portrait") + ".png";
        ASSERT_TRUE(engine::render_screenshot(d.engine(), (std::filesystem::path(pasta) / nome).string()));
    }
}
