// A friendly from a fresh install, played through the real scenes as a user would:
// boot, first-run choice, main menu, set-up, line-up (with a back that must leave the
// stored line-up alone), kicking order, the match scene and back to the menu. Run in
// both orientations; with PENALTI_SCREENSHOTS=DIR set, each screen is saved there.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "data/dados_jogo.hpp"
#include "data/db_load.hpp"
#include "engine/screen.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/view3d/camera.hpp"
#include "match/gm_gameplay_amistoso.hpp"
#include "preparation/cenas/gm_escalacao.hpp"
#include "preparation/cenas/gm_ordem_amistoso.hpp"
#include "preparation/cenas/gm_selecao_amistoso.hpp"
#include "support/driver.hpp"

using data::Dados_Jogo;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {

struct Percurso {
    Driver& d;
    std::string canv;  // "Canvas_P" or "Canvas_L"
    std::string sufixo;

    std::string p(const std::string& caminho) const { return canv + "/" + caminho; }
    // Presses once the widget takes presses (panels come in after their waits).
    void press(const std::string& caminho, double max = 5) {
        ASSERT_TRUE(d.run_until([&] { return d.press(p(caminho)); }, max)) << caminho;
        d.frames(2);
    }
    void foto(const std::string& nome) {
        const char* dir = std::getenv("PENALTI_SCREENSHOTS");
        if (!dir) return;
        d.seconds(1.2);  // let the panels finish coming in
        std::filesystem::create_directories(dir);
        engine::render_screenshot(d.engine(), std::string(dir) + "/" + nome + "_" + sufixo + ".png");
    }
};

bool chegar(Driver& d, std::string_view cena, double max = 5) {
    if (!d.run_until_scene(cena, max)) return false;
    d.frames(2);  // the scene's components start
    return true;
}

template <class T>
T* componente() {
    return engine::app().find_object_of_type<T>();
}

data::Escalacao copia(const std::shared_ptr<data::Escalacao>& e) { return e ? *e : data::Escalacao{}; }

void mesma_escalacao(const data::Escalacao& a, const std::shared_ptr<data::Escalacao>& b) {
    ASSERT_TRUE(b);
    EXPECT_EQ(a.posicao, b->posicao);
    EXPECT_EQ(a.titulares, b->titulares);
    EXPECT_EQ(a.reservas, b->reservas);
    EXPECT_EQ(a.formacao_id, b->formacao_id);
    EXPECT_EQ(a.escalacao_id, b->escalacao_id);
}

// The set-up screen: at home, a club, the next club as the opponent, night and rain.
void montar_amistoso(Percurso& r, bool fotos) {
    ASSERT_TRUE(chegar(r.d, "Amistoso_Selecao", 10));
    if (fotos) r.foto("amistoso_selecao_1_escolha");
    r.press("panel_configs/BtnCasa");
    auto* gm = componente<preparation::GM_Selecao_Amistoso>();
    ASSERT_TRUE(gm && gm->modelo);
    if (fotos) r.foto("amistoso_selecao_2_mandante");
    // Browse: next club and back, next league and back: the favourite's league again.
    int favorito = gm->modelo->ClubeEmExibicao()->clube_ID;
    r.press("panelMdt/Next");
    EXPECT_NE(gm->modelo->ClubeEmExibicao()->clube_ID, favorito);
    r.press("panelMdt/Back");
    EXPECT_EQ(gm->modelo->ClubeEmExibicao()->clube_ID, favorito);
    EXPECT_EQ(r.d.text(r.p("panelMdt/Clube")), gm->modelo->ClubeEmExibicao()->nome_abrev);
    r.press("panelMdt/Selecionar");
    EXPECT_EQ(gm->modelo->mandante->clube_ID, favorito);
    r.press("panelVis/Next");
    EXPECT_NE(gm->modelo->ClubeEmExibicao()->clube_ID, favorito);
    if (fotos) r.foto("amistoso_selecao_3_visitante");
    r.press("panelVis/Selecionar");
    r.press("panel_fichatec/btnKitCasa");
    r.press("panelConfronto/NextEstadio");
    // The stadium pictures take the evening's light with night ticked, and lose it with day.
    auto luz = [&](const char* caminho) {
        auto* o = r.d.find(r.p(caminho));
        auto* img = o ? o->get<engine::UiImage>() : nullptr;
        return img ? img->color : engine::Color(0, 0, 0, 0);
    };
    for (const char* foto : {"panelConfronto/imgEstadioConfronto", "panelEstadio"})
        EXPECT_EQ(luz(foto), engine::Color::white()) << foto << " in daylight";
    r.press("panel_fichatec/tNoite");
    for (const char* foto : {"panelConfronto/imgEstadioConfronto", "panelEstadio"}) {
        const engine::Color c = luz(foto);
        EXPECT_TRUE(c.r < 0.8f && c.g < 0.8f && c.b > c.r) << foto << " stays in daylight at night";
    }
    r.press("panel_fichatec/tDia");
    EXPECT_EQ(luz("panelConfronto/imgEstadioConfronto"), engine::Color::white());
    r.press("panel_fichatec/tNoite");
    r.press("panel_fichatec/btnClima");
    EXPECT_TRUE(gm->modelo->noite);
    EXPECT_TRUE(gm->modelo->chuva);
    if (fotos) r.foto("amistoso_selecao_4_confronto");
}

}  // namespace

class AmistosoPontaAPonta : public ::testing::TestWithParam<bool> {};

TEST_P(AmistosoPontaAPonta, FromAFreshInstallToTheMatchAndBackToTheMenu) {
    const bool retrato = GetParam();
    DriverOptions o;
    o.scene = "Cena_Inicial";
    o.seed = 7;
    if (!retrato) o.width = 960, o.height = 540;
    Driver d(o);
    d.engine().settings().set_int("JoystickType", 3);  // aiming by a tap on the goal
    Percurso r{d, retrato ? "Canvas_P" : "Canvas_L", retrato ? "retrato" : "paisagem"};
    Dados_Jogo::ClearAll();

    // Boot and the first-run choice of language and favourite club.
    ASSERT_TRUE(d.run_until_scene("ClubePreferido", 20));
    d.seconds(0.6);  // the language card comes in; a fresh install boots in portrait
    ASSERT_TRUE(d.press("Canvas_P/panelIdioma/Card/Btn_Portugues"));
    d.seconds(1);
    ASSERT_TRUE(d.press("Canvas_P/panelMdt/Btn_Selecionar"));
    ASSERT_TRUE(d.run_until_scene("Main_Menu", 10));
    d.run_until([&] { return d.press("Btn_Declinar"); }, 3);
    if (!retrato) {
        // The user turns the phone and locks it there.
        engine::screen().request_orientation(engine::Orientation::LandscapeLeft);
        d.frames(3);
        ASSERT_FALSE(engine::is_portrait(engine::screen().orientation()));
    }
    ASSERT_TRUE(d.run_until([&] { return d.press("Btn_Amistoso"); }, 5));

    auto* db = data::DB_Load::instance();
    ASSERT_TRUE(db);

    // Set-up, then the line-up, then back: the stored line-up must stay as it was.
    montar_amistoso(r, true);
    ASSERT_TRUE(d.press(r.p("panel_fichatec/btnFichaTecOk")));
    EXPECT_FALSE(d.press(r.p("panel_fichatec/btnFichaTecOk")));  // one press, one change of scene
    ASSERT_TRUE(chegar(d, "Amistoso_Escalacao", 5));
    ASSERT_TRUE(Dados_Jogo::mandante && Dados_Jogo::visitante);
    auto usuario = Dados_Jogo::mandante;
    auto adversario = Dados_Jogo::visitante;
    const auto guardadaUsuario = copia(usuario->escalacao);
    const auto registroUsuario = usuario->escalacao;
    const auto guardadaAdversario = copia(adversario->escalacao);
    EXPECT_EQ(Dados_Jogo::casaFora, 1);
    EXPECT_EQ(Dados_Jogo::tipo, 0);
    EXPECT_EQ(Dados_Jogo::jogo_id, 0);
    EXPECT_EQ(Dados_Jogo::horario, 1);
    EXPECT_EQ(Dados_Jogo::clima, 1);
    EXPECT_NE(Dados_Jogo::estadio, 0);
    EXPECT_NE(Dados_Jogo::estadio, usuario->estadio_ID);  // one stadium on from the home club's
    EXPECT_FALSE(Dados_Jogo::kitCasa.empty());
    EXPECT_FALSE(Dados_Jogo::kitFora.empty());
    if (usuario->unif_1 != adversario->unif_2 || usuario->unif_2 != adversario->unif_1) {
        // The home side changed to its second kit; whatever the away side then wears differs.
        EXPECT_EQ(Dados_Jogo::kitCasa, "Fora");
        int corCasa = usuario->unif_2;
        int corFora = Dados_Jogo::kitFora == "Casa" ? adversario->unif_1 : adversario->unif_2;
        EXPECT_NE(corCasa, corFora);
    }
    EXPECT_TRUE(Dados_Jogo::escalaMdt.empty());
    EXPECT_TRUE(Dados_Jogo::escalaVis.empty());
    EXPECT_TRUE(Dados_Jogo::ordemMdt.empty());
    EXPECT_TRUE(Dados_Jogo::ordemVis.empty());
    EXPECT_FALSE(Dados_Jogo::escalacaoMdt);
    EXPECT_FALSE(Dados_Jogo::escalacaoVis);

    auto* esc = componente<preparation::GM_Escalacao>();
    ASSERT_TRUE(esc && esc->modelo);
    auto trocar_e_mudar_formacao = [&] {
        esc = componente<preparation::GM_Escalacao>();
        ASSERT_TRUE(esc && esc->modelo);
        r.press("panel_Titu/Content_Titu/BtnTit10");
        if (retrato) r.press("Rodape/btnPanel");
        r.press(std::string(retrato ? "panel_Res" : "panel_Res") + "/Scroll_Res/Content_Res/BtnRes0");
        r.press(retrato ? "Rodape/btnSubs" : "Rodape/btnSubs_L");
        if (retrato) r.press("Rodape/btnPanel");
        auto* drop =
            d.find(r.p(retrato ? "Formacao/dropFormacao_P" : "Formacao/dropFormacao_L"))->get<engine::Dropdown>();
        ASSERT_TRUE(drop);
        int outra = (drop->value() + 1) % int(drop->options().size());
        drop->set_value(outra);  // the user's pick in the opened list
        d.frames(2);
        EXPECT_EQ(esc->modelo->indiceFormacao(), outra);
    };
    trocar_e_mudar_formacao();
    r.press("panel_Titu/Content_Titu/BtnTit2");  // a centre-back: who else plays there lights up
    if (!retrato) r.press("panel_Res/Scroll_Res/Content_Res/BtnRes3");
    r.foto("amistoso_escalacao_titulares");
    if (retrato) {
        r.press("Rodape/btnPanel");
        r.press("panel_Res/Scroll_Res/Content_Res/BtnRes3");
        r.foto("amistoso_escalacao_reservas");
        r.press("Rodape/btnPanel");
    }
    r.press("Rodape/btnVoltar");
    ASSERT_TRUE(chegar(d, "Amistoso_Selecao", 5));
    EXPECT_EQ(Dados_Jogo::mandante, nullptr);
    EXPECT_EQ(Dados_Jogo::casaFora, 0);
    EXPECT_EQ(usuario->escalacao, registroUsuario);
    mesma_escalacao(guardadaUsuario, usuario->escalacao);

    // Again, this time on to the kicking order.
    montar_amistoso(r, false);
    r.press("panel_fichatec/btnFichaTecOk");
    ASSERT_TRUE(chegar(d, "Amistoso_Escalacao", 5));
    esc = componente<preparation::GM_Escalacao>();
    // The screen opens from the stored line-up again: the earlier swaps are gone.
    EXPECT_EQ(esc->modelo->titulares()[10]->jogador_id, guardadaUsuario.titulares[10]);
    const int reserva = esc->modelo->reservas()[0]->jogador_id;
    trocar_e_mudar_formacao();
    const auto codigos = esc->modelo->PosicoesPartida();
    r.press("Rodape/btnJogar");
    ASSERT_TRUE(chegar(d, "Amistoso_Ordem", 5));
    ASSERT_EQ(Dados_Jogo::escalaMdt.size(), 11u);
    EXPECT_EQ(Dados_Jogo::escalaMdt[10]->jogador_id, reserva);
    EXPECT_EQ(Dados_Jogo::formacaoMdt, codigos);
    ASSERT_EQ(Dados_Jogo::escalaVis.size(), 11u);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Dados_Jogo::escalaVis[i]->jogador_id, guardadaAdversario.titulares[i]);
    EXPECT_EQ(Dados_Jogo::formacaoVis, guardadaAdversario.posicao);
    // Nothing of the match's line-up reached the stored one.
    EXPECT_EQ(usuario->escalacao, registroUsuario);
    mesma_escalacao(guardadaUsuario, usuario->escalacao);
    mesma_escalacao(guardadaAdversario, adversario->escalacao);

    // Kicking order: swap the first and the last kicker.
    auto* ordem = componente<preparation::GM_Ordem_Amistoso>();
    ASSERT_TRUE(ordem && ordem->modelo);
    auto antes = ordem->modelo->OrdemUsuario();
    r.press("panel_Lista/contentTitu/BtnOrdem0");
    r.press("panel_Lista/contentTitu/BtnOrdem10");
    r.foto("amistoso_ordem");
    r.press("Rodape/btnSubs");
    auto depois = ordem->modelo->OrdemUsuario();
    std::swap(antes.front(), antes.back());
    EXPECT_EQ(depois, antes);
    EXPECT_EQ(d.text(r.p("panel_Lista/contentTitu/BtnOrdem0/Numero/Text")), std::to_string(depois.front()));
    r.press("Rodape/btnJogar");
    ASSERT_TRUE(chegar(d, "Amistoso_Gameplay", 5));
    EXPECT_EQ(Dados_Jogo::ordemMdt, depois);
    ASSERT_EQ(Dados_Jogo::ordemVis.size(), 11u);
    EXPECT_EQ(Dados_Jogo::tipo, 0);
    EXPECT_EQ(Dados_Jogo::horario, 1);
    EXPECT_EQ(Dados_Jogo::clima, 1);

    // The whole match with scripted input: through the coin toss, every kick aimed by a
    // tap on the goal, every save left to the automatic keeper, to the end panel.
    auto gm = [] { return match::gerente_partida(); };
    auto tela = [&] { return std::string(engine::ui::portrait_shown() ? "Canvas_P" : "Canvas_L"); };
    ASSERT_TRUE(d.run_until([&] { return gm() != nullptr; }, 5));
    ASSERT_TRUE(d.run_until([&] { return d.press(tela() + "/Intro/Btn_Skip"); }, 10));
    ASSERT_TRUE(d.run_until(
        [&] {
            d.press(tela() + "/Menu_Moeda/Escolha_Cor/Btn_Azul");
            d.press(tela() + "/Menu_Moeda/Escolha_Batida/Btn_Bater");
            return gm()->turnos_iniciados() > 0;
        },
        30));
    r.foto("amistoso_gameplay");
    int turnos = 0;
    for (; turnos < 60 && !gm()->placar.fimJogo; ++turnos) {
        ASSERT_TRUE(d.run_until([&] { return gm()->autorizado; }, 15)) << "turn " << turnos;
        if (gm()->statusBatendo) {
            engine::Vec3 alvo{49.9f, 1.4f, turnos % 4 < 2 ? 4.2f : -4.2f};
            engine::Vec3 tela_p = gm()->cameraGame->world_to_screen_point(alvo);
            d.tap({tela_p.x, tela_p.y});
            d.frames(2);
            ASSERT_TRUE(d.press(tela() + "/Ataque/Btn_Chute")) << "turn " << turnos;
        }
        ASSERT_TRUE(d.run_until(
            [&] {
                return gm()->placar.fimJogo ||
                    (gm()->btnNext.portrait && gm()->btnNext.portrait->active_in_hierarchy()) ||
                    (gm()->btnNext.landscape && gm()->btnNext.landscape->active_in_hierarchy());
            },
            30))
            << "turn " << turnos;
        if (!gm()->placar.fimJogo) {
            ASSERT_TRUE(d.press(tela() + "/Btn_Next")) << "turn " << turnos;
        }
    }
    ASSERT_TRUE(gm()->placar.fimJogo);
    EXPECT_GE(turnos, 6);  // at least three kicks each before a shoot-out can be decided
    EXPECT_NE(gm()->placar.placarCasa, gm()->placar.placarFora);
    r.foto("amistoso_gameplay_fim");
    ASSERT_TRUE(d.run_until([&] { return d.press("Btn_Sair"); }, 30));
    ASSERT_TRUE(d.run_until_scene("Main_Menu", 30));
    // A friendly leaves no match behind.
    EXPECT_EQ(Dados_Jogo::mandante, nullptr);
    mesma_escalacao(guardadaUsuario, usuario->escalacao);
    Dados_Jogo::ClearAll();
}

INSTANTIATE_TEST_SUITE_P(Orientacoes, AmistosoPontaAPonta, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Retrato" : "Paisagem"; });
