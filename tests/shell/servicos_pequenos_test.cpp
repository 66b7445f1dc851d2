// Tips carousel, safe-area fitting, the fade panel, the real-time wait, the games service.
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "engine/platform/games_service.hpp"
#include "engine/screen.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/text.hpp"
#include "shell/dicas/menu_copa_dicas.hpp"
#include "shell/services/gp_services_scores.hpp"
#include "shell/texto.hpp"
#include "shell/ui/fade_canvas.hpp"
#include "shell/ui/safe_area.hpp"
#include "support/driver.hpp"

using namespace shell;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using penalti::testing::engine_only;

// Types 1 to 4 each choose a key prefix and a number of tips. A type outside that range, tried
// here on both sides with 0 and 5, gives an empty prefix and a length of zero.
TEST(Dicas, SetsKeysAndWrap) {
    struct Case {
        int tipo;
        const char* fix;
        int n;
    } cases[] = {{1, "Copa", 10}, {2, "Campeonato", 10}, {3, "FaseGrupo", 10}, {4, "Temporada", 12}, {0, "", 0},
                 {5, "", 0}};
    for (auto c : cases) {
        EXPECT_EQ(conjunto_dicas(c.tipo).fixDica, c.fix);
        EXPECT_EQ(conjunto_dicas(c.tipo).dicasLength, c.n);
    }
    // The tip's index is written with two digits, so the first tip of a set ends in 00 and the
    // twelfth in 11.
    EXPECT_EQ(chave_dica("Temporada", 11), "Dicas.Temporada11");
    EXPECT_EQ(chave_dica("Copa", 0), "Dicas.Copa00");
    // The step wraps at both ends: 0 - 1 in a set of 12 gives 11, and 11 + 1 gives 0. The last row
    // has a length of zero, which must give 0 and not reach a remainder by zero.
    struct Giro {
        int i, passo, n, out;
    } giros[] = {{0, -1, 12, 11}, {11, 1, 12, 0}, {9, 1, 10, 0}, {3, 1, 10, 4}, {0, -1, 10, 9}, {0, 1, 0, 0}};
    for (auto g : giros) EXPECT_EQ(gira(g.i, g.passo, g.n), g.out);
}

TEST(Dicas, CarouselShowsTheSetAndComesBackAfterAFullTurn) {
    auto old = set_tradutor([](std::string_view k) { return "<" + std::string(k) + ">"; });
    Driver d(engine_only());
    auto& o = d.engine().create("Dica");
    auto& t = o.add<engine::Text>();
    auto& dic = o.add<MenuCopa_Dicas>();
    // The type is set before the first frame, and after that frame the text already shows tip 00
    // of the set.
    dic.tipoDica = 4;
    d.frames(1);
    EXPECT_EQ(t.text, "<Dicas.Temporada00>");
    dic.Back_Dica();
    EXPECT_EQ(t.text, "<Dicas.Temporada11>");
    dic.Next_Dica();
    // The carousel stands at 00 again after the single step forward, so twelve more steps, the
    // length of this set, must end on the same tip.
    for (int i = 0; i < 12; ++i) dic.Next_Dica();
    EXPECT_EQ(t.text, "<Dicas.Temporada00>");

    auto& vazio = d.engine().create("Vazio");
    auto& tv = vazio.add<engine::Text>();
    tv.text = "x";
    auto& dv = vazio.add<MenuCopa_Dicas>();
    // No set belongs to type 9. Stepping either way must survive the zero length, and the text
    // ends empty, losing the "x" it started with.
    dv.tipoDica = 9;
    d.frames(1);
    dv.Next_Dica();
    dv.Back_Dica();
    EXPECT_EQ(tv.text, "");
    // The translator outlives this Driver, so the old one is put back by hand.
    set_tradutor(old);
}

TEST(SafeArea, ViewportScaledIntoTheSafeArea) {
    struct Case {
        engine::Rect safe;
        engine::Rect vp;
        engine::Rect out;
    } cases[] = {
        {{0, 0, 1000, 2000}, {0, 0, 1, 1}, {0, 0, 1, 1}},
        {{0, 100, 1000, 1800}, {0, 0, 1, 1}, {0, 0.05f, 1, 0.9f}},
        {{0, 100, 1000, 1800}, {0.5f, 0, 0.5f, 1}, {0.5f, 0.05f, 0.5f, 0.9f}},
        {{100, 0, 800, 2000}, {0, 0.5f, 1, 0.5f}, {0.1f, 0.5f, 0.8f, 0.5f}},
    };
    for (auto c : cases) {
        auto r = SafeSize(c.safe, 1000, 2000, c.vp);
        EXPECT_NEAR(r.x, c.out.x, 1e-6f);
        EXPECT_NEAR(r.y, c.out.y, 1e-6f);
        EXPECT_NEAR(r.w, c.out.w, 1e-6f);
        EXPECT_NEAR(r.h, c.out.h, 1e-6f);
    }
}

TEST(SafeArea, CameraFollowsANotchAndEventRefreshesDoNotCompound) {
    // A plain rectangle takes the place of a real camera, so the test can read back exactly what
    // SafeAreaCam last wrote.
    struct Cam : ViewportAlvo {
        engine::Rect r{0, 0.5f, 1, 0.5f};
        engine::Rect viewport() const override { return r; }
        void set_viewport(engine::Rect v) override { r = v; }
    } cam;
    Driver d(engine_only());
    auto& tela = engine::Screen::of(d.engine());
    d.engine().create("Detect").add<SafeAreaDetect>();
    d.engine().begin_build();
    auto& sc = d.engine().create("Cam").add<SafeAreaCam>();
    sc.myCam = &cam;
    d.engine().end_build();
    d.frames(1);
    // While the safe area covers the whole screen, fitting must leave the viewport as it was.
    EXPECT_EQ(cam.r, (engine::Rect{0, 0.5f, 1, 0.5f}));
    tela.set_safe_area({0, 96, float(tela.width()), float(tela.height()) - 96});
    d.frames(3);  // the detector's event and the per-frame refit both ran
    // The expected values apply the fit once to the original half-screen viewport. With a height
    // of 1920, sh is 0.95, y is 0.05 + 0.475 = 0.525 and the height 0.475. Fitting the already
    // fitted rectangle again would shrink the height to 0.5 * sh * sh, about 0.451, and miss the
    // tolerance.
    float sh = (float(tela.height()) - 96) / float(tela.height());
    EXPECT_NEAR(cam.r.y, 96.f / float(tela.height()) + 0.5f * sh, 1e-5f);
    EXPECT_NEAR(cam.r.h, 0.5f * sh, 1e-5f);
}

// Only the parent is switched off. The child's own flag is untouched, so the filter has to look at
// the state of the whole hierarchy.
TEST(SafeArea, FilterRefusesHitsUnderAnInactiveParent) {
    Driver d(engine_only());
    auto& pai = d.engine().create("Pai");
    auto& f = pai.create_child("Filho").add<IgnoreUiRaycastWhenInactive>();
    EXPECT_TRUE(f.is_hit_valid({}));
    pai.set_active(false);
    EXPECT_FALSE(f.IsRaycastLocationValid());
}

TEST(FadeCanvas, FadesInAtEveryEnableAndHidesItselfAfterwards) {
    DriverOptions o = engine_only();
    // The test reads animator states, so it adds the animation system to the engine-only setup.
    o.setup = [](engine::Engine& e) { e.add_system<engine::AnimationSystem>(); };
    Driver d(o);
    d.engine().begin_build();
    auto& canvas = engine::ui::canvas(d.engine().create("Canvas"));
    auto& f = criar_fade(canvas.object(), canvas.object());
    d.engine().end_build();
    auto* anim = f.panelFade->get<engine::Animator>();
    d.frames(1);
    EXPECT_TRUE(anim->is_in_state("CanvasFadeIn"));
    d.seconds(1.2);
    // Once the fade-in is over the panel switches itself off, yet the Fade_Canvas stays registered
    // as the instance.
    EXPECT_FALSE(f.panelFade->active_self());
    EXPECT_EQ(Fade_Canvas::instance(), &f);

    f.FadeIn();
    // The fade-in is cut short after 0.3 s, well before the 1.2 s given to it above, so FadeOut
    // has to interrupt a running animation.
    d.seconds(0.3);
    f.FadeOut();  // restarts at once on the fade-out
    d.frames(1);
    EXPECT_TRUE(anim->is_in_state("CanvasFadeOut"));
    d.seconds(2);
    EXPECT_TRUE(f.panelFade->active_self());  // the fade-out stays opaque

    // Switching the canvas off and on must start a new fade-in, even though the panel was last
    // left on the fade-out.
    canvas.object().set_active(false);
    canvas.object().set_active(true);
    d.frames(1);
    EXPECT_TRUE(anim->is_in_state("CanvasFadeIn"));
}

TEST(RealTimeWait, CountsRealTimeAlsoWhilePausedAndZeroEndsAtOnce) {
    // fim stays at -1 until the wait ends, then holds the number of the frame on which the
    // coroutine went on.
    struct Esperador : engine::Component {
        int fim = -1;
        float t = 1;
        engine::Task corre() {
            co_await WaitForRealSeconds(t);
            fim = int(engine::time().frame_count);
        }
        void start() override { start_coroutine(corre()); }
    };
    // A time scale of 0 is a paused game. The same frame bounds must hold for it as for normal
    // speed.
    for (float escala : {0.f, 1.f}) {
        Driver d(engine_only());
        d.engine().time().time_scale = escala;
        auto& e = d.engine().create("E").add<Esperador>();
        d.frames(1);
        // After 1 + 58 = 59 frames the one-second wait is still open, and after 63 it is over. The
        // bounds of 60 to 62 go with 60 frames a second and leave a little room for the frame on
        // which the wait starts.
        d.frames(58);
        EXPECT_EQ(e.fim, -1);
        d.frames(4);
        EXPECT_GE(e.fim, 60);
        EXPECT_LE(e.fim, 62);
    }
    Driver d(engine_only());
    auto& e = d.engine().create("Zero").add<Esperador>();
    // start() reads t, so it is changed before the first frame. A wait of zero must end in the
    // very frame that began it.
    e.t = 0;
    d.frames(1);
    EXPECT_EQ(e.fim, int(d.engine().time().frame_count));
}

TEST(GPServices, FreshInstallStoresZeroThenCountsOnlineWinsWhileSignedIn) {
    Driver d(engine_only());
    auto& g = d.engine().create("GP").add<GP_Services_Scores>();
    d.frames(3);  // sign-in answers on a later frame
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(d.engine().settings().get_int("Scores", -1), 0);
    g.AddScore_Leaderboard(GP_Services_Scores::leaderboardVitorias);
    g.AddScore_Leaderboard(GP_Services_Scores::leaderboardVitorias);
    EXPECT_EQ(d.engine().settings().get_int("Scores"), 2);
    auto scores = engine::GamesService::of(d.engine()).scores(GP_Services_Scores::leaderboardVitorias);
    ASSERT_FALSE(scores.empty());
    // What goes to the leaderboard is the running total, so the latest entry is 2 and not 1 for
    // each win.
    EXPECT_EQ(scores.back().value, 2);
}

TEST(GPServices, StoredCountGoesOnAndSignedOutWinsAreNotCounted) {
    DriverOptions o = engine_only();
    o.setup = [](engine::Engine& e) { e.settings().set_int("Scores", 4); };
    Driver d(o);
    auto& g = d.engine().create("GP").add<GP_Services_Scores>();
    // Before the sign-in answer: not signed in, the win is not counted.
    d.frames(1);
    // If the service has already signed in by this frame, a win would rightly count, so the check
    // is skipped.
    if (!engine::GamesService::of(d.engine()).signed_in()) {
        g.AddScore_Leaderboard("board");
        EXPECT_EQ(d.engine().settings().get_int("Scores"), 4);
    }
    d.frames(3);
    EXPECT_EQ(g.scoreAtual, 4);
    // Three wins on top of the stored 4 give 7, both in the settings and on the board.
    for (int i = 0; i < 3; ++i) g.AddScore_Leaderboard("board");
    EXPECT_EQ(d.engine().settings().get_int("Scores"), 7);
    auto sc = engine::GamesService::of(d.engine()).scores("board");
    ASSERT_FALSE(sc.empty());
    EXPECT_EQ(sc.back().value, 7);
}

TEST(GPServices, AFreshInstallTakesTheUsersOwnLeaderboardScoreNotTheEntryCount) {
    Driver d(engine_only());
    auto& gs = engine::GamesService::of(d.engine());
    gs.initialize();
    // The test signs in by itself first, so that a score can be on the board before
    // GP_Services_Scores exists.
    gs.sign_in([](bool) {});
    d.frames(2);
    // The board already holds this user's 9 wins and another player's entry.
    gs.report_score(9, GP_Services_Scores::leaderboardVitorias);
    d.frames(2);
    // Without the stored key the component sees a fresh install and must take its count from the
    // board.
    d.engine().settings().delete_key("Scores");
    auto& g = d.engine().create("GP").add<GP_Services_Scores>();
    d.frames(4);
    EXPECT_EQ(g.scoreAtual, 9);
    EXPECT_EQ(d.engine().settings().get_int("Scores"), 9);
}

// The achievements list names each achievement in the player's language, never by its identifier.
TEST(GPServices, TheAchievementsListNamesEachAchievementInTheLanguage) {
    struct Caso {
        const char* idioma;
        const char* titulo;
        const char* nome;
    } casos[] = {{"Portuguese", "Conquistas", "Vencedor de amistosos"},
                 {"Spanish", "Logros", "Ganador de amistosos"},
                 {"English", "Achievements", "Friendly winner"}};
    for (auto& c : casos) {
        Driver d;
        engine::localization().set_language(c.idioma);
        d.engine().create("GP").add<GP_Services_Scores>();
        d.frames(3);
        // The run's own service, when the first scene made one: this copy then removed itself.
        auto* g = GP_Services_Scores::instance();
        ASSERT_NE(g, nullptr);
        g->IncrementAchievement("Amistosos_Vencidos_1", 1);
        g->ShowAchievementUI();
        d.frames(1);
        std::vector<engine::Text*> textos;
        auto* overlay = d.find("GamesService Overlay");
        ASSERT_TRUE(overlay);
        // Every text under the overlay is gathered. The title must match in full, the name may be
        // part of a longer text, and the identifier may appear in none of them.
        overlay->collect_in_children(textos);
        bool titulo = false, nome = false;
        for (auto* t : textos) {
            titulo = titulo || t->text == c.titulo;
            nome = nome || t->text.find(c.nome) != std::string::npos;
            EXPECT_EQ(t->text.find("Amistosos_Vencidos_1"), std::string::npos) << c.idioma;
        }
        EXPECT_TRUE(titulo) << c.idioma;
        EXPECT_TRUE(nome) << c.idioma;
    }
    // The language is shared by the whole run and the loop ends on English, so Portuguese is put
    // back for the tests that follow.
    engine::localization().set_language("Portuguese");
}
