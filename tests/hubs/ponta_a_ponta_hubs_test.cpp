// The cup, league and group-stage modes from a fresh install to their champion, played
// through the real scenes as a user would: the first-run choice, the main menu, the loader's
// New, the hub, the line-up, the kicking order and a whole match with scripted input, the
// simulation scene, then every later game simulated from the hub's next-game panel, until
// the hub shows the champion: the headline names it, the picture shows its crest and its
// eleven starters, and the league's table, the cup's bracket, the group stage's knockouts
// and the scorers' ranking agree with the records.
#include <gtest/gtest.h>
#include <set>

#include "data/competicao/calendario.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "data/competicao/vista_competicao.hpp"
#include "data/dados_jogo.hpp"
#include "engine/view3d/camera.hpp"
#include "hubs/cenas/hub_componentes.hpp"
#include "hubs/cenas/painel_chaveamento.hpp"
#include "hubs/cenas/painel_noticias.hpp"
#include "hubs/cenas/painel_tabela.hpp"
#include "hubs/hub/campeao.hpp"
#include "hubs/hub/jogo_do_hub.hpp"
#include "hubs/hub/noticias.hpp"
#include "hubs/hub/resultados.hpp"
#include "match/gm_gameplay_amistoso.hpp"
#include "shell/load_resources.hpp"
#include "shell/tela/paleta.hpp"
#include "support/driver.hpp"

namespace {

using penalti::testing::Driver;
using penalti::testing::DriverOptions;

template <class T>
T* componente() {
    return engine::app().find_object_of_type<T>();
}

struct Percurso {
    Driver& d;
    void press(const std::string& caminho, double max = 5) {
        ASSERT_TRUE(d.run_until([&] { return d.press("Canvas_P/" + caminho); }, max)) << caminho;
        d.frames(2);
    }
};

// Boot, the first-run choice, the main menu, the mode's loader and New on the favourite club.
void ate_o_hub(Driver& d, const data::Modo_Jogo& m, const char* botao) {
    Percurso r{d};
    ASSERT_TRUE(d.run_until_scene("ClubePreferido", 20));
    d.seconds(0.6);
    ASSERT_TRUE(d.press("Canvas_P/panelIdioma/Card/Btn_Portugues"));
    d.seconds(1);
    ASSERT_TRUE(d.press("Canvas_P/panelMdt/Btn_Selecionar"));
    ASSERT_TRUE(d.run_until_scene("Main_Menu", 10));
    d.run_until([&] { return d.press("Btn_Declinar"); }, 3);
    r.press("Menu/Btn_Torneios");
    r.press(std::string("pTorneios/Card/Conteudo/") + botao);
    ASSERT_TRUE(d.run_until_scene(m.carrega, 10));
    d.seconds(1);
    r.press("panel_configs/Botoes/BtnNew");
    d.seconds(1);
    r.press("panelMdt/Selecionar");
    d.seconds(1);
    r.press("panelConfirma/BtnCriar");
    ASSERT_TRUE(d.run_until_scene(m.menu, 20));
    d.seconds(1.5);
}

// The user's next game from the hub: the line-up, the kicking order and the whole match,
// every kick aimed by a tap on the goal and every save left to the automatic keeper; then
// the simulation scene and back to the hub.
void jogar_partida(Driver& d, const data::Modo_Jogo& m) {
    Percurso r{d};
    // A club that starts in a later phase waits for the others first.
    for (int i = 0; i < 5 && !componente<hubs::NextGame_Hub>()->jogo; ++i) {
        r.press("Corpo/btnAvancar");
        ASSERT_TRUE(d.run_until_scene(m.simula, 10));
        ASSERT_TRUE(d.run_until_scene(m.menu, 60));
        d.seconds(1.5);
    }
    ASSERT_TRUE(componente<hubs::NextGame_Hub>()->jogo);
    r.press("Corpo/btnAvancar");
    d.seconds(0.6);
    r.press("panelNextGame/Card/Conteudo/btnJogar");
    ASSERT_TRUE(d.run_until_scene(m.escalacao, 10));
    d.seconds(1);
    r.press("Rodape/btnJogar");
    ASSERT_TRUE(d.run_until_scene("Amistoso_Ordem", 10));
    d.seconds(1);
    r.press("Rodape/btnJogar");
    ASSERT_TRUE(d.run_until_scene("Amistoso_Gameplay", 10));
    auto gm = [] { return match::gerente_partida(); };
    ASSERT_TRUE(d.run_until([&] { return gm() != nullptr; }, 5));
    ASSERT_TRUE(d.run_until([&] { return d.press("Canvas_P/Intro/Btn_Skip"); }, 10));
    ASSERT_TRUE(d.run_until(
        [&] {
            d.press("Canvas_P/Menu_Moeda/Escolha_Cor/Btn_Azul");
            d.press("Canvas_P/Menu_Moeda/Escolha_Batida/Btn_Bater");
            return gm()->turnos_iniciados() > 0;
        },
        30));
    for (int turno = 0; turno < 80 && !gm()->placar.fimJogo; ++turno) {
        ASSERT_TRUE(d.run_until([&] { return gm()->autorizado; }, 15)) << "turn " << turno;
        if (gm()->statusBatendo) {
            engine::Vec3 alvo{49.9f, 1.4f, turno % 4 < 2 ? 4.2f : -4.2f};
            engine::Vec3 p = gm()->cameraGame->world_to_screen_point(alvo);
            d.tap({p.x, p.y});
            d.frames(2);
            ASSERT_TRUE(d.press("Canvas_P/Ataque/Btn_Chute")) << "turn " << turno;
        }
        ASSERT_TRUE(d.run_until(
            [&] {
                return gm()->placar.fimJogo ||
                    (gm()->btnNext.portrait && gm()->btnNext.portrait->active_in_hierarchy());
            },
            30))
            << "turn " << turno;
        if (!gm()->placar.fimJogo) {
            ASSERT_TRUE(d.press("Canvas_P/Btn_Next")) << "turn " << turno;
        }
    }
    ASSERT_TRUE(gm()->placar.fimJogo);
    ASSERT_TRUE(d.run_until([&] { return d.press("Btn_Sair"); }, 30));
    ASSERT_TRUE(d.run_until_scene(m.simula, 10));
    ASSERT_TRUE(d.run_until_scene(m.menu, 60));
    d.seconds(1.5);
}

// Every later round simulated from the hub, through the simulation scene, until the hub
// turns its advance button off.
void simular_ate_o_fim(Driver& d, const data::Modo_Jogo& m) {
    Percurso r{d};
    for (int volta = 0; volta < 60; ++volta) {
        auto* next = componente<hubs::NextGame_Hub>();
        ASSERT_NE(next, nullptr);
        if (!next->vistas.portrait.btnAvancar->interactable_self()) return;
        r.press("Corpo/btnAvancar");
        d.seconds(0.6);
        if (next->jogo) r.press("panelNextGame/Card/Conteudo/btnSimular");
        ASSERT_TRUE(d.run_until_scene(m.simula, 10));
        ASSERT_TRUE(d.run_until_scene(m.menu, 60));
        d.seconds(1.5);
    }
    FAIL() << "the competition never ended";
}

// What every mode shows at the end: the headline names the champion, the picture its crest
// and eleven figures, and the scorers' ranking counts every goal of the records.
void campeao_na_tela(Driver& d, const data::Modo_Jogo& m) {
    auto c = hubs::Campeao_Do_Hub(m);
    ASSERT_TRUE(c && c->clube);
    EXPECT_NE(d.text("Canvas_P/Corpo/News/Caixa/Faixa/txtNews").find(c->clube->nome), std::string::npos);
    auto* pc = componente<hubs::Familia_NewsCampeao>();
    ASSERT_NE(pc, nullptr);
    const auto& v = pc->vistas.portrait;
    ASSERT_TRUE(v.panelTitulo->active_in_hierarchy());
    EXPECT_EQ(v.imgClube->sprite, shell::LoadResources::Emblema(c->campeao_id));
    EXPECT_NE(v.imgClube->sprite, nullptr);
    int figuras = 0;
    for (auto* f : v.jogs) figuras += f->object().active_self() && f->jogG;
    EXPECT_EQ(figuras, 11);

    auto vista = data::Abrir_Competicao(m.competicao);
    int gols = 0, registros = 0;
    for (const auto& r : vista->Artilheiro()) gols += r.gols;
    for (const auto& j : vista->Jogos())
        for (const auto& k : vista->Cobrancas(j.jogo_id)) registros += k.resultado == data::Resultado_Cobranca::gol;
    EXPECT_GT(registros, 0);
    EXPECT_EQ(gols, registros);
    // The ranking screen's goal column adds up the same.
    Percurso{d}.press("Corpo/btnRanking");
    auto* rk = componente<hubs::Familia_Ranking>();
    ASSERT_NE(rk, nullptr);
    int na_tela = 0;
    auto& conteudo = *rk->vistas.portrait.listaAT->content();
    for (int i = 0; conteudo.child(i); ++i)
        na_tela += std::stoi(conteudo.child(i)->child(5)->get<engine::Text>()->text);
    EXPECT_EQ(na_tela, registros);
}

DriverOptions opcoes() {
    DriverOptions o;
    o.scene = "Cena_Inicial";
    o.seed = 11;
    return o;
}

TEST(PontaAPontaHubs, LeagueToItsChampionAtTheTopOfTheTable) {
    Driver d(opcoes());
    d.engine().settings().set_int("JoystickType", 3);
    const auto& m = data::Modo_Campeonato();
    ate_o_hub(d, m, "Btn_Campeonato");
    jogar_partida(d, m);
    simular_ate_o_fim(d, m);
    campeao_na_tela(d, m);
    // The standings: the first row green and the champion.
    Percurso{d}.press("Corpo/btnTabela");
    auto* t = componente<hubs::Familia_Tabela>();
    ASSERT_TRUE(t && t->vistas.portrait.lista->linhas() > 0);
    const auto* l0 = t->vistas.portrait.lista->linha(0)->child(1)->get<engine::Text>();
    EXPECT_EQ(l0->text, hubs::Campeao_Do_Hub(m)->clube->nome_abrev);
    EXPECT_EQ(l0->color, shell::paleta::linha_classificado);
}

TEST(PontaAPontaHubs, CupToItsChampionWithTheCrownOnTheBracket) {
    Driver d(opcoes());
    d.engine().settings().set_int("JoystickType", 3);
    const auto& m = data::Modo_Copa();
    ate_o_hub(d, m, "Btn_Copa");
    jogar_partida(d, m);
    simular_ate_o_fim(d, m);
    campeao_na_tela(d, m);
    d.seconds(1);
    Percurso{d}.press("Corpo/btnChaveamento");
    d.seconds(2);
    auto* k = componente<hubs::Familia_Chaveamento>();
    ASSERT_NE(k, nullptr);
    const auto& tela = k->vistas.portrait.tela;
    ASSERT_TRUE(tela.panelCopa->active_in_hierarchy());
    EXPECT_TRUE(tela.imgCoroa->object().active_in_hierarchy());
    int slots = 0;
    for (const auto& s : tela.confrontos) slots += s.obj && s.obj->active_in_hierarchy();
    EXPECT_EQ(slots, int(data::Copa_Completa::jogos.size())) << "the layout of the cup's size";
}

TEST(PontaAPontaHubs, GroupStageToItsChampionWithTheRoundOf16FromTheGroupTables) {
    Driver d(opcoes());
    d.engine().settings().set_int("JoystickType", 3);
    const auto& m = data::Modo_FaseGrupos();
    ate_o_hub(d, m, "Btn_FaseGrupos");
    jogar_partida(d, m);
    simular_ate_o_fim(d, m);
    campeao_na_tela(d, m);
    // Games 97-104: the eight group winners at home, the eight runners-up away.
    std::set<int> primeiros, segundos, nos_jogos;
    for (const auto& g : data::FaseGrupos_Completo::grupos) {
        const auto t = g->Tabela();
        ASSERT_GE(t.size(), 2u);
        primeiros.insert(t[0].clube_id);
        segundos.insert(t[1].clube_id);
    }
    for (int id = 97; id <= 104; ++id) {
        const auto& j = *data::FaseGrupos_Completo::jogos[size_t(id - 1)];
        ASSERT_EQ(j.jogo_id, id);
        EXPECT_TRUE(primeiros.count(j.mandt_id)) << "game " << id << ": a group winner at home";
        EXPECT_TRUE(segundos.count(j.vist_id)) << "game " << id << ": a runner-up away";
        nos_jogos.insert(j.mandt_id);
        nos_jogos.insert(j.vist_id);
    }
    EXPECT_EQ(nos_jogos.size(), 16u);
}

// The season: after each date the results ticker shows yesterday's results of the user's
// competitions and the news box today's games, the title of yesterday's competition or the
// day off; the date after the user's league's last round shows its champion.
TEST(PontaAPontaHubs, SeasonDateByDateToTheChampionOfTheUsersLeague) {
    Driver d(opcoes());
    d.engine().settings().set_int("JoystickType", 3);
    const auto& m = data::Modo_Temporada();
    ate_o_hub(d, m, "Btn_Temporada");
    jogar_partida(d, m);
    using data::Temporada_Completa;
    auto liga = Temporada_Completa::Campeonato();
    ASSERT_TRUE(liga && liga->campeonato);
    const int id_liga = liga->campeonato->campeonato_id;
    int ultima_data = 0;
    for (const auto& c : Temporada_Completa::calendario)
        if (c->campeonato_id == id_liga) ultima_data = std::max(ultima_data, c->data_id);
    std::string abrev_usuario;
    for (const auto& c : Temporada_Completa::clubes)
        if (c->clube_ID == Temporada_Completa::temporada->clube_id) abrev_usuario = c->nome_abrev;
    Percurso r{d};
    int datas = 0;
    bool campeao_visto = false;
    while (!campeao_visto) {
        const int hoje = Temporada_Completa::temporada->data_atual;
        ASSERT_LE(hoje, ultima_data + 1);
        // The ticker: yesterday's results, the user's league game among them on its dates.
        const auto res = hubs::Resultados_Do_Hub(m);
        const auto ticker = d.text("Canvas_P/Corpo/Resultados/txtResult");
        EXPECT_EQ(ticker, res.jogos.empty() ? res.vazio : hubs::Texto_Resultado(res.jogos[0])) << "date " << hoje;
        if (data::Tipo_Da_Data(Temporada_Completa::calendario, hoje - 1) ==
            &data::Calendario_Temporada::campeonato_id) {
            bool do_usuario = false;
            for (const auto& x : res.jogos)
                do_usuario = do_usuario || x.mandante == abrev_usuario || x.visitante == abrev_usuario;
            bool jogou = false;
            for (int id : data::Ids_Na_Data(Temporada_Completa::calendario, hoje - 1,
                                            &data::Calendario_Temporada::campeonato_id))
                jogou = jogou || id == id_liga;
            EXPECT_EQ(do_usuario, jogou) << "date " << hoje;
        }
        // The news: the title of yesterday's competition first, else today's first game or the day off.
        const auto n = hubs::Noticias_Do_Hub(m);
        const auto texto = d.text("Canvas_P/Corpo/News/Caixa/Faixa/txtNews");
        auto* pc = componente<hubs::Familia_NewsCampeao>();
        if (n.titulo) {
            EXPECT_NE(texto.find(n.titulo->campeao), std::string::npos) << "date " << hoje << ": " << texto;
            EXPECT_TRUE(pc->vistas.portrait.panelTitulo->active_in_hierarchy());
        } else if (!n.jogos.empty()) {
            EXPECT_NE(texto.find(n.jogos[0].mandante), std::string::npos) << "date " << hoje << ": " << texto;
        } else {
            EXPECT_TRUE(n.folga);
            EXPECT_NE(texto.find(n.nome_folga), std::string::npos) << "date " << hoje << ": " << texto;
        }
        if (hoje == ultima_data + 1) {
            // The user's league is over: its champion, crest and eleven starters.
            ASSERT_TRUE(n.titulo);
            const auto camp = hubs::Campeao_Do_Hub(m);
            ASSERT_TRUE(camp && camp->clube);
            EXPECT_EQ(camp->trofeu.tipo, data::Tipo_Trofeu::Campeonato);
            EXPECT_EQ(camp->campeao_id, liga->Tabela().front().clube_id);
            EXPECT_EQ(pc->vistas.portrait.imgClube->sprite, shell::LoadResources::Emblema(camp->campeao_id));
            int figuras = 0;
            for (auto* f : pc->vistas.portrait.jogs) figuras += f->object().active_self() && f->jogG;
            EXPECT_EQ(figuras, 11);
            campeao_visto = true;
            break;
        }
        auto* next = componente<hubs::NextGame_Hub>();
        r.press("Corpo/btnAvancar");
        d.seconds(0.6);
        if (next->jogo) r.press("panelNextGame/Card/Conteudo/btnSimular");
        ASSERT_TRUE(d.run_until_scene(m.simula, 10));
        ASSERT_TRUE(d.run_until_scene(m.menu, 60));
        ASSERT_TRUE(d.run_until([&] { return Temporada_Completa::temporada->data_atual == hoje + 1; }, 5));
        d.seconds(1.5);
        ++datas;
    }
    EXPECT_GT(datas, 30);
}

}  // namespace
